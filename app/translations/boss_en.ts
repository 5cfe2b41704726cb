<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
  <context>
    <name>ui</name>
    <message>
      <source> (배달지에서 {p0})</source>
      <translation> ({p0} from the address)</translation>
    </message>
    <message>
      <source> · {p0} 자리</source>
      <translation> · as of {p0}</translation>
    </message>
    <message>
      <source> — 배달지까지 약 {p0}</source>
      <translation> — about {p0} to go</translation>
    </message>
    <message>
      <source>'{p0}' 로 찾은 상품이 없어요.</source>
      <translation>No products found for “{p0}”.</translation>
    </message>
    <message>
      <source>({p0} 걸림)</source>
      <translation>(took {p0})</translation>
    </message>
    <message>
      <source>(광고)</source>
      <translation type="obsolete">(Ad)</translation>
    </message>
    <message>
      <source>(광고) </source>
      <translation type="obsolete">(Ad) </translation>
    </message>
    <message>
      <source>+{p0}분</source>
      <translation>+{p0} min</translation>
    </message>
    <message>
      <source>0 이면 제한 없음</source>
      <translation>0 means no limit</translation>
    </message>
    <message>
      <source>0이면 늘 배달비를 받아요.</source>
      <translation>0 means the delivery fee is always charged.</translation>
    </message>
    <message>
      <source>1. 얼마를 깎을지</source>
      <translation>1. How much off</translation>
    </message>
    <message>
      <source>2. 얼마 이상 살 때</source>
      <translation>2. Minimum spend</translation>
    </message>
    <message>
      <source>3. 몇 번까지</source>
      <translation>3. How many times</translation>
    </message>
    <message>
      <source>30분마다 가격 맞추기</source>
      <translation>Sync prices every 30 minutes</translation>
    </message>
    <message>
      <source>3만원 이상 5,000원 할인</source>
      <translation>₩5,000 off orders of ₩30,000+</translation>
    </message>
    <message>
      <source>4. 언제까지</source>
      <translation>4. Until when</translation>
    </message>
    <message>
      <source>COM 포트</source>
      <translation>COM port</translation>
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
      <translation>IP address</translation>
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
      <translation>Can’t find the POS folder. If it was moved or a USB or network drive was unplugged, choose it again with “Change”.</translation>
    </message>
    <message>
      <source>POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>The POS is still writing the file. Please sync again in a moment.</translation>
    </message>
    <message>
      <source>POS에서 내보낸 상품 엑셀을 읽어 켈보로드 가격을 맞춥니다.</source>
      <translation>Reads the product Excel file exported by your POS and syncs prices on Kelbo Road.</translation>
    </message>
    <message>
      <source>POS에서 상품 정보를 엑셀로 내보내는 폴더를 골라 주세요.</source>
      <translation>Choose the folder your POS exports product data to as Excel.</translation>
    </message>
    <message>
      <source>SC제일은행</source>
      <translation>SC First Bank</translation>
    </message>
    <message>
      <source>SEWOO SLK-TS100 같은 ESC/POS 감열 영수증 프린터를 공식 SDK 로 씁니다.</source>
      <translation>Uses the official SDK for ESC/POS thermal receipt printers such as the SEWOO SLK-TS100.</translation>
    </message>
    <message>
      <source>Sh수협은행</source>
      <translation>Sh Suhyup Bank</translation>
    </message>
    <message>
      <source>USB 로 꽂으면 바로 잡혀요. 드라이버만 깔려 있으면 됩니다.</source>
      <translation>Plug in by USB and it’s detected automatically — just install the driver.</translation>
    </message>
    <message>
      <source>USB 로 보낼 장치: {p0}</source>
      <translation>USB prints to: {p0}</translation>
    </message>
    <message>
      <source>USB 케이블</source>
      <translation>USB cable</translation>
    </message>
    <message>
      <source>Windows 에서만 영수증을 뽑을 수 있어요.</source>
      <translation>Receipts can only be printed on Windows.</translation>
    </message>
    <message>
      <source>iM뱅크(대구)</source>
      <translation>iM Bank (Daegu)</translation>
    </message>
    <message>
      <source>{p0} (바꿀 때만 넣으세요)</source>
      <translation>{p0} (enter only to change)</translation>
    </message>
    <message>
      <source>{p0} ~ {p1}</source>
      <translation>{p0} – {p1}</translation>
    </message>
    <message>
      <source>{p0} ~ {p1} ({p2}일)</source>
      <translation>{p0} – {p1} ({p2} {p2|day|days})</translation>
    </message>
    <message>
      <source>{p0} · 평소 {p1}원</source>
      <translation>{p0} · regular ₩{p1}</translation>
    </message>
    <message>
      <source>{p0} → 받음 {p1}</source>
      <translation>{p0} → {p1} received</translation>
    </message>
    <message>
      <source>{p0} 기준</source>
      <translation>as of {p0}</translation>
    </message>
    <message>
      <source>{p0} 등급</source>
      <translation>{p0} tier</translation>
    </message>
    <message>
      <source>{p0} 외 {p1}건</source>
      <translation>{p0} + {p1} more</translation>
    </message>
    <message>
      <source>{p0} 이상 주문 시</source>
      <translation>On orders of {p0} or more</translation>
    </message>
    <message>
      <source>{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.</source>
      <translation>Order {p0} changed in the meantime, so nothing was sent. Please check it again.</translation>
    </message>
    <message>
      <source>{p0} 처리할까요?</source>
      <translation>{p0}?</translation>
    </message>
    <message>
      <source>{p0} 할인</source>
      <translation>{p0} off</translation>
    </message>
    <message>
      <source>{p0} 함께 넣어 주세요</source>
      <translation>Please include: {p0}</translation>
    </message>
    <message>
      <source>{p0}% 할인</source>
      <translation>{p0}% off</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1})</source>
      <translation>{p0}% off (up to {p1})</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1}원)</source>
      <translation>{p0}% off (up to ₩{p1})</translation>
    </message>
    <message>
      <source>{p0}/{p1} 담음</source>
      <translation>{p0}/{p1} packed</translation>
    </message>
    <message>
      <source>{p0}/{p1}장 쓰임</source>
      <translation>{p0}/{p1} used</translation>
    </message>
    <message>
      <source>{p0}kg</source>
      <translation>{p0} kg</translation>
    </message>
    <message>
      <source>{p0}가지가 표가 안 되어 있습니다.
그대로 보내시겠어요?</source>
      <translation>{p0} {p0|item isn’t|items aren’t} ticked.
Send it anyway?</translation>
    </message>
    <message>
      <source>{p0}개</source>
      <translation>{p0} {p0|pc|pcs}</translation>
    </message>
    <message>
      <source>{p0}개 · {p1}건 주문</source>
      <translation>{p0} {p0|pc|pcs} · {p1} {p1|order|orders}</translation>
    </message>
    <message>
      <source>{p0}개|count</source>
      <translation>{p0} {p0|product|products}</translation>
    </message>
    <message>
      <source>{p0}건</source>
      <translation>{p0} {p0|order|orders}</translation>
    </message>
    <message>
      <source>{p0}까지</source>
      <translation>Until {p0}</translation>
    </message>
    <message>
      <source>{p0}년</source>
      <translation>{p0}</translation>
    </message>
    <message>
      <source>{p0}년 {p1}월</source>
      <translation>{p1:MMMM} {p0}</translation>
    </message>
    <message>
      <source>{p0}명</source>
      <translation>{p0} {p0|customer|customers}</translation>
    </message>
    <message>
      <source>{p0}번</source>
      <translation>{p0}×</translation>
    </message>
    <message>
      <source>{p0}보다 {p1}%</source>
      <translation>{p1}% vs {p0}</translation>
    </message>
    <message>
      <source>{p0}분</source>
      <translation>{p0} min</translation>
    </message>
    <message>
      <source>{p0}분 전</source>
      <translation>{p0} min ago</translation>
    </message>
    <message>
      <source>{p0}시</source>
      <translation>{p0}:00</translation>
    </message>
    <message>
      <source>{p0}시~{p1}시 · {p2}건</source>
      <translation>{p0}:00–{p1}:00 · {p2} {p2|order|orders}</translation>
    </message>
    <message>
      <source>{p0}시간</source>
      <translation>{p0} h</translation>
    </message>
    <message>
      <source>{p0}시간 {p1}분</source>
      <translation>{p0} h {p1} min</translation>
    </message>
    <message>
      <source>{p0}시간 전</source>
      <translation>{p0} hr ago</translation>
    </message>
    <message>
      <source>{p0}에 발주</source>
      <translation>Purchase order to {p0}</translation>
    </message>
    <message>
      <source>{p0}엔 없었어요</source>
      <translation>None ({p0})</translation>
    </message>
    <message>
      <source>{p0}요일 · {p1}건 · {p2}원</source>
      <translation>{p0} · {p1} {p1|order|orders} · ₩{p2}</translation>
    </message>
    <message>
      <source>{p0}원</source>
      <translation>₩{p0}</translation>
    </message>
    <message>
      <source>{p0}원 이상</source>
      <translation>₩{p0} or more</translation>
    </message>
    <message>
      <source>{p0}원 이상 담으면 배달비를 안 받아요.</source>
      <translation>No delivery fee on orders of ₩{p0} or more.</translation>
    </message>
    <message>
      <source>{p0}원 할인</source>
      <translation>₩{p0} off</translation>
    </message>
    <message>
      <source>{p0}월</source>
      <translation>{p0:MMMM}</translation>
    </message>
    <message>
      <source>{p0}월에는 주문이 없어요.</source>
      <translation>No orders in {p0:MMMM}.</translation>
    </message>
    <message>
      <source>{p0}일</source>
      <translation>{p0} {p0|day|days}</translation>
    </message>
    <message>
      <source>{p0}일 · 쉼</source>
      <translation>Day {p0} · Closed</translation>
    </message>
    <message>
      <source>{p0}일 남음</source>
      <translation>{p0} {p0|day|days} left</translation>
    </message>
    <message>
      <source>{p0}일 전</source>
      <translation>{p0} {p0|day|days} ago</translation>
    </message>
    <message>
      <source>{p0}일({p1}) · {p2}건 · {p3}원 · 완료 {p4} · 취소 {p5}</source>
      <translation>Day {p0} ({p1}) · {p2} {p2|order|orders} · ₩{p3} · Completed {p4} · Canceled {p5}</translation>
    </message>
    <message>
      <source>{p0}일|date</source>
      <translation>Day {p0}</translation>
    </message>
    <message>
      <source>{p0}장 쓰임</source>
      <translation>{p0} used</translation>
    </message>
    <message>
      <source>{p0}종류 {p1}개</source>
      <translation>{p0} {p0|product|products} · {p1} {p1|pc|pcs}</translation>
    </message>
    <message>
      <source>{p0}칸</source>
      <translation>{p0} cols</translation>
    </message>
    <message>
      <source>↑ ↓ 고르기
