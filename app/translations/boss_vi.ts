<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="ko_KR">
  <context>
    <name>QLineEdit</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Sao chép</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Dán</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Làm lại</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Hoàn tác</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>Cắ&amp;t</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Xóa</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Chọn tất cả</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>Abort</source>
      <translation>Dừng</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Áp dụng</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Hủy bỏ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Đóng</translation>
    </message>
    <message>
      <source>Close without Saving</source>
      <translation>Đóng không lưu</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Bỏ</translation>
    </message>
    <message>
      <source>Don't Save</source>
      <translation>Không lưu</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Trợ giúp</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>Bỏ qua</translation>
    </message>
    <message>
      <source>No</source>
      <translation>Không</translation>
    </message>
    <message>
      <source>No to All</source>
      <translation>Không tất cả</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Mở</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Đặt lại</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Khôi phục mặc định</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Thử lại</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Lưu</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Lưu tất cả</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Có</translation>
    </message>
    <message>
      <source>Yes to All</source>
      <translation>Có tất cả</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Sao chép</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Dán</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Làm lại</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Hoàn tác</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>Cắ&amp;t</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Xóa</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Chọn tất cả</translation>
    </message>
  </context>
  <context>
    <name>ui</name>
    <message>
      <source> (배달지에서 {p0})</source>
      <translation> (cách nơi giao {p0})</translation>
    </message>
    <message>
      <source> · {p0} 자리</source>
      <translation> · vị trí cập nhật {p0}</translation>
    </message>
    <message>
      <source> — 배달지까지 약 {p0}</source>
      <translation> — còn khoảng {p0} tới nơi giao</translation>
    </message>
    <message>
      <source>'{p0}' 로 찾은 상품이 없어요.</source>
      <translation>Không tìm thấy sản phẩm nào với “{p0}”.</translation>
    </message>
    <message>
      <source>({p0} 걸림)</source>
      <translation>(mất {p0})</translation>
    </message>
    <message>
      <source>(광고)</source>
      <translation type="obsolete">(Quảng cáo)</translation>
    </message>
    <message>
      <source>(광고) </source>
      <translation type="obsolete">(Quảng cáo) </translation>
    </message>
    <message>
      <source>+{p0}분</source>
      <translation>+{p0} phút</translation>
    </message>
    <message>
      <source>0 이면 제한 없음</source>
      <translation>0 = không giới hạn</translation>
    </message>
    <message>
      <source>0이면 늘 배달비를 받아요.</source>
      <translation>Nếu là 0 thì luôn thu phí giao hàng.</translation>
    </message>
    <message>
      <source>1. 얼마를 깎을지</source>
      <translation>1. Giảm bao nhiêu</translation>
    </message>
    <message>
      <source>2. 얼마 이상 살 때</source>
      <translation>2. Khi mua từ bao nhiêu</translation>
    </message>
    <message>
      <source>3. 몇 번까지</source>
      <translation>3. Dùng được mấy lần</translation>
    </message>
    <message>
      <source>30분마다 가격 맞추기</source>
      <translation>Đồng bộ giá mỗi 30 phút</translation>
    </message>
    <message>
      <source>3만원 이상 5,000원 할인</source>
      <translation>Đơn từ 30,000 ₩ giảm 5,000 ₩</translation>
    </message>
    <message>
      <source>4. 언제까지</source>
      <translation>4. Đến khi nào</translation>
    </message>
    <message>
      <source>COM 포트</source>
      <translation>Cổng COM</translation>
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
      <translation>Địa chỉ IP</translation>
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
      <translation>Không tìm thấy thư mục POS. Nếu thư mục đã bị chuyển đi hoặc ổ USB/ổ mạng bị rút ra, hãy chọn lại bằng “Đổi”.</translation>
    </message>
    <message>
      <source>POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>Máy POS vẫn đang ghi tệp. Vui lòng đồng bộ lại sau giây lát.</translation>
    </message>
    <message>
      <source>POS에서 내보낸 상품 엑셀을 읽어 켈보로드 가격을 맞춥니다.</source>
      <translation>Đọc tệp Excel sản phẩm xuất từ POS để đồng bộ giá trên Kelbo Road.</translation>
    </message>
    <message>
      <source>POS에서 상품 정보를 엑셀로 내보내는 폴더를 골라 주세요.</source>
      <translation>Chọn thư mục nơi POS xuất thông tin sản phẩm ra Excel.</translation>
    </message>
    <message>
      <source>SC제일은행</source>
      <translation>SC First Bank</translation>
    </message>
    <message>
      <source>SEWOO SLK-TS100 같은 ESC/POS 감열 영수증 프린터를 공식 SDK 로 씁니다.</source>
      <translation>Dùng SDK chính hãng cho máy in hóa đơn nhiệt ESC/POS như SEWOO SLK-TS100.</translation>
    </message>
    <message>
      <source>Sh수협은행</source>
      <translation>Sh Suhyup Bank</translation>
    </message>
    <message>
      <source>USB 로 꽂으면 바로 잡혀요. 드라이버만 깔려 있으면 됩니다.</source>
      <translation>Cắm USB là nhận ngay. Chỉ cần đã cài trình điều khiển.</translation>
    </message>
    <message>
      <source>USB 로 보낼 장치: {p0}</source>
      <translation>USB in ra: {p0}</translation>
    </message>
    <message>
      <source>USB 케이블</source>
      <translation>Cáp USB</translation>
    </message>
    <message>
      <source>Windows 에서만 영수증을 뽑을 수 있어요.</source>
      <translation>Chỉ in hóa đơn được trên Windows.</translation>
    </message>
    <message>
      <source>iM뱅크(대구)</source>
      <translation>iM Bank (Daegu)</translation>
    </message>
    <message>
      <source>{p0} (바꿀 때만 넣으세요)</source>
      <translation>{p0} (chỉ nhập khi muốn đổi)</translation>
    </message>
    <message>
      <source>{p0} ~ {p1}</source>
      <translation>{p0} – {p1}</translation>
    </message>
    <message>
      <source>{p0} ~ {p1} ({p2}일)</source>
      <translation>{p0} – {p1} ({p2} ngày)</translation>
    </message>
    <message>
      <source>{p0} · 평소 {p1}원</source>
      <translation>{p0} · Giá thường {p1} ₩</translation>
    </message>
    <message>
      <source>{p0} → 받음 {p1}</source>
      <translation>{p0} → nhập {p1}</translation>
    </message>
    <message>
      <source>{p0} 기준</source>
      <translation>tính đến {p0}</translation>
    </message>
    <message>
      <source>{p0} 등급</source>
      <translation>Hạng {p0}</translation>
    </message>
    <message>
      <source>{p0} 외 {p1}건</source>
      <translation>{p0} và {p1} món khác</translation>
    </message>
    <message>
      <source>{p0} 이상 주문 시</source>
      <translation>Đơn từ {p0}</translation>
    </message>
    <message>
      <source>{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.</source>
      <translation>Đơn {p0} vừa thay đổi nên chưa gửi gì. Vui lòng kiểm tra lại.</translation>
    </message>
    <message>
      <source>{p0} 처리할까요?</source>
      <translation>{p0}?</translation>
    </message>
    <message>
      <source>{p0} 할인</source>
      <translation>Giảm {p0}</translation>
    </message>
    <message>
      <source>{p0} 함께 넣어 주세요</source>
      <translation>Nhớ cho thêm: {p0}</translation>
    </message>
    <message>
      <source>{p0}% 할인</source>
      <translation>Giảm {p0}%</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1})</source>
      <translation>Giảm {p0}% (tối đa {p1})</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1}원)</source>
      <translation>Giảm {p0}% (tối đa {p1} ₩)</translation>
    </message>
    <message>
      <source>{p0}/{p1} 담음</source>
      <translation>Đã soạn {p0}/{p1}</translation>
    </message>
    <message>
      <source>{p0}/{p1}장 쓰임</source>
      <translation>Đã dùng {p0}/{p1}</translation>
    </message>
    <message>
      <source>{p0}kg</source>
      <translation>{p0} kg</translation>
    </message>
    <message>
      <source>{p0}가지가 표가 안 되어 있습니다.
그대로 보내시겠어요?</source>
      <translation>Còn {p0} món chưa đánh dấu.
Vẫn giao đi chứ?</translation>
    </message>
    <message>
      <source>{p0}개</source>
      <translation>{p0} cái</translation>
    </message>
    <message>
      <source>{p0}개 · {p1}건 주문</source>
      <translation>{p0} cái · {p1} đơn</translation>
    </message>
    <message>
      <source>{p0}개|count</source>
      <translation>{p0} sản phẩm</translation>
    </message>
    <message>
      <source>{p0}건</source>
      <translation>{p0} đơn</translation>
    </message>
    <message>
      <source>{p0}까지</source>
      <translation>Đến {p0}</translation>
    </message>
    <message>
      <source>{p0}년</source>
      <translation>Năm {p0}</translation>
    </message>
    <message>
      <source>{p0}년 {p1}월</source>
      <translation>Tháng {p1}/{p0}</translation>
    </message>
    <message>
      <source>{p0}명</source>
      <translation>{p0} người</translation>
    </message>
    <message>
      <source>{p0}번</source>
      <translation>{p0} lần</translation>
    </message>
    <message>
      <source>{p0}보다 {p1}%</source>
      <translation>{p1}% so với {p0}</translation>
    </message>
    <message>
      <source>{p0}분</source>
      <translation>{p0} phút</translation>
    </message>
    <message>
      <source>{p0}분 전</source>
      <translation>{p0} phút trước</translation>
    </message>
    <message>
      <source>{p0}시</source>
      <translation>{p0}h</translation>
    </message>
    <message>
      <source>{p0}시~{p1}시 · {p2}건</source>
      <translation>{p0}h–{p1}h · {p2} đơn</translation>
    </message>
    <message>
      <source>{p0}시간</source>
      <translation>{p0} giờ</translation>
    </message>
    <message>
      <source>{p0}시간 {p1}분</source>
      <translation>{p0} giờ {p1} phút</translation>
    </message>
    <message>
      <source>{p0}시간 전</source>
      <translation>{p0} giờ trước</translation>
    </message>
    <message>
      <source>{p0}에 발주</source>
      <translation>Đặt nhập từ {p0}</translation>
    </message>
    <message>
      <source>{p0}엔 없었어요</source>
      <translation>Không có đơn ({p0})</translation>
    </message>
    <message>
      <source>{p0}요일 · {p1}건 · {p2}원</source>
      <translation>{p0} · {p1} đơn · {p2} ₩</translation>
    </message>
    <message>
      <source>{p0}원</source>
      <translation>{p0} ₩</translation>
    </message>
    <message>
      <source>{p0}원 이상</source>
      <translation>Từ {p0} ₩</translation>
    </message>
    <message>
      <source>{p0}원 이상 담으면 배달비를 안 받아요.</source>
      <translation>Đơn từ {p0} ₩ trở lên được miễn phí giao hàng.</translation>
    </message>
    <message>
      <source>{p0}원 할인</source>
      <translation>Giảm {p0} ₩</translation>
    </message>
    <message>
      <source>{p0}월</source>
      <translation>Tháng {p0}</translation>
    </message>
    <message>
      <source>{p0}월에는 주문이 없어요.</source>
      <translation>Tháng {p0} không có đơn nào.</translation>
    </message>
    <message>
      <source>{p0}일</source>
      <translation>{p0} ngày</translation>
    </message>
    <message>
      <source>{p0}일 · 쉼</source>
      <translation>Ngày {p0} · Nghỉ</translation>
    </message>
    <message>
      <source>{p0}일 남음</source>
      <translation>Còn {p0} ngày</translation>
    </message>
    <message>
      <source>{p0}일 전</source>
      <translation>{p0} ngày trước</translation>
    </message>
    <message>
      <source>{p0}일({p1}) · {p2}건 · {p3}원 · 완료 {p4} · 취소 {p5}</source>
      <translation>Ngày {p0} ({p1}) · {p2} đơn · {p3} ₩ · Hoàn tất {p4} · Đã hủy {p5}</translation>
    </message>
    <message>
      <source>{p0}일|date</source>
      <translation>Ngày {p0}</translation>
    </message>
    <message>
      <source>{p0}장 쓰임</source>
      <translation>Đã dùng {p0}</translation>
    </message>
    <message>
      <source>{p0}종류 {p1}개</source>
      <translation>{p0} loại, {p1} cái</translation>
    </message>
    <message>
      <source>{p0}칸</source>
      <translation>{p0} ký tự</translation>
    </message>
    <message>
      <source>↑ ↓ 고르기
