<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="ko_KR">
  <context>
    <name>QLineEdit</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;คัดลอก</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;วาง</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ทำ&amp;ซ้ำ</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>เ&amp;ลิกทำ</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>ตั&amp;ด</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ลบ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>เลือกทั้งหมด</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>Abort</source>
      <translation>หยุด</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>ใช้</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ยกเลิก</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>ปิด</translation>
    </message>
    <message>
      <source>Close without Saving</source>
      <translation>ปิดโดยไม่บันทึก</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ทิ้ง</translation>
    </message>
    <message>
      <source>Don't Save</source>
      <translation>ไม่บันทึก</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ช่วยเหลือ</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>ข้าม</translation>
    </message>
    <message>
      <source>No</source>
      <translation>ไม่</translation>
    </message>
    <message>
      <source>No to All</source>
      <translation>ไม่ทั้งหมด</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>ตกลง</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>เปิด</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>รีเซ็ต</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ลองใหม่</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>บันทึก</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>ใช่</translation>
    </message>
    <message>
      <source>Yes to All</source>
      <translation>ใช่ทั้งหมด</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;คัดลอก</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;วาง</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ทำ&amp;ซ้ำ</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>เ&amp;ลิกทำ</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>ตั&amp;ด</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ลบ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>เลือกทั้งหมด</translation>
    </message>
  </context>
  <context>
    <name>ui</name>
    <message>
      <source> (배달지에서 {p0})</source>
      <translation> (ห่างจากจุดส่ง {p0})</translation>
    </message>
    <message>
      <source> · {p0} 자리</source>
      <translation> · ตำแหน่งเมื่อ {p0}</translation>
    </message>
    <message>
      <source> — 배달지까지 약 {p0}</source>
      <translation> — อีกประมาณ {p0} ถึงจุดส่ง</translation>
    </message>
    <message>
      <source>'{p0}' 로 찾은 상품이 없어요.</source>
      <translation>ไม่พบสินค้าที่ตรงกับ “{p0}”</translation>
    </message>
    <message>
      <source>({p0} 걸림)</source>
      <translation>(ใช้เวลา {p0})</translation>
    </message>
    <message>
      <source>(광고)</source>
      <translation type="obsolete">(โฆษณา)</translation>
    </message>
    <message>
      <source>(광고) </source>
      <translation type="obsolete">(โฆษณา) </translation>
    </message>
    <message>
      <source>+{p0}분</source>
      <translation>+{p0} นาที</translation>
    </message>
    <message>
      <source>0 이면 제한 없음</source>
      <translation>0 = ไม่จำกัด</translation>
    </message>
    <message>
      <source>0이면 늘 배달비를 받아요.</source>
      <translation>ถ้าเป็น 0 จะเก็บค่าจัดส่งทุกครั้ง</translation>
    </message>
    <message>
      <source>1. 얼마를 깎을지</source>
      <translation>1. ลดเท่าไร</translation>
    </message>
    <message>
      <source>2. 얼마 이상 살 때</source>
      <translation>2. ซื้อขั้นต่ำเท่าไร</translation>
    </message>
    <message>
      <source>3. 몇 번까지</source>
      <translation>3. ใช้ได้กี่ครั้ง</translation>
    </message>
    <message>
      <source>30분마다 가격 맞추기</source>
      <translation>ซิงก์ราคาทุก 30 นาที</translation>
    </message>
    <message>
      <source>3만원 이상 5,000원 할인</source>
      <translation>ซื้อครบ 30,000 วอน ลด 5,000 วอน</translation>
    </message>
    <message>
      <source>4. 언제까지</source>
      <translation>4. ใช้ได้ถึงเมื่อไร</translation>
    </message>
    <message>
      <source>COM 포트</source>
      <translation>พอร์ต COM</translation>
    </message>
    <message>
      <source>CSV (엑셀)</source>
      <translation>CSV (Excel)</translation>
    </message>
    <message>
      <source>IBK기업은행</source>
      <translation>IBK Industrial Bank of Korea</translation>
    </message>
    <message>
      <source>IP 주소</source>
      <translation>ที่อยู่ IP</translation>
    </message>
    <message>
      <source>KB국민은행</source>
      <translation>KB Kookmin Bank</translation>
    </message>
    <message>
      <source>KDB산업은행</source>
      <translation>KDB Korea Development Bank</translation>
    </message>
    <message>
      <source>NH농협은행</source>
      <translation>NH NongHyup Bank</translation>
    </message>
    <message>
      <source>OKPOS</source>
      <translation>OKPOS</translation>
    </message>
    <message>
      <source>POS ON</source>
      <translation>POS ON</translation>
    </message>
    <message>
      <source>POS 폴더를 찾을 수 없어요. 폴더가 옮겨졌거나 USB·네트워크 드라이브가 빠졌으면 「바꾸기」로 다시 골라 주세요.</source>
      <translation>ไม่พบโฟลเดอร์ POS ถ้าโฟลเดอร์ถูกย้ายหรือถอด USB/ไดรฟ์เครือข่ายออก ให้เลือกใหม่ด้วย “เปลี่ยน”</translation>
    </message>
    <message>
      <source>POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>เครื่อง POS ยังเขียนไฟล์อยู่ กรุณาซิงก์อีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
      <source>POS에서 내보낸 상품 엑셀을 읽어 켈보로드 가격을 맞춥니다.</source>
      <translation>อ่านไฟล์ Excel สินค้าที่ส่งออกจาก POS แล้วซิงก์ราคาบน Kelbo Road</translation>
    </message>
    <message>
      <source>POS에서 상품 정보를 엑셀로 내보내는 폴더를 골라 주세요.</source>
      <translation>เลือกโฟลเดอร์ที่ POS ส่งออกข้อมูลสินค้าเป็น Excel</translation>
    </message>
    <message>
      <source>SC제일은행</source>
      <translation>SC First Bank</translation>
    </message>
    <message>
      <source>SEWOO SLK-TS100 같은 ESC/POS 감열 영수증 프린터를 공식 SDK 로 씁니다.</source>
      <translation>ใช้ SDK ทางการกับเครื่องพิมพ์ใบเสร็จระบบความร้อน ESC/POS เช่น SEWOO SLK-TS100</translation>
    </message>
    <message>
      <source>Sh수협은행</source>
      <translation>Sh Suhyup Bank</translation>
    </message>
    <message>
      <source>USB 로 꽂으면 바로 잡혀요. 드라이버만 깔려 있으면 됩니다.</source>
      <translation>เสียบ USB แล้วเครื่องจะเจอทันที แค่ติดตั้งไดรเวอร์ไว้ก็พอ</translation>
    </message>
    <message>
      <source>USB 로 보낼 장치: {p0}</source>
      <translation>USB พิมพ์ไปที่: {p0}</translation>
    </message>
    <message>
      <source>USB 케이블</source>
      <translation>สาย USB</translation>
    </message>
    <message>
      <source>Windows 에서만 영수증을 뽑을 수 있어요.</source>
      <translation>พิมพ์ใบเสร็จได้เฉพาะบน Windows</translation>
    </message>
    <message>
      <source>iM뱅크(대구)</source>
      <translation>iM Bank (Daegu)</translation>
    </message>
    <message>
      <source>{p0} (바꿀 때만 넣으세요)</source>
      <translation>{p0} (กรอกเฉพาะตอนจะเปลี่ยน)</translation>
    </message>
    <message>
      <source>{p0} ~ {p1}</source>
      <translation>{p0} – {p1}</translation>
    </message>
    <message>
      <source>{p0} ~ {p1} ({p2}일)</source>
      <translation>{p0} – {p1} ({p2} วัน)</translation>
    </message>
    <message>
      <source>{p0} · 평소 {p1}원</source>
      <translation>{p0} · ราคาปกติ {p1} วอน</translation>
    </message>
    <message>
      <source>{p0} → 받음 {p1}</source>
      <translation>{p0} → รับเข้า {p1}</translation>
    </message>
    <message>
      <source>{p0} 기준</source>
      <translation>ณ เวลา {p0}</translation>
    </message>
    <message>
      <source>{p0} 등급</source>
      <translation>ระดับ {p0}</translation>
    </message>
    <message>
      <source>{p0} 외 {p1}건</source>
      <translation>{p0} และอีก {p1} รายการ</translation>
    </message>
    <message>
      <source>{p0} 이상 주문 시</source>
      <translation>เมื่อสั่งครบ {p0}</translation>
    </message>
    <message>
      <source>{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.</source>
      <translation>ออเดอร์ {p0} เปลี่ยนไประหว่างนี้ จึงยังไม่ได้ส่งอะไร กรุณาตรวจสอบอีกครั้ง</translation>
    </message>
    <message>
      <source>{p0} 처리할까요?</source>
      <translation>{p0} ไหม?</translation>
    </message>
    <message>
      <source>{p0} 할인</source>
      <translation>ลด {p0}</translation>
    </message>
    <message>
      <source>{p0} 함께 넣어 주세요</source>
      <translation>อย่าลืมใส่ {p0} ด้วย</translation>
    </message>
    <message>
      <source>{p0}% 할인</source>
      <translation>ลด {p0}%</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1})</source>
      <translation>ลด {p0}% (สูงสุด {p1})</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1}원)</source>
      <translation>ลด {p0}% (สูงสุด {p1} วอน)</translation>
    </message>
    <message>
      <source>{p0}/{p1} 담음</source>
      <translation>จัดแล้ว {p0}/{p1}</translation>
    </message>
    <message>
      <source>{p0}/{p1}장 쓰임</source>
      <translation>ใช้แล้ว {p0}/{p1} ใบ</translation>
    </message>
    <message>
      <source>{p0}kg</source>
      <translation>{p0} กก.</translation>
    </message>
    <message>
      <source>{p0}가지가 표가 안 되어 있습니다.
그대로 보내시겠어요?</source>
      <translation>ยังไม่ได้ติ๊ก {p0} รายการ
จะทำต่อเลยไหม?</translation>
    </message>
    <message>
      <source>{p0}개</source>
      <translation>{p0} ชิ้น</translation>
    </message>
    <message>
      <source>{p0}개 · {p1}건 주문</source>
      <translation>{p0} ชิ้น · {p1} ออเดอร์</translation>
    </message>
    <message>
      <source>{p0}개|count</source>
      <translation>{p0} รายการ</translation>
    </message>
    <message>
      <source>{p0}건</source>
      <translation>{p0} ออเดอร์</translation>
    </message>
    <message>
      <source>{p0}까지</source>
      <translation>ถึง {p0}</translation>
    </message>
    <message>
      <source>{p0}년</source>
      <translation>ปี {p0}</translation>
    </message>
    <message>
      <source>{p0}년 {p1}월</source>
      <translation>{p1:MMMM} {p0}</translation>
    </message>
    <message>
      <source>{p0}명</source>
      <translation>{p0} คน</translation>
    </message>
    <message>
      <source>{p0}번</source>
      <translation>{p0} ครั้ง</translation>
    </message>
    <message>
      <source>{p0}보다 {p1}%</source>
      <translation>{p1}% เทียบกับ {p0}</translation>
    </message>
    <message>
      <source>{p0}분</source>
      <translation>{p0} นาที</translation>
    </message>
    <message>
      <source>{p0}분 전</source>
      <translation>{p0} นาทีที่แล้ว</translation>
    </message>
    <message>
      <source>{p0}시</source>
      <translation>{p0}:00</translation>
    </message>
    <message>
      <source>{p0}시~{p1}시 · {p2}건</source>
      <translation>{p0}:00–{p1}:00 น. · {p2} ออเดอร์</translation>
    </message>
    <message>
      <source>{p0}시간</source>
      <translation>{p0} ชม.</translation>
    </message>
    <message>
      <source>{p0}시간 {p1}분</source>
      <translation>{p0} ชม. {p1} นาที</translation>
    </message>
    <message>
      <source>{p0}시간 전</source>
      <translation>{p0} ชั่วโมงที่แล้ว</translation>
    </message>
    <message>
      <source>{p0}에 발주</source>
      <translation>สั่งซื้อจาก {p0}</translation>
    </message>
    <message>
      <source>{p0}엔 없었어요</source>
      <translation>{p0}: ไม่มี</translation>
    </message>
    <message>
      <source>{p0}요일 · {p1}건 · {p2}원</source>
      <translation>{p0} · {p1} ออเดอร์ · {p2} วอน</translation>
    </message>
    <message>
      <source>{p0}원</source>
      <translation>{p0} วอน</translation>
    </message>
    <message>
      <source>{p0}원 이상</source>
      <translation>ตั้งแต่ {p0} วอน</translation>
    </message>
    <message>
      <source>{p0}원 이상 담으면 배달비를 안 받아요.</source>
      <translation>สั่งตั้งแต่ {p0} วอนขึ้นไป ไม่เก็บค่าจัดส่ง</translation>
    </message>
    <message>
      <source>{p0}원 할인</source>
      <translation>ลด {p0} วอน</translation>
    </message>
    <message>
      <source>{p0}월</source>
      <translation>{p0:MMMM}</translation>
    </message>
    <message>
      <source>{p0}월에는 주문이 없어요.</source>
      <translation>ไม่มีออเดอร์ในเดือน{p0:MMMM}</translation>
    </message>
    <message>
      <source>{p0}일</source>
      <translation>{p0} วัน</translation>
    </message>
    <message>
      <source>{p0}일 · 쉼</source>
      <translation>วันที่ {p0} · หยุด</translation>
    </message>
    <message>
      <source>{p0}일 남음</source>
      <translation>เหลือ {p0} วัน</translation>
    </message>
    <message>
      <source>{p0}일 전</source>
      <translation>{p0} วันที่แล้ว</translation>
    </message>
    <message>
      <source>{p0}일({p1}) · {p2}건 · {p3}원 · 완료 {p4} · 취소 {p5}</source>
      <translation>วันที่ {p0} ({p1}) · {p2} ออเดอร์ · {p3} วอน · เสร็จสิ้น {p4} · ยกเลิกแล้ว {p5}</translation>
    </message>
    <message>
      <source>{p0}일|date</source>
      <translation>วันที่ {p0}</translation>
    </message>
    <message>
      <source>{p0}장 쓰임</source>
      <translation>ใช้แล้ว {p0} ใบ</translation>
    </message>
    <message>
      <source>{p0}종류 {p1}개</source>
      <translation>{p0} รายการ {p1} ชิ้น</translation>
    </message>
    <message>
      <source>{p0}칸</source>
      <translation>{p0} ตัวอักษร</translation>
    </message>
    <message>
      <source>↑ ↓ 고르기