F5 새로고침</source>
      <translation>↑ ↓ Select
F5 Refresh</translation>
    </message>
    <message>
      <source>↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤</source>
      <translation>↑ ↓ Select order · F5 Refresh · Esc Stop sound</translation>
    </message>
    <message>
      <source>「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.</source>
      <translation>Says things like “2 new orders have arrived.” It also speaks up when the internet drops — a sound alone can’t tell a new order from a lost connection.</translation>
    </message>
    <message>
      <source>「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장.</source>
      <translation>Use “Post flyer” to set the dates and upload images. Up to 10.</translation>
    </message>
    <message>
      <source>「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요.</source>
      <translation>Click “Create coupon” to start right away from an example.</translation>
    </message>
    <message>
      <source>가게</source>
      <translation>Store</translation>
    </message>
    <message>
      <source>가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.
사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다.</source>
      <translation>Please edit store photos, intro, documents, delivery area and parcel delivery in the phone app.
It’s easier there, since you take photos and draw on a map.</translation>
    </message>
    <message>
      <source>가격</source>
      <translation>Price</translation>
    </message>
    <message>
      <source>가격 비교에 우리 가게 보이기</source>
      <translation>Show my store in price comparison</translation>
    </message>
    <message>
      <source>가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Couldn’t sync prices. Please try again in a moment.</translation>
    </message>
    <message>
      <source>가나다라 ABCD 0123456789</source>
      <translation type="obsolete">가나다라 ABCD 0123456789</translation>
    </message>
    <message>
      <source>가장 바쁜 시간 {p0}시~{p1}시</source>
      <translation>Busiest hour {p0}:00–{p1}:00</translation>
    </message>
    <message>
      <source>감사합니다</source>
      <translation type="obsolete">Thank you</translation>
    </message>
    <message>
      <source>값</source>
      <translation>Price</translation>
    </message>
    <message>
      <source>값 바뀜</source>
      <translation>Price changed</translation>
    </message>
    <message>
      <source>값을 눌러 바로 고칩니다</source>
      <translation>Click a price to edit it</translation>
    </message>
    <message>
      <source>값을 바꿨어요</source>
      <translation>Prices updated</translation>
    </message>
    <message>
      <source>값을 숫자로 적어 주세요.</source>
      <translation>Please enter the price as a number.</translation>
    </message>
    <message>
      <source>같은 이름의 파일이 벌써 있어요. 바꿀까요?</source>
      <translation>A file with this name already exists. Replace it?</translation>
    </message>
    <message>
      <source>거는 중…</source>
      <translation>Starting…</translation>
    </message>
    <message>
      <source>거래 공급사</source>
      <translation>Your suppliers</translation>
    </message>
    <message>
      <source>거절</source>
      <translation>Reject</translation>
    </message>
    <message>
      <source>거절됨</source>
      <translation>Rejected</translation>
    </message>
    <message>
      <source>거절하기</source>
      <translation>Reject</translation>
    </message>
    <message>
      <source>검수를 거쳐요. 통과하면 손님 앱에 떠요.</source>
      <translation>Images are reviewed. Once approved, they show in the customer app.</translation>
    </message>
    <message>
      <source>결제</source>
      <translation>Payment</translation>
    </message>
    <message>
      <source>결제 방식</source>
      <translation>Payment methods</translation>
    </message>
    <message>
      <source>경남은행</source>
      <translation>Kyongnam Bank</translation>
    </message>
    <message>
      <source>계산대에 두고 주문을 받는 프로그램이에요.</source>
      <translation>Keep it at the counter to take orders.</translation>
    </message>
    <message>
      <source>계속</source>
      <translation>Nonstop</translation>
    </message>
    <message>
      <source>계속 켜 두기</source>
      <translation>Keep it open</translation>
    </message>
    <message>
      <source>계약</source>
      <translation>Contract</translation>
    </message>
    <message>
      <source>계정은 켈보로드와 계약할 때 받습니다.
잊으셨으면 문의해 주세요.</source>
      <translation>You get your account when you sign a contract with Kelbo Road.