F5 새로고침</source>
      <translation>↑ ↓ Chọn
F5 Tải lại</translation>
    </message>
    <message>
      <source>↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤</source>
      <translation>↑ ↓ Chọn đơn · F5 Tải lại · Esc Tắt âm thanh</translation>
    </message>
    <message>
      <source>「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.</source>
      <translation>Sẽ đọc to như “Có 2 đơn hàng mới.” Mất mạng cũng báo bằng giọng nói — chỉ nghe âm thanh thì không phân biệt được là có đơn hay mất mạng.</translation>
    </message>
    <message>
      <source>「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장.</source>
      <translation>Bấm “Đăng tờ rơi” để chọn thời gian và tải ảnh lên. Tối đa 10 ảnh.</translation>
    </message>
    <message>
      <source>「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요.</source>
      <translation>Bấm “Tạo mã giảm giá” để bắt đầu ngay từ mẫu có sẵn.</translation>
    </message>
    <message>
      <source>가게</source>
      <translation>Cửa hàng</translation>
    </message>
    <message>
      <source>가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.
사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다.</source>
      <translation>Ảnh, giới thiệu, giấy tờ cửa hàng và khu vực giao hàng, chuyển phát, vui lòng sửa trên ứng dụng điện thoại.
Vì cần chụp ảnh tải lên và vẽ trên bản đồ nên làm trên điện thoại tiện hơn.</translation>
    </message>
    <message>
      <source>가격</source>
      <translation>Giá</translation>
    </message>
    <message>
      <source>가격 비교에 우리 가게 보이기</source>
      <translation>Hiện cửa hàng trong so sánh giá</translation>
    </message>
    <message>
      <source>가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Không đồng bộ được giá. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
      <source>가나다라 ABCD 0123456789</source>
      <translation type="obsolete">가나다라 ABCD 0123456789</translation>
    </message>
    <message>
      <source>가장 바쁜 시간 {p0}시~{p1}시</source>
      <translation>Giờ bận nhất {p0}h–{p1}h</translation>
    </message>
    <message>
      <source>감사합니다</source>
      <translation type="obsolete">Cảm ơn quý khách</translation>
    </message>
    <message>
      <source>값</source>
      <translation>Giá</translation>
    </message>
    <message>
      <source>값 바뀜</source>
      <translation>Giá đã đổi</translation>
    </message>
    <message>
      <source>값을 눌러 바로 고칩니다</source>
      <translation>Bấm vào giá để sửa ngay</translation>
    </message>
    <message>
      <source>값을 바꿨어요</source>
      <translation>Đã đổi giá</translation>
    </message>
    <message>
      <source>값을 숫자로 적어 주세요.</source>
      <translation>Vui lòng nhập giá bằng số.</translation>
    </message>
    <message>
      <source>같은 이름의 파일이 벌써 있어요. 바꿀까요?</source>
      <translation>Đã có tệp trùng tên. Thay thế tệp đó?</translation>
    </message>
    <message>
      <source>거는 중…</source>
      <translation>Đang bắt đầu…</translation>
    </message>
    <message>
      <source>거래 공급사</source>
      <translation>Nhà cung cấp đang giao dịch</translation>
    </message>
    <message>
      <source>거절</source>
      <translation>Từ chối</translation>
    </message>
    <message>
      <source>거절됨</source>
      <translation>Bị từ chối</translation>
    </message>
    <message>
      <source>거절하기</source>
      <translation>Từ chối</translation>
    </message>
    <message>
      <source>검수를 거쳐요. 통과하면 손님 앱에 떠요.</source>
      <translation>Ảnh sẽ được duyệt. Duyệt xong sẽ hiện trên ứng dụng của khách.</translation>
    </message>
    <message>
      <source>결제</source>
      <translation>Thanh toán</translation>
    </message>
    <message>
      <source>결제 방식</source>
      <translation>Cách thanh toán</translation>
    </message>
    <message>
      <source>경남은행</source>
      <translation>Kyongnam Bank</translation>
    </message>
    <message>
      <source>계산대에 두고 주문을 받는 프로그램이에요.</source>
      <translation>Để ở quầy thu ngân để nhận đơn hàng.</translation>
    </message>
    <message>
      <source>계속</source>
      <translation>Liên tục</translation>
    </message>
    <message>
      <source>계속 켜 두기</source>
      <translation>Giữ mở</translation>
    </message>
    <message>
      <source>계약</source>
      <translation>Hợp đồng</translation>
    </message>
    <message>
      <source>계정은 켈보로드와 계약할 때 받습니다.
잊으셨으면 문의해 주세요.</source>
      <translation>Tài khoản được cấp khi ký hợp đồng với Kelbo Road.