F5 새로고침</source>
      <translation>↑ ↓ เลือก
F5 รีเฟรช</translation>
    </message>
    <message>
      <source>↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤</source>
      <translation>↑ ↓ เลือกออเดอร์ · F5 รีเฟรช · Esc หยุดเสียง</translation>
    </message>
    <message>
      <source>「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.</source>
      <translation>จะพูดออกเสียง เช่น “มีออเดอร์ใหม่ 2 ออเดอร์” อินเทอร์เน็ตหลุดก็พูดแจ้ง — ถ้ามีแค่เสียง จะแยกไม่ออกว่ามีออเดอร์หรือเน็ตหลุด</translation>
    </message>
    <message>
      <source>「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장.</source>
      <translation>กด “ลงใบปลิว” เพื่อกำหนดช่วงเวลาและอัปโหลดรูป สูงสุด 10 รูป</translation>
    </message>
    <message>
      <source>「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요.</source>
      <translation>กด “สร้างคูปอง” เพื่อเริ่มจากตัวอย่างได้ทันที</translation>
    </message>
    <message>
      <source>가게</source>
      <translation>ร้าน</translation>
    </message>
    <message>
      <source>가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.
사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다.</source>
      <translation>รูป คำแนะนำ และเอกสารของร้าน รวมถึงพื้นที่จัดส่งและพัสดุ กรุณาแก้ไขในแอปมือถือ
เพราะต้องถ่ายรูปอัปโหลดและวาดบนแผนที่ ทำในมือถือจะสะดวกกว่า</translation>
    </message>
    <message>
      <source>가격</source>
      <translation>ราคา</translation>
    </message>
    <message>
      <source>가격 비교에 우리 가게 보이기</source>
      <translation>แสดงร้านเราในการเปรียบเทียบราคา</translation>
    </message>
    <message>
      <source>가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>ซิงก์ราคาไม่สำเร็จ กรุณาลองใหม่อีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
      <source>가나다라 ABCD 0123456789</source>
      <translation type="obsolete">가나다라 ABCD 0123456789</translation>
    </message>
    <message>
      <source>가장 바쁜 시간 {p0}시~{p1}시</source>
      <translation>ช่วงที่ยุ่งที่สุด {p0}:00–{p1}:00 น.</translation>
    </message>
    <message>
      <source>감사합니다</source>
      <translation type="obsolete">ขอบคุณที่ใช้บริการ</translation>
    </message>
    <message>
      <source>값</source>
      <translation>ราคา</translation>
    </message>
    <message>
      <source>값 바뀜</source>
      <translation>เปลี่ยนราคาแล้ว</translation>
    </message>
    <message>
      <source>값을 눌러 바로 고칩니다</source>
      <translation>กดที่ราคาเพื่อแก้ได้ทันที</translation>
    </message>
    <message>
      <source>값을 바꿨어요</source>
      <translation>เปลี่ยนราคาแล้ว</translation>
    </message>
    <message>
      <source>값을 숫자로 적어 주세요.</source>
      <translation>กรุณากรอกราคาเป็นตัวเลข</translation>
    </message>
    <message>
      <source>같은 이름의 파일이 벌써 있어요. 바꿀까요?</source>
      <translation>มีไฟล์ชื่อนี้อยู่แล้ว ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
      <source>거는 중…</source>
      <translation>กำลังเริ่ม…</translation>
    </message>
    <message>
      <source>거래 공급사</source>
      <translation>ซัพพลายเออร์ของร้าน</translation>
    </message>
    <message>
      <source>거절</source>
      <translation>ปฏิเสธ</translation>
    </message>
    <message>
      <source>거절됨</source>
      <translation>ถูกปฏิเสธ</translation>
    </message>
    <message>
      <source>거절하기</source>
      <translation>ปฏิเสธ</translation>
    </message>
    <message>
      <source>검수를 거쳐요. 통과하면 손님 앱에 떠요.</source>
      <translation>รูปต้องผ่านการตรวจสอบ ผ่านแล้วจะขึ้นในแอปลูกค้า</translation>
    </message>
    <message>
      <source>결제</source>
      <translation>ชำระเงิน</translation>
    </message>
    <message>
      <source>결제 방식</source>
      <translation>วิธีชำระเงิน</translation>
    </message>
    <message>
      <source>경남은행</source>
      <translation>Kyongnam Bank</translation>
    </message>
    <message>
      <source>계산대에 두고 주문을 받는 프로그램이에요.</source>
      <translation>โปรแกรมรับออเดอร์สำหรับวางไว้ที่เคาน์เตอร์</translation>
    </message>
    <message>
      <source>계속</source>
      <translation>ต่อเนื่อง</translation>
    </message>
    <message>
      <source>계속 켜 두기</source>
      <translation>เปิดไว้ต่อ</translation>
    </message>
    <message>
      <source>계약</source>
      <translation>สัญญา</translation>
    </message>
    <message>
      <source>계정은 켈보로드와 계약할 때 받습니다.
잊으셨으면 문의해 주세요.</source>
      <translation>จะได้รับบัญชีตอนทำสัญญากับ Kelbo Road