Forgot it? Please contact us.</translation>
    </message>
    <message>
      <source>계좌 저장</source>
      <translation>Save account</translation>
    </message>
    <message>
      <source>계좌번호</source>
      <translation>Account number</translation>
    </message>
    <message>
      <source>계좌이체</source>
      <translation>Bank transfer</translation>
    </message>
    <message>
      <source>고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다.</source>
      <translation>Your choice changes every screen at once — orders, products, statistics and all.</translation>
    </message>
    <message>
      <source>고치기</source>
      <translation>Edit</translation>
    </message>
    <message>
      <source>공급사</source>
      <translation>Supplier</translation>
    </message>
    <message>
      <source>공급사 연결</source>
      <translation>Link supplier</translation>
    </message>
    <message>
      <source>공급사가 준 코드를 그대로 넣으세요.</source>
      <translation>Enter the code exactly as your supplier gave it.</translation>
    </message>
    <message>
      <source>공급사에 전해져요.</source>
      <translation>The supplier will be notified.</translation>
    </message>
    <message>
      <source>공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요.</source>
      <translation>Enter the invite code from your supplier with “Link supplier”.</translation>
    </message>
    <message>
      <source>공급사에서 물건을 받아요.</source>
      <translation>Get stock from your suppliers.</translation>
    </message>
    <message>
      <source>공급사와 연결했어요.</source>
      <translation>Supplier linked.</translation>
    </message>
    <message>
      <source>광주은행</source>
      <translation>Kwangju Bank</translation>
    </message>
    <message>
      <source>그만두기</source>
      <translation>Go back</translation>
    </message>
    <message>
      <source>금</source>
      <translation>Fri</translation>
    </message>
    <message>
      <source>금액</source>
      <translation>Amount</translation>
    </message>
    <message>
      <source>금액 순 · 취소한 주문은 빼요</source>
      <translation>By amount · canceled orders excluded</translation>
    </message>
    <message>
      <source>기간</source>
      <translation>Period</translation>
    </message>
    <message>
      <source>기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요.</source>
      <translation>This invite code has expired. Please get a new code from your supplier.</translation>
    </message>
    <message>
      <source>기종·연결 방법·주소를 먼저 골라 주세요.</source>
      <translation>Choose the model, connection and address first.</translation>
    </message>
    <message>
      <source>기타</source>
      <translation>Other</translation>
    </message>
    <message>
      <source>기한 없애기</source>
      <translation>Remove end date</translation>
    </message>
    <message>
      <source>기한 없음</source>
      <translation>No end date</translation>
    </message>
    <message>
      <source>기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.</source>
      <translation>A deadline gets customers to use it now instead of putting it off. Usually 1–2 weeks.</translation>
    </message>
    <message>
      <source>길안내</source>
      <translation>Directions</translation>
    </message>
    <message>
      <source>끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요.</source>
      <translation>When off, customers can’t order from this store in the app.</translation>
    </message>
    <message>
      <source>끝난 주문이에요</source>
      <translation>Order finished</translation>
    </message>
    <message>
      <source>나가면 새 주문 알림도 멈춥니다.</source>
      <translation>New-order alerts will stop too.</translation>
    </message>
    <message>
      <source>나중에</source>
      <translation>Later</translation>
    </message>
    <message>
      <source>날짜</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>내려받는 중 {p0}%</source>
      <translation>Downloading {p0}%</translation>
    </message>
    <message>
      <source>내리기</source>
      <translation>End</translation>
    </message>
    <message>
      <source>내릴 때까지</source>
      <translation>Until you end it</translation>
    </message>
    <message>
      <source>내림</source>
      <translation>Ended</translation>
    </message>
    <message>
      <source>내용</source>
      <translation>Message</translation>
    </message>
    <message>
      <source>내일 다시 들어올 물건이면 지우지 말고 품절로 꺼 두세요.</source>
      <translation>If it’s coming back in tomorrow, don’t delete it — just mark it sold out.</translation>
    </message>
    <message>
      <source>넓게 보기</source>
      <translation>Zoom out</translation>
    </message>
    <message>
      <source>네트워크(IP)</source>
      <translation>Network (IP)</translation>
    </message>
    <message>
      <source>네트워크(TCP/IP)</source>
      <translation>Network (TCP/IP)</translation>
    </message>
    <message>
      <source>누가, 언제 쓸 수 있나요</source>
      <translation>Who can use it, and when</translation>
    </message>
    <message>
      <source>누르면 아래 칸이 채워져요. 숫자만 고쳐 쓰세요.</source>
      <translation>Click one to fill in the fields below. Just change the numbers.</translation>
    </message>
    <message>
      <source>눈금 출력</source>
      <translation>Print ruler</translation>
    </message>
    <message>
      <source>눈금을 출력했어요.</source>
      <translation>Ruler printed.</translation>
    </message>
    <message>
      <source>다 담았어요</source>
      <translation>All packed</translation>
    </message>
    <message>
      <source>다 받았어요?</source>
      <translation>Got everything?</translation>
    </message>
    <message>
      <source>다른 사진</source>
      <translation>Another photo</translation>
    </message>
    <message>
      <source>다른 이름으로</source>
      <translation>Another name</translation>
    </message>
    <message>
      <source>다시</source>
      <translation>Retry</translation>
    </message>
    <message>
      <source>다시 볼게요</source>
      <translation>Let me check</translation>
    </message>
    <message>
      <source>다시 불러오기</source>
      <translation>Reload</translation>
    </message>
    <message>
      <source>다시 시도</source>
      <translation>Try again</translation>
    </message>
    <message>
      <source>다시 시킨 손님</source>
      <translation>Repeat customers</translation>
    </message>
    <message>
      <source>다시 찾기</source>
      <translation>Search again</translation>
    </message>
    <message>
      <source>다운로드 실패(</source>
      <translation type="obsolete">Download failed (</translation>
    </message>
    <message>
      <source>닫기</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>달을 누르면 오른쪽에 그 달 달력이 나와요.</source>
      <translation>Click a month to see its calendar on the right.</translation>
    </message>
    <message>
      <source>담긴 상품을 못 받았어요.</source>
      <translation>Couldn’t get the item list.</translation>
    </message>
    <message>
      <source>담는 중</source>
      <translation>Packing</translation>
    </message>
    <message>
      <source>담는 중|tab</source>
      <translation>Packing</translation>
    </message>
    <message>
      <source>담는 중인 주문이 없어요.</source>
      <translation>No orders being packed.</translation>
    </message>
    <message>
      <source>담을 것</source>
      <translation>To pack</translation>
    </message>
    <message>
      <source>당겨 보기</source>
      <translation>Zoom in</translation>
    </message>
    <message>
      <source>더 보기</source>
      <translation>Show more</translation>
    </message>
    <message>
      <source>도착</source>
      <translation>Arrived</translation>
    </message>
    <message>
      <source>돌려줄 돈</source>
      <translation>To refund</translation>
    </message>
    <message>
      <source>동글로 무선 연결하면 보통 COM 포트로 잡힙니다. 네트워크로 붙으면 저울 IP 주소를 적습니다.</source>
      <translation>A wireless dongle usually shows up as a COM port. On a network, enter the scale’s IP address.</translation>
    </message>
    <message>
      <source>드라이버 받기</source>
      <translation>Get driver</translation>
    </message>
    <message>
      <source>들어가는 중…</source>
      <translation>Logging in…</translation>
    </message>
    <message>
      <source>들어온 주문의 {p0}%</source>
      <translation>{p0}% of orders</translation>
    </message>
    <message>
      <source>띄어쓰기 없이 이름 일부만 넣어도 찾습니다.</source>
      <translation>Part of the name, without spaces, is enough.</translation>
    </message>
    <message>
      <source>라벨 저울</source>
      <translation>Label scale</translation>
    </message>
    <message>
      <source>로그아웃</source>
      <translation>Log out</translation>
    </message>
    <message>
      <source>로그아웃할까요?</source>
      <translation>Log out?</translation>
    </message>
    <message>
      <source>로그인</source>
      <translation>Log in</translation>
    </message>
    <message>
      <source>로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>The login was not confirmed. Please try again shortly.</translation>
    </message>
    <message>
      <source>마지막 맞추기</source>
      <translation>Last sync</translation>
    </message>
    <message>
      <source>마트</source>
      <translation>Store</translation>
    </message>
    <message>
      <source>마트에서 {p0}km</source>
      <translation>{p0} km from store</translation>
    </message>
    <message>
      <source>마트에서 {p0}m</source>
      <translation>{p0} m from store</translation>
    </message>
    <message>
      <source>막대에 마우스를 올리면 금액이 보여요.</source>
      <translation>Hover over a bar to see the amount.</translation>
    </message>
    <message>
      <source>만나서 결제</source>
      <translation>Pay in person</translation>
    </message>
    <message>
      <source>만나서 결제는 완료한 주문을 받은 것으로 셉니다.</source>
      <translation>Pay-in-person orders count as paid once completed.</translation>
    </message>
    <message>
      <source>많이 팔린 상품</source>
      <translation>Best sellers</translation>
    </message>
    <message>
      <source>말</source>
      <translation>Voice</translation>
    </message>
    <message>
      <source>말로도 알리기</source>
      <translation>Also announce by voice</translation>
    </message>
    <message>
      <source>맞추는 중…</source>
      <translation>Syncing…</translation>
    </message>
    <message>
      <source>맞춰 보기만</source>
      <translation>Compare only</translation>
    </message>
    <message>
      <source>맞춰 보기만 했어요</source>
      <translation>Compared only</translation>
    </message>
    <message>
      <source>매출</source>
      <translation>Sales</translation>
    </message>
    <message>
      <source>메뉴 접기</source>
      <translation>Collapse menu</translation>
    </message>
    <message>
      <source>메뉴 펴기</source>
      <translation>Expand menu</translation>
    </message>
    <message>
      <source>메모 (선택)</source>
      <translation>Memo (optional)</translation>
    </message>
    <message>
      <source>메모: {p0}</source>
      <translation>Memo: {p0}</translation>
    </message>
    <message>
      <source>몇 %</source>
      <translation>Percent</translation>
    </message>
    <message>
      <source>몇 번 울릴까요</source>
      <translation>How many rings</translation>
    </message>
    <message>
      <source>모든 주문에</source>
      <translation>On all orders</translation>
    </message>
    <message>
      <source>목</source>
      <translation>Thu</translation>
    </message>
    <message>
      <source>못 찾은 바코드</source>
      <translation>Unmatched barcodes</translation>
    </message>
    <message>
      <source>못 찾은 바코드 목록</source>
      <translation>Unmatched barcodes list</translation>
    </message>
    <message>
      <source>무게</source>
      <translation>Weight</translation>
    </message>
    <message>
      <source>무선 동글(COM 포트)</source>
      <translation>Wireless dongle (COM port)</translation>
    </message>
    <message>
      <source>무통장입금 받기</source>
      <translation>Accept bank transfer</translation>
    </message>
    <message>
      <source>문 앞에 두고 오셨나요?
손님에게 도착 알림이 가고, 되돌릴 수 없어요.</source>
      <translation>Did you leave it at the door?
The customer will be told it arrived, and this can’t be undone.</translation>
    </message>
    <message>
      <source>밀린 주문 없음</source>
      <translation>No orders waiting</translation>
    </message>
    <message>
      <source>바꾸기</source>
      <translation>Change</translation>
    </message>
    <message>
      <source>바꾸면 바로 저장됩니다</source>
      <translation>Changes are saved right away</translation>
    </message>
    <message>
      <source>바꿔 저장</source>
      <translation>Replace</translation>
    </message>
    <message>
      <source>바뀐 목록</source>
      <translation>Changed list</translation>
    </message>
    <message>
      <source>바뀔 값</source>
      <translation>To change</translation>
    </message>
    <message>
      <source>바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다.</source>
      <translation>Turn on only on busy days. That much time is added to what customers are told.</translation>
    </message>
    <message>
      <source>바코드</source>
      <translation>Barcode</translation>
    </message>
    <message>
      <source>바코드 맞음</source>
      <translation>Barcode matched</translation>
    </message>
    <message>
      <source>받기</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>받는 곳을 열 수 없어요.</source>
      <translation>Can’t open the download page.</translation>
    </message>
    <message>
      <source>받는 방법</source>
      <translation>Fulfillment</translation>
    </message>
    <message>
      <source>받는 방법·손님</source>
      <translation>Fulfillment · customers</translation>
    </message>
    <message>
      <source>받는 분 정보 없음</source>
      <translation>No recipient info</translation>
    </message>
    <message>
      <source>받는방법  배달</source>
      <translation type="obsolete">Method  Delivery</translation>
    </message>
    <message>
      <source>받는방법  직접 수령</source>
      <translation type="obsolete">Method  Pickup</translation>
    </message>
    <message>
      <source>받는분  </source>
      <translation type="obsolete">Recipient  </translation>
    </message>
    <message>
      <source>받은 데이터 {p0}건</source>
      <translation>Received data: {p0}</translation>
    </message>
    <message>
      <source>받은 돈</source>
      <translation>Paid</translation>
    </message>
    <message>
      <source>받은 배달비</source>
      <translation>Delivery fees received</translation>
    </message>
    <message>
      <source>받은 설치 파일을 확인하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">Couldn’t verify the downloaded installer. Please download it yourself.</translation>
    </message>
    <message>
      <source>받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>The downloaded installer could not be verified, so it was not installed. Please tell customer support.</translation>
    </message>
    <message>
      <source>받음</source>
      <translation>Paid</translation>
    </message>
    <message>
      <source>받음 {p0}원</source>
      <translation>Paid ₩{p0}</translation>
    </message>
    <message>
      <source>받음 {p0}원 · 아직 {p1}원</source>
      <translation>Paid ₩{p0} · Unpaid ₩{p1}</translation>
    </message>
    <message>
      <source>발주</source>
      <translation>Purchasing</translation>
    </message>
    <message>
      <source>발주 #{p0}</source>
      <translation>Purchase order #{p0}</translation>
    </message>
    <message>
      <source>발주 내역</source>
      <translation>Purchase orders</translation>
    </message>
    <message>
      <source>발주 넣기 ({p0})</source>
      <translation>Send purchase order ({p0})</translation>
    </message>
    <message>
      <source>발주 취소</source>
      <translation>Cancel purchase order</translation>
    </message>
    <message>
      <source>발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 들어가지 않아요.</source>
      <translation>We couldn't check whether the order went in. Press again once you're connected; it won't go in twice.</translation>
    </message>
    <message>
      <source>발주하기</source>
      <translation>New purchase order</translation>
    </message>
    <message>
      <source>발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요.</source>
      <translation>The ordered quantities will be recorded as received. If they differ, please tell the supplier.</translation>
    </message>
    <message>
      <source>발주했어요.</source>
      <translation>Purchase order sent.</translation>
    </message>
    <message>
      <source>발행 </source>
      <translation type="obsolete">Printed </translation>
    </message>
    <message>
      <source>밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.</source>
      <translation>Ads can’t be sent at night. You can send after 8 am.</translation>
    </message>
    <message>
      <source>방금</source>
      <translation>just now</translation>
    </message>
    <message>
      <source>배달</source>
      <translation>Delivery</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보낼까요?</source>
      <translation>Send to members in your delivery area?</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보냅니다.</source>
      <translation>Goes to members in your delivery area.</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 전단지와 알림을 보냅니다.</source>
      <translation>Send flyers and notifications to members in your delivery area.</translation>
    </message>
    <message>
      <source>배달 완료</source>
      <translation>Delivered</translation>
    </message>
    <message>
      <source>배달 완료 — 도착한 자리</source>
      <translation>Delivered — drop-off spot</translation>
    </message>
    <message>
      <source>배달 장소</source>
      <translation>Delivery spot</translation>
    </message>
    <message>
      <source>배달 주문서</source>
      <translation type="obsolete">Delivery order</translation>
    </message>
    <message>
      <source>배달 중</source>
      <translation>Delivering</translation>
    </message>
    <message>
      <source>배달 중|tab</source>
      <translation>Delivering</translation>
    </message>
    <message>
      <source>배달 중인 주문이 없어요.</source>
      <translation>No orders out for delivery.</translation>
    </message>
    <message>
      <source>배달비</source>
      <translation>Delivery fee</translation>
    </message>
    <message>
      <source>배달비 무료 기준</source>
      <translation>Free delivery from</translation>
    </message>
    <message>
      <source>배달지</source>
      <translation>Destination</translation>
    </message>
    <message>
      <source>배송 시작</source>
      <translation>Start delivery</translation>
    </message>
    <message>
      <source>배송 시작|state</source>
      <translation>Out for delivery</translation>
    </message>
    <message>
      <source>배송 완료</source>
      <translation>Complete delivery</translation>
    </message>
    <message>
      <source>배송 완료|state</source>
      <translation>Delivered</translation>
    </message>
    <message>
      <source>배송 중</source>
      <translation>On the way</translation>
    </message>
    <message>
      <source>번</source>
      <translation>times</translation>
    </message>
    <message>
      <source>번호</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>보내기</source>
      <translation>Send</translation>
    </message>
    <message>
      <source>보내는 중…</source>
      <translation>Sending…</translation>
    </message>
    <message>
      <source>보내지 못했어요: {p0}</source>
      <translation>Couldn’t send: {p0}</translation>
    </message>
    <message>
      <source>보낸 이력</source>
      <translation>Sent</translation>
    </message>
    <message>
      <source>보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.</source>
      <translation>We couldn't check whether it was sent. Look at the sent list again in a moment.</translation>
    </message>
    <message>
      <source>보냈어요.</source>
      <translation>Sent.</translation>
    </message>
    <message>
      <source>봉투</source>
      <translation>Bag</translation>
    </message>
    <message>
      <source>봉투에 넣은 줄을 눌러 표를 하세요</source>
      <translation>Click each line once it’s in the bag</translation>
    </message>
    <message>
      <source>부산은행</source>
      <translation>Busan Bank</translation>
    </message>
    <message>
      <source>분</source>
      <translation>min</translation>
    </message>
    <message>
      <source>분석</source>
      <translation>Analysis</translation>
    </message>
    <message>
      <source>불러오는 중…</source>
      <translation>Loading…</translation>
    </message>
    <message>
      <source>불러오지 못했어요.</source>
      <translation>Couldn’t load.</translation>
    </message>
    <message>
      <source>비밀번호</source>
      <translation>Password</translation>
    </message>
    <message>
      <source>비밀번호를 적어 주세요.</source>
      <translation>Please enter your password.</translation>
    </message>
    <message>
      <source>비우기</source>
      <translation>Clear</translation>
    </message>
    <message>
      <source>비우면 제한 없음</source>
      <translation>Leave empty for no limit</translation>
    </message>
    <message>
      <source>비우면 제한 없음 · 정하면 선착순</source>
      <translation>Leave empty for no limit · set it for first come, first served</translation>
    </message>
    <message>
      <source>비워 두면 자동으로 적어요</source>
      <translation>Filled in automatically if left empty</translation>
    </message>
    <message>
      <source>사용자 이름</source>
      <translation>your-user-name</translation>
    </message>
    <message>
      <source>사유 (손님에게 그대로 보여요)</source>
      <translation>Reason (shown to the customer as written)</translation>
    </message>
    <message>
      <source>사장님</source>
      <translation type="obsolete">Boss</translation>
    </message>
    <message>
      <source>사진</source>
      <translation>Photo</translation>
    </message>
    <message>
      <source>사진 고르기</source>
      <translation>Choose photo</translation>
    </message>
    <message>
      <source>사진 확인 중</source>
      <translation>Photo in review</translation>
    </message>
    <message>
      <source>사진은 검수를 거친 뒤 손님 앱에 나갑니다.
값과 품절은 검수와 상관없이 바로 돕니다.</source>
      <translation>Photos reach the customer app after review.
Price and sold-out changes apply right away, no review needed.</translation>
    </message>
    <message>
      <source>사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요.</source>
      <translation>The photo is too large (over 50 megapixels). Please choose a smaller photo.</translation>
    </message>
    <message>
      <source>산림조합</source>
      <translation>NFCF Forestry Cooperative</translation>
    </message>
    <message>
      <source>상품</source>
      <translation>Products</translation>
    </message>
    <message>
      <source>상품 가격</source>
      <translation>Items</translation>
    </message>
    <message>
      <source>상품 고치기</source>
      <translation>Edit product</translation>
    </message>
    <message>
      <source>상품 엑셀 폴더</source>
      <translation>Product Excel folder</translation>
    </message>
    <message>
      <source>상품 이름</source>
      <translation>Product name</translation>
    </message>
    <message>
      <source>상품 이름으로 찾기</source>
      <translation>Search by product name</translation>
    </message>
    <message>
      <source>상품 이름을 적어 주세요.</source>
      <translation>Please enter the product name.</translation>
    </message>
    <message>
      <source>상품 추가</source>
      <translation>Add product</translation>
    </message>
    <message>
      <source>상품 합계</source>
      <translation type="obsolete">Items total</translation>
    </message>
    <message>
      <source>상품명</source>
      <translation>Product name</translation>
    </message>
    <message>
      <source>새 값</source>
      <translation>New price</translation>
    </message>
    <message>
      <source>새 주문</source>
      <translation>New</translation>
    </message>
    <message>
      <source>새 주문 {p0}건</source>
      <translation>New orders: {p0}</translation>
    </message>
    <message>
      <source>새 주문 {p0}건이 들어왔습니다.</source>
      <translation>{p0} new {p0|order has|orders have} arrived.</translation>
    </message>
    <message>
      <source>새 주문 바로 받기</source>
      <translation>Auto-accept new orders</translation>
    </message>
    <message>
      <source>새 주문 소리</source>
      <translation>New-order sound</translation>
    </message>
    <message>
      <source>새 주문 소리 켜짐 — 누르면 끕니다</source>
      <translation>New-order sound on — click to turn off</translation>
    </message>
    <message>
      <source>새 주문 영수증을 뽑지 못했어요. 주문 화면에서 다시 뽑아 주세요.</source>
      <translation>A new order’s receipt did not print. Reprint it from the orders screen.</translation>
    </message>
    <message>
      <source>새 주문 자동 출력</source>
      <translation>Auto-print new orders</translation>
    </message>
    <message>
      <source>새 주문|tab</source>
      <translation>New</translation>
    </message>
    <message>
      <source>새 주문을 기다리는 중</source>
      <translation>Waiting for new orders</translation>
    </message>
    <message>
      <source>새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요.</source>
      <translation>New orders go straight to “Packing” without a click. Customers don’t wait when you’re busy.</translation>
    </message>
    <message>
      <source>새 주문을 못 받고 있어요</source>
      <translation>Not receiving new orders</translation>
    </message>
    <message>
      <source>새 주문이 들어오면 영수증을 자동으로 뽑습니다.</source>
      <translation>Prints a receipt automatically when a new order arrives.</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다.</source>
      <translation>A new order has arrived.</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다. 소리가 들리면 잘 되고 있는 거예요.</source>
      <translation>A new order has arrived. If you can hear this, everything is working.</translation>
    </message>
    <message>
      <source>새 주문이 없어요.</source>
      <translation>No new orders.</translation>
    </message>
    <message>
      <source>새 판 받기를 멈췄어요.</source>
      <translation>The update download was stopped.</translation>
    </message>
    <message>
      <source>새 판을 받지 못했어요. 고객센터에 알려 주세요.</source>
      <translation>The update could not be downloaded. Please tell customer support.</translation>
    </message>
    <message>
      <source>새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다.</source>
      <translation>Installing the new version. It will reopen shortly.</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 (v{p0}) · {p1}</source>
      <translation>A new version is out (v{p0}) · {p1}</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 — {p0} → v{p1}</source>
      <translation>A new version is out — {p0} → v{p1}</translation>
    </message>
    <message>
      <source>새로 못 불러왔어요 — 아래는 앞서 받은 숫자예요. ({p0})</source>
      <translation>Couldn’t refresh — the figures below are from earlier. ({p0})</translation>
    </message>
    <message>
      <source>새로 불러오지 못했어요 · {p0}에 받은 내용이에요</source>
      <translation>Could not refresh · received at {p0}</translation>
    </message>
    <message>
      <source>새마을금고</source>
      <translation>MG Saemaul Geumgo</translation>
    </message>
    <message>
      <source>색이 진할수록 그날 주문 금액이 컸어요. 칸에 마우스를 올리면 완료·취소까지 보여요.</source>
      <translation>The darker the color, the bigger that day’s order amount. Hover over a day to see completed and canceled orders too.</translation>
    </message>
    <message>
      <source>서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>Couldn’t read the server’s answer. Please try again shortly.</translation>
    </message>
    <message>
      <source>서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요.</source>
      <translation>The server is being prepared — flyers posted now will show in the customer app once that’s done.</translation>
    </message>
    <message>
      <source>서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>The server didn’t send the sync results. Please sync again in a moment.</translation>
    </message>
    <message>
      <source>서버가 잠깐 쉬고 있어요({p0}).</source>
      <translation>The server is taking a short break ({p0}).</translation>
    </message>
    <message>
      <source>선착순 100명 2,000원</source>
      <translation>₩2,000 off for the first 100</translation>
    </message>
    <message>
      <source>선착순 {p0}장</source>
      <translation>First {p0} only</translation>
    </message>
    <message>
      <source>설정</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>설정을 다시 불러오지 못했어요. {p0}</source>
      <translation>Couldn’t reload the settings. {p0}</translation>
    </message>
    <message>
      <source>설치 준비 중…</source>
      <translation>Preparing install…</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>The installer’s address is not safe, so it was not downloaded. Please tell customer support.</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">The installer’s address isn’t safe. Please download it yourself.</translation>
    </message>
    <message>
      <source>설치 파일을 저장하지 못했어요. 저장 공간을 확인해 주세요.</source>
      <translation>Couldn’t save the installer. Please check the free disk space.</translation>
    </message>
    <message>
      <source>설치 프로그램을 시작하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">Couldn’t start the installer. Please download it yourself.</translation>
    </message>
    <message>
      <source>설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>The installation did not finish. To try again, click “Update”.</translation>
    </message>
    <message>
      <source>설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>The installation did not start. To try again, click “Update”.</translation>
    </message>
    <message>
      <source>세일</source>
      <translation>Sale</translation>
    </message>
    <message>
      <source>세일 값</source>
      <translation>Sale price</translation>
    </message>
    <message>
      <source>세일 값 {p0}보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요.</source>
      <translation>Set it above the sale price {p0}. To go lower, end the sale first.</translation>
    </message>
    <message>
      <source>세일 값을 적어 주세요.</source>
      <translation>Please enter the sale price.</translation>
    </message>
    <message>
      <source>세일 걷기</source>
      <translation>End sale</translation>
    </message>
    <message>
      <source>세일 걸기</source>
      <translation>Start sale</translation>
    </message>
    <message>
      <source>세일 끝</source>
      <translation>Sale end</translation>
    </message>
    <message>
      <source>세일 시작</source>
      <translation>Sale start</translation>
    </message>
    <message>
      <source>세일 중</source>
      <translation>On sale</translation>
    </message>
    <message>
      <source>소리</source>
      <translation>Sound</translation>
    </message>
    <message>
      <source>소리 꺼짐</source>
      <translation>Sound off</translation>
    </message>
    <message>
      <source>소리 꺼짐 — 주문을 놓칠 수 있어요</source>
      <translation>Sound off — you may miss orders</translation>
    </message>
    <message>
      <source>소리 끔</source>
      <translation>Sound off</translation>
    </message>
    <message>
      <source>소리 켜짐</source>
      <translation>Sound on</translation>
    </message>
    <message>
      <source>소리 켜짐 — 누르면 끕니다</source>
      <translation>Sound on — click to turn off</translation>
    </message>
    <message>
      <source>소리 켬</source>
      <translation>Sound on</translation>
    </message>
    <message>
      <source>소리 크기</source>
      <translation>Volume</translation>
    </message>
    <message>
      <source>소리가 안 나요 — 스피커를 확인해 주세요</source>
      <translation>No sound — check the speakers</translation>
    </message>
    <message>
      <source>손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요.</source>
      <translation>Shows as “Arrives in about 30 min” in the customer app. 0 shows nothing.</translation>
    </message>
    <message>
      <source>손님 앱에서 더는 안 보여요.</source>
      <translation>It will no longer show in the customer app.</translation>
    </message>
    <message>
      <source>손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게.</source>
      <translation>It’s shown on the customer’s order, so nobody brings vouchers they can’t use.</translation>
    </message>
    <message>
      <source>손님에게 돌려줄 돈 {p0}원이 남아 있어요.</source>
      <translation>₩{p0} still to be refunded to customers.</translation>
    </message>
    <message>
      <source>손님에게 보여요</source>
      <translation>Visible to customers</translation>
    </message>
    <message>
      <source>손님에게 이렇게 가요</source>
      <translation>What customers will get</translation>
    </message>
    <message>
      <source>손님에게 이렇게 보여요</source>
      <translation>What customers see</translation>
    </message>
    <message>
      <source>손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다.</source>
      <translation>The customer has already been told the order was accepted. This can’t be undone.</translation>
    </message>
    <message>
      <source>손님은 받을 필요 없어요</source>
      <translation>Customers don’t need to claim it</translation>
    </message>
    <message>
      <source>손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다.</source>
      <translation>Customers transfer directly to the account in the “Payout account” tab.</translation>
    </message>
    <message>
      <source>손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요.</source>
      <translation>Customers can no longer use it. Orders already discounted with it stay as they are.</translation>
    </message>
    <message>
      <source>손님이 물건을 가져가신 게 맞나요?
누르면 되돌릴 수 없어요.</source>
      <translation>Did the customer take the items?
This can’t be undone.</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.</source>
      <translation>Your store won’t appear in the customers’ price comparison.</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.</source>
      <translation>Your store and prices appear in the customers’ price comparison. It’s free promotion.</translation>
    </message>
    <message>
      <source>수</source>
      <translation>Wed</translation>
    </message>
    <message>
      <source>수량</source>
      <translation>Qty</translation>
    </message>
    <message>
      <source>수령 완료</source>
      <translation>Mark as picked up</translation>
    </message>
    <message>
      <source>수령 완료|state</source>
      <translation>Picked up</translation>
    </message>
    <message>
      <source>순위</source>
      <translation>Rank</translation>
    </message>
    <message>
      <source>숫자만 넣어 주세요</source>
      <translation>Digits only, please</translation>
    </message>
    <message>
      <source>쉼</source>
      <translation>Closed</translation>
    </message>
    <message>
      <source>스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요.</source>
      <translation>Some computers have no speaker or are muted. Click once to check.</translation>
    </message>
    <message>
      <source>시각</source>
      <translation>Time</translation>
    </message>
    <message>
      <source>시각  </source>
      <translation type="obsolete">Time  </translation>
    </message>
    <message>
      <source>시간</source>
      <translation>Hour</translation>
    </message>
    <message>
      <source>시간대별 주문</source>
      <translation>Orders by hour</translation>
    </message>
    <message>
      <source>시리얼 포트</source>
      <translation>Serial port</translation>
    </message>
    <message>
      <source>시작일</source>
      <translation>Start date</translation>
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
      <translation type="obsolete">Active</translation>
    </message>
    <message>
      <source>쓰는 중 {p0}개 · 모두 {p1}개</source>
      <translation>{p0} active · {p1} total</translation>
    </message>
    <message>
      <source>아이디</source>
      <translation>ID</translation>
    </message>
    <message>
      <source>아이디 또는 비밀번호가 맞지 않아요.</source>
      <translation>The ID or password is incorrect.</translation>
    </message>
    <message>
      <source>아이디를 적어 주세요.</source>
      <translation>Please enter your ID.</translation>
    </message>
    <message>
      <source>아이스팩</source>
      <translation>Ice pack</translation>
    </message>
    <message>
      <source>아직</source>
      <translation>Unpaid</translation>
    </message>
    <message>
      <source>아직 들어온 주문이 없어요.</source>
      <translation>No orders yet.</translation>
    </message>
    <message>
      <source>아직 등록한 상품이 없어요.</source>
      <translation>No products yet.</translation>
    </message>
    <message>
      <source>아직 만든 쿠폰이 없어요.</source>
      <translation>No coupons yet.</translation>
    </message>
    <message>
      <source>아직 못 받은 돈</source>
      <translation>Unpaid</translation>
    </message>
    <message>
      <source>아직 받은 데이터가 없어요.</source>
      <translation>No data received yet.</translation>
    </message>
    <message>
      <source>아직 발주한 내역이 없어요.</source>
      <translation>No purchase orders yet.</translation>
    </message>
    <message>
      <source>아직 볼 것이 없어요.</source>
      <translation>Nothing to show yet.</translation>
    </message>
    <message>
      <source>아직 안 골랐어요</source>
      <translation>Not chosen yet</translation>
    </message>
    <message>
      <source>아직 안 담은 것이 있어요</source>
      <translation>Some items aren’t packed yet</translation>
    </message>
    <message>
      <source>아직 알림이 없어요.</source>
      <translation>No alerts yet.</translation>
    </message>
    <message>
      <source>아직 없어요.</source>
      <translation>Nothing yet.</translation>
    </message>
    <message>
      <source>아직 연결된 공급사가 없어요.</source>
      <translation>No suppliers linked yet.</translation>
    </message>
    <message>
      <source>아직 올린 전단지가 없어요.</source>
      <translation>No flyers yet.</translation>
    </message>
    <message>
      <source>아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다.</source>
      <translation>This is only a preview — it will really connect once we get the CAS protocol spec.</translation>
    </message>
    <message>
      <source>아직 틀이에요. CAS 통신 규격(R13F·스트림)을 받으면 실제로 저울 데이터를 받아 아래에 쌓입니다.</source>
      <translation>This is only a preview. Once we get the CAS protocol spec (R13F · stream), scale data will really come in and be listed below.</translation>
    </message>
    <message>
      <source>아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요.</source>
      <translation>Never synced yet. First use “Compare only” to see how many products match.</translation>
    </message>
    <message>
      <source>아직이에요</source>
      <translation>Not yet</translation>
    </message>
    <message>
      <source>안 끊기고 보이는 마지막 숫자 = 칸수</source>
      <translation type="obsolete">Last number before it wraps = columns</translation>
    </message>
    <message>
      <source>안 함</source>
      <translation>Off</translation>
    </message>
    <message>
      <source>알림</source>
      <translation>Alerts</translation>
    </message>
    <message>
      <source>알림 내역</source>
      <translation>Alert history</translation>
    </message>
    <message>
      <source>알림 보내기</source>
      <translation>Send notification</translation>
    </message>
    <message>
      <source>어제</source>
      <translation>yesterday</translation>
    </message>
    <message>
      <source>언어</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>언제까지</source>
      <translation>Valid until</translation>
    </message>
    <message>
      <source>얼마</source>
      <translation>Amount</translation>
    </message>
    <message>
      <source>얼마 동안</source>
      <translation>For how long</translation>
    </message>
    <message>
      <source>얼마를 깎을까요</source>
      <translation>How much off?</translation>
    </message>
    <message>
      <source>얼마를 깎을지 적어 주세요.</source>
      <translation>Please enter how much to take off.</translation>
    </message>
    <message>
      <source>없음</source>
      <translation>None</translation>
    </message>
    <message>
      <source>엑셀 값</source>
      <translation>Excel price</translation>
    </message>
    <message>
      <source>엑셀 상품</source>
      <translation>Excel products</translation>
    </message>
    <message>
      <source>엑셀 파일을 열 수 없어요. 엑셀에서 열려 있으면 닫고 다시 맞춰 주세요.</source>
      <translation>Can’t open the spreadsheet. If it is open in Excel, close it and sync again.</translation>
    </message>
    <message>
      <source>엑셀 파일이 너무 커요(30MB 넘음). POS에서 상품 목록만 다시 내보내 주세요.</source>
      <translation>The spreadsheet is too large (over 30 MB). Please export only the product list from the POS again.</translation>
    </message>
    <message>
      <source>엑셀로 내보내기</source>
      <translation>Export to Excel</translation>
    </message>
    <message>
      <source>엑셀로 빼기</source>
      <translation>Export to Excel</translation>
    </message>
    <message>
      <source>여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요.</source>
      <translation>Can’t save here. Please choose another folder or another name.</translation>
    </message>
    <message>
      <source>연결  </source>
      <translation type="obsolete">Connection  </translation>
    </message>
    <message>
      <source>연결 방법</source>
      <translation>Connection</translation>
    </message>
    <message>
      <source>연결된 시리얼 포트가 없어요. 케이블을 확인하고 다시 찾아 주세요.</source>
      <translation>No serial port found. Check the cable and search again.</translation>
    </message>
    <message>
      <source>연결이 끊겼어요. 다시 해 주세요.</source>
      <translation>The connection dropped. Please try again.</translation>
    </message>
    <message>
      <source>연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요.</source>
      <translation>The connection isn’t secure. Please try again shortly.</translation>
    </message>
    <message>
      <source>연결하기</source>
      <translation>Connect</translation>
    </message>
    <message>
      <source>연락처  </source>
      <translation type="obsolete">Phone  </translation>
    </message>
    <message>
      <source>영수증</source>
      <translation>Receipt</translation>
    </message>
    <message>
      <source>영수증 다시 출력</source>
      <translation>Reprint receipt</translation>
    </message>
    <message>
      <source>영수증 프린터 테스트</source>
      <translation type="obsolete">Receipt printer test</translation>
    </message>
    <message>
      <source>영수증을 출력했어요.</source>
      <translation>Receipt printed.</translation>
    </message>
    <message>
      <source>예) 10</source>
      <translation>e.g. 10</translation>
    </message>
    <message>
      <source>예) 100</source>
      <translation>e.g. 100</translation>
    </message>
    <message>
      <source>예) 20000</source>
      <translation>e.g. 20000</translation>
    </message>
    <message>
      <source>예) 3000</source>
      <translation>e.g. 3000</translation>
    </message>
    <message>
      <source>예) 5000</source>
      <translation>e.g. 5000</translation>
    </message>
    <message>
      <source>예) 500g · 10개입</source>
      <translation>e.g. 500g · pack of 10</translation>
    </message>
    <message>
      <source>예) 첫 주문 3,000원 할인</source>
      <translation>e.g. ₩3,000 off your first order</translation>
    </message>
    <message>
      <source>예: 재고가 없어요</source>
      <translation>e.g. Out of stock</translation>
    </message>
    <message>
      <source>예금주</source>
      <translation>Account holder</translation>
    </message>
    <message>
      <source>예시로 시작하기</source>
      <translation>Start from an example</translation>
    </message>
    <message>
      <source>오늘</source>
      <translation>Today</translation>
    </message>
    <message>
      <source>오늘 ({p0})</source>
      <translation>Today ({p0})</translation>
    </message>
    <message>
      <source>오늘 금액</source>
      <translation>Today’s total</translation>
    </message>
    <message>
      <source>오늘 끝</source>
      <translation>Done today</translation>
    </message>
    <message>
      <source>오늘 끝낸 주문이 없어요.</source>
      <translation>No orders finished today.</translation>
    </message>
    <message>
      <source>오늘 더 걸려요</source>
      <translation>Extra time today</translation>
    </message>
    <message>
      <source>오늘 주문</source>
      <translation>Today’s orders</translation>
    </message>
    <message>
      <source>오늘만</source>
      <translation>Today only</translation>
    </message>
    <message>
      <source>오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.</source>
      <translation>Already sent today. You can send again tomorrow.</translation>
    </message>
    <message>
      <source>오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요.</source>
      <translation>Add your first product with “Add product” at the top right.</translation>
    </message>
    <message>
      <source>완료</source>
      <translation>Completed</translation>
    </message>
    <message>
      <source>왼쪽에서 주문을 골라 주세요</source>
      <translation>Pick an order on the left</translation>
    </message>
    <message>
      <source>요일</source>
      <translation>Weekday</translation>
    </message>
    <message>
      <source>요일별 주문</source>
      <translation>Orders by weekday</translation>
    </message>
    <message>
      <source>요청    </source>
      <translation type="obsolete">Request  </translation>
    </message>
    <message>
      <source>요청 · {p0}</source>
      <translation>Request · {p0}</translation>
    </message>
    <message>
      <source>요청이 안 됐어요({p0}).</source>
      <translation>The request didn’t go through ({p0}).</translation>
    </message>
    <message>
      <source>용지 폭</source>
      <translation>Paper width</translation>
    </message>
    <message>
      <source>우리 마트</source>
      <translation>My store</translation>
    </message>
    <message>
      <source>우리 매장 POS</source>
      <translation>Our store’s POS</translation>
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
      <translation>Mon</translation>
    </message>
    <message>
      <source>월별</source>
      <translation>Monthly</translation>
    </message>
    <message>
      <source>위에서 공급사를 골라 발주하세요.</source>
      <translation>Choose a supplier above to place a purchase order.</translation>
    </message>
    <message>
      <source>유니포스</source>
      <translation>UniPOS</translation>
    </message>
    <message>
      <source>은행</source>
      <translation>Bank</translation>
    </message>
    <message>
      <source>은행 고르기</source>
      <translation>Choose bank</translation>
    </message>
    <message>
      <source>이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다.</source>
      <translation>There’s no template for this POS yet. Send us its product Excel file and we’ll add one.</translation>
    </message>
    <message>
      <source>이 공급사의 상품이 없어요.</source>
      <translation>This supplier has no products.</translation>
    </message>
    <message>
      <source>이 기간에는 주문이 없어요.</source>
      <translation>No orders in this period.</translation>
    </message>
    <message>
      <source>이 발주를 취소할까요?</source>
      <translation>Cancel this purchase order?</translation>
    </message>
    <message>
      <source>이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.</source>
      <translation>This user may not use the printer. Ask your administrator to add you to the {p0} group (sudo usermod -aG {p0} {p1}), then log out and log in again.</translation>
    </message>
    <message>
      <source>이 상품을 지울까요?</source>
      <translation>Delete this product?</translation>
    </message>
    <message>
      <source>이 이미지를 지울까요?</source>
      <translation>Delete this image?</translation>
    </message>
    <message>
      <source>이 전단지를 지울까요?</source>
      <translation>Delete this flyer?</translation>
    </message>
    <message>
      <source>이 폴더로</source>
      <translation>Use this folder</translation>
    </message>
    <message>
      <source>이력번호</source>
      <translation>Trace no.</translation>
    </message>
    <message>
      <source>이름 없음</source>
      <translation>No name</translation>
    </message>
    <message>
      <source>이미지 {p0}/10</source>
      <translation>Images {p0}/10</translation>
    </message>
    <message>
      <source>이미지 고르기</source>
      <translation>Choose image</translation>
    </message>
    <message>
      <source>이전 값</source>
      <translation>Old price</translation>
    </message>
    <message>
      <source>이지포스</source>
      <translation>EasyPOS</translation>
    </message>
    <message>
      <source>인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다.</source>
      <translation>Please check the internet. Orders placed in the meantime won’t show.</translation>
    </message>
    <message>
      <source>인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다.</source>
      <translation>The internet is down. New orders can’t come in.</translation>
    </message>
    <message>
      <source>인터넷이 끊겼어요</source>
      <translation>Internet connection lost</translation>
    </message>
    <message>
      <source>인터넷이 느려요. 신호를 확인하고 다시 해 주세요.</source>
      <translation>The internet is slow. Check the signal and try again.</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐습니다.</source>
      <translation>The internet is back.</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐어요</source>
      <translation>Internet connection is back</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요 · {p0} 받은 주문입니다</source>
      <translation>No internet · orders loaded {p0}</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요. 연결을 확인해 주세요.</source>
      <translation>No internet. Please check the connection.</translation>
    </message>
    <message>
      <source>일</source>
      <translation>Sun</translation>
    </message>
    <message>
      <source>입고 완료</source>
      <translation>Received</translation>
    </message>
    <message>
      <source>입고 확정</source>
      <translation>Confirm receipt</translation>
    </message>
    <message>
      <source>입고했어요.</source>
      <translation>Received into stock.</translation>
    </message>
    <message>
      <source>입금 대기</source>
      <translation>Awaiting transfer</translation>
    </message>
    <message>
      <source>입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.</source>
      <translation>{p0} {p0|order|orders} awaiting transfer · ₩{p1} is counted in the order amount but hasn’t been paid in yet.</translation>
    </message>
    <message>
      <source>있음</source>
      <translation>Yes</translation>
    </message>
    <message>
      <source>자판 ↑ ↓ 로도 고를 수 있어요.</source>
      <translation>You can also use the ↑ ↓ keys.</translation>
    </message>
    <message>
      <source>장</source>
      <translation>coupons</translation>
    </message>
    <message>
      <source>장사한 날</source>
      <translation>Days open</translation>
    </message>
    <message>
      <source>저울</source>
      <translation>Scale</translation>
    </message>
    <message>
      <source>저울 IP 주소</source>
      <translation>Scale IP address</translation>
    </message>
    <message>
      <source>저장</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>저장 중…</source>
      <translation>Saving…</translation>
    </message>
    <message>
      <source>저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.</source>
      <translation>We couldn't check whether it was saved. Press again once you're connected; it won't be saved twice.</translation>
    </message>
    <message>
      <source>저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다.</source>
      <translation>The saved login could not be removed. It will be removed the next time the app starts.</translation>
    </message>
    <message>
      <source>저장하는 중…</source>
      <translation>Saving…</translation>
    </message>
    <message>
      <source>저장하지 못했어요 · {p0}</source>
      <translation>Couldn’t save · {p0}</translation>
    </message>
    <message>
      <source>저장하지 못했어요 — {p0}</source>
      <translation>Couldn’t save — {p0}</translation>
    </message>
    <message>
      <source>저장해 둔 내용이에요 · {p0}에 받았어요</source>
      <translation>Saved copy · received at {p0}</translation>
    </message>
    <message>
      <source>저장했어요 · {p0}</source>
      <translation>Saved · {p0}</translation>
    </message>
    <message>
      <source>저장했어요 — {p0}</source>
      <translation>Saved — {p0}</translation>
    </message>
    <message>
      <source>저장했어요.</source>
      <translation>Saved.</translation>
    </message>
    <message>
      <source>저장했어요: {p0}</source>
      <translation>Saved: {p0}</translation>
    </message>
    <message>
      <source>전단지</source>
      <translation>Flyers</translation>
    </message>
    <message>
      <source>전단지 올리기</source>
      <translation>Post flyer</translation>
    </message>
    <message>
      <source>전단지 지우기</source>
      <translation>Delete flyer</translation>
    </message>
    <message>
      <source>전북은행</source>
      <translation>Jeonbuk Bank</translation>
    </message>
    <message>
      <source>전송 속도</source>
      <translation>Baud rate</translation>
    </message>
    <message>
      <source>전체</source>
      <translation>All</translation>
    </message>
    <message>
      <source>전체 몇 장</source>
      <translation>Total coupons</translation>
    </message>
    <message>
      <source>전화</source>
      <translation>Call</translation>
    </message>
    <message>
      <source>전화|label</source>
      <translation>Phone</translation>
    </message>
    <message>
      <source>전화를 걸 수 없어요 · {p0}</source>
      <translation>Can’t make the call · {p0}</translation>
    </message>
    <message>
      <source>접수</source>
      <translation>Accepted</translation>
    </message>
    <message>
      <source>접수됨</source>
      <translation>Accepted</translation>
    </message>
    <message>
      <source>접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요.</source>
      <translation>Rings again every 10 seconds until you accept. A single ring gets lost in counter noise.</translation>
    </message>
    <message>
      <source>정률 (%)</source>
      <translation>Percentage (%)</translation>
    </message>
    <message>
      <source>정률은 90%까지만 돼요.</source>
      <translation>Percentage can be up to 90% only.</translation>
    </message>
    <message>
      <source>정산 계좌</source>
      <translation>Payout account</translation>
    </message>
    <message>
      <source>정산 계좌로</source>
      <translation>Go to payout account</translation>
    </message>
    <message>
      <source>정산 계좌를 저장했어요.</source>
      <translation>Payout account saved.</translation>
    </message>
    <message>
      <source>정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요.</source>
      <translation>Enter the bank, account number and holder in Payout account first.</translation>
    </message>
    <message>
      <source>정액 (원)</source>
      <translation>Fixed (₩)</translation>
    </message>
    <message>
      <source>정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.</source>
      <translation>Fixed is a set amount like ₩3,000; percentage is a rate like 10%. For a percentage, always set a maximum discount.</translation>
    </message>
    <message>
      <source>정육·야채 라벨 저울에서 이력번호·상품명·가격·바코드를 받아 옵니다.</source>
      <translation>Gets the trace number, product name, price and barcode from your meat and produce label scale.</translation>
    </message>
    <message>
      <source>제목</source>
      <translation>Title</translation>
    </message>
    <message>
      <source>제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요.</source>
      <translation>“(광고)” (Ad) is added before the title automatically. Once a day; not at night (9 pm–8 am).</translation>
    </message>
    <message>
      <source>제주은행</source>
      <translation>Jeju Bank</translation>
    </message>
    <message>
      <source>조건이 맞는 주문에서 손님이 바로 골라 써요</source>
      <translation>Customers apply it themselves when an order qualifies</translation>
    </message>
    <message>
      <source>조건이 맞는 주문이면 주문서에서 바로 골라 써요.</source>
      <translation>When an order qualifies, they choose it at checkout.</translation>
    </message>
    <message>
      <source>종료일</source>
      <translation>End date</translation>
    </message>
    <message>
      <source>주말 10% 할인</source>
      <translation>Weekend 10% off</translation>
    </message>
    <message>
      <source>주문</source>
      <translation>Orders</translation>
    </message>
    <message>
      <source>주문 금액</source>
      <translation>Order amount</translation>
    </message>
    <message>
      <source>주문 넣음</source>
      <translation>Ordered</translation>
    </message>
    <message>
      <source>주문 단축키</source>
      <translation type="obsolete">Order shortcuts</translation>
    </message>
    <message>
      <source>주문 들어옴</source>
      <translation>Order received</translation>
    </message>
    <message>
      <source>주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다</source>
      <translation>Couldn’t refresh the orders · list loaded {p0}</translation>
    </message>
    <message>
      <source>주문 받기</source>
      <translation>Taking orders</translation>
    </message>
    <message>
      <source>주문 수</source>
      <translation>Orders</translation>
    </message>
    <message>
      <source>주문 접수</source>
      <translation>Accept order</translation>
    </message>
    <message>
      <source>주문 취소</source>
      <translation>Cancel order</translation>
    </message>
    <message>
      <source>주문번호  </source>
      <translation type="obsolete">Order no.  </translation>
    </message>
    <message>
      <source>주문시각  </source>
      <translation type="obsolete">Order time  </translation>
    </message>
    <message>
      <source>주문을 거절할까요?</source>
      <translation>Reject this order?</translation>
    </message>
    <message>
      <source>주문을 놓칠 수 있어요</source>
      <translation>You may miss orders</translation>
    </message>
    <message>
      <source>주문을 취소할까요?</source>
      <translation>Cancel this order?</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요.</source>
      <translation>Plays a sound when an order arrives. If off, you’ll only know by looking at the screen.</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리와 함께 여기에 뜹니다.</source>
      <translation>New orders show up here with a sound.</translation>
    </message>
    <message>
      <source>주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다.</source>
      <translation>When an order arrives, this window comes to the front even if it’s behind other programs.</translation>
    </message>
    <message>
      <source>주문한 손님</source>
      <translation>Customers</translation>
    </message>
    <message>
      <source>주소    </source>
      <translation type="obsolete">Address  </translation>
    </message>
    <message>
      <source>준비 시간</source>
      <translation>Prep time</translation>
    </message>
    <message>
      <source>준비 완료</source>
      <translation>Mark ready</translation>
    </message>
    <message>
      <source>준비 완료|state</source>
      <translation>Ready</translation>
    </message>
    <message>
      <source>준비 중인 화면이에요.</source>
      <translation>This screen is on its way.</translation>
    </message>
    <message>
      <source>준비시간  약 </source>
      <translation type="obsolete">Prep time  about </translation>
    </message>
    <message>
      <source>중량·개수</source>
      <translation>Weight · count</translation>
    </message>
    <message>
      <source>지금 {p0}명에게 갑니다</source>
      <translation>Goes to {p0} {p0|person|people} now</translation>
    </message>
    <message>
      <source>지금 가격 맞추기</source>
      <translation>Sync prices now</translation>
    </message>
    <message>
      <source>지금 값</source>
      <translation>Current price</translation>
    </message>
    <message>
      <source>지금 주문 받기</source>
      <translation>Take orders now</translation>
    </message>
    <message>
      <source>지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요.</source>
      <translation>Couldn’t load right now. Check the internet and open it again.</translation>
    </message>
    <message>
      <source>지도를 열 수 없어요.</source>
      <translation>Can’t open the map.</translation>
    </message>
    <message>
      <source>지역농축협</source>
      <translation>Local NongHyup / Livestock Co-op</translation>
    </message>
    <message>
      <source>지역화폐도 받기</source>
      <translation>Also accept local gift vouchers</translation>
    </message>
    <message>
      <source>지우기</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>지웠어요.</source>
      <translation>Deleted.</translation>
    </message>
    <message>
      <source>직전 {p0}일</source>
      <translation>prev. {p0} {p0|day|days}</translation>
    </message>
    <message>
      <source>직전 기간 주문 금액</source>
      <translation>Previous period amount</translation>
    </message>
    <message>
      <source>직전 기간 주문 수</source>
      <translation>Previous period orders</translation>
    </message>
    <message>
      <source>직접 가지러 오세요</source>
      <translation>Customer will pick up</translation>
    </message>
    <message>
      <source>직접 수령</source>
      <translation>Pickup</translation>
    </message>
    <message>
      <source>진행</source>
      <translation>Progress</translation>
    </message>
    <message>
      <source>창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?</source>
      <translation>If you close the window, you won't be told about new orders. Close it?</translation>
    </message>
    <message>
      <source>창을 앞으로 꺼내기</source>
      <translation>Bring window to front</translation>
    </message>
    <message>
      <source>채우기</source>
      <translation>Fill in</translation>
    </message>
    <message>
      <source>처리할 주문 {p0}</source>
      <translation>To handle: {p0}</translation>
    </message>
    <message>
      <source>처음부터 지금까지 전체</source>
      <translation>All time</translation>
    </message>
    <message>
      <source>첫 주문 3,000원 할인</source>
      <translation>₩3,000 off your first order</translation>
    </message>
    <message>
      <source>초대 코드</source>
      <translation>Invite code</translation>
    </message>
    <message>
      <source>초대 코드 넣기</source>
      <translation>Enter invite code</translation>
    </message>
    <message>
      <source>초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요.</source>
      <translation>Invite code not found. Please check it with your supplier.</translation>
    </message>
    <message>
      <source>최대 할인</source>
      <translation>Max discount</translation>
    </message>
    <message>
      <source>최소 주문 금액</source>
      <translation>Minimum order amount</translation>
    </message>
    <message>
      <source>최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.</source>
      <translation>A minimum order amount makes baskets bigger. 5–10 times the discount works well.</translation>
    </message>
    <message>
      <source>추가</source>
      <translation type="obsolete">Extras</translation>
    </message>
    <message>
      <source>추가  </source>
      <translation type="obsolete">Extras  </translation>
    </message>
    <message>
      <source>출력하는 중…</source>
      <translation>Printing…</translation>
    </message>
    <message>
      <source>취소</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>취소 {p0}</source>
      <translation>Canceled {p0}</translation>
    </message>
    <message>
      <source>취소 {p0}건은 위 숫자에서 빠져 있어요.</source>
      <translation>{p0} canceled {p0|order is|orders are} not included above.</translation>
    </message>
    <message>
      <source>취소 · {p0}</source>
      <translation>Canceled · {p0}</translation>
    </message>
    <message>
      <source>취소 요청</source>
      <translation>Request cancellation</translation>
    </message>
    <message>
      <source>취소 요청|state</source>
      <translation>Cancel requested</translation>
    </message>
    <message>
      <source>취소|state</source>
      <translation>Canceled</translation>
    </message>
    <message>
      <source>취소된 주문이에요</source>
      <translation>This order was canceled</translation>
    </message>
    <message>
      <source>취소됨</source>
      <translation>Canceled</translation>
    </message>
    <message>
      <source>취소를 요청할까요?</source>
      <translation>Request cancellation?</translation>
    </message>
    <message>
      <source>취소를 요청했어요. 공급사가 받아들이면 취소돼요.</source>
      <translation>Cancellation requested. It's cancelled once the supplier agrees.</translation>
    </message>
    <message>
      <source>취소율(%)</source>
      <translation>Cancel rate (%)</translation>
    </message>
    <message>
      <source>취소하기</source>
      <translation>Cancel order</translation>
    </message>
    <message>
      <source>취소했어요.</source>
      <translation>Canceled.</translation>
    </message>
    <message>
      <source>카드</source>
      <translation>Card</translation>
    </message>
    <message>
      <source>카카오뱅크</source>
      <translation>KakaoBank</translation>
    </message>
    <message>
      <source>컴퓨터가 정전이나 윈도우 업데이트로 다시 켜져도 주문을 놓치지 않아요.</source>
      <translation>Even when the computer restarts after a power cut or a Windows update, you won't miss orders.</translation>
    </message>
    <message>
      <source>컴퓨터를 켜면 바로 열기</source>
      <translation>Open when the computer starts</translation>
    </message>
    <message>
      <source>컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 다시 눌러 주세요.</source>
      <translation>Couldn't change whether the program opens when the computer starts. Click again in a moment.</translation>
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
      <translation>Matched by barcode: {p1} of your {p0} Kelbo Road {p0|product|products}. Prices that would change by more than half are held under “Needs check” and left unchanged.</translation>
    </message>
    <message>
      <source>켈보마트 사장님</source>
      <translation>Kelbo Mart Boss</translation>
    </message>
    <message>
      <source>켈보마트 사장님 · 처리할 주문 {p0}건</source>
      <translation>Kelbo Mart Boss · {p0} {p0|order|orders} to handle</translation>
    </message>
    <message>
      <source>켈보마트 사장님에서 확인해 주세요.</source>
      <translation>Please check it in Kelbo Mart Boss.</translation>
    </message>
    <message>
      <source>쿠폰</source>
      <translation>Coupons</translation>
    </message>
    <message>
      <source>쿠폰 고치기</source>
      <translation>Edit coupon</translation>
    </message>
    <message>
      <source>쿠폰 내리기</source>
      <translation>End coupon</translation>
    </message>
    <message>
      <source>쿠폰 만들기</source>
      <translation>Create coupon</translation>
    </message>
    <message>
      <source>쿠폰 이름</source>
      <translation>Coupon name</translation>
    </message>
    <message>
      <source>쿠폰 할인</source>
      <translation>Coupon discounts</translation>
    </message>
    <message>
      <source>쿠폰은 이렇게 써요</source>
      <translation>How coupons work</translation>
    </message>
    <message>
      <source>쿠폰을 내릴까요?</source>
      <translation>End this coupon?</translation>
    </message>
    <message>
      <source>큰 주문에서 너무 많이 깎이지 않게 막아요.</source>
      <translation>Keeps big orders from getting too big a discount.</translation>
    </message>
    <message>
      <source>타임세일</source>
      <translation>Timed sale</translation>
    </message>
    <message>
      <source>타임세일 {p0}</source>
      <translation>Timed sale {p0}</translation>
    </message>
    <message>
      <source>테스트 출력</source>
      <translation>Test print</translation>
    </message>
    <message>
      <source>테스트 출력을 보냈어요.</source>
      <translation>Test page sent.</translation>
    </message>
    <message>
      <source>토</source>
      <translation>Sat</translation>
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
      <translation>Statistics</translation>
    </message>
    <message>
      <source>통계_{p0}.csv</source>
      <translation>Stats_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_{p0}.csv</source>
      <translation>Stats_Analysis_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_전체_{p0}.csv</source>
      <translation>Stats_Analysis_All_{p0}.csv</translation>
    </message>
    <message>
      <source>투게더스</source>
      <translation>Togethers</translation>
    </message>
    <message>
      <source>파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요.</source>
      <translation>Can’t open the file window. Please restart the program.</translation>
    </message>
    <message>
      <source>파일을 열 수 없어요. 파일이 있는지 확인해 주세요.</source>
      <translation>Can’t open the file. Please check that it exists.</translation>
    </message>
    <message>
      <source>파일을 저장하지 못했어요. 같은 이름의 파일이 엑셀에 열려 있으면 닫고 다시 저장해 주세요.</source>
      <translation>Couldn’t save the file. If a file with the same name is open in Excel, close it and save again.</translation>
    </message>
    <message>
      <source>파일이 그대로면 다시 올리지 않습니다.</source>
      <translation>An unchanged file isn’t uploaded again.</translation>
    </message>
    <message>
      <source>파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요.</source>
      <translation>The file is too large (over 32 MB). Please choose a smaller file.</translation>
    </message>
    <message>
      <source>판매</source>
      <translation>Available</translation>
    </message>
    <message>
      <source>판매가</source>
      <translation>Selling price</translation>
    </message>
    <message>
      <source>평균 주문</source>
      <translation>Average order</translation>
    </message>
    <message>
      <source>평소 값</source>
      <translation>Regular price</translation>
    </message>
    <message>
      <source>평소 값보다 싸야 해요.</source>
      <translation>It must be lower than the regular price.</translation>
    </message>
    <message>
      <source>포트</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>포트 고르기</source>
      <translation>Choose port</translation>
    </message>
    <message>
      <source>포트 이름</source>
      <translation type="obsolete">Port name</translation>
    </message>
    <message>
      <source>폭 맞추기 눈금</source>
      <translation type="obsolete">Width ruler</translation>
    </message>
    <message>
      <source>폭이 안 맞으면 「눈금 출력」을 찍어, 안 끊기고 보이는 마지막 숫자로 맞추세요.</source>
      <translation>If the width is off, print the ruler and set it to the last number shown before it wraps.</translation>
    </message>
    <message>
      <source>폴더 고르기</source>
      <translation>Choose folder</translation>
    </message>
    <message>
      <source>폴더에 엑셀(.xls·.xlsx·.csv)이 없어요.</source>
      <translation>No Excel file (.xls·.xlsx·.csv) in the folder.</translation>
    </message>
    <message>
      <source>폴더에서 가장 최근 엑셀 한 장을 골라, 바코드가 같은 상품의 값을 바꿉니다.</source>
      <translation>Picks the newest Excel file in the folder and updates the prices of products with the same barcode.</translation>
    </message>
    <message>
      <source>품절</source>
      <translation>Sold out</translation>
    </message>
    <message>
      <source>품절 {p0}</source>
      <translation>Sold out {p0}</translation>
    </message>
    <message>
      <source>프로모션</source>
      <translation>Promotions</translation>
    </message>
    <message>
      <source>프린터 SDK(printer.sdk.dll)를 못 불렀어요.</source>
      <translation>Couldn’t load the printer SDK (printer.sdk.dll).</translation>
    </message>
    <message>
      <source>프린터 연결됨 — 바로 쓸 수 있어요.</source>
      <translation>Printer connected — ready to use.</translation>
    </message>
    <message>
      <source>프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요.</source>
      <translation>A printer is plugged in but has no driver. Please install the driver.</translation>
    </message>
    <message>
      <source>프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.</source>
      <translation>The printer did not respond. Check its power and connection.</translation>
    </message>
    <message>
      <source>프린터가 제대로 연결됐는지 한글로 한 장 뽑아 봅니다.</source>
      <translation>Prints one page in Korean to check that the printer is connected properly.</translation>
    </message>
    <message>
      <source>프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.</source>
      <translation>Couldn’t open the printer. Check the connection, power and port.</translation>
    </message>
    <message>
      <source>프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요.</source>
      <translation>No printer found. Check the cable and power, then search again.</translation>
    </message>
    <message>
      <source>프린터를 찾는 중…</source>
      <translation>Searching for a printer…</translation>
    </message>
    <message>
      <source>픽업 주문서</source>
      <translation type="obsolete">Pickup order</translation>
    </message>
    <message>
      <source>하나은행</source>
      <translation>Hana Bank</translation>
    </message>
    <message>
      <source>하루 평균</source>
      <translation>Daily average</translation>
    </message>
    <message>
      <source>하루에 한 번만 보낼 수 있어요. 바로 갑니다.</source>
      <translation>You can send only once a day. It goes out right away.</translation>
    </message>
    <message>
      <source>한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.</source>
      <translation>Once per person is the default. Setting a total number makes it first come, first served.</translation>
    </message>
    <message>
      <source>한 사람당 {p0}번</source>
      <translation>{p0}× per person</translation>
    </message>
    <message>
      <source>한 사람당 몇 번</source>
      <translation>Uses per person</translation>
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
      <translation type="obsolete">If you can read the Korean below, it works.</translation>
    </message>
    <message>
      <source>할인액이 최소 주문 금액보다 작아야 해요.</source>
      <translation>The discount must be less than the minimum order amount.</translation>
    </message>
    <message>
      <source>합계</source>
      <translation>Total</translation>
    </message>
    <message>
      <source>현금과 카드는 늘 받아요.</source>
      <translation>Cash and card are always accepted.</translation>
    </message>
    <message>
      <source>화</source>
      <translation>Tue</translation>
    </message>
    <message>
      <source>확인</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>확인 중</source>
      <translation>In review</translation>
    </message>
    <message>
      <source>확인 필요</source>
      <translation>Needs check</translation>
    </message>
    <message>
      <source>확인 필요 목록</source>
      <translation>Needs-check list</translation>
    </message>
  </context>
</TS>