Nếu quên, vui lòng liên hệ chúng tôi.</translation>
    </message>
    <message>
      <source>계좌 저장</source>
      <translation>Lưu tài khoản</translation>
    </message>
    <message>
      <source>계좌번호</source>
      <translation>Số tài khoản</translation>
    </message>
    <message>
      <source>계좌이체</source>
      <translation>Chuyển khoản</translation>
    </message>
    <message>
      <source>고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다.</source>
      <translation>Chọn xong, mọi màn hình (đơn hàng, sản phẩm, thống kê) đổi ngay.</translation>
    </message>
    <message>
      <source>고치기</source>
      <translation>Sửa</translation>
    </message>
    <message>
      <source>공급사</source>
      <translation>Nhà cung cấp</translation>
    </message>
    <message>
      <source>공급사 연결</source>
      <translation>Kết nối nhà cung cấp</translation>
    </message>
    <message>
      <source>공급사가 준 코드를 그대로 넣으세요.</source>
      <translation>Nhập đúng mã mà nhà cung cấp đã đưa.</translation>
    </message>
    <message>
      <source>공급사에 전해져요.</source>
      <translation>Nhà cung cấp sẽ được báo.</translation>
    </message>
    <message>
      <source>공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요.</source>
      <translation>Nhập mã mời nhận từ nhà cung cấp ở “Kết nối nhà cung cấp”.</translation>
    </message>
    <message>
      <source>공급사에서 물건을 받아요.</source>
      <translation>Nhập hàng từ nhà cung cấp.</translation>
    </message>
    <message>
      <source>공급사와 연결했어요.</source>
      <translation>Đã kết nối với nhà cung cấp.</translation>
    </message>
    <message>
      <source>광주은행</source>
      <translation>Kwangju Bank</translation>
    </message>
    <message>
      <source>그만두기</source>
      <translation>Quay lại</translation>
    </message>
    <message>
      <source>금</source>
      <translation>T6</translation>
    </message>
    <message>
      <source>금액</source>
      <translation>Số tiền</translation>
    </message>
    <message>
      <source>금액 순 · 취소한 주문은 빼요</source>
      <translation>Theo số tiền · không tính đơn đã hủy</translation>
    </message>
    <message>
      <source>기간</source>
      <translation>Thời gian</translation>
    </message>
    <message>
      <source>기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요.</source>
      <translation>Mã mời đã hết hạn. Vui lòng xin nhà cung cấp mã mới.</translation>
    </message>
    <message>
      <source>기종·연결 방법·주소를 먼저 골라 주세요.</source>
      <translation>Vui lòng chọn loại máy, cách kết nối, địa chỉ trước.</translation>
    </message>
    <message>
      <source>기타</source>
      <translation>Khác</translation>
    </message>
    <message>
      <source>기한 없애기</source>
      <translation>Bỏ hạn dùng</translation>
    </message>
    <message>
      <source>기한 없음</source>
      <translation>Không có hạn dùng</translation>
    </message>
    <message>
      <source>기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.</source>
      <translation>Có hạn dùng thì khách sẽ dùng ngay, không để dành. Thường 1–2 tuần.</translation>
    </message>
    <message>
      <source>길안내</source>
      <translation>Chỉ đường</translation>
    </message>
    <message>
      <source>끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요.</source>
      <translation>Nếu tắt, khách không thể đặt hàng ở cửa hàng này trên ứng dụng.</translation>
    </message>
    <message>
      <source>끝난 주문이에요</source>
      <translation>Đơn đã xong</translation>
    </message>
    <message>
      <source>나가면 새 주문 알림도 멈춥니다.</source>
      <translation>Khi đăng xuất, thông báo đơn mới cũng sẽ dừng.</translation>
    </message>
    <message>
      <source>나중에</source>
      <translation>Để sau</translation>
    </message>
    <message>
      <source>날짜</source>
      <translation>Ngày</translation>
    </message>
    <message>
      <source>내려받는 중 {p0}%</source>
      <translation>Đang tải {p0}%</translation>
    </message>
    <message>
      <source>내리기</source>
      <translation>Kết thúc</translation>
    </message>
    <message>
      <source>내릴 때까지</source>
      <translation>Đến khi bạn kết thúc</translation>
    </message>
    <message>
      <source>내림</source>
      <translation>Đã kết thúc</translation>
    </message>
    <message>
      <source>내용</source>
      <translation>Nội dung</translation>
    </message>
    <message>
      <source>내일 다시 들어올 물건이면 지우지 말고 품절로 꺼 두세요.</source>
      <translation>Nếu mai hàng về lại thì đừng xóa, hãy chuyển sang hết hàng.</translation>
    </message>
    <message>
      <source>넓게 보기</source>
      <translation>Thu nhỏ</translation>
    </message>
    <message>
      <source>네트워크(IP)</source>
      <translation>Mạng (IP)</translation>
    </message>
    <message>
      <source>네트워크(TCP/IP)</source>
      <translation>Mạng (TCP/IP)</translation>
    </message>
    <message>
      <source>누가, 언제 쓸 수 있나요</source>
      <translation>Ai được dùng, dùng khi nào</translation>
    </message>
    <message>
      <source>누르면 아래 칸이 채워져요. 숫자만 고쳐 쓰세요.</source>
      <translation>Bấm vào là các ô bên dưới được điền sẵn. Chỉ cần sửa số.</translation>
    </message>
    <message>
      <source>눈금 출력</source>
      <translation>In thước đo</translation>
    </message>
    <message>
      <source>눈금을 출력했어요.</source>
      <translation>Đã in thước đo.</translation>
    </message>
    <message>
      <source>다 담았어요</source>
      <translation>Đã soạn đủ</translation>
    </message>
    <message>
      <source>다 받았어요?</source>
      <translation>Đã nhận đủ hàng chưa?</translation>
    </message>
    <message>
      <source>다른 사진</source>
      <translation>Ảnh khác</translation>
    </message>
    <message>
      <source>다른 이름으로</source>
      <translation>Tên khác</translation>
    </message>
    <message>
      <source>다시</source>
      <translation>Thử lại</translation>
    </message>
    <message>
      <source>다시 볼게요</source>
      <translation>Để tôi xem lại</translation>
    </message>
    <message>
      <source>다시 불러오기</source>
      <translation>Tải lại</translation>
    </message>
    <message>
      <source>다시 시도</source>
      <translation>Thử lại</translation>
    </message>
    <message>
      <source>다시 시킨 손님</source>
      <translation>Khách đặt lại</translation>
    </message>
    <message>
      <source>다시 찾기</source>
      <translation>Tìm lại</translation>
    </message>
    <message>
      <source>다운로드 실패(</source>
      <translation type="obsolete">Tải về thất bại (</translation>
    </message>
    <message>
      <source>닫기</source>
      <translation>Đóng</translation>
    </message>
    <message>
      <source>달을 누르면 오른쪽에 그 달 달력이 나와요.</source>
      <translation>Bấm vào tháng để xem lịch tháng đó ở bên phải.</translation>
    </message>
    <message>
      <source>담긴 상품을 못 받았어요.</source>
      <translation>Không tải được danh sách sản phẩm trong đơn.</translation>
    </message>
    <message>
      <source>담는 중</source>
      <translation>Đang soạn</translation>
    </message>
    <message>
      <source>담는 중|tab</source>
      <translation>Soạn</translation>
    </message>
    <message>
      <source>담는 중인 주문이 없어요.</source>
      <translation>Không có đơn đang soạn.</translation>
    </message>
    <message>
      <source>담을 것</source>
      <translation>Cần soạn</translation>
    </message>
    <message>
      <source>당겨 보기</source>
      <translation>Phóng to</translation>
    </message>
    <message>
      <source>더 보기</source>
      <translation>Xem thêm</translation>
    </message>
    <message>
      <source>도착</source>
      <translation>Đã đến</translation>
    </message>
    <message>
      <source>돌려줄 돈</source>
      <translation>Tiền cần hoàn lại</translation>
    </message>
    <message>
      <source>동글로 무선 연결하면 보통 COM 포트로 잡힙니다. 네트워크로 붙으면 저울 IP 주소를 적습니다.</source>
      <translation>Kết nối không dây bằng bộ thu USB thường hiện thành cổng COM. Nếu nối qua mạng, hãy nhập địa chỉ IP của cân.</translation>
    </message>
    <message>
      <source>드라이버 받기</source>
      <translation>Tải trình điều khiển</translation>
    </message>
    <message>
      <source>들어가는 중…</source>
      <translation>Đang đăng nhập…</translation>
    </message>
    <message>
      <source>들어온 주문의 {p0}%</source>
      <translation>{p0}% số đơn nhận được</translation>
    </message>
    <message>
      <source>띄어쓰기 없이 이름 일부만 넣어도 찾습니다.</source>
      <translation>Chỉ cần nhập một phần tên, không cần dấu cách.</translation>
    </message>
    <message>
      <source>라벨 저울</source>
      <translation>Cân in tem</translation>
    </message>
    <message>
      <source>로그아웃</source>
      <translation>Đăng xuất</translation>
    </message>
    <message>
      <source>로그아웃할까요?</source>
      <translation>Đăng xuất?</translation>
    </message>
    <message>
      <source>로그인</source>
      <translation>Đăng nhập</translation>
    </message>
    <message>
      <source>로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Chưa nhận được xác nhận đăng nhập. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
      <source>마지막 맞추기</source>
      <translation>Lần đồng bộ gần nhất</translation>
    </message>
    <message>
      <source>마트</source>
      <translation>Cửa hàng</translation>
    </message>
    <message>
      <source>마트에서 {p0}km</source>
      <translation>Cách cửa hàng {p0} km</translation>
    </message>
    <message>
      <source>마트에서 {p0}m</source>
      <translation>Cách cửa hàng {p0} m</translation>
    </message>
    <message>
      <source>막대에 마우스를 올리면 금액이 보여요.</source>
      <translation>Rê chuột lên cột để xem số tiền.</translation>
    </message>
    <message>
      <source>만나서 결제</source>
      <translation>Trả khi nhận hàng</translation>
    </message>
    <message>
      <source>만나서 결제는 완료한 주문을 받은 것으로 셉니다.</source>
      <translation>Trả khi nhận hàng: đơn hoàn tất mới tính là đã thu tiền.</translation>
    </message>
    <message>
      <source>많이 팔린 상품</source>
      <translation>Sản phẩm bán chạy</translation>
    </message>
    <message>
      <source>말</source>
      <translation>Giọng nói</translation>
    </message>
    <message>
      <source>말로도 알리기</source>
      <translation>Báo thêm bằng giọng nói</translation>
    </message>
    <message>
      <source>맞추는 중…</source>
      <translation>Đang đồng bộ…</translation>
    </message>
    <message>
      <source>맞춰 보기만</source>
      <translation>Chỉ so sánh</translation>
    </message>
    <message>
      <source>맞춰 보기만 했어요</source>
      <translation>Chỉ so sánh, chưa đổi giá</translation>
    </message>
    <message>
      <source>매출</source>
      <translation>Doanh thu</translation>
    </message>
    <message>
      <source>메뉴 접기</source>
      <translation>Thu gọn menu</translation>
    </message>
    <message>
      <source>메뉴 펴기</source>
      <translation>Mở rộng menu</translation>
    </message>
    <message>
      <source>메모 (선택)</source>
      <translation>Ghi chú (không bắt buộc)</translation>
    </message>
    <message>
      <source>메모: {p0}</source>
      <translation>Ghi chú: {p0}</translation>
    </message>
    <message>
      <source>몇 %</source>
      <translation>Bao nhiêu %</translation>
    </message>
    <message>
      <source>몇 번 울릴까요</source>
      <translation>Reo mấy lần</translation>
    </message>
    <message>
      <source>모든 주문에</source>
      <translation>Cho mọi đơn</translation>
    </message>
    <message>
      <source>목</source>
      <translation>T5</translation>
    </message>
    <message>
      <source>못 찾은 바코드</source>
      <translation>Mã vạch không khớp</translation>
    </message>
    <message>
      <source>못 찾은 바코드 목록</source>
      <translation>Danh sách mã vạch không khớp</translation>
    </message>
    <message>
      <source>무게</source>
      <translation>Trọng lượng</translation>
    </message>
    <message>
      <source>무선 동글(COM 포트)</source>
      <translation>Bộ thu không dây (cổng COM)</translation>
    </message>
    <message>
      <source>무통장입금 받기</source>
      <translation>Nhận chuyển khoản</translation>
    </message>
    <message>
      <source>문 앞에 두고 오셨나요?
손님에게 도착 알림이 가고, 되돌릴 수 없어요.</source>
      <translation>Đã để hàng trước cửa chưa?
Khách sẽ nhận thông báo đã giao và không hoàn tác được.</translation>
    </message>
    <message>
      <source>밀린 주문 없음</source>
      <translation>Không có đơn chờ xử lý</translation>
    </message>
    <message>
      <source>바꾸기</source>
      <translation>Đổi</translation>
    </message>
    <message>
      <source>바꾸면 바로 저장됩니다</source>
      <translation>Thay đổi được lưu ngay</translation>
    </message>
    <message>
      <source>바꿔 저장</source>
      <translation>Thay thế</translation>
    </message>
    <message>
      <source>바뀐 목록</source>
      <translation>Danh sách đã đổi</translation>
    </message>
    <message>
      <source>바뀔 값</source>
      <translation>Giá sẽ đổi</translation>
    </message>
    <message>
      <source>바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다.</source>
      <translation>Chỉ bật vào ngày bận. Thời gian báo cho khách sẽ được cộng thêm tương ứng.</translation>
    </message>
    <message>
      <source>바코드</source>
      <translation>Mã vạch</translation>
    </message>
    <message>
      <source>바코드 맞음</source>
      <translation>Khớp mã vạch</translation>
    </message>
    <message>
      <source>받기</source>
      <translation>Cập nhật</translation>
    </message>
    <message>
      <source>받는 곳을 열 수 없어요.</source>
      <translation>Không mở được trang tải về.</translation>
    </message>
    <message>
      <source>받는 방법</source>
      <translation>Cách nhận</translation>
    </message>
    <message>
      <source>받는 방법·손님</source>
      <translation>Cách nhận·khách hàng</translation>
    </message>
    <message>
      <source>받는 분 정보 없음</source>
      <translation>Không có thông tin người nhận</translation>
    </message>
    <message>
      <source>받는방법  배달</source>
      <translation type="obsolete">Cách nhận  Giao hàng</translation>
    </message>
    <message>
      <source>받는방법  직접 수령</source>
      <translation type="obsolete">Cách nhận  Khách tự lấy</translation>
    </message>
    <message>
      <source>받는분  </source>
      <translation type="obsolete">Người nhận  </translation>
    </message>
    <message>
      <source>받은 데이터 {p0}건</source>
      <translation>Đã nhận {p0} dòng dữ liệu</translation>
    </message>
    <message>
      <source>받은 돈</source>
      <translation>Đã thu</translation>
    </message>
    <message>
      <source>받은 배달비</source>
      <translation>Phí giao hàng đã thu</translation>
    </message>
    <message>
      <source>받은 설치 파일을 확인하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">Không thể xác minh tệp cài đặt đã tải. Vui lòng tự tải về.</translation>
    </message>
    <message>
      <source>받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>Không xác minh được tệp cài đặt đã tải nên chưa cài đặt. Vui lòng báo cho bộ phận hỗ trợ.</translation>
    </message>
    <message>
      <source>받음</source>
      <translation>Đã thu</translation>
    </message>
    <message>
      <source>받음 {p0}원</source>
      <translation>Đã thu {p0} ₩</translation>
    </message>
    <message>
      <source>받음 {p0}원 · 아직 {p1}원</source>
      <translation>Đã thu {p0} ₩ · Chưa thu {p1} ₩</translation>
    </message>
    <message>
      <source>발주</source>
      <translation>Nhập hàng</translation>
    </message>
    <message>
      <source>발주 #{p0}</source>
      <translation>Đơn nhập #{p0}</translation>
    </message>
    <message>
      <source>발주 내역</source>
      <translation>Lịch sử đơn nhập</translation>
    </message>
    <message>
      <source>발주 넣기 ({p0})</source>
      <translation>Gửi đơn nhập ({p0})</translation>
    </message>
    <message>
      <source>발주 취소</source>
      <translation>Hủy đơn nhập</translation>
    </message>
    <message>
      <source>발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 들어가지 않아요.</source>
      <translation>Chưa kiểm tra được đơn đặt hàng đã vào chưa. Khi có kết nối, hãy bấm lại; đơn sẽ không bị đặt hai lần.</translation>
    </message>
    <message>
      <source>발주하기</source>
      <translation>Đặt nhập hàng</translation>
    </message>
    <message>
      <source>발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요.</source>
      <translation>Sẽ nhập kho đúng số lượng đã đặt. Nếu số lượng khác, vui lòng báo nhà cung cấp.</translation>
    </message>
    <message>
      <source>발주했어요.</source>
      <translation>Đã gửi đơn nhập.</translation>
    </message>
    <message>
      <source>발행 </source>
      <translation type="obsolete">In lúc </translation>
    </message>
    <message>
      <source>밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.</source>
      <translation>Ban đêm không gửi quảng cáo được. Có thể gửi sau 8 giờ sáng.</translation>
    </message>
    <message>
      <source>방금</source>
      <translation>vừa xong</translation>
    </message>
    <message>
      <source>배달</source>
      <translation>Giao hàng</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보낼까요?</source>
      <translation>Gửi cho thành viên trong vùng giao hàng?</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보냅니다.</source>
      <translation>Gửi cho thành viên trong vùng giao hàng.</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 전단지와 알림을 보냅니다.</source>
      <translation>Gửi tờ rơi và thông báo cho thành viên trong vùng giao hàng.</translation>
    </message>
    <message>
      <source>배달 완료</source>
      <translation>Đã giao xong</translation>
    </message>
    <message>
      <source>배달 완료 — 도착한 자리</source>
      <translation>Đã giao — vị trí lúc giao</translation>
    </message>
    <message>
      <source>배달 장소</source>
      <translation>Nơi giao hàng</translation>
    </message>
    <message>
      <source>배달 주문서</source>
      <translation type="obsolete">Phiếu đơn giao hàng</translation>
    </message>
    <message>
      <source>배달 중</source>
      <translation>Đang giao</translation>
    </message>
    <message>
      <source>배달 중|tab</source>
      <translation>Giao</translation>
    </message>
    <message>
      <source>배달 중인 주문이 없어요.</source>
      <translation>Không có đơn đang giao.</translation>
    </message>
    <message>
      <source>배달비</source>
      <translation>Phí giao hàng</translation>
    </message>
    <message>
      <source>배달비 무료 기준</source>
      <translation>Mức miễn phí giao hàng</translation>
    </message>
    <message>
      <source>배달지</source>
      <translation>Nơi giao</translation>
    </message>
    <message>
      <source>배송 시작</source>
      <translation>Bắt đầu giao</translation>
    </message>
    <message>
      <source>배송 시작|state</source>
      <translation>Đã đi giao</translation>
    </message>
    <message>
      <source>배송 완료</source>
      <translation>Hoàn tất giao</translation>
    </message>
    <message>
      <source>배송 완료|state</source>
      <translation>Đã giao xong</translation>
    </message>
    <message>
      <source>배송 중</source>
      <translation>Đang giao</translation>
    </message>
    <message>
      <source>번</source>
      <translation>lần</translation>
    </message>
    <message>
      <source>번호</source>
      <translation>Mã số</translation>
    </message>
    <message>
      <source>보내기</source>
      <translation>Gửi</translation>
    </message>
    <message>
      <source>보내는 중…</source>
      <translation>Đang gửi…</translation>
    </message>
    <message>
      <source>보내지 못했어요: {p0}</source>
      <translation>Gửi không được: {p0}</translation>
    </message>
    <message>
      <source>보낸 이력</source>
      <translation>Lịch sử gửi</translation>
    </message>
    <message>
      <source>보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.</source>
      <translation>Chưa kiểm tra được đã gửi hay chưa. Lát nữa hãy xem lại danh sách đã gửi.</translation>
    </message>
    <message>
      <source>보냈어요.</source>
      <translation>Đã gửi.</translation>
    </message>
    <message>
      <source>봉투</source>
      <translation>Túi</translation>
    </message>
    <message>
      <source>봉투에 넣은 줄을 눌러 표를 하세요</source>
      <translation>Bỏ món nào vào túi thì bấm vào dòng đó để đánh dấu</translation>
    </message>
    <message>
      <source>부산은행</source>
      <translation>Busan Bank</translation>
    </message>
    <message>
      <source>분</source>
      <translation>phút</translation>
    </message>
    <message>
      <source>분석</source>
      <translation>Phân tích</translation>
    </message>
    <message>
      <source>불러오는 중…</source>
      <translation>Đang tải…</translation>
    </message>
    <message>
      <source>불러오지 못했어요.</source>
      <translation>Không tải được.</translation>
    </message>
    <message>
      <source>비밀번호</source>
      <translation>Mật khẩu</translation>
    </message>
    <message>
      <source>비밀번호를 적어 주세요.</source>
      <translation>Vui lòng nhập mật khẩu.</translation>
    </message>
    <message>
      <source>비우기</source>
      <translation>Xóa hết</translation>
    </message>
    <message>
      <source>비우면 제한 없음</source>
      <translation>Để trống = không giới hạn</translation>
    </message>
    <message>
      <source>비우면 제한 없음 · 정하면 선착순</source>
      <translation>Để trống = không giới hạn · Có đặt = ai nhanh được trước</translation>
    </message>
    <message>
      <source>비워 두면 자동으로 적어요</source>
      <translation>Để trống sẽ tự đặt tên</translation>
    </message>
    <message>
      <source>사용자 이름</source>
      <translation>tên người dùng</translation>
    </message>
    <message>
      <source>사유 (손님에게 그대로 보여요)</source>
      <translation>Lý do (khách sẽ thấy nguyên văn)</translation>
    </message>
    <message>
      <source>사장님</source>
      <translation type="obsolete">Chủ cửa hàng</translation>
    </message>
    <message>
      <source>사진</source>
      <translation>Ảnh</translation>
    </message>
    <message>
      <source>사진 고르기</source>
      <translation>Chọn ảnh</translation>
    </message>
    <message>
      <source>사진 확인 중</source>
      <translation>Ảnh đang chờ duyệt</translation>
    </message>
    <message>
      <source>사진은 검수를 거친 뒤 손님 앱에 나갑니다.
값과 품절은 검수와 상관없이 바로 돕니다.</source>
      <translation>Ảnh sẽ hiện trên ứng dụng của khách sau khi được duyệt.
Giá và hết hàng áp dụng ngay, không cần chờ duyệt.</translation>
    </message>
    <message>
      <source>사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요.</source>
      <translation>Ảnh quá lớn (trên 50 megapixel). Vui lòng chọn ảnh nhỏ hơn.</translation>
    </message>
    <message>
      <source>산림조합</source>
      <translation>NFCF Forestry Cooperative</translation>
    </message>
    <message>
      <source>상품</source>
      <translation>Sản phẩm</translation>
    </message>
    <message>
      <source>상품 가격</source>
      <translation>Tiền hàng</translation>
    </message>
    <message>
      <source>상품 고치기</source>
      <translation>Sửa sản phẩm</translation>
    </message>
    <message>
      <source>상품 엑셀 폴더</source>
      <translation>Thư mục Excel sản phẩm</translation>
    </message>
    <message>
      <source>상품 이름</source>
      <translation>Tên sản phẩm</translation>
    </message>
    <message>
      <source>상품 이름으로 찾기</source>
      <translation>Tìm theo tên sản phẩm</translation>
    </message>
    <message>
      <source>상품 이름을 적어 주세요.</source>
      <translation>Vui lòng nhập tên sản phẩm.</translation>
    </message>
    <message>
      <source>상품 추가</source>
      <translation>Thêm sản phẩm</translation>
    </message>
    <message>
      <source>상품 합계</source>
      <translation type="obsolete">Tổng tiền hàng</translation>
    </message>
    <message>
      <source>상품명</source>
      <translation>Tên sản phẩm</translation>
    </message>
    <message>
      <source>새 값</source>
      <translation>Giá mới</translation>
    </message>
    <message>
      <source>새 주문</source>
      <translation>Đơn mới</translation>
    </message>
    <message>
      <source>새 주문 {p0}건</source>
      <translation>{p0} đơn mới</translation>
    </message>
    <message>
      <source>새 주문 {p0}건이 들어왔습니다.</source>
      <translation>Có {p0} đơn hàng mới.</translation>
    </message>
    <message>
      <source>새 주문 바로 받기</source>
      <translation>Tự nhận đơn mới</translation>
    </message>
    <message>
      <source>새 주문 소리</source>
      <translation>Âm thanh đơn mới</translation>
    </message>
    <message>
      <source>새 주문 소리 켜짐 — 누르면 끕니다</source>
      <translation>Đã bật âm thanh đơn mới — bấm để tắt</translation>
    </message>
    <message>
      <source>새 주문 영수증을 뽑지 못했어요. 주문 화면에서 다시 뽑아 주세요.</source>
      <translation>Chưa in được hóa đơn của đơn mới. Hãy in lại từ màn hình đơn hàng.</translation>
    </message>
    <message>
      <source>새 주문 자동 출력</source>
      <translation>Tự in đơn mới</translation>
    </message>
    <message>
      <source>새 주문|tab</source>
      <translation>Mới</translation>
    </message>
    <message>
      <source>새 주문을 기다리는 중</source>
      <translation>Đang chờ đơn hàng mới</translation>
    </message>
    <message>
      <source>새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요.</source>
      <translation>Không cần bấm, đơn mới sẽ chuyển ngay sang “Đang soạn”. Lúc bận khách không phải chờ.</translation>
    </message>
    <message>
      <source>새 주문을 못 받고 있어요</source>
      <translation>Không nhận được đơn mới</translation>
    </message>
    <message>
      <source>새 주문이 들어오면 영수증을 자동으로 뽑습니다.</source>
      <translation>Khi có đơn mới, tự động in hóa đơn.</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다.</source>
      <translation>Có đơn hàng mới.</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다. 소리가 들리면 잘 되고 있는 거예요.</source>
      <translation>Có đơn hàng mới. Nghe được tiếng này là đang hoạt động tốt.</translation>
    </message>
    <message>
      <source>새 주문이 없어요.</source>
      <translation>Không có đơn mới.</translation>
    </message>
    <message>
      <source>새 판 받기를 멈췄어요.</source>
      <translation>Đã dừng tải bản mới.</translation>
    </message>
    <message>
      <source>새 판을 받지 못했어요. 고객센터에 알려 주세요.</source>
      <translation>Không tải được bản mới. Vui lòng báo cho bộ phận hỗ trợ.</translation>
    </message>
    <message>
      <source>새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다.</source>
      <translation>Đang cài phiên bản mới. Ứng dụng sẽ tự mở lại sau ít phút.</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 (v{p0}) · {p1}</source>
      <translation>Có phiên bản mới (v{p0}) · {p1}</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 — {p0} → v{p1}</source>
      <translation>Có phiên bản mới — {p0} → v{p1}</translation>
    </message>
    <message>
      <source>새로 못 불러왔어요 — 아래는 앞서 받은 숫자예요. ({p0})</source>
      <translation>Không tải mới được — số liệu dưới đây là của lần trước. ({p0})</translation>
    </message>
    <message>
      <source>새로 불러오지 못했어요 · {p0}에 받은 내용이에요</source>
      <translation>Không tải lại được · nhận lúc {p0}</translation>
    </message>
    <message>
      <source>새마을금고</source>
      <translation>MG Saemaul Geumgo</translation>
    </message>
    <message>
      <source>색이 진할수록 그날 주문 금액이 컸어요. 칸에 마우스를 올리면 완료·취소까지 보여요.</source>
      <translation>Màu càng đậm thì tiền đơn hàng ngày đó càng nhiều. Rê chuột lên ô để xem cả số hoàn tất và đã hủy.</translation>
    </message>
    <message>
      <source>서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Không đọc được phản hồi từ máy chủ. Vui lòng thử lại sau.</translation>
    </message>
    <message>
      <source>서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요.</source>
      <translation>Máy chủ đang chuẩn bị — nếu đăng bây giờ, tờ rơi sẽ hiện trên ứng dụng của khách sau khi máy chủ xong việc.</translation>
    </message>
    <message>
      <source>서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>Máy chủ không gửi kết quả đồng bộ. Vui lòng đồng bộ lại sau giây lát.</translation>
    </message>
    <message>
      <source>서버가 잠깐 쉬고 있어요({p0}).</source>
      <translation>Máy chủ đang tạm ngưng ({p0}).</translation>
    </message>
    <message>
      <source>선착순 100명 2,000원</source>
      <translation>100 người đầu tiên giảm 2,000 ₩</translation>
    </message>
    <message>
      <source>선착순 {p0}장</source>
      <translation>{p0} mã đầu tiên</translation>
    </message>
    <message>
      <source>설정</source>
      <translation>Cài đặt</translation>
    </message>
    <message>
      <source>설정을 다시 불러오지 못했어요. {p0}</source>
      <translation>Không tải lại được cài đặt. {p0}</translation>
    </message>
    <message>
      <source>설치 준비 중…</source>
      <translation>Đang chuẩn bị cài đặt…</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>Địa chỉ tệp cài đặt không an toàn nên chưa tải về. Vui lòng báo cho bộ phận hỗ trợ.</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">Địa chỉ tệp cài đặt không an toàn. Vui lòng tự tải về.</translation>
    </message>
    <message>
      <source>설치 파일을 저장하지 못했어요. 저장 공간을 확인해 주세요.</source>
      <translation>Không thể lưu tệp cài đặt. Vui lòng kiểm tra dung lượng trống.</translation>
    </message>
    <message>
      <source>설치 프로그램을 시작하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">Không thể khởi động trình cài đặt. Vui lòng tự tải về.</translation>
    </message>
    <message>
      <source>설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>Cài đặt chưa hoàn tất. Để thử lại, hãy bấm “Cập nhật”.</translation>
    </message>
    <message>
      <source>설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>Chưa bắt đầu cài đặt được. Để thử lại, hãy bấm “Cập nhật”.</translation>
    </message>
    <message>
      <source>세일</source>
      <translation>Giảm giá</translation>
    </message>
    <message>
      <source>세일 값</source>
      <translation>Giá giảm</translation>
    </message>
    <message>
      <source>세일 값 {p0}보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요.</source>
      <translation>Hãy đặt giá cao hơn giá giảm {p0}. Muốn hạ thấp hơn, hãy kết thúc giảm giá trước.</translation>
    </message>
    <message>
      <source>세일 값을 적어 주세요.</source>
      <translation>Vui lòng nhập giá giảm.</translation>
    </message>
    <message>
      <source>세일 걷기</source>
      <translation>Kết thúc giảm giá</translation>
    </message>
    <message>
      <source>세일 걸기</source>
      <translation>Bắt đầu giảm giá</translation>
    </message>
    <message>
      <source>세일 끝</source>
      <translation>Giờ kết thúc giảm</translation>
    </message>
    <message>
      <source>세일 시작</source>
      <translation>Giờ bắt đầu giảm</translation>
    </message>
    <message>
      <source>세일 중</source>
      <translation>Đang giảm giá</translation>
    </message>
    <message>
      <source>소리</source>
      <translation>Âm thanh</translation>
    </message>
    <message>
      <source>소리 꺼짐</source>
      <translation>Đã tắt âm thanh</translation>
    </message>
    <message>
      <source>소리 꺼짐 — 주문을 놓칠 수 있어요</source>
      <translation>Đã tắt âm thanh — có thể bỏ lỡ đơn</translation>
    </message>
    <message>
      <source>소리 끔</source>
      <translation>Âm thanh: tắt</translation>
    </message>
    <message>
      <source>소리 켜짐</source>
      <translation>Đã bật âm thanh</translation>
    </message>
    <message>
      <source>소리 켜짐 — 누르면 끕니다</source>
      <translation>Đã bật âm thanh — bấm để tắt</translation>
    </message>
    <message>
      <source>소리 켬</source>
      <translation>Âm thanh: bật</translation>
    </message>
    <message>
      <source>소리 크기</source>
      <translation>Âm lượng</translation>
    </message>
    <message>
      <source>소리가 안 나요 — 스피커를 확인해 주세요</source>
      <translation>Không có âm thanh — hãy kiểm tra loa</translation>
    </message>
    <message>
      <source>손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요.</source>
      <translation>Ứng dụng của khách sẽ hiện “Giao đến sau khoảng 30 phút”. Nếu là 0 thì không hiện gì.</translation>
    </message>
    <message>
      <source>손님 앱에서 더는 안 보여요.</source>
      <translation>Khách sẽ không thấy trên ứng dụng nữa.</translation>
    </message>
    <message>
      <source>손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게.</source>
      <translation>Sẽ ghi trên phiếu đặt hàng của khách — để khách không mang đến rồi lại không dùng được.</translation>
    </message>
    <message>
      <source>손님에게 돌려줄 돈 {p0}원이 남아 있어요.</source>
      <translation>Còn {p0} ₩ cần hoàn lại cho khách.</translation>
    </message>
    <message>
      <source>손님에게 보여요</source>
      <translation>Hiện cho khách</translation>
    </message>
    <message>
      <source>손님에게 이렇게 가요</source>
      <translation>Khách sẽ nhận như thế này</translation>
    </message>
    <message>
      <source>손님에게 이렇게 보여요</source>
      <translation>Khách sẽ thấy như thế này</translation>
    </message>
    <message>
      <source>손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다.</source>
      <translation>Khách đã nhận thông báo nhận đơn. Không hoàn tác được.</translation>
    </message>
    <message>
      <source>손님은 받을 필요 없어요</source>
      <translation>Khách không cần lấy mã</translation>
    </message>
    <message>
      <source>손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다.</source>
      <translation>Khách tự chuyển vào tài khoản ở mục “Tài khoản nhận tiền”.</translation>
    </message>
    <message>
      <source>손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요.</source>
      <translation>Khách sẽ không dùng được nữa. Các đơn đã được giảm bằng mã này vẫn giữ nguyên.</translation>
    </message>
    <message>
      <source>손님이 물건을 가져가신 게 맞나요?
누르면 되돌릴 수 없어요.</source>
      <translation>Khách đã lấy hàng rồi phải không?
Đã bấm thì không hoàn tác được.</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.</source>
      <translation>Cửa hàng của bạn sẽ không hiện trong phần so sánh giá cho khách.</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.</source>
      <translation>Cửa hàng và giá của bạn sẽ hiện trong phần so sánh giá cho khách. Giúp quảng bá cửa hàng.</translation>
    </message>
    <message>
      <source>수</source>
      <translation>T4</translation>
    </message>
    <message>
      <source>수량</source>
      <translation>Số lượng</translation>
    </message>
    <message>
      <source>수령 완료</source>
      <translation>Xác nhận khách đã lấy</translation>
    </message>
    <message>
      <source>수령 완료|state</source>
      <translation>Khách đã lấy</translation>
    </message>
    <message>
      <source>순위</source>
      <translation>Thứ hạng</translation>
    </message>
    <message>
      <source>숫자만 넣어 주세요</source>
      <translation>Chỉ nhập số</translation>
    </message>
    <message>
      <source>쉼</source>
      <translation>Nghỉ</translation>
    </message>
    <message>
      <source>스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요.</source>
      <translation>Có máy tính không có loa hoặc đang tắt tiếng. Hãy bấm thử một lần để kiểm tra.</translation>
    </message>
    <message>
      <source>시각</source>
      <translation>Thời gian</translation>
    </message>
    <message>
      <source>시각  </source>
      <translation type="obsolete">Thời gian  </translation>
    </message>
    <message>
      <source>시간</source>
      <translation>Giờ</translation>
    </message>
    <message>
      <source>시간대별 주문</source>
      <translation>Đơn theo giờ</translation>
    </message>
    <message>
      <source>시리얼 포트</source>
      <translation>Cổng nối tiếp</translation>
    </message>
    <message>
      <source>시작일</source>
      <translation>Ngày bắt đầu</translation>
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
      <translation type="obsolete">Đang dùng</translation>
    </message>
    <message>
      <source>쓰는 중 {p0}개 · 모두 {p1}개</source>
      <translation>Đang dùng {p0} · Tổng {p1}</translation>
    </message>
    <message>
      <source>아이디</source>
      <translation>Tên đăng nhập</translation>
    </message>
    <message>
      <source>아이디 또는 비밀번호가 맞지 않아요.</source>
      <translation>Tên đăng nhập hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
      <source>아이디를 적어 주세요.</source>
      <translation>Vui lòng nhập tên đăng nhập.</translation>
    </message>
    <message>
      <source>아이스팩</source>
      <translation>Túi giữ lạnh</translation>
    </message>
    <message>
      <source>아직</source>
      <translation>Chưa thu</translation>
    </message>
    <message>
      <source>아직 들어온 주문이 없어요.</source>
      <translation>Chưa có đơn nào.</translation>
    </message>
    <message>
      <source>아직 등록한 상품이 없어요.</source>
      <translation>Chưa có sản phẩm nào.</translation>
    </message>
    <message>
      <source>아직 만든 쿠폰이 없어요.</source>
      <translation>Chưa có mã giảm giá nào.</translation>
    </message>
    <message>
      <source>아직 못 받은 돈</source>
      <translation>Chưa thu</translation>
    </message>
    <message>
      <source>아직 받은 데이터가 없어요.</source>
      <translation>Chưa nhận dữ liệu nào.</translation>
    </message>
    <message>
      <source>아직 발주한 내역이 없어요.</source>
      <translation>Chưa có đơn nhập nào.</translation>
    </message>
    <message>
      <source>아직 볼 것이 없어요.</source>
      <translation>Chưa có gì để xem.</translation>
    </message>
    <message>
      <source>아직 안 골랐어요</source>
      <translation>Chưa chọn</translation>
    </message>
    <message>
      <source>아직 안 담은 것이 있어요</source>
      <translation>Còn món chưa soạn</translation>
    </message>
    <message>
      <source>아직 알림이 없어요.</source>
      <translation>Chưa có thông báo nào.</translation>
    </message>
    <message>
      <source>아직 없어요.</source>
      <translation>Chưa có.</translation>
    </message>
    <message>
      <source>아직 연결된 공급사가 없어요.</source>
      <translation>Chưa kết nối nhà cung cấp nào.</translation>
    </message>
    <message>
      <source>아직 올린 전단지가 없어요.</source>
      <translation>Chưa đăng tờ rơi nào.</translation>
    </message>
    <message>
      <source>아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다.</source>
      <translation>Mới chỉ là khung — khi có chuẩn giao tiếp của CAS mới kết nối thật được.</translation>
    </message>
    <message>
      <source>아직 틀이에요. CAS 통신 규격(R13F·스트림)을 받으면 실제로 저울 데이터를 받아 아래에 쌓입니다.</source>
      <translation>Mới chỉ là khung. Khi có chuẩn giao tiếp của CAS (R13F·luồng), dữ liệu từ cân sẽ được nhận thật và hiện bên dưới.</translation>
    </message>
    <message>
      <source>아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요.</source>
      <translation>Chưa đồng bộ lần nào. Lần đầu, hãy bấm “Chỉ so sánh” để xem có bao nhiêu sản phẩm khớp.</translation>
    </message>
    <message>
      <source>아직이에요</source>
      <translation>Chưa</translation>
    </message>
    <message>
      <source>안 끊기고 보이는 마지막 숫자 = 칸수</source>
      <translation type="obsolete">Số cuối in liền, không bị ngắt = số ký tự</translation>
    </message>
    <message>
      <source>안 함</source>
      <translation>Không thêm</translation>
    </message>
    <message>
      <source>알림</source>
      <translation>Thông báo</translation>
    </message>
    <message>
      <source>알림 내역</source>
      <translation>Lịch sử thông báo</translation>
    </message>
    <message>
      <source>알림 보내기</source>
      <translation>Gửi thông báo</translation>
    </message>
    <message>
      <source>어제</source>
      <translation>hôm qua</translation>
    </message>
    <message>
      <source>언어</source>
      <translation>Ngôn ngữ</translation>
    </message>
    <message>
      <source>언제까지</source>
      <translation>Hạn dùng</translation>
    </message>
    <message>
      <source>얼마</source>
      <translation>Mức giảm</translation>
    </message>
    <message>
      <source>얼마 동안</source>
      <translation>Trong bao lâu</translation>
    </message>
    <message>
      <source>얼마를 깎을까요</source>
      <translation>Giảm bao nhiêu</translation>
    </message>
    <message>
      <source>얼마를 깎을지 적어 주세요.</source>
      <translation>Vui lòng nhập mức giảm.</translation>
    </message>
    <message>
      <source>없음</source>
      <translation>Không có</translation>
    </message>
    <message>
      <source>엑셀 값</source>
      <translation>Giá trong Excel</translation>
    </message>
    <message>
      <source>엑셀 상품</source>
      <translation>Sản phẩm trong Excel</translation>
    </message>
    <message>
      <source>엑셀 파일을 열 수 없어요. 엑셀에서 열려 있으면 닫고 다시 맞춰 주세요.</source>
      <translation>Không mở được tệp Excel. Nếu tệp đang mở trong Excel, hãy đóng lại rồi đồng bộ lại.</translation>
    </message>
    <message>
      <source>엑셀 파일이 너무 커요(30MB 넘음). POS에서 상품 목록만 다시 내보내 주세요.</source>
      <translation>Tệp Excel quá lớn (trên 30MB). Vui lòng xuất lại chỉ danh sách sản phẩm từ POS.</translation>
    </message>
    <message>
      <source>엑셀로 내보내기</source>
      <translation>Xuất Excel</translation>
    </message>
    <message>
      <source>엑셀로 빼기</source>
      <translation>Xuất ra Excel</translation>
    </message>
    <message>
      <source>여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요.</source>
      <translation>Không thể lưu ở đây. Vui lòng chọn thư mục khác hoặc tên khác.</translation>
    </message>
    <message>
      <source>연결  </source>
      <translation type="obsolete">Kết nối  </translation>
    </message>
    <message>
      <source>연결 방법</source>
      <translation>Cách kết nối</translation>
    </message>
    <message>
      <source>연결된 시리얼 포트가 없어요. 케이블을 확인하고 다시 찾아 주세요.</source>
      <translation>Không có cổng nối tiếp nào được kết nối. Kiểm tra cáp rồi tìm lại.</translation>
    </message>
    <message>
      <source>연결이 끊겼어요. 다시 해 주세요.</source>
      <translation>Mất kết nối. Vui lòng thử lại.</translation>
    </message>
    <message>
      <source>연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Kết nối không an toàn. Vui lòng thử lại sau ít phút.</translation>
    </message>
    <message>
      <source>연결하기</source>
      <translation>Kết nối</translation>
    </message>
    <message>
      <source>연락처  </source>
      <translation type="obsolete">Điện thoại  </translation>
    </message>
    <message>
      <source>영수증</source>
      <translation>Máy in hóa đơn</translation>
    </message>
    <message>
      <source>영수증 다시 출력</source>
      <translation>In lại hóa đơn</translation>
    </message>
    <message>
      <source>영수증 프린터 테스트</source>
      <translation type="obsolete">In thử máy in hóa đơn</translation>
    </message>
    <message>
      <source>영수증을 출력했어요.</source>
      <translation>Đã in hóa đơn.</translation>
    </message>
    <message>
      <source>예) 10</source>
      <translation>VD: 10</translation>
    </message>
    <message>
      <source>예) 100</source>
      <translation>VD: 100</translation>
    </message>
    <message>
      <source>예) 20000</source>
      <translation>VD: 20000</translation>
    </message>
    <message>
      <source>예) 3000</source>
      <translation>VD: 3000</translation>
    </message>
    <message>
      <source>예) 5000</source>
      <translation>VD: 5000</translation>
    </message>
    <message>
      <source>예) 500g · 10개입</source>
      <translation>VD: 500g · 10 cái</translation>
    </message>
    <message>
      <source>예) 첫 주문 3,000원 할인</source>
      <translation>VD: Đơn đầu tiên giảm 3,000 ₩</translation>
    </message>
    <message>
      <source>예: 재고가 없어요</source>
      <translation>VD: Hàng đã hết</translation>
    </message>
    <message>
      <source>예금주</source>
      <translation>Chủ tài khoản</translation>
    </message>
    <message>
      <source>예시로 시작하기</source>
      <translation>Bắt đầu từ mẫu</translation>
    </message>
    <message>
      <source>오늘</source>
      <translation>Hôm nay</translation>
    </message>
    <message>
      <source>오늘 ({p0})</source>
      <translation>Hôm nay ({p0})</translation>
    </message>
    <message>
      <source>오늘 금액</source>
      <translation>Doanh thu hôm nay</translation>
    </message>
    <message>
      <source>오늘 끝</source>
      <translation>Xong hôm nay</translation>
    </message>
    <message>
      <source>오늘 끝낸 주문이 없어요.</source>
      <translation>Hôm nay chưa xong đơn nào.</translation>
    </message>
    <message>
      <source>오늘 더 걸려요</source>
      <translation>Hôm nay cần thêm thời gian</translation>
    </message>
    <message>
      <source>오늘 주문</source>
      <translation>Đơn hôm nay</translation>
    </message>
    <message>
      <source>오늘만</source>
      <translation>Chỉ hôm nay</translation>
    </message>
    <message>
      <source>오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.</source>
      <translation>Hôm nay đã gửi rồi. Ngày mai có thể gửi lại.</translation>
    </message>
    <message>
      <source>오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요.</source>
      <translation>Bấm “Thêm sản phẩm” ở góc trên bên phải để thêm sản phẩm đầu tiên.</translation>
    </message>
    <message>
      <source>완료</source>
      <translation>Hoàn tất</translation>
    </message>
    <message>
      <source>왼쪽에서 주문을 골라 주세요</source>
      <translation>Chọn một đơn ở bên trái</translation>
    </message>
    <message>
      <source>요일</source>
      <translation>Thứ</translation>
    </message>
    <message>
      <source>요일별 주문</source>
      <translation>Đơn theo ngày trong tuần</translation>
    </message>
    <message>
      <source>요청    </source>
      <translation type="obsolete">Ghi chú  </translation>
    </message>
    <message>
      <source>요청 · {p0}</source>
      <translation>Ghi chú · {p0}</translation>
    </message>
    <message>
      <source>요청이 안 됐어요({p0}).</source>
      <translation>Yêu cầu không thành công ({p0}).</translation>
    </message>
    <message>
      <source>용지 폭</source>
      <translation>Khổ giấy</translation>
    </message>
    <message>
      <source>우리 마트</source>
      <translation>Cửa hàng của tôi</translation>
    </message>
    <message>
      <source>우리 매장 POS</source>
      <translation>POS của cửa hàng</translation>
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
      <translation>₩</translation>
    </message>
    <message>
      <source>월</source>
      <translation>T2</translation>
    </message>
    <message>
      <source>월별</source>
      <translation>Theo tháng</translation>
    </message>
    <message>
      <source>위에서 공급사를 골라 발주하세요.</source>
      <translation>Chọn nhà cung cấp ở trên để đặt nhập hàng.</translation>
    </message>
    <message>
      <source>유니포스</source>
      <translation>UniPOS</translation>
    </message>
    <message>
      <source>은행</source>
      <translation>Ngân hàng</translation>
    </message>
    <message>
      <source>은행 고르기</source>
      <translation>Chọn ngân hàng</translation>
    </message>
    <message>
      <source>이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다.</source>
      <translation>POS này chưa có mẫu. Hãy gửi tệp Excel sản phẩm cho chúng tôi, chúng tôi sẽ thêm vào.</translation>
    </message>
    <message>
      <source>이 공급사의 상품이 없어요.</source>
      <translation>Nhà cung cấp này chưa có sản phẩm.</translation>
    </message>
    <message>
      <source>이 기간에는 주문이 없어요.</source>
      <translation>Không có đơn nào trong khoảng này.</translation>
    </message>
    <message>
      <source>이 발주를 취소할까요?</source>
      <translation>Hủy đơn nhập này?</translation>
    </message>
    <message>
      <source>이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.</source>
      <translation>Người dùng này không có quyền dùng máy in. Hãy nhờ quản trị viên thêm bạn vào nhóm {p0} (sudo usermod -aG {p0} {p1}), rồi đăng xuất và đăng nhập lại.</translation>
    </message>
    <message>
      <source>이 상품을 지울까요?</source>
      <translation>Xóa sản phẩm này?</translation>
    </message>
    <message>
      <source>이 이미지를 지울까요?</source>
      <translation>Xóa ảnh này?</translation>
    </message>
    <message>
      <source>이 전단지를 지울까요?</source>
      <translation>Xóa tờ rơi này?</translation>
    </message>
    <message>
      <source>이 폴더로</source>
      <translation>Chọn thư mục này</translation>
    </message>
    <message>
      <source>이력번호</source>
      <translation>Mã truy xuất</translation>
    </message>
    <message>
      <source>이름 없음</source>
      <translation>Không có tên</translation>
    </message>
    <message>
      <source>이미지 {p0}/10</source>
      <translation>Ảnh {p0}/10</translation>
    </message>
    <message>
      <source>이미지 고르기</source>
      <translation>Chọn ảnh</translation>
    </message>
    <message>
      <source>이전 값</source>
      <translation>Giá cũ</translation>
    </message>
    <message>
      <source>이지포스</source>
      <translation>EasyPOS</translation>
    </message>
    <message>
      <source>인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다.</source>
      <translation>Vui lòng kiểm tra mạng. Trong lúc mất mạng sẽ không thấy đơn mới.</translation>
    </message>
    <message>
      <source>인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다.</source>
      <translation>Mất mạng. Hiện không nhận được đơn mới.</translation>
    </message>
    <message>
      <source>인터넷이 끊겼어요</source>
      <translation>Mất kết nối Internet</translation>
    </message>
    <message>
      <source>인터넷이 느려요. 신호를 확인하고 다시 해 주세요.</source>
      <translation>Mạng chậm. Vui lòng kiểm tra sóng rồi thử lại.</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐습니다.</source>
      <translation>Đã có mạng trở lại.</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐어요</source>
      <translation>Đã kết nối Internet trở lại</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요 · {p0} 받은 주문입니다</source>
      <translation>Không có mạng · danh sách đơn này được tải {p0}</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요. 연결을 확인해 주세요.</source>
      <translation>Không có mạng. Vui lòng kiểm tra kết nối.</translation>
    </message>
    <message>
      <source>일</source>
      <translation>CN</translation>
    </message>
    <message>
      <source>입고 완료</source>
      <translation>Đã nhập kho</translation>
    </message>
    <message>
      <source>입고 확정</source>
      <translation>Xác nhận nhập kho</translation>
    </message>
    <message>
      <source>입고했어요.</source>
      <translation>Đã nhập kho.</translation>
    </message>
    <message>
      <source>입금 대기</source>
      <translation>Chờ chuyển khoản</translation>
    </message>
    <message>
      <source>입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.</source>
      <translation>Chờ chuyển khoản: {p0} đơn · {p1} ₩ đã tính vào tiền đơn hàng nhưng chưa được chuyển.</translation>
    </message>
    <message>
      <source>있음</source>
      <translation>Có</translation>
    </message>
    <message>
      <source>자판 ↑ ↓ 로도 고를 수 있어요.</source>
      <translation>Có thể chọn bằng phím ↑ ↓.</translation>
    </message>
    <message>
      <source>장</source>
      <translation>mã</translation>
    </message>
    <message>
      <source>장사한 날</source>
      <translation>Ngày bán hàng</translation>
    </message>
    <message>
      <source>저울</source>
      <translation>Cân</translation>
    </message>
    <message>
      <source>저울 IP 주소</source>
      <translation>Địa chỉ IP của cân</translation>
    </message>
    <message>
      <source>저장</source>
      <translation>Lưu</translation>
    </message>
    <message>
      <source>저장 중…</source>
      <translation>Đang lưu…</translation>
    </message>
    <message>
      <source>저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.</source>
      <translation>Chưa kiểm tra được đã lưu hay chưa. Khi có kết nối, hãy bấm lại; sẽ không bị lưu hai lần.</translation>
    </message>
    <message>
      <source>저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다.</source>
      <translation>Không xóa được thông tin đăng nhập đã lưu. Sẽ xóa lại khi mở ứng dụng lần sau.</translation>
    </message>
    <message>
      <source>저장하는 중…</source>
      <translation>Đang lưu…</translation>
    </message>
    <message>
      <source>저장하지 못했어요 · {p0}</source>
      <translation>Không lưu được · {p0}</translation>
    </message>
    <message>
      <source>저장하지 못했어요 — {p0}</source>
      <translation>Không lưu được — {p0}</translation>
    </message>
    <message>
      <source>저장해 둔 내용이에요 · {p0}에 받았어요</source>
      <translation>Bản đã lưu · nhận lúc {p0}</translation>
    </message>
    <message>
      <source>저장했어요 · {p0}</source>
      <translation>Đã lưu · {p0}</translation>
    </message>
    <message>
      <source>저장했어요 — {p0}</source>
      <translation>Đã lưu — {p0}</translation>
    </message>
    <message>
      <source>저장했어요.</source>
      <translation>Đã lưu.</translation>
    </message>
    <message>
      <source>저장했어요: {p0}</source>
      <translation>Đã lưu: {p0}</translation>
    </message>
    <message>
      <source>전단지</source>
      <translation>Tờ rơi</translation>
    </message>
    <message>
      <source>전단지 올리기</source>
      <translation>Đăng tờ rơi</translation>
    </message>
    <message>
      <source>전단지 지우기</source>
      <translation>Xóa tờ rơi</translation>
    </message>
    <message>
      <source>전북은행</source>
      <translation>Jeonbuk Bank</translation>
    </message>
    <message>
      <source>전송 속도</source>
      <translation>Tốc độ truyền</translation>
    </message>
    <message>
      <source>전체</source>
      <translation>Tất cả</translation>
    </message>
    <message>
      <source>전체 몇 장</source>
      <translation>Tổng số mã</translation>
    </message>
    <message>
      <source>전화</source>
      <translation>Gọi</translation>
    </message>
    <message>
      <source>전화|label</source>
      <translation>Điện thoại</translation>
    </message>
    <message>
      <source>전화를 걸 수 없어요 · {p0}</source>
      <translation>Không gọi được · {p0}</translation>
    </message>
    <message>
      <source>접수</source>
      <translation>Đã nhận đơn</translation>
    </message>
    <message>
      <source>접수됨</source>
      <translation>Đã tiếp nhận</translation>
    </message>
    <message>
      <source>접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요.</source>
      <translation>Reo lại mỗi 10 giây cho đến khi nhận đơn. Chỉ reo 1 lần thì dễ bị lẫn trong tiếng ồn ở quầy.</translation>
    </message>
    <message>
      <source>정률 (%)</source>
      <translation>Theo tỷ lệ (%)</translation>
    </message>
    <message>
      <source>정률은 90%까지만 돼요.</source>
      <translation>Theo tỷ lệ chỉ được tối đa 90%.</translation>
    </message>
    <message>
      <source>정산 계좌</source>
      <translation>Tài khoản nhận tiền</translation>
    </message>
    <message>
      <source>정산 계좌로</source>
      <translation>Đến Tài khoản nhận tiền</translation>
    </message>
    <message>
      <source>정산 계좌를 저장했어요.</source>
      <translation>Đã lưu tài khoản nhận tiền.</translation>
    </message>
    <message>
      <source>정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요.</source>
      <translation>Vui lòng nhập ngân hàng, số tài khoản, chủ tài khoản ở Tài khoản nhận tiền trước.</translation>
    </message>
    <message>
      <source>정액 (원)</source>
      <translation>Số tiền cố định (₩)</translation>
    </message>
    <message>
      <source>정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.</source>
      <translation>Số tiền cố định là mức giảm cụ thể như 3,000 ₩; theo tỷ lệ là giảm theo % như 10%. Với loại theo tỷ lệ, nhớ đặt mức giảm tối đa.</translation>
    </message>
    <message>
      <source>정육·야채 라벨 저울에서 이력번호·상품명·가격·바코드를 받아 옵니다.</source>
      <translation>Nhận mã truy xuất, tên sản phẩm, giá, mã vạch từ cân in tem ở quầy thịt, rau.</translation>
    </message>
    <message>
      <source>제목</source>
      <translation>Tiêu đề</translation>
    </message>
    <message>
      <source>제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요.</source>
      <translation>Chữ “(광고)” (Quảng cáo) sẽ tự thêm trước tiêu đề. Mỗi ngày 1 lần, không gửi được vào ban đêm (9 giờ tối–8 giờ sáng).</translation>
    </message>
    <message>
      <source>제주은행</source>
      <translation>Jeju Bank</translation>
    </message>
    <message>
      <source>조건이 맞는 주문에서 손님이 바로 골라 써요</source>
      <translation>Khách tự chọn dùng ngay khi đơn đủ điều kiện</translation>
    </message>
    <message>
      <source>조건이 맞는 주문이면 주문서에서 바로 골라 써요.</source>
      <translation>Đơn đủ điều kiện là khách chọn dùng ngay khi đặt hàng.</translation>
    </message>
    <message>
      <source>종료일</source>
      <translation>Ngày kết thúc</translation>
    </message>
    <message>
      <source>주말 10% 할인</source>
      <translation>Cuối tuần giảm 10%</translation>
    </message>
    <message>
      <source>주문</source>
      <translation>Đơn hàng</translation>
    </message>
    <message>
      <source>주문 금액</source>
      <translation>Tiền đơn hàng</translation>
    </message>
    <message>
      <source>주문 넣음</source>
      <translation>Đã đặt</translation>
    </message>
    <message>
      <source>주문 단축키</source>
      <translation type="obsolete">Phím tắt đơn hàng</translation>
    </message>
    <message>
      <source>주문 들어옴</source>
      <translation>Đơn mới đến</translation>
    </message>
    <message>
      <source>주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다</source>
      <translation>Không làm mới được danh sách đơn · danh sách này được tải {p0}</translation>
    </message>
    <message>
      <source>주문 받기</source>
      <translation>Nhận đơn hàng</translation>
    </message>
    <message>
      <source>주문 수</source>
      <translation>Số đơn</translation>
    </message>
    <message>
      <source>주문 접수</source>
      <translation>Nhận đơn</translation>
    </message>
    <message>
      <source>주문 취소</source>
      <translation>Hủy đơn</translation>
    </message>
    <message>
      <source>주문번호  </source>
      <translation type="obsolete">Mã đơn  </translation>
    </message>
    <message>
      <source>주문시각  </source>
      <translation type="obsolete">Giờ đặt  </translation>
    </message>
    <message>
      <source>주문을 거절할까요?</source>
      <translation>Từ chối đơn này?</translation>
    </message>
    <message>
      <source>주문을 놓칠 수 있어요</source>
      <translation>Có thể bỏ lỡ đơn</translation>
    </message>
    <message>
      <source>주문을 취소할까요?</source>
      <translation>Hủy đơn này?</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요.</source>
      <translation>Có đơn sẽ báo bằng âm thanh. Nếu tắt, phải nhìn màn hình mới biết.</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리와 함께 여기에 뜹니다.</source>
      <translation>Khi có đơn, đơn sẽ hiện ở đây kèm âm thanh.</translation>
    </message>
    <message>
      <source>주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다.</source>
      <translation>Khi có đơn, cửa sổ này sẽ hiện lên trước dù đang bị chương trình khác che.</translation>
    </message>
    <message>
      <source>주문한 손님</source>
      <translation>Khách đã đặt</translation>
    </message>
    <message>
      <source>주소    </source>
      <translation type="obsolete">Địa chỉ  </translation>
    </message>
    <message>
      <source>준비 시간</source>
      <translation>Thời gian chuẩn bị</translation>
    </message>
    <message>
      <source>준비 완료</source>
      <translation>Báo đã sẵn sàng</translation>
    </message>
    <message>
      <source>준비 완료|state</source>
      <translation>Đã sẵn sàng</translation>
    </message>
    <message>
      <source>준비 중인 화면이에요.</source>
      <translation>Màn hình này đang được chuẩn bị.</translation>
    </message>
    <message>
      <source>준비시간  약 </source>
      <translation type="obsolete">Chuẩn bị  khoảng </translation>
    </message>
    <message>
      <source>중량·개수</source>
      <translation>Khối lượng·số lượng</translation>
    </message>
    <message>
      <source>지금 {p0}명에게 갑니다</source>
      <translation>Sẽ gửi đến {p0} người</translation>
    </message>
    <message>
      <source>지금 가격 맞추기</source>
      <translation>Đồng bộ giá ngay</translation>
    </message>
    <message>
      <source>지금 값</source>
      <translation>Giá hiện tại</translation>
    </message>
    <message>
      <source>지금 주문 받기</source>
      <translation>Mở nhận đơn</translation>
    </message>
    <message>
      <source>지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요.</source>
      <translation>Hiện không tải được. Vui lòng kiểm tra mạng rồi mở lại.</translation>
    </message>
    <message>
      <source>지도를 열 수 없어요.</source>
      <translation>Không mở được bản đồ.</translation>
    </message>
    <message>
      <source>지역농축협</source>
      <translation>Local NongHyup / Livestock Co-op</translation>
    </message>
    <message>
      <source>지역화폐도 받기</source>
      <translation>Nhận cả phiếu quà tặng địa phương</translation>
    </message>
    <message>
      <source>지우기</source>
      <translation>Xóa</translation>
    </message>
    <message>
      <source>지웠어요.</source>
      <translation>Đã xóa.</translation>
    </message>
    <message>
      <source>직전 {p0}일</source>
      <translation>{p0} ngày trước đó</translation>
    </message>
    <message>
      <source>직전 기간 주문 금액</source>
      <translation>Tiền đơn hàng kỳ trước</translation>
    </message>
    <message>
      <source>직전 기간 주문 수</source>
      <translation>Số đơn kỳ trước</translation>
    </message>
    <message>
      <source>직접 가지러 오세요</source>
      <translation>Khách tự đến lấy</translation>
    </message>
    <message>
      <source>직접 수령</source>
      <translation>Khách tự lấy</translation>
    </message>
    <message>
      <source>진행</source>
      <translation>Tiến trình</translation>
    </message>
    <message>
      <source>창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?</source>
      <translation>Nếu đóng cửa sổ, ứng dụng sẽ không báo đơn mới được nữa. Đóng không?</translation>
    </message>
    <message>
      <source>창을 앞으로 꺼내기</source>
      <translation>Đưa cửa sổ lên trước</translation>
    </message>
    <message>
      <source>채우기</source>
      <translation>Điền sẵn</translation>
    </message>
    <message>
      <source>처리할 주문 {p0}</source>
      <translation>Đơn cần xử lý: {p0}</translation>
    </message>
    <message>
      <source>처음부터 지금까지 전체</source>
      <translation>Từ trước đến nay</translation>
    </message>
    <message>
      <source>첫 주문 3,000원 할인</source>
      <translation>Đơn đầu tiên giảm 3,000 ₩</translation>
    </message>
    <message>
      <source>초대 코드</source>
      <translation>Mã mời</translation>
    </message>
    <message>
      <source>초대 코드 넣기</source>
      <translation>Nhập mã mời</translation>
    </message>
    <message>
      <source>초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요.</source>
      <translation>Không tìm thấy mã mời. Vui lòng hỏi lại nhà cung cấp.</translation>
    </message>
    <message>
      <source>최대 할인</source>
      <translation>Giảm tối đa</translation>
    </message>
    <message>
      <source>최소 주문 금액</source>
      <translation>Giá trị đơn tối thiểu</translation>
    </message>
    <message>
      <source>최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.</source>
      <translation>Đặt giá trị đơn tối thiểu thì khách sẽ mua nhiều hơn. Khoảng 5–10 lần mức giảm là vừa.</translation>
    </message>
    <message>
      <source>추가</source>
      <translation type="obsolete">Phụ thu</translation>
    </message>
    <message>
      <source>추가  </source>
      <translation type="obsolete">Phụ thu  </translation>
    </message>
    <message>
      <source>출력하는 중…</source>
      <translation>Đang in…</translation>
    </message>
    <message>
      <source>취소</source>
      <translation>Hủy bỏ</translation>
    </message>
    <message>
      <source>취소 {p0}</source>
      <translation>Đã hủy {p0}</translation>
    </message>
    <message>
      <source>취소 {p0}건은 위 숫자에서 빠져 있어요.</source>
      <translation>{p0} đơn hủy không tính trong số liệu trên.</translation>
    </message>
    <message>
      <source>취소 · {p0}</source>
      <translation>Đã hủy · {p0}</translation>
    </message>
    <message>
      <source>취소 요청</source>
      <translation>Yêu cầu hủy</translation>
    </message>
    <message>
      <source>취소 요청|state</source>
      <translation>Đã yêu cầu hủy</translation>
    </message>
    <message>
      <source>취소|state</source>
      <translation>Đã hủy</translation>
    </message>
    <message>
      <source>취소된 주문이에요</source>
      <translation>Đơn này đã bị hủy</translation>
    </message>
    <message>
      <source>취소됨</source>
      <translation>Đã hủy</translation>
    </message>
    <message>
      <source>취소를 요청할까요?</source>
      <translation>Gửi yêu cầu hủy?</translation>
    </message>
    <message>
      <source>취소를 요청했어요. 공급사가 받아들이면 취소돼요.</source>
      <translation>Đã gửi yêu cầu hủy. Đơn sẽ bị hủy khi nhà cung cấp đồng ý.</translation>
    </message>
    <message>
      <source>취소율(%)</source>
      <translation>Tỷ lệ hủy (%)</translation>
    </message>
    <message>
      <source>취소하기</source>
      <translation>Hủy đơn</translation>
    </message>
    <message>
      <source>취소했어요.</source>
      <translation>Đã hủy.</translation>
    </message>
    <message>
      <source>카드</source>
      <translation>Thẻ</translation>
    </message>
    <message>
      <source>카카오뱅크</source>
      <translation>KakaoBank</translation>
    </message>
    <message>
      <source>컴퓨터가 정전이나 윈도우 업데이트로 다시 켜져도 주문을 놓치지 않아요.</source>
      <translation>Dù máy tính khởi động lại vì mất điện hay cập nhật Windows, bạn vẫn không bỏ lỡ đơn.</translation>
    </message>
    <message>
      <source>컴퓨터를 켜면 바로 열기</source>
      <translation>Mở ngay khi bật máy tính</translation>
    </message>
    <message>
      <source>컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 다시 눌러 주세요.</source>
      <translation>Không đổi được cài đặt mở ứng dụng khi bật máy tính. Hãy bấm lại sau giây lát.</translation>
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
      <translation>Đã đối chiếu với {p1} sản phẩm có mã vạch trong {p0} sản phẩm trên Kelbo Road. Giá nào thay đổi quá một nửa sẽ để ở “Cần kiểm tra” và không đổi.</translation>
    </message>
    <message>
      <source>켈보마트 사장님</source>
      <translation>Kelbo Mart - Chủ cửa hàng</translation>
    </message>
    <message>
      <source>켈보마트 사장님 · 처리할 주문 {p0}건</source>
      <translation>Kelbo Mart - Chủ cửa hàng · {p0} đơn cần xử lý</translation>
    </message>
    <message>
      <source>켈보마트 사장님에서 확인해 주세요.</source>
      <translation>Vui lòng xem trong Kelbo Mart - Chủ cửa hàng.</translation>
    </message>
    <message>
      <source>쿠폰</source>
      <translation>Mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰 고치기</source>
      <translation>Sửa mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰 내리기</source>
      <translation>Kết thúc mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰 만들기</source>
      <translation>Tạo mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰 이름</source>
      <translation>Tên mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰 할인</source>
      <translation>Giảm giá bằng mã</translation>
    </message>
    <message>
      <source>쿠폰은 이렇게 써요</source>
      <translation>Cách dùng mã giảm giá</translation>
    </message>
    <message>
      <source>쿠폰을 내릴까요?</source>
      <translation>Kết thúc mã giảm giá này?</translation>
    </message>
    <message>
      <source>큰 주문에서 너무 많이 깎이지 않게 막아요.</source>
      <translation>Tránh bị giảm quá nhiều ở đơn lớn.</translation>
    </message>
    <message>
      <source>타임세일</source>
      <translation>Giảm giá có thời hạn</translation>
    </message>
    <message>
      <source>타임세일 {p0}</source>
      <translation>Giảm giá có thời hạn {p0}</translation>
    </message>
    <message>
      <source>테스트 출력</source>
      <translation>In thử</translation>
    </message>
    <message>
      <source>테스트 출력을 보냈어요.</source>
      <translation>Đã gửi lệnh in thử.</translation>
    </message>
    <message>
      <source>토</source>
      <translation>T7</translation>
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
      <translation>Thống kê</translation>
    </message>
    <message>
      <source>통계_{p0}.csv</source>
      <translation>ThongKe_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_{p0}.csv</source>
      <translation>ThongKe_PhanTich_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_전체_{p0}.csv</source>
      <translation>ThongKe_PhanTich_TatCa_{p0}.csv</translation>
    </message>
    <message>
      <source>투게더스</source>
      <translation>Togethers</translation>
    </message>
    <message>
      <source>파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요.</source>
      <translation>Không mở được cửa sổ chọn tệp. Vui lòng khởi động lại chương trình.</translation>
    </message>
    <message>
      <source>파일을 열 수 없어요. 파일이 있는지 확인해 주세요.</source>
      <translation>Không mở được tệp. Vui lòng kiểm tra tệp còn không.</translation>
    </message>
    <message>
      <source>파일을 저장하지 못했어요. 같은 이름의 파일이 엑셀에 열려 있으면 닫고 다시 저장해 주세요.</source>
      <translation>Không lưu được tệp. Nếu tệp cùng tên đang mở trong Excel, hãy đóng lại rồi lưu lần nữa.</translation>
    </message>
    <message>
      <source>파일이 그대로면 다시 올리지 않습니다.</source>
      <translation>Tệp không đổi thì không tải lên lại.</translation>
    </message>
    <message>
      <source>파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요.</source>
      <translation>Tệp quá lớn (trên 32 MB). Vui lòng chọn tệp nhỏ hơn.</translation>
    </message>
    <message>
      <source>판매</source>
      <translation>Đang bán</translation>
    </message>
    <message>
      <source>판매가</source>
      <translation>Giá bán</translation>
    </message>
    <message>
      <source>평균 주문</source>
      <translation>Trung bình mỗi đơn</translation>
    </message>
    <message>
      <source>평소 값</source>
      <translation>Giá thường</translation>
    </message>
    <message>
      <source>평소 값보다 싸야 해요.</source>
      <translation>Phải rẻ hơn giá thường.</translation>
    </message>
    <message>
      <source>포트</source>
      <translation>Cổng</translation>
    </message>
    <message>
      <source>포트 고르기</source>
      <translation>Chọn cổng</translation>
    </message>
    <message>
      <source>포트 이름</source>
      <translation type="obsolete">Tên cổng</translation>
    </message>
    <message>
      <source>폭 맞추기 눈금</source>
      <translation type="obsolete">Thước đo khổ giấy</translation>
    </message>
    <message>
      <source>폭이 안 맞으면 「눈금 출력」을 찍어, 안 끊기고 보이는 마지막 숫자로 맞추세요.</source>
      <translation>Nếu khổ giấy không khớp, hãy bấm “In thước đo” rồi chọn theo số cuối cùng được in liền, không bị ngắt.</translation>
    </message>
    <message>
      <source>폴더 고르기</source>
      <translation>Chọn thư mục</translation>
    </message>
    <message>
      <source>폴더에 엑셀(.xls·.xlsx·.csv)이 없어요.</source>
      <translation>Thư mục không có tệp Excel (.xls·.xlsx·.csv).</translation>
    </message>
    <message>
      <source>폴더에서 가장 최근 엑셀 한 장을 골라, 바코드가 같은 상품의 값을 바꿉니다.</source>
      <translation>Lấy tệp Excel mới nhất trong thư mục và đổi giá các sản phẩm có cùng mã vạch.</translation>
    </message>
    <message>
      <source>품절</source>
      <translation>Hết hàng</translation>
    </message>
    <message>
      <source>품절 {p0}</source>
      <translation>Hết hàng {p0}</translation>
    </message>
    <message>
      <source>프로모션</source>
      <translation>Quảng bá</translation>
    </message>
    <message>
      <source>프린터 SDK(printer.sdk.dll)를 못 불렀어요.</source>
      <translation>Không tải được SDK máy in (printer.sdk.dll).</translation>
    </message>
    <message>
      <source>프린터 연결됨 — 바로 쓸 수 있어요.</source>
      <translation>Đã kết nối máy in — dùng được ngay.</translation>
    </message>
    <message>
      <source>프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요.</source>
      <translation>Máy in đã cắm nhưng chưa có trình điều khiển. Vui lòng cài trình điều khiển.</translation>
    </message>
    <message>
      <source>프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.</source>
      <translation>Máy in không phản hồi. Hãy kiểm tra nguồn điện và kết nối của máy in.</translation>
    </message>
    <message>
      <source>프린터가 제대로 연결됐는지 한글로 한 장 뽑아 봅니다.</source>
      <translation>In thử một trang chữ Hàn để xem máy in đã kết nối đúng chưa.</translation>
    </message>
    <message>
      <source>프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.</source>
      <translation>Không mở được máy in. Vui lòng kiểm tra kết nối, nguồn, cổng.</translation>
    </message>
    <message>
      <source>프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요.</source>
      <translation>Không tìm thấy máy in. Kiểm tra cáp, nguồn điện rồi tìm lại.</translation>
    </message>
    <message>
      <source>프린터를 찾는 중…</source>
      <translation>Đang tìm máy in…</translation>
    </message>
    <message>
      <source>픽업 주문서</source>
      <translation type="obsolete">Phiếu đơn khách tự lấy</translation>
    </message>
    <message>
      <source>하나은행</source>
      <translation>Hana Bank</translation>
    </message>
    <message>
      <source>하루 평균</source>
      <translation>Trung bình mỗi ngày</translation>
    </message>
    <message>
      <source>하루에 한 번만 보낼 수 있어요. 바로 갑니다.</source>
      <translation>Mỗi ngày chỉ gửi được 1 lần. Sẽ gửi đi ngay.</translation>
    </message>
    <message>
      <source>한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.</source>
      <translation>Mặc định mỗi người 1 lần. Nếu đặt tổng số mã, ai nhanh thì được trước.</translation>
    </message>
    <message>
      <source>한 사람당 {p0}번</source>
      <translation>Mỗi người {p0} lần</translation>
    </message>
    <message>
      <source>한 사람당 몇 번</source>
      <translation>Mỗi người mấy lần</translation>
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
      <translation type="obsolete">Thấy chữ Hàn in ra là bình thường.</translation>
    </message>
    <message>
      <source>할인액이 최소 주문 금액보다 작아야 해요.</source>
      <translation>Mức giảm phải nhỏ hơn giá trị đơn tối thiểu.</translation>
    </message>
    <message>
      <source>합계</source>
      <translation>Tổng cộng</translation>
    </message>
    <message>
      <source>현금과 카드는 늘 받아요.</source>
      <translation>Luôn nhận tiền mặt và thẻ.</translation>
    </message>
    <message>
      <source>화</source>
      <translation>T3</translation>
    </message>
    <message>
      <source>확인</source>
      <translation>Đồng ý</translation>
    </message>
    <message>
      <source>확인 중</source>
      <translation>Đang duyệt</translation>
    </message>
    <message>
      <source>확인 필요</source>
      <translation>Cần kiểm tra</translation>
    </message>
    <message>
      <source>확인 필요 목록</source>
      <translation>Danh sách cần kiểm tra</translation>
    </message>
  </context>
</TS>