หากลืม กรุณาติดต่อเรา</translation>
    </message>
    <message>
      <source>계좌 저장</source>
      <translation>บันทึกบัญชี</translation>
    </message>
    <message>
      <source>계좌번호</source>
      <translation>เลขบัญชี</translation>
    </message>
    <message>
      <source>계좌이체</source>
      <translation>โอนเงิน</translation>
    </message>
    <message>
      <source>고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다.</source>
      <translation>เลือกแล้วทุกหน้าจอ ทั้งออเดอร์ สินค้า และสถิติ จะเปลี่ยนทันที</translation>
    </message>
    <message>
      <source>고치기</source>
      <translation>แก้ไข</translation>
    </message>
    <message>
      <source>공급사</source>
      <translation>ซัพพลายเออร์</translation>
    </message>
    <message>
      <source>공급사 연결</source>
      <translation>เชื่อมต่อซัพพลายเออร์</translation>
    </message>
    <message>
      <source>공급사가 준 코드를 그대로 넣으세요.</source>
      <translation>กรอกรหัสที่ซัพพลายเออร์ให้มาตามนั้นเลย</translation>
    </message>
    <message>
      <source>공급사에 전해져요.</source>
      <translation>ระบบจะแจ้งซัพพลายเออร์</translation>
    </message>
    <message>
      <source>공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요.</source>
      <translation>กรอกรหัสเชิญที่ได้จากซัพพลายเออร์ใน “เชื่อมต่อซัพพลายเออร์”</translation>
    </message>
    <message>
      <source>공급사에서 물건을 받아요.</source>
      <translation>สั่งซื้อสินค้าจากซัพพลายเออร์</translation>
    </message>
    <message>
      <source>공급사와 연결했어요.</source>
      <translation>เชื่อมต่อกับซัพพลายเออร์แล้ว</translation>
    </message>
    <message>
      <source>광주은행</source>
      <translation>Kwangju Bank</translation>
    </message>
    <message>
      <source>그만두기</source>
      <translation>ย้อนกลับ</translation>
    </message>
    <message>
      <source>금</source>
      <translation>ศ.</translation>
    </message>
    <message>
      <source>금액</source>
      <translation>จำนวนเงิน</translation>
    </message>
    <message>
      <source>금액 순 · 취소한 주문은 빼요</source>
      <translation>เรียงตามยอดเงิน · ไม่นับออเดอร์ที่ยกเลิก</translation>
    </message>
    <message>
      <source>기간</source>
      <translation>ช่วงเวลา</translation>
    </message>
    <message>
      <source>기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요.</source>
      <translation>รหัสเชิญหมดอายุแล้ว กรุณาขอรหัสใหม่จากซัพพลายเออร์</translation>
    </message>
    <message>
      <source>기종·연결 방법·주소를 먼저 골라 주세요.</source>
      <translation>กรุณาเลือกรุ่น วิธีเชื่อมต่อ และที่อยู่ก่อน</translation>
    </message>
    <message>
      <source>기타</source>
      <translation>อื่น ๆ</translation>
    </message>
    <message>
      <source>기한 없애기</source>
      <translation>ลบวันหมดอายุ</translation>
    </message>
    <message>
      <source>기한 없음</source>
      <translation>ไม่มีวันหมดอายุ</translation>
    </message>
    <message>
      <source>기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.</source>
      <translation>ถ้ามีวันหมดอายุ ลูกค้าจะรีบใช้ ไม่เก็บไว้ ปกติ 1–2 สัปดาห์</translation>
    </message>
    <message>
      <source>길안내</source>
      <translation>นำทาง</translation>
    </message>
    <message>
      <source>끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요.</source>
      <translation>ถ้าปิด ลูกค้าจะสั่งออเดอร์จากร้านนี้ในแอปไม่ได้</translation>
    </message>
    <message>
      <source>끝난 주문이에요</source>
      <translation>ออเดอร์นี้เสร็จแล้ว</translation>
    </message>
    <message>
      <source>나가면 새 주문 알림도 멈춥니다.</source>
      <translation>ออกจากระบบแล้ว การแจ้งเตือนออเดอร์ใหม่จะหยุดด้วย</translation>
    </message>
    <message>
      <source>나중에</source>
      <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
      <source>날짜</source>
      <translation>วันที่</translation>
    </message>
    <message>
      <source>내려받는 중 {p0}%</source>
      <translation>กำลังดาวน์โหลด {p0}%</translation>
    </message>
    <message>
      <source>내리기</source>
      <translation>สิ้นสุด</translation>
    </message>
    <message>
      <source>내릴 때까지</source>
      <translation>จนกว่าจะกดสิ้นสุด</translation>
    </message>
    <message>
      <source>내림</source>
      <translation>สิ้นสุดแล้ว</translation>
    </message>
    <message>
      <source>내용</source>
      <translation>ข้อความ</translation>
    </message>
    <message>
      <source>내일 다시 들어올 물건이면 지우지 말고 품절로 꺼 두세요.</source>
      <translation>ถ้าพรุ่งนี้ของจะเข้าอีก อย่าลบ ให้ตั้งเป็น “หมด” ไว้แทน</translation>
    </message>
    <message>
      <source>넓게 보기</source>
      <translation>ซูมออก</translation>
    </message>
    <message>
      <source>네트워크(IP)</source>
      <translation>เครือข่าย (IP)</translation>
    </message>
    <message>
      <source>네트워크(TCP/IP)</source>
      <translation>เครือข่าย (TCP/IP)</translation>
    </message>
    <message>
      <source>누가, 언제 쓸 수 있나요</source>
      <translation>ใครใช้ได้ ใช้ได้เมื่อไร</translation>
    </message>
    <message>
      <source>누르면 아래 칸이 채워져요. 숫자만 고쳐 쓰세요.</source>
      <translation>กดแล้วช่องด้านล่างจะถูกกรอกให้ แค่แก้ตัวเลข</translation>
    </message>
    <message>
      <source>눈금 출력</source>
      <translation>พิมพ์สเกลวัด</translation>
    </message>
    <message>
      <source>눈금을 출력했어요.</source>
      <translation>พิมพ์สเกลวัดแล้ว</translation>
    </message>
    <message>
      <source>다 담았어요</source>
      <translation>จัดครบแล้ว</translation>
    </message>
    <message>
      <source>다 받았어요?</source>
      <translation>ได้ของครบแล้วใช่ไหม?</translation>
    </message>
    <message>
      <source>다른 사진</source>
      <translation>เลือกรูปอื่น</translation>
    </message>
    <message>
      <source>다른 이름으로</source>
      <translation>ใช้ชื่ออื่น</translation>
    </message>
    <message>
      <source>다시</source>
      <translation>ลองใหม่</translation>
    </message>
    <message>
      <source>다시 볼게요</source>
      <translation>ขอดูอีกครั้ง</translation>
    </message>
    <message>
      <source>다시 불러오기</source>
      <translation>โหลดใหม่</translation>
    </message>
    <message>
      <source>다시 시도</source>
      <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
      <source>다시 시킨 손님</source>
      <translation>ลูกค้าที่กลับมาสั่งซ้ำ</translation>
    </message>
    <message>
      <source>다시 찾기</source>
      <translation>ค้นหาอีกครั้ง</translation>
    </message>
    <message>
      <source>다운로드 실패(</source>
      <translation type="obsolete">ดาวน์โหลดไม่สำเร็จ (</translation>
    </message>
    <message>
      <source>닫기</source>
      <translation>ปิด</translation>
    </message>
    <message>
      <source>달을 누르면 오른쪽에 그 달 달력이 나와요.</source>
      <translation>กดที่เดือนเพื่อดูปฏิทินของเดือนนั้นทางขวา</translation>
    </message>
    <message>
      <source>담긴 상품을 못 받았어요.</source>
      <translation>โหลดรายการสินค้าในใบสั่งซื้อไม่ได้</translation>
    </message>
    <message>
      <source>담는 중</source>
      <translation>กำลังจัดของ</translation>
    </message>
    <message>
      <source>담는 중|tab</source>
      <translation>จัดของ</translation>
    </message>
    <message>
      <source>담는 중인 주문이 없어요.</source>
      <translation>ไม่มีออเดอร์ที่กำลังจัดของ</translation>
    </message>
    <message>
      <source>담을 것</source>
      <translation>ของที่ต้องจัด</translation>
    </message>
    <message>
      <source>당겨 보기</source>
      <translation>ซูมเข้า</translation>
    </message>
    <message>
      <source>더 보기</source>
      <translation>ดูเพิ่มเติม</translation>
    </message>
    <message>
      <source>도착</source>
      <translation>ถึงแล้ว</translation>
    </message>
    <message>
      <source>돌려줄 돈</source>
      <translation>เงินที่ต้องคืน</translation>
    </message>
    <message>
      <source>동글로 무선 연결하면 보통 COM 포트로 잡힙니다. 네트워크로 붙으면 저울 IP 주소를 적습니다.</source>
      <translation>ถ้าเชื่อมแบบไร้สายด้วยดองเกิล ปกติจะขึ้นเป็นพอร์ต COM ถ้าต่อผ่านเครือข่าย ให้กรอกที่อยู่ IP ของตาชั่ง</translation>
    </message>
    <message>
      <source>드라이버 받기</source>
      <translation>ดาวน์โหลดไดรเวอร์</translation>
    </message>
    <message>
      <source>들어가는 중…</source>
      <translation>กำลังเข้าสู่ระบบ…</translation>
    </message>
    <message>
      <source>들어온 주문의 {p0}%</source>
      <translation>{p0}% ของออเดอร์ที่เข้ามา</translation>
    </message>
    <message>
      <source>띄어쓰기 없이 이름 일부만 넣어도 찾습니다.</source>
      <translation>พิมพ์แค่บางส่วนของชื่อ ไม่ต้องเว้นวรรคก็ค้นเจอ</translation>
    </message>
    <message>
      <source>라벨 저울</source>
      <translation>ตาชั่งพิมพ์ฉลาก</translation>
    </message>
    <message>
      <source>로그아웃</source>
      <translation>ออกจากระบบ</translation>
    </message>
    <message>
      <source>로그아웃할까요?</source>
      <translation>ออกจากระบบไหม?</translation>
    </message>
    <message>
      <source>로그인</source>
      <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
      <source>로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>ไม่ได้รับการยืนยันการเข้าสู่ระบบ กรุณาลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
      <source>마지막 맞추기</source>
      <translation>ซิงก์ล่าสุด</translation>
    </message>
    <message>
      <source>마트</source>
      <translation>ร้าน</translation>
    </message>
    <message>
      <source>마트에서 {p0}km</source>
      <translation>ห่างจากร้าน {p0} กม.</translation>
    </message>
    <message>
      <source>마트에서 {p0}m</source>
      <translation>ห่างจากร้าน {p0} ม.</translation>
    </message>
    <message>
      <source>막대에 마우스를 올리면 금액이 보여요.</source>
      <translation>ชี้เมาส์ที่แท่งเพื่อดูยอดเงิน</translation>
    </message>
    <message>
      <source>만나서 결제</source>
      <translation>ชำระเงินตอนรับของ</translation>
    </message>
    <message>
      <source>만나서 결제는 완료한 주문을 받은 것으로 셉니다.</source>
      <translation>ชำระเงินตอนรับของ: นับว่าได้รับเงินเมื่อออเดอร์เสร็จแล้ว</translation>
    </message>
    <message>
      <source>많이 팔린 상품</source>
      <translation>สินค้าขายดี</translation>
    </message>
    <message>
      <source>말</source>
      <translation>เสียงพูด</translation>
    </message>
    <message>
      <source>말로도 알리기</source>
      <translation>แจ้งด้วยเสียงพูดด้วย</translation>
    </message>
    <message>
      <source>맞추는 중…</source>
      <translation>กำลังซิงก์…</translation>
    </message>
    <message>
      <source>맞춰 보기만</source>
      <translation>เทียบดูอย่างเดียว</translation>
    </message>
    <message>
      <source>맞춰 보기만 했어요</source>
      <translation>เทียบดูอย่างเดียวแล้ว (ยังไม่เปลี่ยนราคา)</translation>
    </message>
    <message>
      <source>매출</source>
      <translation>ยอดขาย</translation>
    </message>
    <message>
      <source>메뉴 접기</source>
      <translation>ย่อเมนู</translation>
    </message>
    <message>
      <source>메뉴 펴기</source>
      <translation>ขยายเมนู</translation>
    </message>
    <message>
      <source>메모 (선택)</source>
      <translation>หมายเหตุ (ไม่บังคับ)</translation>
    </message>
    <message>
      <source>메모: {p0}</source>
      <translation>หมายเหตุ: {p0}</translation>
    </message>
    <message>
      <source>몇 %</source>
      <translation>กี่ %</translation>
    </message>
    <message>
      <source>몇 번 울릴까요</source>
      <translation>ให้ดังกี่ครั้ง</translation>
    </message>
    <message>
      <source>모든 주문에</source>
      <translation>ใช้ได้ทุกออเดอร์</translation>
    </message>
    <message>
      <source>목</source>
      <translation>พฤ.</translation>
    </message>
    <message>
      <source>못 찾은 바코드</source>
      <translation>บาร์โค้ดที่ไม่พบ</translation>
    </message>
    <message>
      <source>못 찾은 바코드 목록</source>
      <translation>รายการบาร์โค้ดที่ไม่พบ</translation>
    </message>
    <message>
      <source>무게</source>
      <translation>น้ำหนัก</translation>
    </message>
    <message>
      <source>무선 동글(COM 포트)</source>
      <translation>ดองเกิลไร้สาย (พอร์ต COM)</translation>
    </message>
    <message>
      <source>무통장입금 받기</source>
      <translation>รับโอนเงิน</translation>
    </message>
    <message>
      <source>문 앞에 두고 오셨나요?
손님에게 도착 알림이 가고, 되돌릴 수 없어요.</source>
      <translation>วางของไว้หน้าประตูแล้วใช่ไหม?
ลูกค้าจะได้รับแจ้งว่าส่งถึงแล้ว และย้อนกลับไม่ได้</translation>
    </message>
    <message>
      <source>밀린 주문 없음</source>
      <translation>ไม่มีออเดอร์ค้าง</translation>
    </message>
    <message>
      <source>바꾸기</source>
      <translation>เปลี่ยน</translation>
    </message>
    <message>
      <source>바꾸면 바로 저장됩니다</source>
      <translation>เปลี่ยนแล้วบันทึกทันที</translation>
    </message>
    <message>
      <source>바꿔 저장</source>
      <translation>แทนที่</translation>
    </message>
    <message>
      <source>바뀐 목록</source>
      <translation>รายการที่เปลี่ยน</translation>
    </message>
    <message>
      <source>바뀔 값</source>
      <translation>ราคาที่จะเปลี่ยน</translation>
    </message>
    <message>
      <source>바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다.</source>
      <translation>เปิดเฉพาะวันที่ยุ่ง เวลาที่แจ้งลูกค้าจะบวกเพิ่มตามนั้น</translation>
    </message>
    <message>
      <source>바코드</source>
      <translation>บาร์โค้ด</translation>
    </message>
    <message>
      <source>바코드 맞음</source>
      <translation>บาร์โค้ดตรง</translation>
    </message>
    <message>
      <source>받기</source>
      <translation>อัปเดต</translation>
    </message>
    <message>
      <source>받는 곳을 열 수 없어요.</source>
      <translation>เปิดหน้าดาวน์โหลดไม่ได้</translation>
    </message>
    <message>
      <source>받는 방법</source>
      <translation>วิธีรับ</translation>
    </message>
    <message>
      <source>받는 방법·손님</source>
      <translation>วิธีรับ·ลูกค้า</translation>
    </message>
    <message>
      <source>받는 분 정보 없음</source>
      <translation>ไม่มีข้อมูลผู้รับ</translation>
    </message>
    <message>
      <source>받는방법  배달</source>
      <translation type="obsolete">วิธีรับ  จัดส่ง</translation>
    </message>
    <message>
      <source>받는방법  직접 수령</source>
      <translation type="obsolete">วิธีรับ  รับเองที่ร้าน</translation>
    </message>
    <message>
      <source>받는분  </source>
      <translation type="obsolete">ผู้รับ  </translation>
    </message>
    <message>
      <source>받은 데이터 {p0}건</source>
      <translation>ข้อมูลที่ได้รับ {p0} รายการ</translation>
    </message>
    <message>
      <source>받은 돈</source>
      <translation>เงินที่รับแล้ว</translation>
    </message>
    <message>
      <source>받은 배달비</source>
      <translation>ค่าจัดส่งที่ได้รับ</translation>
    </message>
    <message>
      <source>받은 설치 파일을 확인하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">ตรวจสอบไฟล์ติดตั้งที่ดาวน์โหลดมาไม่ได้ กรุณาดาวน์โหลดเอง</translation>
    </message>
    <message>
      <source>받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>ตรวจสอบไฟล์ติดตั้งที่ดาวน์โหลดไม่ได้ จึงไม่ได้ติดตั้ง กรุณาแจ้งฝ่ายบริการลูกค้า</translation>
    </message>
    <message>
      <source>받음</source>
      <translation>รับเงินแล้ว</translation>
    </message>
    <message>
      <source>받음 {p0}원</source>
      <translation>รับเงินแล้ว {p0} วอน</translation>
    </message>
    <message>
      <source>받음 {p0}원 · 아직 {p1}원</source>
      <translation>รับเงินแล้ว {p0} วอน · ค้างรับ {p1} วอน</translation>
    </message>
    <message>
      <source>발주</source>
      <translation>สั่งซื้อ</translation>
    </message>
    <message>
      <source>발주 #{p0}</source>
      <translation>ใบสั่งซื้อ #{p0}</translation>
    </message>
    <message>
      <source>발주 내역</source>
      <translation>ประวัติใบสั่งซื้อ</translation>
    </message>
    <message>
      <source>발주 넣기 ({p0})</source>
      <translation>ส่งใบสั่งซื้อ ({p0})</translation>
    </message>
    <message>
      <source>발주 취소</source>
      <translation>ยกเลิกใบสั่งซื้อ</translation>
    </message>
    <message>
      <source>발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 들어가지 않아요.</source>
      <translation>ตรวจไม่ได้ว่าสั่งซื้อเข้าไปแล้วหรือยัง เมื่อเชื่อมต่อได้ให้กดอีกครั้ง จะไม่สั่งซ้ำ</translation>
    </message>
    <message>
      <source>발주하기</source>
      <translation>สั่งซื้อ</translation>
    </message>
    <message>
      <source>발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요.</source>
      <translation>จะรับเข้าสต็อกตามจำนวนที่สั่ง ถ้าจำนวนไม่ตรง กรุณาแจ้งซัพพลายเออร์</translation>
    </message>
    <message>
      <source>발주했어요.</source>
      <translation>ส่งใบสั่งซื้อแล้ว</translation>
    </message>
    <message>
      <source>발행 </source>
      <translation type="obsolete">พิมพ์เมื่อ </translation>
    </message>
    <message>
      <source>밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.</source>
      <translation>ส่งโฆษณาตอนกลางคืนไม่ได้ ส่งได้หลัง 08:00 น.</translation>
    </message>
    <message>
      <source>방금</source>
      <translation>เมื่อสักครู่</translation>
    </message>
    <message>
      <source>배달</source>
      <translation>จัดส่ง</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보낼까요?</source>
      <translation>ส่งถึงสมาชิกในพื้นที่จัดส่งไหม?</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보냅니다.</source>
      <translation>ส่งถึงสมาชิกในพื้นที่จัดส่ง</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 전단지와 알림을 보냅니다.</source>
      <translation>ส่งใบปลิวและการแจ้งเตือนถึงสมาชิกในพื้นที่จัดส่ง</translation>
    </message>
    <message>
      <source>배달 완료</source>
      <translation>ส่งถึงแล้ว</translation>
    </message>
    <message>
      <source>배달 완료 — 도착한 자리</source>
      <translation>ส่งถึงแล้ว — ตำแหน่งตอนส่ง</translation>
    </message>
    <message>
      <source>배달 장소</source>
      <translation>ที่อยู่จัดส่ง</translation>
    </message>
    <message>
      <source>배달 주문서</source>
      <translation type="obsolete">ใบออเดอร์จัดส่ง</translation>
    </message>
    <message>
      <source>배달 중</source>
      <translation>กำลังจัดส่ง</translation>
    </message>
    <message>
      <source>배달 중|tab</source>
      <translation>จัดส่ง</translation>
    </message>
    <message>
      <source>배달 중인 주문이 없어요.</source>
      <translation>ไม่มีออเดอร์ที่กำลังจัดส่ง</translation>
    </message>
    <message>
      <source>배달비</source>
      <translation>ค่าจัดส่ง</translation>
    </message>
    <message>
      <source>배달비 무료 기준</source>
      <translation>ยอดขั้นต่ำส่งฟรี</translation>
    </message>
    <message>
      <source>배달지</source>
      <translation>จุดส่ง</translation>
    </message>
    <message>
      <source>배송 시작</source>
      <translation>เริ่มจัดส่ง</translation>
    </message>
    <message>
      <source>배송 시작|state</source>
      <translation>เริ่มจัดส่งแล้ว</translation>
    </message>
    <message>
      <source>배송 완료</source>
      <translation>จัดส่งเสร็จ</translation>
    </message>
    <message>
      <source>배송 완료|state</source>
      <translation>ส่งถึงแล้ว</translation>
    </message>
    <message>
      <source>배송 중</source>
      <translation>กำลังจัดส่ง</translation>
    </message>
    <message>
      <source>번</source>
      <translation>ครั้ง</translation>
    </message>
    <message>
      <source>번호</source>
      <translation>รหัส</translation>
    </message>
    <message>
      <source>보내기</source>
      <translation>ส่ง</translation>
    </message>
    <message>
      <source>보내는 중…</source>
      <translation>กำลังส่ง…</translation>
    </message>
    <message>
      <source>보내지 못했어요: {p0}</source>
      <translation>ส่งไม่สำเร็จ: {p0}</translation>
    </message>
    <message>
      <source>보낸 이력</source>
      <translation>ประวัติการส่ง</translation>
    </message>
    <message>
      <source>보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.</source>
      <translation>ตรวจไม่ได้ว่าส่งแล้วหรือยัง อีกสักครู่ให้ดูประวัติการส่งอีกครั้ง</translation>
    </message>
    <message>
      <source>보냈어요.</source>
      <translation>ส่งแล้ว</translation>
    </message>
    <message>
      <source>봉투</source>
      <translation>ถุง</translation>
    </message>
    <message>
      <source>봉투에 넣은 줄을 눌러 표를 하세요</source>
      <translation>ใส่ถุงแล้ว ให้กดที่แถวนั้นเพื่อติ๊ก</translation>
    </message>
    <message>
      <source>부산은행</source>
      <translation>Busan Bank</translation>
    </message>
    <message>
      <source>분</source>
      <translation>นาที</translation>
    </message>
    <message>
      <source>분석</source>
      <translation>วิเคราะห์</translation>
    </message>
    <message>
      <source>불러오는 중…</source>
      <translation>กำลังโหลด…</translation>
    </message>
    <message>
      <source>불러오지 못했어요.</source>
      <translation>โหลดไม่สำเร็จ</translation>
    </message>
    <message>
      <source>비밀번호</source>
      <translation>รหัสผ่าน</translation>
    </message>
    <message>
      <source>비밀번호를 적어 주세요.</source>
      <translation>กรุณากรอกรหัสผ่าน</translation>
    </message>
    <message>
      <source>비우기</source>
      <translation>ล้างข้อมูล</translation>
    </message>
    <message>
      <source>비우면 제한 없음</source>
      <translation>เว้นว่าง = ไม่จำกัด</translation>
    </message>
    <message>
      <source>비우면 제한 없음 · 정하면 선착순</source>
      <translation>เว้นว่าง = ไม่จำกัด · ถ้ากำหนด = ใครมาก่อนได้ก่อน</translation>
    </message>
    <message>
      <source>비워 두면 자동으로 적어요</source>
      <translation>เว้นว่างไว้ ระบบจะตั้งชื่อให้</translation>
    </message>
    <message>
      <source>사용자 이름</source>
      <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
      <source>사유 (손님에게 그대로 보여요)</source>
      <translation>เหตุผล (ลูกค้าจะเห็นตามที่เขียน)</translation>
    </message>
    <message>
      <source>사장님</source>
      <translation type="obsolete">เจ้าของร้าน</translation>
    </message>
    <message>
      <source>사진</source>
      <translation>รูป</translation>
    </message>
    <message>
      <source>사진 고르기</source>
      <translation>เลือกรูป</translation>
    </message>
    <message>
      <source>사진 확인 중</source>
      <translation>รูปรอตรวจสอบ</translation>
    </message>
    <message>
      <source>사진은 검수를 거친 뒤 손님 앱에 나갑니다.
값과 품절은 검수와 상관없이 바로 돕니다.</source>
      <translation>รูปจะขึ้นในแอปลูกค้าหลังผ่านการตรวจสอบ
ราคาและสถานะหมดมีผลทันที ไม่ต้องรอตรวจสอบ</translation>
    </message>
    <message>
      <source>사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요.</source>
      <translation>รูปใหญ่เกินไป (เกิน 50 ล้านพิกเซล) กรุณาเลือกรูปที่เล็กกว่านี้</translation>
    </message>
    <message>
      <source>산림조합</source>
      <translation>NFCF Forestry Cooperative</translation>
    </message>
    <message>
      <source>상품</source>
      <translation>สินค้า</translation>
    </message>
    <message>
      <source>상품 가격</source>
      <translation>ค่าสินค้า</translation>
    </message>
    <message>
      <source>상품 고치기</source>
      <translation>แก้ไขสินค้า</translation>
    </message>
    <message>
      <source>상품 엑셀 폴더</source>
      <translation>โฟลเดอร์ Excel สินค้า</translation>
    </message>
    <message>
      <source>상품 이름</source>
      <translation>ชื่อสินค้า</translation>
    </message>
    <message>
      <source>상품 이름으로 찾기</source>
      <translation>ค้นหาจากชื่อสินค้า</translation>
    </message>
    <message>
      <source>상품 이름을 적어 주세요.</source>
      <translation>กรุณากรอกชื่อสินค้า</translation>
    </message>
    <message>
      <source>상품 추가</source>
      <translation>เพิ่มสินค้า</translation>
    </message>
    <message>
      <source>상품 합계</source>
      <translation type="obsolete">รวมค่าสินค้า</translation>
    </message>
    <message>
      <source>상품명</source>
      <translation>ชื่อสินค้า</translation>
    </message>
    <message>
      <source>새 값</source>
      <translation>ราคาใหม่</translation>
    </message>
    <message>
      <source>새 주문</source>
      <translation>ออเดอร์ใหม่</translation>
    </message>
    <message>
      <source>새 주문 {p0}건</source>
      <translation>ออเดอร์ใหม่ {p0} ออเดอร์</translation>
    </message>
    <message>
      <source>새 주문 {p0}건이 들어왔습니다.</source>
      <translation>มีออเดอร์ใหม่ {p0} ออเดอร์</translation>
    </message>
    <message>
      <source>새 주문 바로 받기</source>
      <translation>รับออเดอร์ใหม่อัตโนมัติ</translation>
    </message>
    <message>
      <source>새 주문 소리</source>
      <translation>เสียงออเดอร์ใหม่</translation>
    </message>
    <message>
      <source>새 주문 소리 켜짐 — 누르면 끕니다</source>
      <translation>เปิดเสียงออเดอร์ใหม่อยู่ — กดเพื่อปิด</translation>
    </message>
    <message>
      <source>새 주문 영수증을 뽑지 못했어요. 주문 화면에서 다시 뽑아 주세요.</source>
      <translation>พิมพ์ใบเสร็จของออเดอร์ใหม่ไม่ได้ กรุณาพิมพ์ใหม่จากหน้าออเดอร์</translation>
    </message>
    <message>
      <source>새 주문 자동 출력</source>
      <translation>พิมพ์ออเดอร์ใหม่อัตโนมัติ</translation>
    </message>
    <message>
      <source>새 주문|tab</source>
      <translation>ใหม่</translation>
    </message>
    <message>
      <source>새 주문을 기다리는 중</source>
      <translation>กำลังรอออเดอร์ใหม่</translation>
    </message>
    <message>
      <source>새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요.</source>
      <translation>ไม่ต้องกด ออเดอร์ใหม่จะเป็น “กำลังจัดของ” ทันที ช่วงยุ่งลูกค้าจะได้ไม่ต้องรอ</translation>
    </message>
    <message>
      <source>새 주문을 못 받고 있어요</source>
      <translation>ตอนนี้รับออเดอร์ใหม่ไม่ได้</translation>
    </message>
    <message>
      <source>새 주문이 들어오면 영수증을 자동으로 뽑습니다.</source>
      <translation>เมื่อมีออเดอร์ใหม่ จะพิมพ์ใบเสร็จให้อัตโนมัติ</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다.</source>
      <translation>มีออเดอร์ใหม่เข้ามา</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다. 소리가 들리면 잘 되고 있는 거예요.</source>
      <translation>มีออเดอร์ใหม่เข้ามา ถ้าได้ยินเสียงนี้แปลว่าใช้งานได้ปกติ</translation>
    </message>
    <message>
      <source>새 주문이 없어요.</source>
      <translation>ไม่มีออเดอร์ใหม่</translation>
    </message>
    <message>
      <source>새 판 받기를 멈췄어요.</source>
      <translation>หยุดดาวน์โหลดเวอร์ชันใหม่แล้ว</translation>
    </message>
    <message>
      <source>새 판을 받지 못했어요. 고객센터에 알려 주세요.</source>
      <translation>ดาวน์โหลดเวอร์ชันใหม่ไม่ได้ กรุณาแจ้งฝ่ายบริการลูกค้า</translation>
    </message>
    <message>
      <source>새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다.</source>
      <translation>กำลังติดตั้งเวอร์ชันใหม่ โปรแกรมจะเปิดขึ้นใหม่ในอีกสักครู่</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 (v{p0}) · {p1}</source>
      <translation>มีเวอร์ชันใหม่ (v{p0}) · {p1}</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 — {p0} → v{p1}</source>
      <translation>มีเวอร์ชันใหม่ — {p0} → v{p1}</translation>
    </message>
    <message>
      <source>새로 못 불러왔어요 — 아래는 앞서 받은 숫자예요. ({p0})</source>
      <translation>โหลดข้อมูลใหม่ไม่ได้ — ตัวเลขด้านล่างเป็นข้อมูลครั้งก่อน ({p0})</translation>
    </message>
    <message>
      <source>새로 불러오지 못했어요 · {p0}에 받은 내용이에요</source>
      <translation>รีเฟรชไม่ได้ · ข้อมูลที่ได้รับเมื่อ {p0}</translation>
    </message>
    <message>
      <source>새마을금고</source>
      <translation>MG Saemaul Geumgo</translation>
    </message>
    <message>
      <source>색이 진할수록 그날 주문 금액이 컸어요. 칸에 마우스를 올리면 완료·취소까지 보여요.</source>
      <translation>สียิ่งเข้ม แปลว่ายอดออเดอร์วันนั้นยิ่งสูง ชี้เมาส์ที่ช่องเพื่อดูจำนวนเสร็จสิ้นและยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>อ่านคำตอบจากเซิร์ฟเวอร์ไม่ได้ กรุณาลองใหม่อีกครั้ง</translation>
    </message>
    <message>
      <source>서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요.</source>
      <translation>เซิร์ฟเวอร์กำลังเตรียมระบบ — ถ้าลงตอนนี้ จะขึ้นในแอปลูกค้าหลังเซิร์ฟเวอร์พร้อม</translation>
    </message>
    <message>
      <source>서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>เซิร์ฟเวอร์ไม่ได้ส่งผลการซิงก์ กรุณาซิงก์อีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
      <source>서버가 잠깐 쉬고 있어요({p0}).</source>
      <translation>เซิร์ฟเวอร์ขัดข้องชั่วคราว ({p0})</translation>
    </message>
    <message>
      <source>선착순 100명 2,000원</source>
      <translation>100 คนแรก ลด 2,000 วอน</translation>
    </message>
    <message>
      <source>선착순 {p0}장</source>
      <translation>{p0} ใบแรกเท่านั้น</translation>
    </message>
    <message>
      <source>설정</source>
      <translation>ตั้งค่า</translation>
    </message>
    <message>
      <source>설정을 다시 불러오지 못했어요. {p0}</source>
      <translation>โหลดการตั้งค่าใหม่ไม่ได้ {p0}</translation>
    </message>
    <message>
      <source>설치 준비 중…</source>
      <translation>กำลังเตรียมติดตั้ง…</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>ที่อยู่ไฟล์ติดตั้งไม่ปลอดภัย จึงไม่ได้ดาวน์โหลด กรุณาแจ้งฝ่ายบริการลูกค้า</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">ที่อยู่ของไฟล์ติดตั้งไม่ปลอดภัย กรุณาดาวน์โหลดเอง</translation>
    </message>
    <message>
      <source>설치 파일을 저장하지 못했어요. 저장 공간을 확인해 주세요.</source>
      <translation>บันทึกไฟล์ติดตั้งไม่ได้ กรุณาตรวจสอบพื้นที่จัดเก็บ</translation>
    </message>
    <message>
      <source>설치 프로그램을 시작하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">เริ่มโปรแกรมติดตั้งไม่ได้ กรุณาดาวน์โหลดเอง</translation>
    </message>
    <message>
      <source>설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>การติดตั้งไม่เสร็จ หากต้องการลองอีกครั้ง ให้กด “อัปเดต”</translation>
    </message>
    <message>
      <source>설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>เริ่มการติดตั้งไม่ได้ หากต้องการลองอีกครั้ง ให้กด “อัปเดต”</translation>
    </message>
    <message>
      <source>세일</source>
      <translation>ลดราคา</translation>
    </message>
    <message>
      <source>세일 값</source>
      <translation>ราคาลด</translation>
    </message>
    <message>
      <source>세일 값 {p0}보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요.</source>
      <translation>กรุณาใส่ราคาสูงกว่าราคาลด {p0} หากต้องการลดต่ำกว่านี้ ให้จบการลดราคาก่อน</translation>
    </message>
    <message>
      <source>세일 값을 적어 주세요.</source>
      <translation>กรุณากรอกราคาลด</translation>
    </message>
    <message>
      <source>세일 걷기</source>
      <translation>หยุดลดราคา</translation>
    </message>
    <message>
      <source>세일 걸기</source>
      <translation>เริ่มลดราคา</translation>
    </message>
    <message>
      <source>세일 끝</source>
      <translation>เวลาสิ้นสุดลดราคา</translation>
    </message>
    <message>
      <source>세일 시작</source>
      <translation>เวลาเริ่มลดราคา</translation>
    </message>
    <message>
      <source>세일 중</source>
      <translation>กำลังลดราคา</translation>
    </message>
    <message>
      <source>소리</source>
      <translation>เสียง</translation>
    </message>
    <message>
      <source>소리 꺼짐</source>
      <translation>ปิดเสียงอยู่</translation>
    </message>
    <message>
      <source>소리 꺼짐 — 주문을 놓칠 수 있어요</source>
      <translation>ปิดเสียงอยู่ — อาจพลาดออเดอร์ได้</translation>
    </message>
    <message>
      <source>소리 끔</source>
      <translation>เสียง: ปิด</translation>
    </message>
    <message>
      <source>소리 켜짐</source>
      <translation>เปิดเสียงอยู่</translation>
    </message>
    <message>
      <source>소리 켜짐 — 누르면 끕니다</source>
      <translation>เปิดเสียงอยู่ — กดเพื่อปิด</translation>
    </message>
    <message>
      <source>소리 켬</source>
      <translation>เสียง: เปิด</translation>
    </message>
    <message>
      <source>소리 크기</source>
      <translation>ระดับเสียง</translation>
    </message>
    <message>
      <source>소리가 안 나요 — 스피커를 확인해 주세요</source>
      <translation>ไม่มีเสียง — กรุณาตรวจสอบลำโพง</translation>
    </message>
    <message>
      <source>손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요.</source>
      <translation>แอปลูกค้าจะแสดง “ถึงในอีกประมาณ 30 นาที” ถ้าเป็น 0 จะไม่แสดงอะไร</translation>
    </message>
    <message>
      <source>손님 앱에서 더는 안 보여요.</source>
      <translation>ลูกค้าจะไม่เห็นในแอปอีก</translation>
    </message>
    <message>
      <source>손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게.</source>
      <translation>จะแสดงในใบสั่งของลูกค้า — จะได้ไม่ถือมาแล้วใช้ไม่ได้</translation>
    </message>
    <message>
      <source>손님에게 돌려줄 돈 {p0}원이 남아 있어요.</source>
      <translation>ยังมีเงินที่ต้องคืนลูกค้า {p0} วอน</translation>
    </message>
    <message>
      <source>손님에게 보여요</source>
      <translation>แสดงให้ลูกค้าเห็น</translation>
    </message>
    <message>
      <source>손님에게 이렇게 가요</source>
      <translation>ลูกค้าจะได้รับแบบนี้</translation>
    </message>
    <message>
      <source>손님에게 이렇게 보여요</source>
      <translation>ลูกค้าจะเห็นแบบนี้</translation>
    </message>
    <message>
      <source>손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다.</source>
      <translation>ลูกค้าได้รับแจ้งว่ารับออเดอร์แล้ว ย้อนกลับไม่ได้</translation>
    </message>
    <message>
      <source>손님은 받을 필요 없어요</source>
      <translation>ลูกค้าไม่ต้องเก็บคูปอง</translation>
    </message>
    <message>
      <source>손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다.</source>
      <translation>ลูกค้าโอนเข้าบัญชีในแท็บ “บัญชีรับเงิน” โดยตรง</translation>
    </message>
    <message>
      <source>손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요.</source>
      <translation>ลูกค้าจะใช้ไม่ได้อีก ออเดอร์ที่ใช้คูปองนี้ลดไปแล้วจะยังเหมือนเดิม</translation>
    </message>
    <message>
      <source>손님이 물건을 가져가신 게 맞나요?
누르면 되돌릴 수 없어요.</source>
      <translation>ลูกค้ารับของไปแล้วใช่ไหม?
กดแล้วจะย้อนกลับไม่ได้</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.</source>
      <translation>ร้านของเราจะไม่แสดงในหน้าเปรียบเทียบราคาของลูกค้า</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.</source>
      <translation>ร้านและราคาของเราจะแสดงในหน้าเปรียบเทียบราคาของลูกค้า ช่วยโปรโมตร้านได้</translation>
    </message>
    <message>
      <source>수</source>
      <translation>พ.</translation>
    </message>
    <message>
      <source>수량</source>
      <translation>จำนวน</translation>
    </message>
    <message>
      <source>수령 완료</source>
      <translation>ยืนยันลูกค้ารับแล้ว</translation>
    </message>
    <message>
      <source>수령 완료|state</source>
      <translation>ลูกค้ารับแล้ว</translation>
    </message>
    <message>
      <source>순위</source>
      <translation>อันดับ</translation>
    </message>
    <message>
      <source>숫자만 넣어 주세요</source>
      <translation>กรอกเฉพาะตัวเลข</translation>
    </message>
    <message>
      <source>쉼</source>
      <translation>หยุด</translation>
    </message>
    <message>
      <source>스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요.</source>
      <translation>บางเครื่องไม่มีลำโพงหรือปิดเสียงไว้ กดลองหนึ่งครั้งเพื่อตรวจสอบ</translation>
    </message>
    <message>
      <source>시각</source>
      <translation>เวลา</translation>
    </message>
    <message>
      <source>시각  </source>
      <translation type="obsolete">เวลา  </translation>
    </message>
    <message>
      <source>시간</source>
      <translation>ชั่วโมง</translation>
    </message>
    <message>
      <source>시간대별 주문</source>
      <translation>ออเดอร์ตามช่วงเวลา</translation>
    </message>
    <message>
      <source>시리얼 포트</source>
      <translation>พอร์ตซีเรียล</translation>
    </message>
    <message>
      <source>시작일</source>
      <translation>วันเริ่ม</translation>
    </message>
    <message>
      <source>신한은행</source>
      <translation>Shinhan Bank</translation>
    </message>
    <message>
      <source>신협</source>
      <translation>Shinhyup Credit Union</translation>
    </message>
    <message>
      <source>쓰는 중</source>
      <translation type="obsolete">ใช้อยู่</translation>
    </message>
    <message>
      <source>쓰는 중 {p0}개 · 모두 {p1}개</source>
      <translation>ใช้อยู่ {p0} ใบ · ทั้งหมด {p1} ใบ</translation>
    </message>
    <message>
      <source>아이디</source>
      <translation>ไอดี</translation>
    </message>
    <message>
      <source>아이디 또는 비밀번호가 맞지 않아요.</source>
      <translation>ไอดีหรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
      <source>아이디를 적어 주세요.</source>
      <translation>กรุณากรอกไอดี</translation>
    </message>
    <message>
      <source>아이스팩</source>
      <translation>ไอซ์แพ็ก</translation>
    </message>
    <message>
      <source>아직</source>
      <translation>ค้างรับ</translation>
    </message>
    <message>
      <source>아직 들어온 주문이 없어요.</source>
      <translation>ยังไม่มีออเดอร์เข้ามา</translation>
    </message>
    <message>
      <source>아직 등록한 상품이 없어요.</source>
      <translation>ยังไม่มีสินค้า</translation>
    </message>
    <message>
      <source>아직 만든 쿠폰이 없어요.</source>
      <translation>ยังไม่มีคูปอง</translation>
    </message>
    <message>
      <source>아직 못 받은 돈</source>
      <translation>เงินค้างรับ</translation>
    </message>
    <message>
      <source>아직 받은 데이터가 없어요.</source>
      <translation>ยังไม่ได้รับข้อมูล</translation>
    </message>
    <message>
      <source>아직 발주한 내역이 없어요.</source>
      <translation>ยังไม่มีใบสั่งซื้อ</translation>
    </message>
    <message>
      <source>아직 볼 것이 없어요.</source>
      <translation>ยังไม่มีข้อมูลให้ดู</translation>
    </message>
    <message>
      <source>아직 안 골랐어요</source>
      <translation>ยังไม่ได้เลือก</translation>
    </message>
    <message>
      <source>아직 안 담은 것이 있어요</source>
      <translation>ยังจัดของไม่ครบ</translation>
    </message>
    <message>
      <source>아직 알림이 없어요.</source>
      <translation>ยังไม่มีการแจ้งเตือน</translation>
    </message>
    <message>
      <source>아직 없어요.</source>
      <translation>ยังไม่มี</translation>
    </message>
    <message>
      <source>아직 연결된 공급사가 없어요.</source>
      <translation>ยังไม่ได้เชื่อมต่อซัพพลายเออร์</translation>
    </message>
    <message>
      <source>아직 올린 전단지가 없어요.</source>
      <translation>ยังไม่มีใบปลิว</translation>
    </message>
    <message>
      <source>아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다.</source>
      <translation>ตอนนี้เป็นแค่โครง — จะเชื่อมต่อได้จริงเมื่อได้สเปกการสื่อสารของ CAS</translation>
    </message>
    <message>
      <source>아직 틀이에요. CAS 통신 규격(R13F·스트림)을 받으면 실제로 저울 데이터를 받아 아래에 쌓입니다.</source>
      <translation>ตอนนี้เป็นแค่โครง เมื่อได้สเปกการสื่อสารของ CAS (R13F·สตรีม) จะรับข้อมูลจากตาชั่งได้จริงและแสดงด้านล่าง</translation>
    </message>
    <message>
      <source>아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요.</source>
      <translation>ยังไม่เคยซิงก์ ครั้งแรกให้กด “เทียบดูอย่างเดียว” ก่อน เพื่อดูว่าตรงกันกี่รายการ</translation>
    </message>
    <message>
      <source>아직이에요</source>
      <translation>ยังไม่ได้</translation>
    </message>
    <message>
      <source>안 끊기고 보이는 마지막 숫자 = 칸수</source>
      <translation type="obsolete">ตัวเลขสุดท้ายที่พิมพ์ครบไม่ขาด = จำนวนตัวอักษร</translation>
    </message>
    <message>
      <source>안 함</source>
      <translation>ไม่เพิ่ม</translation>
    </message>
    <message>
      <source>알림</source>
      <translation>แจ้งเตือน</translation>
    </message>
    <message>
      <source>알림 내역</source>
      <translation>ประวัติการแจ้งเตือน</translation>
    </message>
    <message>
      <source>알림 보내기</source>
      <translation>ส่งการแจ้งเตือน</translation>
    </message>
    <message>
      <source>어제</source>
      <translation>เมื่อวาน</translation>
    </message>
    <message>
      <source>언어</source>
      <translation>ภาษา</translation>
    </message>
    <message>
      <source>언제까지</source>
      <translation>ใช้ได้ถึง</translation>
    </message>
    <message>
      <source>얼마</source>
      <translation>เท่าไร</translation>
    </message>
    <message>
      <source>얼마 동안</source>
      <translation>นานเท่าไร</translation>
    </message>
    <message>
      <source>얼마를 깎을까요</source>
      <translation>ลดเท่าไร</translation>
    </message>
    <message>
      <source>얼마를 깎을지 적어 주세요.</source>
      <translation>กรุณากรอกว่าจะลดเท่าไร</translation>
    </message>
    <message>
      <source>없음</source>
      <translation>ไม่มี</translation>
    </message>
    <message>
      <source>엑셀 값</source>
      <translation>ราคาใน Excel</translation>
    </message>
    <message>
      <source>엑셀 상품</source>
      <translation>สินค้าใน Excel</translation>
    </message>
    <message>
      <source>엑셀 파일을 열 수 없어요. 엑셀에서 열려 있으면 닫고 다시 맞춰 주세요.</source>
      <translation>เปิดไฟล์ Excel ไม่ได้ ถ้าเปิดอยู่ใน Excel ให้ปิดแล้วซิงก์ใหม่</translation>
    </message>
    <message>
      <source>엑셀 파일이 너무 커요(30MB 넘음). POS에서 상품 목록만 다시 내보내 주세요.</source>
      <translation>ไฟล์ Excel ใหญ่เกินไป (เกิน 30MB) กรุณาส่งออกเฉพาะรายการสินค้าจาก POS ใหม่</translation>
    </message>
    <message>
      <source>엑셀로 내보내기</source>
      <translation>ส่งออกเป็น Excel</translation>
    </message>
    <message>
      <source>엑셀로 빼기</source>
      <translation>ส่งออกเป็น Excel</translation>
    </message>
    <message>
      <source>여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요.</source>
      <translation>บันทึกที่นี่ไม่ได้ กรุณาเลือกโฟลเดอร์อื่นหรือชื่ออื่น</translation>
    </message>
    <message>
      <source>연결  </source>
      <translation type="obsolete">เชื่อมต่อ  </translation>
    </message>
    <message>
      <source>연결 방법</source>
      <translation>วิธีเชื่อมต่อ</translation>
    </message>
    <message>
      <source>연결된 시리얼 포트가 없어요. 케이블을 확인하고 다시 찾아 주세요.</source>
      <translation>ไม่พบพอร์ตซีเรียลที่เชื่อมต่อ ตรวจสอบสายแล้วค้นหาอีกครั้ง</translation>
    </message>
    <message>
      <source>연결이 끊겼어요. 다시 해 주세요.</source>
      <translation>การเชื่อมต่อขาด กรุณาลองใหม่</translation>
    </message>
    <message>
      <source>연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요.</source>
      <translation>การเชื่อมต่อไม่ปลอดภัย กรุณาลองใหม่อีกสักครู่</translation>
    </message>
    <message>
      <source>연결하기</source>
      <translation>เชื่อมต่อ</translation>
    </message>
    <message>
      <source>연락처  </source>
      <translation type="obsolete">เบอร์โทร  </translation>
    </message>
    <message>
      <source>영수증</source>
      <translation>ใบเสร็จ</translation>
    </message>
    <message>
      <source>영수증 다시 출력</source>
      <translation>พิมพ์ใบเสร็จอีกครั้ง</translation>
    </message>
    <message>
      <source>영수증 프린터 테스트</source>
      <translation type="obsolete">ทดสอบเครื่องพิมพ์ใบเสร็จ</translation>
    </message>
    <message>
      <source>영수증을 출력했어요.</source>
      <translation>พิมพ์ใบเสร็จแล้ว</translation>
    </message>
    <message>
      <source>예) 10</source>
      <translation>เช่น 10</translation>
    </message>
    <message>
      <source>예) 100</source>
      <translation>เช่น 100</translation>
    </message>
    <message>
      <source>예) 20000</source>
      <translation>เช่น 20000</translation>
    </message>
    <message>
      <source>예) 3000</source>
      <translation>เช่น 3000</translation>
    </message>
    <message>
      <source>예) 5000</source>
      <translation>เช่น 5000</translation>
    </message>
    <message>
      <source>예) 500g · 10개입</source>
      <translation>เช่น 500g · 10 ชิ้น</translation>
    </message>
    <message>
      <source>예) 첫 주문 3,000원 할인</source>
      <translation>เช่น ออเดอร์แรกลด 3,000 วอน</translation>
    </message>
    <message>
      <source>예: 재고가 없어요</source>
      <translation>เช่น สินค้าหมด</translation>
    </message>
    <message>
      <source>예금주</source>
      <translation>ชื่อเจ้าของบัญชี</translation>
    </message>
    <message>
      <source>예시로 시작하기</source>
      <translation>เริ่มจากตัวอย่าง</translation>
    </message>
    <message>
      <source>오늘</source>
      <translation>วันนี้</translation>
    </message>
    <message>
      <source>오늘 ({p0})</source>
      <translation>วันนี้ ({p0})</translation>
    </message>
    <message>
      <source>오늘 금액</source>
      <translation>ยอดขายวันนี้</translation>
    </message>
    <message>
      <source>오늘 끝</source>
      <translation>เสร็จวันนี้</translation>
    </message>
    <message>
      <source>오늘 끝낸 주문이 없어요.</source>
      <translation>วันนี้ยังไม่มีออเดอร์ที่เสร็จ</translation>
    </message>
    <message>
      <source>오늘 더 걸려요</source>
      <translation>วันนี้ใช้เวลานานขึ้น</translation>
    </message>
    <message>
      <source>오늘 주문</source>
      <translation>ออเดอร์วันนี้</translation>
    </message>
    <message>
      <source>오늘만</source>
      <translation>เฉพาะวันนี้</translation>
    </message>
    <message>
      <source>오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.</source>
      <translation>วันนี้ส่งไปแล้ว พรุ่งนี้ส่งได้อีกครั้ง</translation>
    </message>
    <message>
      <source>오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요.</source>
      <translation>กด “เพิ่มสินค้า” ที่มุมขวาบนเพื่อเพิ่มสินค้าชิ้นแรก</translation>
    </message>
    <message>
      <source>완료</source>
      <translation>เสร็จสิ้น</translation>
    </message>
    <message>
      <source>왼쪽에서 주문을 골라 주세요</source>
      <translation>เลือกออเดอร์ทางซ้าย</translation>
    </message>
    <message>
      <source>요일</source>
      <translation>วัน</translation>
    </message>
    <message>
      <source>요일별 주문</source>
      <translation>ออเดอร์ตามวันในสัปดาห์</translation>
    </message>
    <message>
      <source>요청    </source>
      <translation type="obsolete">หมายเหตุ  </translation>
    </message>
    <message>
      <source>요청 · {p0}</source>
      <translation>หมายเหตุ · {p0}</translation>
    </message>
    <message>
      <source>요청이 안 됐어요({p0}).</source>
      <translation>ส่งคำขอไม่สำเร็จ ({p0})</translation>
    </message>
    <message>
      <source>용지 폭</source>
      <translation>ความกว้างกระดาษ</translation>
    </message>
    <message>
      <source>우리 마트</source>
      <translation>ร้านของเรา</translation>
    </message>
    <message>
      <source>우리 매장 POS</source>
      <translation>POS ของร้าน</translation>
    </message>
    <message>
      <source>우리은행</source>
      <translation>Woori Bank</translation>
    </message>
    <message>
      <source>우체국</source>
      <translation>Korea Post</translation>
    </message>
    <message>
      <source>원</source>
      <translation>วอน</translation>
    </message>
    <message>
      <source>월</source>
      <translation>จ.</translation>
    </message>
    <message>
      <source>월별</source>
      <translation>รายเดือน</translation>
    </message>
    <message>
      <source>위에서 공급사를 골라 발주하세요.</source>
      <translation>เลือกซัพพลายเออร์ด้านบนเพื่อสั่งซื้อ</translation>
    </message>
    <message>
      <source>유니포스</source>
      <translation>UniPOS</translation>
    </message>
    <message>
      <source>은행</source>
      <translation>ธนาคาร</translation>
    </message>
    <message>
      <source>은행 고르기</source>
      <translation>เลือกธนาคาร</translation>
    </message>
    <message>
      <source>이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다.</source>
      <translation>POS นี้ยังไม่มีรูปแบบรองรับ ส่งไฟล์ Excel สินค้ามาให้เรา แล้วเราจะเพิ่มให้</translation>
    </message>
    <message>
      <source>이 공급사의 상품이 없어요.</source>
      <translation>ซัพพลายเออร์นี้ยังไม่มีสินค้า</translation>
    </message>
    <message>
      <source>이 기간에는 주문이 없어요.</source>
      <translation>ช่วงนี้ไม่มีออเดอร์</translation>
    </message>
    <message>
      <source>이 발주를 취소할까요?</source>
      <translation>ยกเลิกใบสั่งซื้อนี้ไหม?</translation>
    </message>
    <message>
      <source>이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.</source>
      <translation>ผู้ใช้นี้ไม่มีสิทธิ์ใช้เครื่องพิมพ์ ขอให้ผู้ดูแลระบบเพิ่มคุณเข้ากลุ่ม {p0} (sudo usermod -aG {p0} {p1}) แล้วออกจากระบบและเข้าสู่ระบบใหม่</translation>
    </message>
    <message>
      <source>이 상품을 지울까요?</source>
      <translation>ลบสินค้านี้ไหม?</translation>
    </message>
    <message>
      <source>이 이미지를 지울까요?</source>
      <translation>ลบรูปนี้ไหม?</translation>
    </message>
    <message>
      <source>이 전단지를 지울까요?</source>
      <translation>ลบใบปลิวนี้ไหม?</translation>
    </message>
    <message>
      <source>이 폴더로</source>
      <translation>ใช้โฟลเดอร์นี้</translation>
    </message>
    <message>
      <source>이력번호</source>
      <translation>เลขตรวจสอบย้อนกลับ</translation>
    </message>
    <message>
      <source>이름 없음</source>
      <translation>ไม่มีชื่อ</translation>
    </message>
    <message>
      <source>이미지 {p0}/10</source>
      <translation>รูป {p0}/10</translation>
    </message>
    <message>
      <source>이미지 고르기</source>
      <translation>เลือกรูป</translation>
    </message>
    <message>
      <source>이전 값</source>
      <translation>ราคาเดิม</translation>
    </message>
    <message>
      <source>이지포스</source>
      <translation>EasyPOS</translation>
    </message>
    <message>
      <source>인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다.</source>
      <translation>กรุณาตรวจสอบอินเทอร์เน็ต ระหว่างนี้จะไม่เห็นออเดอร์ที่เข้ามา</translation>
    </message>
    <message>
      <source>인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다.</source>
      <translation>อินเทอร์เน็ตหลุด ตอนนี้รับออเดอร์ใหม่ไม่ได้</translation>
    </message>
    <message>
      <source>인터넷이 끊겼어요</source>
      <translation>อินเทอร์เน็ตหลุด</translation>
    </message>
    <message>
      <source>인터넷이 느려요. 신호를 확인하고 다시 해 주세요.</source>
      <translation>อินเทอร์เน็ตช้า ตรวจสอบสัญญาณแล้วลองใหม่อีกครั้ง</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐습니다.</source>
      <translation>อินเทอร์เน็ตกลับมาแล้ว</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐어요</source>
      <translation>อินเทอร์เน็ตกลับมาแล้ว</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요 · {p0} 받은 주문입니다</source>
      <translation>ไม่มีอินเทอร์เน็ต · รายการนี้โหลดไว้ {p0}</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요. 연결을 확인해 주세요.</source>
      <translation>ไม่มีอินเทอร์เน็ต กรุณาตรวจสอบการเชื่อมต่อ</translation>
    </message>
    <message>
      <source>일</source>
      <translation>อา.</translation>
    </message>
    <message>
      <source>입고 완료</source>
      <translation>รับเข้าสต็อกแล้ว</translation>
    </message>
    <message>
      <source>입고 확정</source>
      <translation>ยืนยันรับเข้าสต็อก</translation>
    </message>
    <message>
      <source>입고했어요.</source>
      <translation>รับเข้าสต็อกแล้ว</translation>
    </message>
    <message>
      <source>입금 대기</source>
      <translation>รอโอน</translation>
    </message>
    <message>
      <source>입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.</source>
      <translation>รอโอน {p0} ออเดอร์ · {p1} วอน นับรวมในยอดออเดอร์แล้ว แต่ยังไม่ได้รับโอน</translation>
    </message>
    <message>
      <source>있음</source>
      <translation>มี</translation>
    </message>
    <message>
      <source>자판 ↑ ↓ 로도 고를 수 있어요.</source>
      <translation>ใช้ปุ่ม ↑ ↓ เลือกได้เหมือนกัน</translation>
    </message>
    <message>
      <source>장</source>
      <translation>ใบ</translation>
    </message>
    <message>
      <source>장사한 날</source>
      <translation>วันที่เปิดขาย</translation>
    </message>
    <message>
      <source>저울</source>
      <translation>ตาชั่ง</translation>
    </message>
    <message>
      <source>저울 IP 주소</source>
      <translation>ที่อยู่ IP ของตาชั่ง</translation>
    </message>
    <message>
      <source>저장</source>
      <translation>บันทึก</translation>
    </message>
    <message>
      <source>저장 중…</source>
      <translation>กำลังบันทึก…</translation>
    </message>
    <message>
      <source>저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.</source>
      <translation>ตรวจไม่ได้ว่าบันทึกแล้วหรือยัง เมื่อเชื่อมต่อได้ให้กดอีกครั้ง จะไม่บันทึกซ้ำ</translation>
    </message>
    <message>
      <source>저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다.</source>
      <translation>ลบข้อมูลเข้าสู่ระบบที่บันทึกไว้ไม่ได้ จะลบอีกครั้งเมื่อเปิดโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
      <source>저장하는 중…</source>
      <translation>กำลังบันทึก…</translation>
    </message>
    <message>
      <source>저장하지 못했어요 · {p0}</source>
      <translation>บันทึกไม่สำเร็จ · {p0}</translation>
    </message>
    <message>
      <source>저장하지 못했어요 — {p0}</source>
      <translation>บันทึกไม่สำเร็จ — {p0}</translation>
    </message>
    <message>
      <source>저장해 둔 내용이에요 · {p0}에 받았어요</source>
      <translation>ข้อมูลที่บันทึกไว้ · ได้รับเมื่อ {p0}</translation>
    </message>
    <message>
      <source>저장했어요 · {p0}</source>
      <translation>บันทึกแล้ว · {p0}</translation>
    </message>
    <message>
      <source>저장했어요 — {p0}</source>
      <translation>บันทึกแล้ว — {p0}</translation>
    </message>
    <message>
      <source>저장했어요.</source>
      <translation>บันทึกแล้ว</translation>
    </message>
    <message>
      <source>저장했어요: {p0}</source>
      <translation>บันทึกแล้ว: {p0}</translation>
    </message>
    <message>
      <source>전단지</source>
      <translation>ใบปลิว</translation>
    </message>
    <message>
      <source>전단지 올리기</source>
      <translation>ลงใบปลิว</translation>
    </message>
    <message>
      <source>전단지 지우기</source>
      <translation>ลบใบปลิว</translation>
    </message>
    <message>
      <source>전북은행</source>
      <translation>Jeonbuk Bank</translation>
    </message>
    <message>
      <source>전송 속도</source>
      <translation>ความเร็วส่งข้อมูล</translation>
    </message>
    <message>
      <source>전체</source>
      <translation>ทั้งหมด</translation>
    </message>
    <message>
      <source>전체 몇 장</source>
      <translation>ทั้งหมดกี่ใบ</translation>
    </message>
    <message>
      <source>전화</source>
      <translation>โทร</translation>
    </message>
    <message>
      <source>전화|label</source>
      <translation>โทร.</translation>
    </message>
    <message>
      <source>전화를 걸 수 없어요 · {p0}</source>
      <translation>โทรออกไม่ได้ · {p0}</translation>
    </message>
    <message>
      <source>접수</source>
      <translation>รับออเดอร์แล้ว</translation>
    </message>
    <message>
      <source>접수됨</source>
      <translation>รับใบสั่งซื้อแล้ว</translation>
    </message>
    <message>
      <source>접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요.</source>
      <translation>ดังซ้ำทุก 10 วินาทีจนกว่าจะรับออเดอร์ ถ้าดังครั้งเดียวอาจกลืนไปกับเสียงดังที่เคาน์เตอร์</translation>
    </message>
    <message>
      <source>정률 (%)</source>
      <translation>ลดเป็นเปอร์เซ็นต์ (%)</translation>
    </message>
    <message>
      <source>정률은 90%까지만 돼요.</source>
      <translation>ลดเป็นเปอร์เซ็นต์ได้สูงสุด 90%</translation>
    </message>
    <message>
      <source>정산 계좌</source>
      <translation>บัญชีรับเงิน</translation>
    </message>
    <message>
      <source>정산 계좌로</source>
      <translation>ไปที่บัญชีรับเงิน</translation>
    </message>
    <message>
      <source>정산 계좌를 저장했어요.</source>
      <translation>บันทึกบัญชีรับเงินแล้ว</translation>
    </message>
    <message>
      <source>정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요.</source>
      <translation>กรุณากรอกธนาคาร เลขบัญชี และชื่อเจ้าของบัญชี ในบัญชีรับเงินก่อน</translation>
    </message>
    <message>
      <source>정액 (원)</source>
      <translation>ลดเป็นเงิน (วอน)</translation>
    </message>
    <message>
      <source>정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.</source>
      <translation>ลดเป็นเงินคือลดจำนวนตายตัว เช่น 3,000 วอน ลดเป็นเปอร์เซ็นต์คือลดตามสัดส่วน เช่น 10% ถ้าลดเป็นเปอร์เซ็นต์ ต้องตั้งส่วนลดสูงสุดด้วย</translation>
    </message>
    <message>
      <source>정육·야채 라벨 저울에서 이력번호·상품명·가격·바코드를 받아 옵니다.</source>
      <translation>รับเลขตรวจสอบย้อนกลับ ชื่อสินค้า ราคา และบาร์โค้ด จากตาชั่งพิมพ์ฉลากของแผนกเนื้อและผัก</translation>
    </message>
    <message>
      <source>제목</source>
      <translation>หัวข้อ</translation>
    </message>
    <message>
      <source>제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요.</source>
      <translation>ระบบจะเติม “(광고)” (โฆษณา) หน้าหัวข้อให้อัตโนมัติ ส่งได้วันละครั้ง และส่งตอนกลางคืน (21:00–08:00 น.) ไม่ได้</translation>
    </message>
    <message>
      <source>제주은행</source>
      <translation>Jeju Bank</translation>
    </message>
    <message>
      <source>조건이 맞는 주문에서 손님이 바로 골라 써요</source>
      <translation>ลูกค้าเลือกใช้เองได้เลยเมื่อออเดอร์ตรงเงื่อนไข</translation>
    </message>
    <message>
      <source>조건이 맞는 주문이면 주문서에서 바로 골라 써요.</source>
      <translation>ถ้าออเดอร์ตรงเงื่อนไข ลูกค้าเลือกใช้ได้เลยตอนสั่ง</translation>
    </message>
    <message>
      <source>종료일</source>
      <translation>วันสิ้นสุด</translation>
    </message>
    <message>
      <source>주말 10% 할인</source>
      <translation>สุดสัปดาห์ลด 10%</translation>
    </message>
    <message>
      <source>주문</source>
      <translation>ออเดอร์</translation>
    </message>
    <message>
      <source>주문 금액</source>
      <translation>ยอดออเดอร์</translation>
    </message>
    <message>
      <source>주문 넣음</source>
      <translation>สั่งแล้ว</translation>
    </message>
    <message>
      <source>주문 단축키</source>
      <translation type="obsolete">ปุ่มลัดออเดอร์</translation>
    </message>
    <message>
      <source>주문 들어옴</source>
      <translation>ออเดอร์เข้า</translation>
    </message>
    <message>
      <source>주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다</source>
      <translation>รีเฟรชรายการออเดอร์ไม่ได้ · รายการนี้โหลดไว้ {p0}</translation>
    </message>
    <message>
      <source>주문 받기</source>
      <translation>รับออเดอร์</translation>
    </message>
    <message>
      <source>주문 수</source>
      <translation>จำนวนออเดอร์</translation>
    </message>
    <message>
      <source>주문 접수</source>
      <translation>รับออเดอร์</translation>
    </message>
    <message>
      <source>주문 취소</source>
      <translation>ยกเลิกออเดอร์</translation>
    </message>
    <message>
      <source>주문번호  </source>
      <translation type="obsolete">เลขออเดอร์  </translation>
    </message>
    <message>
      <source>주문시각  </source>
      <translation type="obsolete">เวลาสั่ง  </translation>
    </message>
    <message>
      <source>주문을 거절할까요?</source>
      <translation>ปฏิเสธออเดอร์นี้ไหม?</translation>
    </message>
    <message>
      <source>주문을 놓칠 수 있어요</source>
      <translation>อาจพลาดออเดอร์ได้</translation>
    </message>
    <message>
      <source>주문을 취소할까요?</source>
      <translation>ยกเลิกออเดอร์นี้ไหม?</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요.</source>
      <translation>มีออเดอร์เข้าจะส่งเสียงแจ้ง ถ้าปิดไว้ ต้องดูหน้าจอเท่านั้นถึงจะรู้</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리와 함께 여기에 뜹니다.</source>
      <translation>เมื่อมีออเดอร์ จะมีเสียงดังและแสดงที่นี่</translation>
    </message>
    <message>
      <source>주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다.</source>
      <translation>เมื่อมีออเดอร์ หน้าต่างนี้จะเด้งขึ้นมาด้านหน้า แม้จะอยู่หลังโปรแกรมอื่น</translation>
    </message>
    <message>
      <source>주문한 손님</source>
      <translation>ลูกค้าที่สั่ง</translation>
    </message>
    <message>
      <source>주소    </source>
      <translation type="obsolete">ที่อยู่  </translation>
    </message>
    <message>
      <source>준비 시간</source>
      <translation>เวลาเตรียมของ</translation>
    </message>
    <message>
      <source>준비 완료</source>
      <translation>แจ้งพร้อมให้รับ</translation>
    </message>
    <message>
      <source>준비 완료|state</source>
      <translation>พร้อมให้รับ</translation>
    </message>
    <message>
      <source>준비 중인 화면이에요.</source>
      <translation>หน้านี้กำลังเตรียมอยู่</translation>
    </message>
    <message>
      <source>준비시간  약 </source>
      <translation type="obsolete">เวลาเตรียม  ประมาณ </translation>
    </message>
    <message>
      <source>중량·개수</source>
      <translation>น้ำหนัก·จำนวน</translation>
    </message>
    <message>
      <source>지금 {p0}명에게 갑니다</source>
      <translation>จะส่งถึง {p0} คน</translation>
    </message>
    <message>
      <source>지금 가격 맞추기</source>
      <translation>ซิงก์ราคาตอนนี้</translation>
    </message>
    <message>
      <source>지금 값</source>
      <translation>ราคาปัจจุบัน</translation>
    </message>
    <message>
      <source>지금 주문 받기</source>
      <translation>เปิดรับออเดอร์</translation>
    </message>
    <message>
      <source>지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요.</source>
      <translation>ตอนนี้โหลดไม่ได้ กรุณาตรวจสอบอินเทอร์เน็ตแล้วเปิดใหม่</translation>
    </message>
    <message>
      <source>지도를 열 수 없어요.</source>
      <translation>เปิดแผนที่ไม่ได้</translation>
    </message>
    <message>
      <source>지역농축협</source>
      <translation>Local NongHyup / Livestock Co-op</translation>
    </message>
    <message>
      <source>지역화폐도 받기</source>
      <translation>รับบัตรกำนัลท้องถิ่นด้วย</translation>
    </message>
    <message>
      <source>지우기</source>
      <translation>ลบ</translation>
    </message>
    <message>
      <source>지웠어요.</source>
      <translation>ลบแล้ว</translation>
    </message>
    <message>
      <source>직전 {p0}일</source>
      <translation>{p0} วันก่อนหน้า</translation>
    </message>
    <message>
      <source>직전 기간 주문 금액</source>
      <translation>ยอดออเดอร์ช่วงก่อน</translation>
    </message>
    <message>
      <source>직전 기간 주문 수</source>
      <translation>จำนวนออเดอร์ช่วงก่อน</translation>
    </message>
    <message>
      <source>직접 가지러 오세요</source>
      <translation>ลูกค้ามารับเองที่ร้าน</translation>
    </message>
    <message>
      <source>직접 수령</source>
      <translation>รับเองที่ร้าน</translation>
    </message>
    <message>
      <source>진행</source>
      <translation>ความคืบหน้า</translation>
    </message>
    <message>
      <source>창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?</source>
      <translation>ถ้าปิดหน้าต่าง จะแจ้งออเดอร์ใหม่ไม่ได้ ปิดเลยไหม?</translation>
    </message>
    <message>
      <source>창을 앞으로 꺼내기</source>
      <translation>ดึงหน้าต่างขึ้นมาด้านหน้า</translation>
    </message>
    <message>
      <source>채우기</source>
      <translation>กรอกให้</translation>
    </message>
    <message>
      <source>처리할 주문 {p0}</source>
      <translation>รอจัดการ {p0}</translation>
    </message>
    <message>
      <source>처음부터 지금까지 전체</source>
      <translation>ทั้งหมดตั้งแต่เริ่มจนถึงตอนนี้</translation>
    </message>
    <message>
      <source>첫 주문 3,000원 할인</source>
      <translation>ออเดอร์แรกลด 3,000 วอน</translation>
    </message>
    <message>
      <source>초대 코드</source>
      <translation>รหัสเชิญ</translation>
    </message>
    <message>
      <source>초대 코드 넣기</source>
      <translation>กรอกรหัสเชิญ</translation>
    </message>
    <message>
      <source>초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요.</source>
      <translation>ไม่พบรหัสเชิญ กรุณาตรวจสอบกับซัพพลายเออร์อีกครั้ง</translation>
    </message>
    <message>
      <source>최대 할인</source>
      <translation>ลดสูงสุด</translation>
    </message>
    <message>
      <source>최소 주문 금액</source>
      <translation>ยอดสั่งขั้นต่ำ</translation>
    </message>
    <message>
      <source>최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.</source>
      <translation>ตั้งยอดสั่งขั้นต่ำแล้ว ลูกค้าจะซื้อมากขึ้น ประมาณ 5–10 เท่าของส่วนลดกำลังดี</translation>
    </message>
    <message>
      <source>추가</source>
      <translation type="obsolete">ค่าเพิ่มเติม</translation>
    </message>
    <message>
      <source>추가  </source>
      <translation type="obsolete">ค่าเพิ่มเติม  </translation>
    </message>
    <message>
      <source>출력하는 중…</source>
      <translation>กำลังพิมพ์…</translation>
    </message>
    <message>
      <source>취소</source>
      <translation>ยกเลิก</translation>
    </message>
    <message>
      <source>취소 {p0}</source>
      <translation>ยกเลิกแล้ว {p0}</translation>
    </message>
    <message>
      <source>취소 {p0}건은 위 숫자에서 빠져 있어요.</source>
      <translation>ตัวเลขด้านบนไม่รวมออเดอร์ที่ยกเลิก {p0} ออเดอร์</translation>
    </message>
    <message>
      <source>취소 · {p0}</source>
      <translation>ยกเลิกแล้ว · {p0}</translation>
    </message>
    <message>
      <source>취소 요청</source>
      <translation>ขอยกเลิก</translation>
    </message>
    <message>
      <source>취소 요청|state</source>
      <translation>ขอยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>취소|state</source>
      <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>취소된 주문이에요</source>
      <translation>ออเดอร์นี้ถูกยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>취소됨</source>
      <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>취소를 요청할까요?</source>
      <translation>ขอยกเลิกไหม?</translation>
    </message>
    <message>
      <source>취소를 요청했어요. 공급사가 받아들이면 취소돼요.</source>
      <translation>ส่งคำขอยกเลิกแล้ว จะยกเลิกเมื่อผู้จัดส่งตกลง</translation>
    </message>
    <message>
      <source>취소율(%)</source>
      <translation>อัตรายกเลิก (%)</translation>
    </message>
    <message>
      <source>취소하기</source>
      <translation>ยกเลิกออเดอร์</translation>
    </message>
    <message>
      <source>취소했어요.</source>
      <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
      <source>카드</source>
      <translation>บัตร</translation>
    </message>
    <message>
      <source>카카오뱅크</source>
      <translation>KakaoBank</translation>
    </message>
    <message>
      <source>컴퓨터가 정전이나 윈도우 업데이트로 다시 켜져도 주문을 놓치지 않아요.</source>
      <translation>แม้คอมพิวเตอร์จะรีสตาร์ทเพราะไฟดับหรืออัปเดต Windows ก็จะไม่พลาดออเดอร์</translation>
    </message>
    <message>
      <source>컴퓨터를 켜면 바로 열기</source>
      <translation>เปิดทันทีเมื่อเปิดคอมพิวเตอร์</translation>
    </message>
    <message>
      <source>컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 다시 눌러 주세요.</source>
      <translation>เปลี่ยนการตั้งค่าให้เปิดเมื่อเปิดคอมพิวเตอร์ไม่ได้ กรุณากดอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
      <source>케이뱅크</source>
      <translation>K bank</translation>
    </message>
    <message>
      <source>켈보로드 - 마트 사장님</source>
      <translation type="obsolete">켈보로드 - 마트 사장님</translation>
    </message>
    <message>
      <source>켈보로드 상품 {p0}개 중 바코드가 있는 것 {p1}개와 맞췄어요. 값이 절반 넘게 바뀌는 것은 「확인 필요」로 두고 안 바꿉니다.</source>
      <translation>เทียบกับสินค้าที่มีบาร์โค้ด {p1} รายการ จากสินค้าบน Kelbo Road {p0} รายการแล้ว ราคาที่เปลี่ยนเกินครึ่งจะไม่เปลี่ยน แต่จะอยู่ใน “ต้องตรวจสอบ”</translation>
    </message>
    <message>
      <source>켈보마트 사장님</source>
      <translation>Kelbo Mart - เจ้าของร้าน</translation>
    </message>
    <message>
      <source>켈보마트 사장님 · 처리할 주문 {p0}건</source>
      <translation>Kelbo Mart - เจ้าของร้าน · ออเดอร์รอจัดการ {p0} ออเดอร์</translation>
    </message>
    <message>
      <source>켈보마트 사장님에서 확인해 주세요.</source>
      <translation>กรุณาดูใน Kelbo Mart - เจ้าของร้าน</translation>
    </message>
    <message>
      <source>쿠폰</source>
      <translation>คูปอง</translation>
    </message>
    <message>
      <source>쿠폰 고치기</source>
      <translation>แก้ไขคูปอง</translation>
    </message>
    <message>
      <source>쿠폰 내리기</source>
      <translation>สิ้นสุดคูปอง</translation>
    </message>
    <message>
      <source>쿠폰 만들기</source>
      <translation>สร้างคูปอง</translation>
    </message>
    <message>
      <source>쿠폰 이름</source>
      <translation>ชื่อคูปอง</translation>
    </message>
    <message>
      <source>쿠폰 할인</source>
      <translation>ส่วนลดคูปอง</translation>
    </message>
    <message>
      <source>쿠폰은 이렇게 써요</source>
      <translation>วิธีใช้คูปอง</translation>
    </message>
    <message>
      <source>쿠폰을 내릴까요?</source>
      <translation>สิ้นสุดคูปองนี้ไหม?</translation>
    </message>
    <message>
      <source>큰 주문에서 너무 많이 깎이지 않게 막아요.</source>
      <translation>กันไม่ให้ออเดอร์ใหญ่ได้ส่วนลดมากเกินไป</translation>
    </message>
    <message>
      <source>타임세일</source>
      <translation>ลดราคาจำกัดเวลา</translation>
    </message>
    <message>
      <source>타임세일 {p0}</source>
      <translation>ลดราคาจำกัดเวลา {p0}</translation>
    </message>
    <message>
      <source>테스트 출력</source>
      <translation>พิมพ์ทดสอบ</translation>
    </message>
    <message>
      <source>테스트 출력을 보냈어요.</source>
      <translation>ส่งพิมพ์ทดสอบแล้ว</translation>
    </message>
    <message>
      <source>토</source>
      <translation>ส.</translation>
    </message>
    <message>
      <source>토마토</source>
      <translation>Tomato</translation>
    </message>
    <message>
      <source>토스뱅크</source>
      <translation>Toss Bank</translation>
    </message>
    <message>
      <source>통계</source>
      <translation>สถิติ</translation>
    </message>
    <message>
      <source>통계_{p0}.csv</source>
      <translation>สถิติ_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_{p0}.csv</source>
      <translation>สถิติ_วิเคราะห์_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_전체_{p0}.csv</source>
      <translation>สถิติ_วิเคราะห์_ทั้งหมด_{p0}.csv</translation>
    </message>
    <message>
      <source>투게더스</source>
      <translation>Togethers</translation>
    </message>
    <message>
      <source>파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요.</source>
      <translation>เปิดหน้าต่างไฟล์ไม่ได้ กรุณาเปิดโปรแกรมใหม่</translation>
    </message>
    <message>
      <source>파일을 열 수 없어요. 파일이 있는지 확인해 주세요.</source>
      <translation>เปิดไฟล์ไม่ได้ กรุณาตรวจสอบว่ามีไฟล์อยู่</translation>
    </message>
    <message>
      <source>파일을 저장하지 못했어요. 같은 이름의 파일이 엑셀에 열려 있으면 닫고 다시 저장해 주세요.</source>
      <translation>บันทึกไฟล์ไม่สำเร็จ ถ้าไฟล์ชื่อเดียวกันเปิดอยู่ใน Excel ให้ปิดแล้วบันทึกอีกครั้ง</translation>
    </message>
    <message>
      <source>파일이 그대로면 다시 올리지 않습니다.</source>
      <translation>ถ้าไฟล์ไม่เปลี่ยน จะไม่อัปโหลดซ้ำ</translation>
    </message>
    <message>
      <source>파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요.</source>
      <translation>ไฟล์ใหญ่เกินไป (เกิน 32MB) กรุณาเลือกไฟล์ที่เล็กกว่านี้</translation>
    </message>
    <message>
      <source>판매</source>
      <translation>ขายอยู่</translation>
    </message>
    <message>
      <source>판매가</source>
      <translation>ราคาขาย</translation>
    </message>
    <message>
      <source>평균 주문</source>
      <translation>เฉลี่ยต่อออเดอร์</translation>
    </message>
    <message>
      <source>평소 값</source>
      <translation>ราคาปกติ</translation>
    </message>
    <message>
      <source>평소 값보다 싸야 해요.</source>
      <translation>ต้องถูกกว่าราคาปกติ</translation>
    </message>
    <message>
      <source>포트</source>
      <translation>พอร์ต</translation>
    </message>
    <message>
      <source>포트 고르기</source>
      <translation>เลือกพอร์ต</translation>
    </message>
    <message>
      <source>포트 이름</source>
      <translation type="obsolete">ชื่อพอร์ต</translation>
    </message>
    <message>
      <source>폭 맞추기 눈금</source>
      <translation type="obsolete">สเกลวัดความกว้าง</translation>
    </message>
    <message>
      <source>폭이 안 맞으면 「눈금 출력」을 찍어, 안 끊기고 보이는 마지막 숫자로 맞추세요.</source>
      <translation>ถ้าความกว้างไม่พอดี ให้กด “พิมพ์สเกลวัด” แล้วตั้งตามตัวเลขสุดท้ายที่พิมพ์ออกมาครบ ไม่ขาดบรรทัด</translation>
    </message>
    <message>
      <source>폴더 고르기</source>
      <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
      <source>폴더에 엑셀(.xls·.xlsx·.csv)이 없어요.</source>
      <translation>ไม่มีไฟล์ Excel (.xls·.xlsx·.csv) ในโฟลเดอร์</translation>
    </message>
    <message>
      <source>폴더에서 가장 최근 엑셀 한 장을 골라, 바코드가 같은 상품의 값을 바꿉니다.</source>
      <translation>เลือกไฟล์ Excel ล่าสุดในโฟลเดอร์ แล้วเปลี่ยนราคาสินค้าที่บาร์โค้ดตรงกัน</translation>
    </message>
    <message>
      <source>품절</source>
      <translation>สินค้าหมด</translation>
    </message>
    <message>
      <source>품절 {p0}</source>
      <translation>สินค้าหมด {p0}</translation>
    </message>
    <message>
      <source>프로모션</source>
      <translation>โปรโมชัน</translation>
    </message>
    <message>
      <source>프린터 SDK(printer.sdk.dll)를 못 불렀어요.</source>
      <translation>โหลด SDK เครื่องพิมพ์ (printer.sdk.dll) ไม่ได้</translation>
    </message>
    <message>
      <source>프린터 연결됨 — 바로 쓸 수 있어요.</source>
      <translation>เชื่อมต่อเครื่องพิมพ์แล้ว — ใช้งานได้เลย</translation>
    </message>
    <message>
      <source>프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요.</source>
      <translation>เสียบเครื่องพิมพ์แล้วแต่ยังไม่มีไดรเวอร์ กรุณาติดตั้งไดรเวอร์</translation>
    </message>
    <message>
      <source>프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.</source>
      <translation>เครื่องพิมพ์ไม่ตอบสนอง กรุณาตรวจสอบไฟและการเชื่อมต่อของเครื่องพิมพ์</translation>
    </message>
    <message>
      <source>프린터가 제대로 연결됐는지 한글로 한 장 뽑아 봅니다.</source>
      <translation>พิมพ์ภาษาเกาหลี 1 แผ่น เพื่อเช็กว่าเชื่อมต่อเครื่องพิมพ์ถูกต้อง</translation>
    </message>
    <message>
      <source>프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.</source>
      <translation>เปิดเครื่องพิมพ์ไม่ได้ กรุณาตรวจสอบการเชื่อมต่อ ปลั๊กไฟ และพอร์ต</translation>
    </message>
    <message>
      <source>프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요.</source>
      <translation>ไม่พบเครื่องพิมพ์ ตรวจสอบสายและปลั๊กไฟ แล้วค้นหาอีกครั้ง</translation>
    </message>
    <message>
      <source>프린터를 찾는 중…</source>
      <translation>กำลังค้นหาเครื่องพิมพ์…</translation>
    </message>
    <message>
      <source>픽업 주문서</source>
      <translation type="obsolete">ใบออเดอร์รับเองที่ร้าน</translation>
    </message>
    <message>
      <source>하나은행</source>
      <translation>Hana Bank</translation>
    </message>
    <message>
      <source>하루 평균</source>
      <translation>เฉลี่ยต่อวัน</translation>
    </message>
    <message>
      <source>하루에 한 번만 보낼 수 있어요. 바로 갑니다.</source>
      <translation>ส่งได้วันละครั้งเท่านั้น และจะส่งออกทันที</translation>
    </message>
    <message>
      <source>한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.</source>
      <translation>ปกติคนละ 1 ครั้ง ถ้ากำหนดจำนวนทั้งหมด จะเป็นแบบใครมาก่อนได้ก่อน</translation>
    </message>
    <message>
      <source>한 사람당 {p0}번</source>
      <translation>คนละ {p0} ครั้ง</translation>
    </message>
    <message>
      <source>한 사람당 몇 번</source>
      <translation>คนละกี่ครั้ง</translation>
    </message>
    <message>
      <source>한국씨티은행</source>
      <translation>Citibank Korea</translation>
    </message>
    <message>
      <source>한국어</source>
      <translation type="obsolete">한국어</translation>
    </message>
    <message>
      <source>한글 출력이 보이면 정상입니다.</source>
      <translation type="obsolete">ถ้าเห็นตัวอักษรเกาหลีพิมพ์ออกมา แสดงว่าปกติ</translation>
    </message>
    <message>
      <source>할인액이 최소 주문 금액보다 작아야 해요.</source>
      <translation>ส่วนลดต้องน้อยกว่ายอดสั่งขั้นต่ำ</translation>
    </message>
    <message>
      <source>합계</source>
      <translation>รวมทั้งหมด</translation>
    </message>
    <message>
      <source>현금과 카드는 늘 받아요.</source>
      <translation>รับเงินสดและบัตรเสมอ</translation>
    </message>
    <message>
      <source>화</source>
      <translation>อ.</translation>
    </message>
    <message>
      <source>확인</source>
      <translation>ตกลง</translation>
    </message>
    <message>
      <source>확인 중</source>
      <translation>รอตรวจสอบ</translation>
    </message>
    <message>
      <source>확인 필요</source>
      <translation>ต้องตรวจสอบ</translation>
    </message>
    <message>
      <source>확인 필요 목록</source>
      <translation>รายการที่ต้องตรวจสอบ</translation>
    </message>
  </context>
</TS>
