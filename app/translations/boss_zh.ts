<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ko_KR">
  <context>
    <name>ui</name>
    <message>
      <source> (배달지에서 {p0})</source>
      <translation>（距配送地址 {p0}）</translation>
    </message>
    <message>
      <source> · {p0} 자리</source>
      <translation> · {p0}的位置</translation>
    </message>
    <message>
      <source> — 배달지까지 약 {p0}</source>
      <translation>——距配送地址约 {p0}</translation>
    </message>
    <message>
      <source>'{p0}' 로 찾은 상품이 없어요.</source>
      <translation>没有找到“{p0}”相关的商品。</translation>
    </message>
    <message>
      <source>({p0} 걸림)</source>
      <translation>（用时{p0}）</translation>
    </message>
    <message>
      <source>(광고)</source>
      <translation type="obsolete">（广告）</translation>
    </message>
    <message>
      <source>(광고) </source>
      <translation type="obsolete">（广告）</translation>
    </message>
    <message>
      <source>+{p0}분</source>
      <translation>+{p0}分钟</translation>
    </message>
    <message>
      <source>0 이면 제한 없음</source>
      <translation>0表示不限</translation>
    </message>
    <message>
      <source>0이면 늘 배달비를 받아요.</source>
      <translation>设为0则始终收取配送费。</translation>
    </message>
    <message>
      <source>1. 얼마를 깎을지</source>
      <translation>1. 优惠多少</translation>
    </message>
    <message>
      <source>2. 얼마 이상 살 때</source>
      <translation>2. 满多少可用</translation>
    </message>
    <message>
      <source>3. 몇 번까지</source>
      <translation>3. 可用几次</translation>
    </message>
    <message>
      <source>30분마다 가격 맞추기</source>
      <translation>每30分钟同步价格</translation>
    </message>
    <message>
      <source>3만원 이상 5,000원 할인</source>
      <translation>满30,000韩元减5,000韩元</translation>
    </message>
    <message>
      <source>4. 언제까지</source>
      <translation>4. 截止到何时</translation>
    </message>
    <message>
      <source>COM 포트</source>
      <translation>COM 端口</translation>
    </message>
    <message>
      <source>CSV (엑셀)</source>
      <translation>CSV（Excel）</translation>
    </message>
    <message>
      <source>IBK기업은행</source>
      <translation>IBK企业银行</translation>
    </message>
    <message>
      <source>IP 주소</source>
      <translation>IP 地址</translation>
    </message>
    <message>
      <source>KB국민은행</source>
      <translation>KB国民银行</translation>
    </message>
    <message>
      <source>KDB산업은행</source>
      <translation>KDB产业银行</translation>
    </message>
    <message>
      <source>NH농협은행</source>
      <translation>NH农协银行</translation>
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
      <translation>找不到 POS 文件夹。如果文件夹已移动，或 U 盘、网络驱动器已断开，请用“更改”重新选择。</translation>
    </message>
    <message>
      <source>POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>POS 仍在写入文件，请稍后再同步。</translation>
    </message>
    <message>
      <source>POS에서 내보낸 상품 엑셀을 읽어 켈보로드 가격을 맞춥니다.</source>
      <translation>读取 POS 导出的商品 Excel，同步 Kelbo Road 上的价格。</translation>
    </message>
    <message>
      <source>POS에서 상품 정보를 엑셀로 내보내는 폴더를 골라 주세요.</source>
      <translation>请选择 POS 导出商品 Excel 的文件夹。</translation>
    </message>
    <message>
      <source>SC제일은행</source>
      <translation>SC第一银行</translation>
    </message>
    <message>
      <source>SEWOO SLK-TS100 같은 ESC/POS 감열 영수증 프린터를 공식 SDK 로 씁니다.</source>
      <translation>通过官方 SDK 使用 SEWOO SLK-TS100 等 ESC/POS 热敏小票打印机。</translation>
    </message>
    <message>
      <source>Sh수협은행</source>
      <translation>Sh水协银行</translation>
    </message>
    <message>
      <source>USB 로 꽂으면 바로 잡혀요. 드라이버만 깔려 있으면 됩니다.</source>
      <translation>用 USB 插上即可识别，只需装好驱动程序。</translation>
    </message>
    <message>
      <source>USB 로 보낼 장치: {p0}</source>
      <translation>USB 打印到：{p0}</translation>
    </message>
    <message>
      <source>USB 케이블</source>
      <translation>USB 数据线</translation>
    </message>
    <message>
      <source>Windows 에서만 영수증을 뽑을 수 있어요.</source>
      <translation>只能在 Windows 上打印小票。</translation>
    </message>
    <message>
      <source>iM뱅크(대구)</source>
      <translation>iM银行（大邱）</translation>
    </message>
    <message>
      <source>{p0} (바꿀 때만 넣으세요)</source>
      <translation>{p0}（仅在更改时填写）</translation>
    </message>
    <message>
      <source>{p0} ~ {p1}</source>
      <translation>{p0} ~ {p1}</translation>
    </message>
    <message>
      <source>{p0} ~ {p1} ({p2}일)</source>
      <translation>{p0} ~ {p1}（{p2}天）</translation>
    </message>
    <message>
      <source>{p0} · 평소 {p1}원</source>
      <translation>{p0} · 常规价 {p1}韩元</translation>
    </message>
    <message>
      <source>{p0} → 받음 {p1}</source>
      <translation>{p0} → 实收 {p1}</translation>
    </message>
    <message>
      <source>{p0} 기준</source>
      <translation>截至 {p0}</translation>
    </message>
    <message>
      <source>{p0} 등급</source>
      <translation>{p0}级</translation>
    </message>
    <message>
      <source>{p0} 외 {p1}건</source>
      <translation>{p0} 及其他{p1}件</translation>
    </message>
    <message>
      <source>{p0} 이상 주문 시</source>
      <translation>订单满{p0}可用</translation>
    </message>
    <message>
      <source>{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.</source>
      <translation>订单 {p0} 在此期间已有变化，未发送任何操作。请重新确认。</translation>
    </message>
    <message>
      <source>{p0} 처리할까요?</source>
      <translation>{p0}？</translation>
    </message>
    <message>
      <source>{p0} 할인</source>
      <translation>立减{p0}</translation>
    </message>
    <message>
      <source>{p0} 함께 넣어 주세요</source>
      <translation>请一并放入：{p0}</translation>
    </message>
    <message>
      <source>{p0}% 할인</source>
      <translation>优惠{p0}%</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1})</source>
      <translation>优惠{p0}%（最多{p1}）</translation>
    </message>
    <message>
      <source>{p0}% 할인 (최대 {p1}원)</source>
      <translation>优惠{p0}%（最多{p1}韩元）</translation>
    </message>
    <message>
      <source>{p0}/{p1} 담음</source>
      <translation>已拣 {p0}/{p1}</translation>
    </message>
    <message>
      <source>{p0}/{p1}장 쓰임</source>
      <translation>已用 {p0}/{p1} 张</translation>
    </message>
    <message>
      <source>{p0}kg</source>
      <translation>{p0}公斤</translation>
    </message>
    <message>
      <source>{p0}가지가 표가 안 되어 있습니다.
그대로 보내시겠어요?</source>
      <translation>还有{p0}种商品没有打勾。
仍要开始配送吗？</translation>
    </message>
    <message>
      <source>{p0}개</source>
      <translation>{p0}件</translation>
    </message>
    <message>
      <source>{p0}개 · {p1}건 주문</source>
      <translation>{p0}件 · {p1}单</translation>
    </message>
    <message>
      <source>{p0}개|count</source>
      <translation>{p0}个商品</translation>
    </message>
    <message>
      <source>{p0}건</source>
      <translation>{p0}单</translation>
    </message>
    <message>
      <source>{p0}까지</source>
      <translation>截至{p0}</translation>
    </message>
    <message>
      <source>{p0}년</source>
      <translation>{p0}年</translation>
    </message>
    <message>
      <source>{p0}년 {p1}월</source>
      <translation>{p0}年{p1}月</translation>
    </message>
    <message>
      <source>{p0}명</source>
      <translation>{p0}人</translation>
    </message>
    <message>
      <source>{p0}번</source>
      <translation>{p0}次</translation>
    </message>
    <message>
      <source>{p0}보다 {p1}%</source>
      <translation>较{p0} {p1}%</translation>
    </message>
    <message>
      <source>{p0}분</source>
      <translation>{p0}分钟</translation>
    </message>
    <message>
      <source>{p0}분 전</source>
      <translation>{p0}分钟前</translation>
    </message>
    <message>
      <source>{p0}시</source>
      <translation>{p0}点</translation>
    </message>
    <message>
      <source>{p0}시~{p1}시 · {p2}건</source>
      <translation>{p0}点~{p1}点 · {p2}单</translation>
    </message>
    <message>
      <source>{p0}시간</source>
      <translation>{p0}小时</translation>
    </message>
    <message>
      <source>{p0}시간 {p1}분</source>
      <translation>{p0}小时{p1}分钟</translation>
    </message>
    <message>
      <source>{p0}시간 전</source>
      <translation>{p0}小时前</translation>
    </message>
    <message>
      <source>{p0}에 발주</source>
      <translation>向{p0}采购</translation>
    </message>
    <message>
      <source>{p0}엔 없었어요</source>
      <translation>{p0}没有订单</translation>
    </message>
    <message>
      <source>{p0}요일 · {p1}건 · {p2}원</source>
      <translation>{p0} · {p1}单 · {p2}韩元</translation>
    </message>
    <message>
      <source>{p0}원</source>
      <translation>{p0}韩元</translation>
    </message>
    <message>
      <source>{p0}원 이상</source>
      <translation>满{p0}韩元</translation>
    </message>
    <message>
      <source>{p0}원 이상 담으면 배달비를 안 받아요.</source>
      <translation>满{p0}韩元免配送费。</translation>
    </message>
    <message>
      <source>{p0}원 할인</source>
      <translation>立减{p0}韩元</translation>
    </message>
    <message>
      <source>{p0}월</source>
      <translation>{p0}月</translation>
    </message>
    <message>
      <source>{p0}월에는 주문이 없어요.</source>
      <translation>{p0}月没有订单。</translation>
    </message>
    <message>
      <source>{p0}일</source>
      <translation>{p0}天</translation>
    </message>
    <message>
      <source>{p0}일 · 쉼</source>
      <translation>{p0}日 · 休息</translation>
    </message>
    <message>
      <source>{p0}일 남음</source>
      <translation>剩余{p0}天</translation>
    </message>
    <message>
      <source>{p0}일 전</source>
      <translation>{p0}天前</translation>
    </message>
    <message>
      <source>{p0}일({p1}) · {p2}건 · {p3}원 · 완료 {p4} · 취소 {p5}</source>
      <translation>{p0}日（{p1}）· {p2}单 · {p3}韩元 · 已完成 {p4} · 已取消 {p5}</translation>
    </message>
    <message>
      <source>{p0}일|date</source>
      <translation>{p0}日</translation>
    </message>
    <message>
      <source>{p0}장 쓰임</source>
      <translation>已用 {p0} 张</translation>
    </message>
    <message>
      <source>{p0}종류 {p1}개</source>
      <translation>{p0}种 {p1}件</translation>
    </message>
    <message>
      <source>{p0}칸</source>
      <translation>{p0}列</translation>
    </message>
    <message>
      <source>↑ ↓ 고르기
F5 새로고침</source>
      <translation>↑ ↓ 选择
F5 刷新</translation>
    </message>
    <message>
      <source>↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤</source>
      <translation>↑ ↓ 选择订单 · F5 刷新 · Esc 停止提示音</translation>
    </message>
    <message>
      <source>「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.</source>
      <translation>会说“来了2个新订单”这样的话。网络断开时也会语音提醒——光靠提示音无法区分是来单还是断网。</translation>
    </message>
    <message>
      <source>「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장.</source>
      <translation>请通过“发布传单”设定期间并上传图片，最多10张。</translation>
    </message>
    <message>
      <source>「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요.</source>
      <translation>点击“创建优惠券”，可以直接从示例开始。</translation>
    </message>
    <message>
      <source>가게</source>
      <translation>店铺</translation>
    </message>
    <message>
      <source>가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.
사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다.</source>
      <translation>店铺照片、简介、资料以及配送范围、快递请在手机 App 中修改。
因为需要拍照上传、在地图上绘制，在那边更方便。</translation>
    </message>
    <message>
      <source>가격</source>
      <translation>价格</translation>
    </message>
    <message>
      <source>가격 비교에 우리 가게 보이기</source>
      <translation>在比价中显示本店</translation>
    </message>
    <message>
      <source>가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>未能同步价格。请稍后再试。</translation>
    </message>
    <message>
      <source>가나다라 ABCD 0123456789</source>
      <translation type="obsolete">가나다라 ABCD 0123456789</translation>
    </message>
    <message>
      <source>가장 바쁜 시간 {p0}시~{p1}시</source>
      <translation>最忙时段 {p0}点~{p1}点</translation>
    </message>
    <message>
      <source>감사합니다</source>
      <translation type="obsolete">谢谢惠顾</translation>
    </message>
    <message>
      <source>값</source>
      <translation>价格</translation>
    </message>
    <message>
      <source>값 바뀜</source>
      <translation>已改价</translation>
    </message>
    <message>
      <source>값을 눌러 바로 고칩니다</source>
      <translation>点击价格即可修改</translation>
    </message>
    <message>
      <source>값을 바꿨어요</source>
      <translation>已更新价格</translation>
    </message>
    <message>
      <source>값을 숫자로 적어 주세요.</source>
      <translation>请用数字填写价格。</translation>
    </message>
    <message>
      <source>같은 이름의 파일이 벌써 있어요. 바꿀까요?</source>
      <translation>已有同名文件。要替换吗？</translation>
    </message>
    <message>
      <source>거는 중…</source>
      <translation>设置中…</translation>
    </message>
    <message>
      <source>거래 공급사</source>
      <translation>合作供应商</translation>
    </message>
    <message>
      <source>거절</source>
      <translation>拒单</translation>
    </message>
    <message>
      <source>거절됨</source>
      <translation>已拒绝</translation>
    </message>
    <message>
      <source>거절하기</source>
      <translation>拒单</translation>
    </message>
    <message>
      <source>검수를 거쳐요. 통과하면 손님 앱에 떠요.</source>
      <translation>图片需经审核，通过后显示在顾客 App 中。</translation>
    </message>
    <message>
      <source>결제</source>
      <translation>支付</translation>
    </message>
    <message>
      <source>결제 방식</source>
      <translation>支付方式</translation>
    </message>
    <message>
      <source>경남은행</source>
      <translation>庆南银行</translation>
    </message>
    <message>
      <source>계산대에 두고 주문을 받는 프로그램이에요.</source>
      <translation>放在收银台，用来接单的程序。</translation>
    </message>
    <message>
      <source>계속</source>
      <translation>不停</translation>
    </message>
    <message>
      <source>계속 켜 두기</source>
      <translation>保持打开</translation>
    </message>
    <message>
      <source>계약</source>
      <translation>合同</translation>
    </message>
    <message>
      <source>계정은 켈보로드와 계약할 때 받습니다.
잊으셨으면 문의해 주세요.</source>
      <translation>账号在与 Kelbo Road 签约时发放。
如果忘记了，请联系我们。</translation>
    </message>
    <message>
      <source>계좌 저장</source>
      <translation>保存账户</translation>
    </message>
    <message>
      <source>계좌번호</source>
      <translation>银行账号</translation>
    </message>
    <message>
      <source>계좌이체</source>
      <translation>银行转账</translation>
    </message>
    <message>
      <source>고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다.</source>
      <translation>选择后，订单、商品、统计等所有页面会立即切换。</translation>
    </message>
    <message>
      <source>고치기</source>
      <translation>编辑</translation>
    </message>
    <message>
      <source>공급사</source>
      <translation>供应商</translation>
    </message>
    <message>
      <source>공급사 연결</source>
      <translation>关联供应商</translation>
    </message>
    <message>
      <source>공급사가 준 코드를 그대로 넣으세요.</source>
      <translation>请原样输入供应商提供的邀请码。</translation>
    </message>
    <message>
      <source>공급사에 전해져요.</source>
      <translation>会通知供应商。</translation>
    </message>
    <message>
      <source>공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요.</source>
      <translation>请通过“关联供应商”输入供应商给的邀请码。</translation>
    </message>
    <message>
      <source>공급사에서 물건을 받아요.</source>
      <translation>从供应商处进货。</translation>
    </message>
    <message>
      <source>공급사와 연결했어요.</source>
      <translation>已关联供应商。</translation>
    </message>
    <message>
      <source>광주은행</source>
      <translation>光州银行</translation>
    </message>
    <message>
      <source>그만두기</source>
      <translation>返回</translation>
    </message>
    <message>
      <source>금</source>
      <translation>周五</translation>
    </message>
    <message>
      <source>금액</source>
      <translation>金额</translation>
    </message>
    <message>
      <source>금액 순 · 취소한 주문은 빼요</source>
      <translation>按金额排序 · 不含已取消订单</translation>
    </message>
    <message>
      <source>기간</source>
      <translation>期间</translation>
    </message>
    <message>
      <source>기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요.</source>
      <translation>该邀请码已过期，请向供应商索取新的邀请码。</translation>
    </message>
    <message>
      <source>기종·연결 방법·주소를 먼저 골라 주세요.</source>
      <translation>请先选择型号、连接方式和地址。</translation>
    </message>
    <message>
      <source>기타</source>
      <translation>其他</translation>
    </message>
    <message>
      <source>기한 없애기</source>
      <translation>不设期限</translation>
    </message>
    <message>
      <source>기한 없음</source>
      <translation>无期限</translation>
    </message>
    <message>
      <source>기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.</source>
      <translation>设置期限，顾客就不会拖延，会尽快使用。一般1~2周。</translation>
    </message>
    <message>
      <source>길안내</source>
      <translation>导航</translation>
    </message>
    <message>
      <source>끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요.</source>
      <translation>关闭后，顾客无法在 App 里向本店下单。</translation>
    </message>
    <message>
      <source>끝난 주문이에요</source>
      <translation>订单已完成</translation>
    </message>
    <message>
      <source>나가면 새 주문 알림도 멈춥니다.</source>
      <translation>退出后新订单提醒也会停止。</translation>
    </message>
    <message>
      <source>나중에</source>
      <translation>以后再说</translation>
    </message>
    <message>
      <source>날짜</source>
      <translation>日期</translation>
    </message>
    <message>
      <source>내려받는 중 {p0}%</source>
      <translation>正在下载 {p0}%</translation>
    </message>
    <message>
      <source>내리기</source>
      <translation>结束</translation>
    </message>
    <message>
      <source>내릴 때까지</source>
      <translation>直到您手动结束</translation>
    </message>
    <message>
      <source>내림</source>
      <translation>已结束</translation>
    </message>
    <message>
      <source>내용</source>
      <translation>内容</translation>
    </message>
    <message>
      <source>내일 다시 들어올 물건이면 지우지 말고 품절로 꺼 두세요.</source>
      <translation>如果明天还会到货，请不要删除，设为售罄即可。</translation>
    </message>
    <message>
      <source>넓게 보기</source>
      <translation>缩小</translation>
    </message>
    <message>
      <source>네트워크(IP)</source>
      <translation>网络（IP）</translation>
    </message>
    <message>
      <source>네트워크(TCP/IP)</source>
      <translation>网络（TCP/IP）</translation>
    </message>
    <message>
      <source>누가, 언제 쓸 수 있나요</source>
      <translation>谁可以用、何时可用</translation>
    </message>
    <message>
      <source>누르면 아래 칸이 채워져요. 숫자만 고쳐 쓰세요.</source>
      <translation>点击即可填好下方各项，只需改改数字。</translation>
    </message>
    <message>
      <source>눈금 출력</source>
      <translation>打印标尺</translation>
    </message>
    <message>
      <source>눈금을 출력했어요.</source>
      <translation>标尺已打印。</translation>
    </message>
    <message>
      <source>다 담았어요</source>
      <translation>已全部拣好</translation>
    </message>
    <message>
      <source>다 받았어요?</source>
      <translation>货都收到了吗？</translation>
    </message>
    <message>
      <source>다른 사진</source>
      <translation>换一张</translation>
    </message>
    <message>
      <source>다른 이름으로</source>
      <translation>换个名称</translation>
    </message>
    <message>
      <source>다시</source>
      <translation>重试</translation>
    </message>
    <message>
      <source>다시 볼게요</source>
      <translation>我再看看</translation>
    </message>
    <message>
      <source>다시 불러오기</source>
      <translation>重新加载</translation>
    </message>
    <message>
      <source>다시 시도</source>
      <translation>重试</translation>
    </message>
    <message>
      <source>다시 시킨 손님</source>
      <translation>回头客</translation>
    </message>
    <message>
      <source>다시 찾기</source>
      <translation>重新查找</translation>
    </message>
    <message>
      <source>다운로드 실패(</source>
      <translation type="obsolete">下载失败（</translation>
    </message>
    <message>
      <source>닫기</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>달을 누르면 오른쪽에 그 달 달력이 나와요.</source>
      <translation>点击月份，右侧会显示当月日历。</translation>
    </message>
    <message>
      <source>담긴 상품을 못 받았어요.</source>
      <translation>未能获取商品明细。</translation>
    </message>
    <message>
      <source>담는 중</source>
      <translation>拣货中</translation>
    </message>
    <message>
      <source>담는 중|tab</source>
      <translation>拣货中</translation>
    </message>
    <message>
      <source>담는 중인 주문이 없어요.</source>
      <translation>没有拣货中的订单。</translation>
    </message>
    <message>
      <source>담을 것</source>
      <translation>待拣货</translation>
    </message>
    <message>
      <source>당겨 보기</source>
      <translation>放大</translation>
    </message>
    <message>
      <source>더 보기</source>
      <translation>查看更多</translation>
    </message>
    <message>
      <source>도착</source>
      <translation>已到货</translation>
    </message>
    <message>
      <source>돌려줄 돈</source>
      <translation>待退款</translation>
    </message>
    <message>
      <source>동글로 무선 연결하면 보통 COM 포트로 잡힙니다. 네트워크로 붙으면 저울 IP 주소를 적습니다.</source>
      <translation>用无线接收器连接时通常显示为 COM 端口。通过网络连接时，请填写电子秤的 IP 地址。</translation>
    </message>
    <message>
      <source>드라이버 받기</source>
      <translation>下载驱动</translation>
    </message>
    <message>
      <source>들어가는 중…</source>
      <translation>正在登录…</translation>
    </message>
    <message>
      <source>들어온 주문의 {p0}%</source>
      <translation>占全部订单的 {p0}%</translation>
    </message>
    <message>
      <source>띄어쓰기 없이 이름 일부만 넣어도 찾습니다.</source>
      <translation>不加空格、只输入部分名称也能搜到。</translation>
    </message>
    <message>
      <source>라벨 저울</source>
      <translation>标签秤</translation>
    </message>
    <message>
      <source>로그아웃</source>
      <translation>退出登录</translation>
    </message>
    <message>
      <source>로그아웃할까요?</source>
      <translation>要退出登录吗？</translation>
    </message>
    <message>
      <source>로그인</source>
      <translation>登录</translation>
    </message>
    <message>
      <source>로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>未收到登录确认，请稍后重试。</translation>
    </message>
    <message>
      <source>마지막 맞추기</source>
      <translation>上次同步</translation>
    </message>
    <message>
      <source>마트</source>
      <translation>店铺</translation>
    </message>
    <message>
      <source>마트에서 {p0}km</source>
      <translation>距店铺 {p0}km</translation>
    </message>
    <message>
      <source>마트에서 {p0}m</source>
      <translation>距店铺 {p0}m</translation>
    </message>
    <message>
      <source>막대에 마우스를 올리면 금액이 보여요.</source>
      <translation>鼠标移到柱子上可查看金额。</translation>
    </message>
    <message>
      <source>만나서 결제</source>
      <translation>当面付款</translation>
    </message>
    <message>
      <source>만나서 결제는 완료한 주문을 받은 것으로 셉니다.</source>
      <translation>当面付款的订单在完成后计为已收款。</translation>
    </message>
    <message>
      <source>많이 팔린 상품</source>
      <translation>热销商品</translation>
    </message>
    <message>
      <source>말</source>
      <translation>语音</translation>
    </message>
    <message>
      <source>말로도 알리기</source>
      <translation>语音播报</translation>
    </message>
    <message>
      <source>맞추는 중…</source>
      <translation>同步中…</translation>
    </message>
    <message>
      <source>맞춰 보기만</source>
      <translation>仅比对</translation>
    </message>
    <message>
      <source>맞춰 보기만 했어요</source>
      <translation>仅做了比对</translation>
    </message>
    <message>
      <source>매출</source>
      <translation>销售额</translation>
    </message>
    <message>
      <source>메뉴 접기</source>
      <translation>收起菜单</translation>
    </message>
    <message>
      <source>메뉴 펴기</source>
      <translation>展开菜单</translation>
    </message>
    <message>
      <source>메모 (선택)</source>
      <translation>备注（选填）</translation>
    </message>
    <message>
      <source>메모: {p0}</source>
      <translation>备注：{p0}</translation>
    </message>
    <message>
      <source>몇 %</source>
      <translation>优惠比例</translation>
    </message>
    <message>
      <source>몇 번 울릴까요</source>
      <translation>响铃次数</translation>
    </message>
    <message>
      <source>모든 주문에</source>
      <translation>所有订单可用</translation>
    </message>
    <message>
      <source>목</source>
      <translation>周四</translation>
    </message>
    <message>
      <source>못 찾은 바코드</source>
      <translation>未找到条码</translation>
    </message>
    <message>
      <source>못 찾은 바코드 목록</source>
      <translation>未找到条码清单</translation>
    </message>
    <message>
      <source>무게</source>
      <translation>重量</translation>
    </message>
    <message>
      <source>무선 동글(COM 포트)</source>
      <translation>无线接收器（COM 端口）</translation>
    </message>
    <message>
      <source>무통장입금 받기</source>
      <translation>接受银行转账</translation>
    </message>
    <message>
      <source>문 앞에 두고 오셨나요?
손님에게 도착 알림이 가고, 되돌릴 수 없어요.</source>
      <translation>已经放在门口了吗？
顾客会收到送达通知，且无法撤销。</translation>
    </message>
    <message>
      <source>밀린 주문 없음</source>
      <translation>没有待处理订单</translation>
    </message>
    <message>
      <source>바꾸기</source>
      <translation>更改</translation>
    </message>
    <message>
      <source>바꾸면 바로 저장됩니다</source>
      <translation>修改后立即保存</translation>
    </message>
    <message>
      <source>바꿔 저장</source>
      <translation>替换</translation>
    </message>
    <message>
      <source>바뀐 목록</source>
      <translation>改价清单</translation>
    </message>
    <message>
      <source>바뀔 값</source>
      <translation>待改价</translation>
    </message>
    <message>
      <source>바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다.</source>
      <translation>只在忙的日子打开。会在告知顾客的时间上再加上这些时间。</translation>
    </message>
    <message>
      <source>바코드</source>
      <translation>条码</translation>
    </message>
    <message>
      <source>바코드 맞음</source>
      <translation>条码匹配</translation>
    </message>
    <message>
      <source>받기</source>
      <translation>更新</translation>
    </message>
    <message>
      <source>받는 곳을 열 수 없어요.</source>
      <translation>无法打开下载页面。</translation>
    </message>
    <message>
      <source>받는 방법</source>
      <translation>收货方式</translation>
    </message>
    <message>
      <source>받는 방법·손님</source>
      <translation>收货方式·顾客</translation>
    </message>
    <message>
      <source>받는 분 정보 없음</source>
      <translation>无收货人信息</translation>
    </message>
    <message>
      <source>받는방법  배달</source>
      <translation type="obsolete">收货方式  配送</translation>
    </message>
    <message>
      <source>받는방법  직접 수령</source>
      <translation type="obsolete">收货方式  到店自取</translation>
    </message>
    <message>
      <source>받는분  </source>
      <translation type="obsolete">收货人  </translation>
    </message>
    <message>
      <source>받은 데이터 {p0}건</source>
      <translation>已接收数据 {p0} 条</translation>
    </message>
    <message>
      <source>받은 돈</source>
      <translation>已收款</translation>
    </message>
    <message>
      <source>받은 배달비</source>
      <translation>已收配送费</translation>
    </message>
    <message>
      <source>받은 설치 파일을 확인하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">无法验证已下载的安装文件，请手动下载。</translation>
    </message>
    <message>
      <source>받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>无法验证下载的安装文件，未安装。请联系客服。</translation>
    </message>
    <message>
      <source>받음</source>
      <translation>已收款</translation>
    </message>
    <message>
      <source>받음 {p0}원</source>
      <translation>已收款 {p0}韩元</translation>
    </message>
    <message>
      <source>받음 {p0}원 · 아직 {p1}원</source>
      <translation>已收款 {p0}韩元 · 未收款 {p1}韩元</translation>
    </message>
    <message>
      <source>발주</source>
      <translation>采购</translation>
    </message>
    <message>
      <source>발주 #{p0}</source>
      <translation>采购单 #{p0}</translation>
    </message>
    <message>
      <source>발주 내역</source>
      <translation>采购记录</translation>
    </message>
    <message>
      <source>발주 넣기 ({p0})</source>
      <translation>提交采购单（{p0}）</translation>
    </message>
    <message>
      <source>발주 취소</source>
      <translation>取消采购单</translation>
    </message>
    <message>
      <source>발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 들어가지 않아요.</source>
      <translation>无法确认订货是否已提交。联网后请再按一次，不会重复下单。</translation>
    </message>
    <message>
      <source>발주하기</source>
      <translation>新建采购单</translation>
    </message>
    <message>
      <source>발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요.</source>
      <translation>将按采购数量入库。如数量不符，请告知供应商。</translation>
    </message>
    <message>
      <source>발주했어요.</source>
      <translation>采购单已提交。</translation>
    </message>
    <message>
      <source>발행 </source>
      <translation type="obsolete">打印时间 </translation>
    </message>
    <message>
      <source>밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.</source>
      <translation>夜间不能发送广告。早上8点以后可以发送。</translation>
    </message>
    <message>
      <source>방금</source>
      <translation>刚刚</translation>
    </message>
    <message>
      <source>배달</source>
      <translation>配送</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보낼까요?</source>
      <translation>要发送给配送范围内的会员吗？</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 보냅니다.</source>
      <translation>发送给配送范围内的会员。</translation>
    </message>
    <message>
      <source>배달 되는 회원에게 전단지와 알림을 보냅니다.</source>
      <translation>向配送范围内的会员发送传单和通知。</translation>
    </message>
    <message>
      <source>배달 완료</source>
      <translation>已送达</translation>
    </message>
    <message>
      <source>배달 완료 — 도착한 자리</source>
      <translation>已送达——送达位置</translation>
    </message>
    <message>
      <source>배달 장소</source>
      <translation>配送地点</translation>
    </message>
    <message>
      <source>배달 주문서</source>
      <translation type="obsolete">配送订单</translation>
    </message>
    <message>
      <source>배달 중</source>
      <translation>配送中</translation>
    </message>
    <message>
      <source>배달 중|tab</source>
      <translation>配送中</translation>
    </message>
    <message>
      <source>배달 중인 주문이 없어요.</source>
      <translation>没有配送中的订单。</translation>
    </message>
    <message>
      <source>배달비</source>
      <translation>配送费</translation>
    </message>
    <message>
      <source>배달비 무료 기준</source>
      <translation>免配送费门槛</translation>
    </message>
    <message>
      <source>배달지</source>
      <translation>配送地址</translation>
    </message>
    <message>
      <source>배송 시작</source>
      <translation>开始配送</translation>
    </message>
    <message>
      <source>배송 시작|state</source>
      <translation>已开始配送</translation>
    </message>
    <message>
      <source>배송 완료</source>
      <translation>完成配送</translation>
    </message>
    <message>
      <source>배송 완료|state</source>
      <translation>已送达</translation>
    </message>
    <message>
      <source>배송 중</source>
      <translation>运输中</translation>
    </message>
    <message>
      <source>번</source>
      <translation>次</translation>
    </message>
    <message>
      <source>번호</source>
      <translation>编号</translation>
    </message>
    <message>
      <source>보내기</source>
      <translation>发送</translation>
    </message>
    <message>
      <source>보내는 중…</source>
      <translation>发送中…</translation>
    </message>
    <message>
      <source>보내지 못했어요: {p0}</source>
      <translation>发送失败：{p0}</translation>
    </message>
    <message>
      <source>보낸 이력</source>
      <translation>发送记录</translation>
    </message>
    <message>
      <source>보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.</source>
      <translation>无法确认是否已发送。请稍后查看发送记录。</translation>
    </message>
    <message>
      <source>보냈어요.</source>
      <translation>已发送。</translation>
    </message>
    <message>
      <source>봉투</source>
      <translation>购物袋</translation>
    </message>
    <message>
      <source>봉투에 넣은 줄을 눌러 표를 하세요</source>
      <translation>商品装袋后，点击该行打勾</translation>
    </message>
    <message>
      <source>부산은행</source>
      <translation>釜山银行</translation>
    </message>
    <message>
      <source>분</source>
      <translation>分钟</translation>
    </message>
    <message>
      <source>분석</source>
      <translation>分析</translation>
    </message>
    <message>
      <source>불러오는 중…</source>
      <translation>加载中…</translation>
    </message>
    <message>
      <source>불러오지 못했어요.</source>
      <translation>加载失败。</translation>
    </message>
    <message>
      <source>비밀번호</source>
      <translation>密码</translation>
    </message>
    <message>
      <source>비밀번호를 적어 주세요.</source>
      <translation>请输入密码。</translation>
    </message>
    <message>
      <source>비우기</source>
      <translation>清空</translation>
    </message>
    <message>
      <source>비우면 제한 없음</source>
      <translation>留空表示不限</translation>
    </message>
    <message>
      <source>비우면 제한 없음 · 정하면 선착순</source>
      <translation>留空表示不限 · 设置后先到先得</translation>
    </message>
    <message>
      <source>비워 두면 자동으로 적어요</source>
      <translation>留空会自动填写</translation>
    </message>
    <message>
      <source>사용자 이름</source>
      <translation>用户名</translation>
    </message>
    <message>
      <source>사유 (손님에게 그대로 보여요)</source>
      <translation>原因（会原样显示给顾客）</translation>
    </message>
    <message>
      <source>사장님</source>
      <translation type="obsolete">老板</translation>
    </message>
    <message>
      <source>사진</source>
      <translation>图片</translation>
    </message>
    <message>
      <source>사진 고르기</source>
      <translation>选择图片</translation>
    </message>
    <message>
      <source>사진 확인 중</source>
      <translation>图片审核中</translation>
    </message>
    <message>
      <source>사진은 검수를 거친 뒤 손님 앱에 나갑니다.
값과 품절은 검수와 상관없이 바로 돕니다.</source>
      <translation>图片审核通过后才会显示在顾客 App 中。
价格和售罄状态无需审核，立即生效。</translation>
    </message>
    <message>
      <source>사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요.</source>
      <translation>照片太大（超过 5000 万像素）。请选择更小的照片。</translation>
    </message>
    <message>
      <source>산림조합</source>
      <translation>山林组合</translation>
    </message>
    <message>
      <source>상품</source>
      <translation>商品</translation>
    </message>
    <message>
      <source>상품 가격</source>
      <translation>商品金额</translation>
    </message>
    <message>
      <source>상품 고치기</source>
      <translation>编辑商品</translation>
    </message>
    <message>
      <source>상품 엑셀 폴더</source>
      <translation>商品 Excel 文件夹</translation>
    </message>
    <message>
      <source>상품 이름</source>
      <translation>商品名称</translation>
    </message>
    <message>
      <source>상품 이름으로 찾기</source>
      <translation>按商品名称搜索</translation>
    </message>
    <message>
      <source>상품 이름을 적어 주세요.</source>
      <translation>请填写商品名称。</translation>
    </message>
    <message>
      <source>상품 추가</source>
      <translation>添加商品</translation>
    </message>
    <message>
      <source>상품 합계</source>
      <translation type="obsolete">商品合计</translation>
    </message>
    <message>
      <source>상품명</source>
      <translation>商品名称</translation>
    </message>
    <message>
      <source>새 값</source>
      <translation>新价格</translation>
    </message>
    <message>
      <source>새 주문</source>
      <translation>新订单</translation>
    </message>
    <message>
      <source>새 주문 {p0}건</source>
      <translation>新订单 {p0} 单</translation>
    </message>
    <message>
      <source>새 주문 {p0}건이 들어왔습니다.</source>
      <translation>来了{p0}个新订单。</translation>
    </message>
    <message>
      <source>새 주문 바로 받기</source>
      <translation>自动接单</translation>
    </message>
    <message>
      <source>새 주문 소리</source>
      <translation>新订单提示音</translation>
    </message>
    <message>
      <source>새 주문 소리 켜짐 — 누르면 끕니다</source>
      <translation>新订单提示音已开——点击关闭</translation>
    </message>
    <message>
      <source>새 주문 영수증을 뽑지 못했어요. 주문 화면에서 다시 뽑아 주세요.</source>
      <translation>新订单的小票没有打印出来。请在订单页面重新打印。</translation>
    </message>
    <message>
      <source>새 주문 자동 출력</source>
      <translation>新订单自动打印</translation>
    </message>
    <message>
      <source>새 주문|tab</source>
      <translation>新订单</translation>
    </message>
    <message>
      <source>새 주문을 기다리는 중</source>
      <translation>正在等待新订单</translation>
    </message>
    <message>
      <source>새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요.</source>
      <translation>新订单无需点击，直接进入“拣货中”。忙的时候顾客也不用等。</translation>
    </message>
    <message>
      <source>새 주문을 못 받고 있어요</source>
      <translation>无法接收新订单</translation>
    </message>
    <message>
      <source>새 주문이 들어오면 영수증을 자동으로 뽑습니다.</source>
      <translation>来新订单时自动打印小票。</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다.</source>
      <translation>来新订单了。</translation>
    </message>
    <message>
      <source>새 주문이 들어왔습니다. 소리가 들리면 잘 되고 있는 거예요.</source>
      <translation>来新订单了。能听到这句话，说明一切正常。</translation>
    </message>
    <message>
      <source>새 주문이 없어요.</source>
      <translation>没有新订单。</translation>
    </message>
    <message>
      <source>새 판 받기를 멈췄어요.</source>
      <translation>已停止下载新版本。</translation>
    </message>
    <message>
      <source>새 판을 받지 못했어요. 고객센터에 알려 주세요.</source>
      <translation>未能下载新版本。请联系客服。</translation>
    </message>
    <message>
      <source>새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다.</source>
      <translation>正在安装新版本，稍后会自动重新打开。</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 (v{p0}) · {p1}</source>
      <translation>有新版本了（v{p0}）· {p1}</translation>
    </message>
    <message>
      <source>새 판이 나왔어요 — {p0} → v{p1}</source>
      <translation>有新版本了——{p0} → v{p1}</translation>
    </message>
    <message>
      <source>새로 못 불러왔어요 — 아래는 앞서 받은 숫자예요. ({p0})</source>
      <translation>刷新失败——以下是之前的数据。（{p0}）</translation>
    </message>
    <message>
      <source>새로 불러오지 못했어요 · {p0}에 받은 내용이에요</source>
      <translation>未能刷新 · {p0} 收到的内容</translation>
    </message>
    <message>
      <source>새마을금고</source>
      <translation>新村金库</translation>
    </message>
    <message>
      <source>색이 진할수록 그날 주문 금액이 컸어요. 칸에 마우스를 올리면 완료·취소까지 보여요.</source>
      <translation>颜色越深，当天订单金额越高。鼠标移到格子上还可查看完成和取消数。</translation>
    </message>
    <message>
      <source>서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요.</source>
      <translation>无法读取服务器的回复，请稍后再试。</translation>
    </message>
    <message>
      <source>서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요.</source>
      <translation>服务器准备中——现在发布的传单会在服务器就绪后显示在顾客 App 中。</translation>
    </message>
    <message>
      <source>서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.</source>
      <translation>服务器没有发送同步结果。请稍后再同步。</translation>
    </message>
    <message>
      <source>서버가 잠깐 쉬고 있어요({p0}).</source>
      <translation>服务器暂时无法响应（{p0}）。</translation>
    </message>
    <message>
      <source>선착순 100명 2,000원</source>
      <translation>前100名立减2,000韩元</translation>
    </message>
    <message>
      <source>선착순 {p0}장</source>
      <translation>先到先得{p0}张</translation>
    </message>
    <message>
      <source>설정</source>
      <translation>设置</translation>
    </message>
    <message>
      <source>설정을 다시 불러오지 못했어요. {p0}</source>
      <translation>无法重新加载设置。{p0}</translation>
    </message>
    <message>
      <source>설치 준비 중…</source>
      <translation>正在准备安装…</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요.</source>
      <translation>安装文件的地址不安全，未下载。请联系客服。</translation>
    </message>
    <message>
      <source>설치 파일 주소가 안전하지 않아요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">安装文件的地址不安全，请手动下载。</translation>
    </message>
    <message>
      <source>설치 파일을 저장하지 못했어요. 저장 공간을 확인해 주세요.</source>
      <translation>无法保存安装文件，请检查存储空间。</translation>
    </message>
    <message>
      <source>설치 프로그램을 시작하지 못했어요. 직접 내려받아 주세요.</source>
      <translation type="obsolete">无法启动安装程序，请手动下载。</translation>
    </message>
    <message>
      <source>설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>安装未完成。要重试，请点击“更新”。</translation>
    </message>
    <message>
      <source>설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요.</source>
      <translation>未能开始安装。要重试，请点击“更新”。</translation>
    </message>
    <message>
      <source>세일</source>
      <translation>特价</translation>
    </message>
    <message>
      <source>세일 값</source>
      <translation>特价</translation>
    </message>
    <message>
      <source>세일 값 {p0}보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요.</source>
      <translation>请填写高于特价 {p0} 的价格。要再降价，请先结束特价。</translation>
    </message>
    <message>
      <source>세일 값을 적어 주세요.</source>
      <translation>请填写特价。</translation>
    </message>
    <message>
      <source>세일 걷기</source>
      <translation>结束特价</translation>
    </message>
    <message>
      <source>세일 걸기</source>
      <translation>开始特价</translation>
    </message>
    <message>
      <source>세일 끝</source>
      <translation>特价结束时间</translation>
    </message>
    <message>
      <source>세일 시작</source>
      <translation>特价开始时间</translation>
    </message>
    <message>
      <source>세일 중</source>
      <translation>特价中</translation>
    </message>
    <message>
      <source>소리</source>
      <translation>提示音</translation>
    </message>
    <message>
      <source>소리 꺼짐</source>
      <translation>提示音已关</translation>
    </message>
    <message>
      <source>소리 꺼짐 — 주문을 놓칠 수 있어요</source>
      <translation>提示音已关——可能会漏单</translation>
    </message>
    <message>
      <source>소리 끔</source>
      <translation>提示音关</translation>
    </message>
    <message>
      <source>소리 켜짐</source>
      <translation>提示音已开</translation>
    </message>
    <message>
      <source>소리 켜짐 — 누르면 끕니다</source>
      <translation>提示音已开——点击关闭</translation>
    </message>
    <message>
      <source>소리 켬</source>
      <translation>提示音开</translation>
    </message>
    <message>
      <source>소리 크기</source>
      <translation>音量</translation>
    </message>
    <message>
      <source>소리가 안 나요 — 스피커를 확인해 주세요</source>
      <translation>没有声音——请检查扬声器</translation>
    </message>
    <message>
      <source>손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요.</source>
      <translation>顾客 App 上会显示“约30分钟后送达”。设为0则不显示。</translation>
    </message>
    <message>
      <source>손님 앱에서 더는 안 보여요.</source>
      <translation>顾客 App 中将不再显示。</translation>
    </message>
    <message>
      <source>손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게.</source>
      <translation>会写在顾客的订单上——免得顾客带来却用不了。</translation>
    </message>
    <message>
      <source>손님에게 돌려줄 돈 {p0}원이 남아 있어요.</source>
      <translation>还有{p0}韩元需要退还给顾客。</translation>
    </message>
    <message>
      <source>손님에게 보여요</source>
      <translation>顾客可见</translation>
    </message>
    <message>
      <source>손님에게 이렇게 가요</source>
      <translation>顾客收到的样子</translation>
    </message>
    <message>
      <source>손님에게 이렇게 보여요</source>
      <translation>顾客看到的样子</translation>
    </message>
    <message>
      <source>손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다.</source>
      <translation>已通知顾客接单，取消后无法撤销。</translation>
    </message>
    <message>
      <source>손님은 받을 필요 없어요</source>
      <translation>顾客无需领取</translation>
    </message>
    <message>
      <source>손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다.</source>
      <translation>顾客直接转账到“结算账户”标签页中的账户。</translation>
    </message>
    <message>
      <source>손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요.</source>
      <translation>顾客将无法再使用。已用此券优惠的订单保持不变。</translation>
    </message>
    <message>
      <source>손님이 물건을 가져가신 게 맞나요?
누르면 되돌릴 수 없어요.</source>
      <translation>顾客确实已取走商品了吗？
确认后无法撤销。</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.</source>
      <translation>本店不会出现在顾客看到的比价中。</translation>
    </message>
    <message>
      <source>손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.</source>
      <translation>本店和价格会出现在顾客看到的比价中，能为店铺做宣传。</translation>
    </message>
    <message>
      <source>수</source>
      <translation>周三</translation>
    </message>
    <message>
      <source>수량</source>
      <translation>数量</translation>
    </message>
    <message>
      <source>수령 완료</source>
      <translation>确认取货</translation>
    </message>
    <message>
      <source>수령 완료|state</source>
      <translation>已取货</translation>
    </message>
    <message>
      <source>순위</source>
      <translation>排名</translation>
    </message>
    <message>
      <source>숫자만 넣어 주세요</source>
      <translation>请只输入数字</translation>
    </message>
    <message>
      <source>쉼</source>
      <translation>休息</translation>
    </message>
    <message>
      <source>스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요.</source>
      <translation>有些电脑没有音箱或处于静音。请点一下试试。</translation>
    </message>
    <message>
      <source>시각</source>
      <translation>时间</translation>
    </message>
    <message>
      <source>시각  </source>
      <translation type="obsolete">时间  </translation>
    </message>
    <message>
      <source>시간</source>
      <translation>时段</translation>
    </message>
    <message>
      <source>시간대별 주문</source>
      <translation>各时段订单</translation>
    </message>
    <message>
      <source>시리얼 포트</source>
      <translation>串口</translation>
    </message>
    <message>
      <source>시작일</source>
      <translation>开始日期</translation>
    </message>
    <message>
      <source>신한은행</source>
      <translation>新韩银行</translation>
    </message>
    <message>
      <source>신협</source>
      <translation>信协</translation>
    </message>
    <message>
      <source>쓰는 중</source>
      <translation type="obsolete">使用中</translation>
    </message>
    <message>
      <source>쓰는 중 {p0}개 · 모두 {p1}개</source>
      <translation>使用中 {p0} 张 · 共 {p1} 张</translation>
    </message>
    <message>
      <source>아이디</source>
      <translation>账号</translation>
    </message>
    <message>
      <source>아이디 또는 비밀번호가 맞지 않아요.</source>
      <translation>账号或密码不正确。</translation>
    </message>
    <message>
      <source>아이디를 적어 주세요.</source>
      <translation>请输入账号。</translation>
    </message>
    <message>
      <source>아이스팩</source>
      <translation>冰袋</translation>
    </message>
    <message>
      <source>아직</source>
      <translation>未收款</translation>
    </message>
    <message>
      <source>아직 들어온 주문이 없어요.</source>
      <translation>还没有订单。</translation>
    </message>
    <message>
      <source>아직 등록한 상품이 없어요.</source>
      <translation>还没有添加商品。</translation>
    </message>
    <message>
      <source>아직 만든 쿠폰이 없어요.</source>
      <translation>还没有优惠券。</translation>
    </message>
    <message>
      <source>아직 못 받은 돈</source>
      <translation>未收款</translation>
    </message>
    <message>
      <source>아직 받은 데이터가 없어요.</source>
      <translation>还没有接收到数据。</translation>
    </message>
    <message>
      <source>아직 발주한 내역이 없어요.</source>
      <translation>还没有采购记录。</translation>
    </message>
    <message>
      <source>아직 볼 것이 없어요.</source>
      <translation>暂无数据。</translation>
    </message>
    <message>
      <source>아직 안 골랐어요</source>
      <translation>尚未选择</translation>
    </message>
    <message>
      <source>아직 안 담은 것이 있어요</source>
      <translation>还有商品没拣货</translation>
    </message>
    <message>
      <source>아직 알림이 없어요.</source>
      <translation>还没有提醒。</translation>
    </message>
    <message>
      <source>아직 없어요.</source>
      <translation>暂无。</translation>
    </message>
    <message>
      <source>아직 연결된 공급사가 없어요.</source>
      <translation>还没有关联的供应商。</translation>
    </message>
    <message>
      <source>아직 올린 전단지가 없어요.</source>
      <translation>还没有发布传单。</translation>
    </message>
    <message>
      <source>아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다.</source>
      <translation>目前只是框架——拿到 CAS 通信规范后才能真正连接。</translation>
    </message>
    <message>
      <source>아직 틀이에요. CAS 통신 규격(R13F·스트림)을 받으면 실제로 저울 데이터를 받아 아래에 쌓입니다.</source>
      <translation>目前只是框架。拿到 CAS 通信规范（R13F·流式）后，才会真正接收电子秤数据并显示在下方。</translation>
    </message>
    <message>
      <source>아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요.</source>
      <translation>还没有同步过。第一次请先用“仅比对”看看能对上多少个。</translation>
    </message>
    <message>
      <source>아직이에요</source>
      <translation>还没有</translation>
    </message>
    <message>
      <source>안 끊기고 보이는 마지막 숫자 = 칸수</source>
      <translation type="obsolete">不换行显示的最后一个数字 = 列数</translation>
    </message>
    <message>
      <source>안 함</source>
      <translation>不加</translation>
    </message>
    <message>
      <source>알림</source>
      <translation>提醒</translation>
    </message>
    <message>
      <source>알림 내역</source>
      <translation>提醒记录</translation>
    </message>
    <message>
      <source>알림 보내기</source>
      <translation>发送通知</translation>
    </message>
    <message>
      <source>어제</source>
      <translation>昨天</translation>
    </message>
    <message>
      <source>언어</source>
      <translation>语言</translation>
    </message>
    <message>
      <source>언제까지</source>
      <translation>有效期至</translation>
    </message>
    <message>
      <source>얼마</source>
      <translation>金额</translation>
    </message>
    <message>
      <source>얼마 동안</source>
      <translation>持续多久</translation>
    </message>
    <message>
      <source>얼마를 깎을까요</source>
      <translation>优惠多少？</translation>
    </message>
    <message>
      <source>얼마를 깎을지 적어 주세요.</source>
      <translation>请填写优惠额度。</translation>
    </message>
    <message>
      <source>없음</source>
      <translation>无</translation>
    </message>
    <message>
      <source>엑셀 값</source>
      <translation>Excel 价格</translation>
    </message>
    <message>
      <source>엑셀 상품</source>
      <translation>Excel 商品</translation>
    </message>
    <message>
      <source>엑셀 파일을 열 수 없어요. 엑셀에서 열려 있으면 닫고 다시 맞춰 주세요.</source>
      <translation>无法打开 Excel 文件。如果它正在 Excel 中打开，请关闭后再同步。</translation>
    </message>
    <message>
      <source>엑셀 파일이 너무 커요(30MB 넘음). POS에서 상품 목록만 다시 내보내 주세요.</source>
      <translation>Excel 文件太大（超过 30MB）。请从 POS 重新只导出商品列表。</translation>
    </message>
    <message>
      <source>엑셀로 내보내기</source>
      <translation>导出 Excel</translation>
    </message>
    <message>
      <source>엑셀로 빼기</source>
      <translation>导出 Excel</translation>
    </message>
    <message>
      <source>여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요.</source>
      <translation>无法保存到这里。请选择其他文件夹或其他名称。</translation>
    </message>
    <message>
      <source>연결  </source>
      <translation type="obsolete">连接  </translation>
    </message>
    <message>
      <source>연결 방법</source>
      <translation>连接方式</translation>
    </message>
    <message>
      <source>연결된 시리얼 포트가 없어요. 케이블을 확인하고 다시 찾아 주세요.</source>
      <translation>未找到已连接的串口。请检查数据线后重新查找。</translation>
    </message>
    <message>
      <source>연결이 끊겼어요. 다시 해 주세요.</source>
      <translation>连接已断开，请重试。</translation>
    </message>
    <message>
      <source>연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요.</source>
      <translation>连接不安全，请稍后重试。</translation>
    </message>
    <message>
      <source>연결하기</source>
      <translation>连接</translation>
    </message>
    <message>
      <source>연락처  </source>
      <translation type="obsolete">联系电话  </translation>
    </message>
    <message>
      <source>영수증</source>
      <translation>小票</translation>
    </message>
    <message>
      <source>영수증 다시 출력</source>
      <translation>重新打印小票</translation>
    </message>
    <message>
      <source>영수증 프린터 테스트</source>
      <translation type="obsolete">小票打印机测试</translation>
    </message>
    <message>
      <source>영수증을 출력했어요.</source>
      <translation>小票已打印。</translation>
    </message>
    <message>
      <source>예) 10</source>
      <translation>例如：10</translation>
    </message>
    <message>
      <source>예) 100</source>
      <translation>例如：100</translation>
    </message>
    <message>
      <source>예) 20000</source>
      <translation>例如：20000</translation>
    </message>
    <message>
      <source>예) 3000</source>
      <translation>例如：3000</translation>
    </message>
    <message>
      <source>예) 5000</source>
      <translation>例如：5000</translation>
    </message>
    <message>
      <source>예) 500g · 10개입</source>
      <translation>例如：500g · 10个装</translation>
    </message>
    <message>
      <source>예) 첫 주문 3,000원 할인</source>
      <translation>例如：首单立减3,000韩元</translation>
    </message>
    <message>
      <source>예: 재고가 없어요</source>
      <translation>例如：没有库存了</translation>
    </message>
    <message>
      <source>예금주</source>
      <translation>户名</translation>
    </message>
    <message>
      <source>예시로 시작하기</source>
      <translation>从示例开始</translation>
    </message>
    <message>
      <source>오늘</source>
      <translation>今天</translation>
    </message>
    <message>
      <source>오늘 ({p0})</source>
      <translation>今天（{p0}）</translation>
    </message>
    <message>
      <source>오늘 금액</source>
      <translation>今日营业额</translation>
    </message>
    <message>
      <source>오늘 끝</source>
      <translation>今日完成</translation>
    </message>
    <message>
      <source>오늘 끝낸 주문이 없어요.</source>
      <translation>今天还没有完成的订单。</translation>
    </message>
    <message>
      <source>오늘 더 걸려요</source>
      <translation>今天需要更久</translation>
    </message>
    <message>
      <source>오늘 주문</source>
      <translation>今日订单</translation>
    </message>
    <message>
      <source>오늘만</source>
      <translation>仅限今天</translation>
    </message>
    <message>
      <source>오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.</source>
      <translation>今天已经发送过了，明天可以再发送。</translation>
    </message>
    <message>
      <source>오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요.</source>
      <translation>请点右上角“添加商品”添加第一个商品。</translation>
    </message>
    <message>
      <source>완료</source>
      <translation>已完成</translation>
    </message>
    <message>
      <source>왼쪽에서 주문을 골라 주세요</source>
      <translation>请在左侧选择订单</translation>
    </message>
    <message>
      <source>요일</source>
      <translation>星期</translation>
    </message>
    <message>
      <source>요일별 주문</source>
      <translation>按星期统计订单</translation>
    </message>
    <message>
      <source>요청    </source>
      <translation type="obsolete">备注    </translation>
    </message>
    <message>
      <source>요청 · {p0}</source>
      <translation>备注 · {p0}</translation>
    </message>
    <message>
      <source>요청이 안 됐어요({p0}).</source>
      <translation>请求未成功（{p0}）。</translation>
    </message>
    <message>
      <source>용지 폭</source>
      <translation>纸张宽度</translation>
    </message>
    <message>
      <source>우리 마트</source>
      <translation>我的店铺</translation>
    </message>
    <message>
      <source>우리 매장 POS</source>
      <translation>本店 POS</translation>
    </message>
    <message>
      <source>우리은행</source>
      <translation>友利银行</translation>
    </message>
    <message>
      <source>우체국</source>
      <translation>邮局</translation>
    </message>
    <message>
      <source>원</source>
      <translation>韩元</translation>
    </message>
    <message>
      <source>월</source>
      <translation>周一</translation>
    </message>
    <message>
      <source>월별</source>
      <translation>按月</translation>
    </message>
    <message>
      <source>위에서 공급사를 골라 발주하세요.</source>
      <translation>请在上方选择供应商下采购单。</translation>
    </message>
    <message>
      <source>유니포스</source>
      <translation>UniPOS</translation>
    </message>
    <message>
      <source>은행</source>
      <translation>银行</translation>
    </message>
    <message>
      <source>은행 고르기</source>
      <translation>选择银行</translation>
    </message>
    <message>
      <source>이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다.</source>
      <translation>这款 POS 暂无模板。把商品 Excel 文件发给我们，我们会为您添加。</translation>
    </message>
    <message>
      <source>이 공급사의 상품이 없어요.</source>
      <translation>该供应商没有商品。</translation>
    </message>
    <message>
      <source>이 기간에는 주문이 없어요.</source>
      <translation>该期间没有订单。</translation>
    </message>
    <message>
      <source>이 발주를 취소할까요?</source>
      <translation>要取消这张采购单吗？</translation>
    </message>
    <message>
      <source>이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.</source>
      <translation>此用户没有使用打印机的权限。请让管理员把您加入 {p0} 组（sudo usermod -aG {p0} {p1}），然后注销并重新登录。</translation>
    </message>
    <message>
      <source>이 상품을 지울까요?</source>
      <translation>要删除这个商品吗？</translation>
    </message>
    <message>
      <source>이 이미지를 지울까요?</source>
      <translation>要删除这张图片吗？</translation>
    </message>
    <message>
      <source>이 전단지를 지울까요?</source>
      <translation>要删除这张传单吗？</translation>
    </message>
    <message>
      <source>이 폴더로</source>
      <translation>选择此文件夹</translation>
    </message>
    <message>
      <source>이력번호</source>
      <translation>追溯编号</translation>
    </message>
    <message>
      <source>이름 없음</source>
      <translation>无名称</translation>
    </message>
    <message>
      <source>이미지 {p0}/10</source>
      <translation>图片 {p0}/10</translation>
    </message>
    <message>
      <source>이미지 고르기</source>
      <translation>选择图片</translation>
    </message>
    <message>
      <source>이전 값</source>
      <translation>旧价格</translation>
    </message>
    <message>
      <source>이지포스</source>
      <translation>EasyPOS</translation>
    </message>
    <message>
      <source>인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다.</source>
      <translation>请检查网络。在此期间的新订单无法显示。</translation>
    </message>
    <message>
      <source>인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다.</source>
      <translation>网络已断开，无法接收新订单。</translation>
    </message>
    <message>
      <source>인터넷이 끊겼어요</source>
      <translation>网络已断开</translation>
    </message>
    <message>
      <source>인터넷이 느려요. 신호를 확인하고 다시 해 주세요.</source>
      <translation>网络较慢，请检查信号后重试。</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐습니다.</source>
      <translation>网络已恢复连接。</translation>
    </message>
    <message>
      <source>인터넷이 다시 연결됐어요</source>
      <translation>网络已恢复</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요 · {p0} 받은 주문입니다</source>
      <translation>没有网络 · 这是{p0}获取的订单</translation>
    </message>
    <message>
      <source>인터넷이 안 잡혀요. 연결을 확인해 주세요.</source>
      <translation>没有网络，请检查连接。</translation>
    </message>
    <message>
      <source>일</source>
      <translation>周日</translation>
    </message>
    <message>
      <source>입고 완료</source>
      <translation>已入库</translation>
    </message>
    <message>
      <source>입고 확정</source>
      <translation>确认入库</translation>
    </message>
    <message>
      <source>입고했어요.</source>
      <translation>已入库。</translation>
    </message>
    <message>
      <source>입금 대기</source>
      <translation>待入账</translation>
    </message>
    <message>
      <source>입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.</source>
      <translation>待入账 {p0} 单 · {p1}韩元已计入订单金额，但尚未到账。</translation>
    </message>
    <message>
      <source>있음</source>
      <translation>有</translation>
    </message>
    <message>
      <source>자판 ↑ ↓ 로도 고를 수 있어요.</source>
      <translation>也可以用键盘 ↑ ↓ 选择。</translation>
    </message>
    <message>
      <source>장</source>
      <translation>张</translation>
    </message>
    <message>
      <source>장사한 날</source>
      <translation>营业天数</translation>
    </message>
    <message>
      <source>저울</source>
      <translation>电子秤</translation>
    </message>
    <message>
      <source>저울 IP 주소</source>
      <translation>电子秤 IP 地址</translation>
    </message>
    <message>
      <source>저장</source>
      <translation>保存</translation>
    </message>
    <message>
      <source>저장 중…</source>
      <translation>保存中…</translation>
    </message>
    <message>
      <source>저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.</source>
      <translation>无法确认是否已保存。联网后请再按一次，不会重复保存。</translation>
    </message>
    <message>
      <source>저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다.</source>
      <translation>无法删除已保存的登录信息，下次启动时将再次删除。</translation>
    </message>
    <message>
      <source>저장하는 중…</source>
      <translation>保存中…</translation>
    </message>
    <message>
      <source>저장하지 못했어요 · {p0}</source>
      <translation>保存失败 · {p0}</translation>
    </message>
    <message>
      <source>저장하지 못했어요 — {p0}</source>
      <translation>保存失败——{p0}</translation>
    </message>
    <message>
      <source>저장해 둔 내용이에요 · {p0}에 받았어요</source>
      <translation>已保存的内容 · {p0} 收到</translation>
    </message>
    <message>
      <source>저장했어요 · {p0}</source>
      <translation>已保存 · {p0}</translation>
    </message>
    <message>
      <source>저장했어요 — {p0}</source>
      <translation>已保存——{p0}</translation>
    </message>
    <message>
      <source>저장했어요.</source>
      <translation>已保存。</translation>
    </message>
    <message>
      <source>저장했어요: {p0}</source>
      <translation>已保存：{p0}</translation>
    </message>
    <message>
      <source>전단지</source>
      <translation>传单</translation>
    </message>
    <message>
      <source>전단지 올리기</source>
      <translation>发布传单</translation>
    </message>
    <message>
      <source>전단지 지우기</source>
      <translation>删除传单</translation>
    </message>
    <message>
      <source>전북은행</source>
      <translation>全北银行</translation>
    </message>
    <message>
      <source>전송 속도</source>
      <translation>波特率</translation>
    </message>
    <message>
      <source>전체</source>
      <translation>全部</translation>
    </message>
    <message>
      <source>전체 몇 장</source>
      <translation>总张数</translation>
    </message>
    <message>
      <source>전화</source>
      <translation>拨打</translation>
    </message>
    <message>
      <source>전화|label</source>
      <translation>电话</translation>
    </message>
    <message>
      <source>전화를 걸 수 없어요 · {p0}</source>
      <translation>无法拨打电话 · {p0}</translation>
    </message>
    <message>
      <source>접수</source>
      <translation>已接单</translation>
    </message>
    <message>
      <source>접수됨</source>
      <translation>已受理</translation>
    </message>
    <message>
      <source>접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요.</source>
      <translation>接单前每10秒再响一次。只响一次容易被收银台的嘈杂声盖过。</translation>
    </message>
    <message>
      <source>정률 (%)</source>
      <translation>百分比（%）</translation>
    </message>
    <message>
      <source>정률은 90%까지만 돼요.</source>
      <translation>百分比最高只能90%。</translation>
    </message>
    <message>
      <source>정산 계좌</source>
      <translation>结算账户</translation>
    </message>
    <message>
      <source>정산 계좌로</source>
      <translation>前往结算账户</translation>
    </message>
    <message>
      <source>정산 계좌를 저장했어요.</source>
      <translation>结算账户已保存。</translation>
    </message>
    <message>
      <source>정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요.</source>
      <translation>请先在结算账户中填写银行、银行账号和户名。</translation>
    </message>
    <message>
      <source>정액 (원)</source>
      <translation>固定金额（韩元）</translation>
    </message>
    <message>
      <source>정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.</source>
      <translation>固定金额是像3,000韩元这样的定额，百分比是像10%这样的比例。百分比一定要设置最高优惠。</translation>
    </message>
    <message>
      <source>정육·야채 라벨 저울에서 이력번호·상품명·가격·바코드를 받아 옵니다.</source>
      <translation>从肉类·蔬果标签秤读取追溯编号、商品名称、价格和条码。</translation>
    </message>
    <message>
      <source>제목</source>
      <translation>标题</translation>
    </message>
    <message>
      <source>제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요.</source>
      <translation>标题前会自动加上“(광고)”（广告）。每天一次，夜间（晚9点–早8点）不能发送。</translation>
    </message>
    <message>
      <source>제주은행</source>
      <translation>济州银行</translation>
    </message>
    <message>
      <source>조건이 맞는 주문에서 손님이 바로 골라 써요</source>
      <translation>订单满足条件时，顾客可直接选用</translation>
    </message>
    <message>
      <source>조건이 맞는 주문이면 주문서에서 바로 골라 써요.</source>
      <translation>订单满足条件时，可在下单页直接选用。</translation>
    </message>
    <message>
      <source>종료일</source>
      <translation>结束日期</translation>
    </message>
    <message>
      <source>주말 10% 할인</source>
      <translation>周末优惠10%</translation>
    </message>
    <message>
      <source>주문</source>
      <translation>订单</translation>
    </message>
    <message>
      <source>주문 금액</source>
      <translation>订单金额</translation>
    </message>
    <message>
      <source>주문 넣음</source>
      <translation>已下单</translation>
    </message>
    <message>
      <source>주문 단축키</source>
      <translation type="obsolete">订单快捷键</translation>
    </message>
    <message>
      <source>주문 들어옴</source>
      <translation>收到订单</translation>
    </message>
    <message>
      <source>주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다</source>
      <translation>订单列表未能刷新 · 这是{p0}获取的订单</translation>
    </message>
    <message>
      <source>주문 받기</source>
      <translation>接单</translation>
    </message>
    <message>
      <source>주문 수</source>
      <translation>订单数</translation>
    </message>
    <message>
      <source>주문 접수</source>
      <translation>接单</translation>
    </message>
    <message>
      <source>주문 취소</source>
      <translation>取消订单</translation>
    </message>
    <message>
      <source>주문번호  </source>
      <translation type="obsolete">订单号  </translation>
    </message>
    <message>
      <source>주문시각  </source>
      <translation type="obsolete">下单时间  </translation>
    </message>
    <message>
      <source>주문을 거절할까요?</source>
      <translation>要拒绝这个订单吗？</translation>
    </message>
    <message>
      <source>주문을 놓칠 수 있어요</source>
      <translation>可能会漏单</translation>
    </message>
    <message>
      <source>주문을 취소할까요?</source>
      <translation>要取消这个订单吗？</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요.</source>
      <translation>来订单时播放提示音。关闭后只能看屏幕才知道。</translation>
    </message>
    <message>
      <source>주문이 들어오면 소리와 함께 여기에 뜹니다.</source>
      <translation>来订单时会播放提示音并显示在这里。</translation>
    </message>
    <message>
      <source>주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다.</source>
      <translation>来订单时，即使本窗口在其他程序后面也会弹到最前面。</translation>
    </message>
    <message>
      <source>주문한 손님</source>
      <translation>下单顾客</translation>
    </message>
    <message>
      <source>주소    </source>
      <translation type="obsolete">地址    </translation>
    </message>
    <message>
      <source>준비 시간</source>
      <translation>备货时间</translation>
    </message>
    <message>
      <source>준비 완료</source>
      <translation>备货完成</translation>
    </message>
    <message>
      <source>준비 완료|state</source>
      <translation>待取货</translation>
    </message>
    <message>
      <source>준비 중인 화면이에요.</source>
      <translation>此页面正在准备中。</translation>
    </message>
    <message>
      <source>준비시간  약 </source>
      <translation type="obsolete">备货时间  约 </translation>
    </message>
    <message>
      <source>중량·개수</source>
      <translation>重量·数量</translation>
    </message>
    <message>
      <source>지금 {p0}명에게 갑니다</source>
      <translation>现在会发给 {p0} 人</translation>
    </message>
    <message>
      <source>지금 가격 맞추기</source>
      <translation>立即同步价格</translation>
    </message>
    <message>
      <source>지금 값</source>
      <translation>当前价格</translation>
    </message>
    <message>
      <source>지금 주문 받기</source>
      <translation>开启接单</translation>
    </message>
    <message>
      <source>지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요.</source>
      <translation>暂时无法加载。请检查网络后重新打开。</translation>
    </message>
    <message>
      <source>지도를 열 수 없어요.</source>
      <translation>无法打开地图。</translation>
    </message>
    <message>
      <source>지역농축협</source>
      <translation>地区农协·畜协</translation>
    </message>
    <message>
      <source>지역화폐도 받기</source>
      <translation>也收地区消费券</translation>
    </message>
    <message>
      <source>지우기</source>
      <translation>删除</translation>
    </message>
    <message>
      <source>지웠어요.</source>
      <translation>已删除。</translation>
    </message>
    <message>
      <source>직전 {p0}일</source>
      <translation>前{p0}天</translation>
    </message>
    <message>
      <source>직전 기간 주문 금액</source>
      <translation>上期订单金额</translation>
    </message>
    <message>
      <source>직전 기간 주문 수</source>
      <translation>上期订单数</translation>
    </message>
    <message>
      <source>직접 가지러 오세요</source>
      <translation>顾客到店自取</translation>
    </message>
    <message>
      <source>직접 수령</source>
      <translation>自取</translation>
    </message>
    <message>
      <source>진행</source>
      <translation>进度</translation>
    </message>
    <message>
      <source>창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?</source>
      <translation>关闭窗口后就无法提醒您新订单了。要关闭吗？</translation>
    </message>
    <message>
      <source>창을 앞으로 꺼내기</source>
      <translation>窗口弹到最前</translation>
    </message>
    <message>
      <source>채우기</source>
      <translation>填入</translation>
    </message>
    <message>
      <source>처리할 주문 {p0}</source>
      <translation>待处理订单 {p0}</translation>
    </message>
    <message>
      <source>처음부터 지금까지 전체</source>
      <translation>累计至今</translation>
    </message>
    <message>
      <source>첫 주문 3,000원 할인</source>
      <translation>首单立减3,000韩元</translation>
    </message>
    <message>
      <source>초대 코드</source>
      <translation>邀请码</translation>
    </message>
    <message>
      <source>초대 코드 넣기</source>
      <translation>输入邀请码</translation>
    </message>
    <message>
      <source>초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요.</source>
      <translation>找不到该邀请码，请向供应商再次确认。</translation>
    </message>
    <message>
      <source>최대 할인</source>
      <translation>最高优惠</translation>
    </message>
    <message>
      <source>최소 주문 금액</source>
      <translation>最低订单金额</translation>
    </message>
    <message>
      <source>최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.</source>
      <translation>设置最低订单金额能让顾客多买一些。设为优惠金额的5~10倍比较合适。</translation>
    </message>
    <message>
      <source>추가</source>
      <translation type="obsolete">附加费</translation>
    </message>
    <message>
      <source>추가  </source>
      <translation type="obsolete">附加费  </translation>
    </message>
    <message>
      <source>출력하는 중…</source>
      <translation>正在打印…</translation>
    </message>
    <message>
      <source>취소</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>취소 {p0}</source>
      <translation>已取消 {p0}</translation>
    </message>
    <message>
      <source>취소 {p0}건은 위 숫자에서 빠져 있어요.</source>
      <translation>已取消的 {p0} 单未计入上方数字。</translation>
    </message>
    <message>
      <source>취소 · {p0}</source>
      <translation>已取消 · {p0}</translation>
    </message>
    <message>
      <source>취소 요청</source>
      <translation>申请取消</translation>
    </message>
    <message>
      <source>취소 요청|state</source>
      <translation>已申请取消</translation>
    </message>
    <message>
      <source>취소|state</source>
      <translation>已取消</translation>
    </message>
    <message>
      <source>취소된 주문이에요</source>
      <translation>此订单已取消</translation>
    </message>
    <message>
      <source>취소됨</source>
      <translation>已取消</translation>
    </message>
    <message>
      <source>취소를 요청할까요?</source>
      <translation>要申请取消吗？</translation>
    </message>
    <message>
      <source>취소를 요청했어요. 공급사가 받아들이면 취소돼요.</source>
      <translation>已申请取消。供应商同意后即取消。</translation>
    </message>
    <message>
      <source>취소율(%)</source>
      <translation>取消率（%）</translation>
    </message>
    <message>
      <source>취소하기</source>
      <translation>取消订单</translation>
    </message>
    <message>
      <source>취소했어요.</source>
      <translation>已取消。</translation>
    </message>
    <message>
      <source>카드</source>
      <translation>银行卡</translation>
    </message>
    <message>
      <source>카카오뱅크</source>
      <translation>Kakao银行</translation>
    </message>
    <message>
      <source>컴퓨터가 정전이나 윈도우 업데이트로 다시 켜져도 주문을 놓치지 않아요.</source>
      <translation>即使电脑因停电或 Windows 更新而重启，也不会错过订单。</translation>
    </message>
    <message>
      <source>컴퓨터를 켜면 바로 열기</source>
      <translation>开机后立即打开</translation>
    </message>
    <message>
      <source>컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 다시 눌러 주세요.</source>
      <translation>无法更改开机时打开的设置。请稍后再点一次。</translation>
    </message>
    <message>
      <source>케이뱅크</source>
      <translation>K银行</translation>
    </message>
    <message>
      <source>켈보로드 - 마트 사장님</source>
      <translation type="obsolete">켈보로드 - 마트 사장님</translation>
    </message>
    <message>
      <source>켈보로드 상품 {p0}개 중 바코드가 있는 것 {p1}개와 맞췄어요. 값이 절반 넘게 바뀌는 것은 「확인 필요」로 두고 안 바꿉니다.</source>
      <translation>在 Kelbo Road 的 {p0} 件商品中，与有条码的 {p1} 件进行了比对。价格变动超过一半的商品会标为“需确认”，不会修改。</translation>
    </message>
    <message>
      <source>켈보마트 사장님</source>
      <translation>Kelbo超市商家版</translation>
    </message>
    <message>
      <source>켈보마트 사장님 · 처리할 주문 {p0}건</source>
      <translation>Kelbo超市商家版 · 待处理订单 {p0} 单</translation>
    </message>
    <message>
      <source>켈보마트 사장님에서 확인해 주세요.</source>
      <translation>请在Kelbo超市商家版中查看。</translation>
    </message>
    <message>
      <source>쿠폰</source>
      <translation>优惠券</translation>
    </message>
    <message>
      <source>쿠폰 고치기</source>
      <translation>编辑优惠券</translation>
    </message>
    <message>
      <source>쿠폰 내리기</source>
      <translation>结束优惠券</translation>
    </message>
    <message>
      <source>쿠폰 만들기</source>
      <translation>创建优惠券</translation>
    </message>
    <message>
      <source>쿠폰 이름</source>
      <translation>优惠券名称</translation>
    </message>
    <message>
      <source>쿠폰 할인</source>
      <translation>优惠券抵扣</translation>
    </message>
    <message>
      <source>쿠폰은 이렇게 써요</source>
      <translation>优惠券使用说明</translation>
    </message>
    <message>
      <source>쿠폰을 내릴까요?</source>
      <translation>要结束这张优惠券吗？</translation>
    </message>
    <message>
      <source>큰 주문에서 너무 많이 깎이지 않게 막아요.</source>
      <translation>防止大额订单优惠过多。</translation>
    </message>
    <message>
      <source>타임세일</source>
      <translation>限时特价</translation>
    </message>
    <message>
      <source>타임세일 {p0}</source>
      <translation>限时特价 {p0}</translation>
    </message>
    <message>
      <source>테스트 출력</source>
      <translation>测试打印</translation>
    </message>
    <message>
      <source>테스트 출력을 보냈어요.</source>
      <translation>测试页已发送。</translation>
    </message>
    <message>
      <source>토</source>
      <translation>周六</translation>
    </message>
    <message>
      <source>토마토</source>
      <translation>Tomato</translation>
    </message>
    <message>
      <source>토스뱅크</source>
      <translation>Toss银行</translation>
    </message>
    <message>
      <source>통계</source>
      <translation>统计</translation>
    </message>
    <message>
      <source>통계_{p0}.csv</source>
      <translation>统计_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_{p0}.csv</source>
      <translation>统计_分析_{p0}.csv</translation>
    </message>
    <message>
      <source>통계_분석_전체_{p0}.csv</source>
      <translation>统计_分析_全部_{p0}.csv</translation>
    </message>
    <message>
      <source>투게더스</source>
      <translation>Togethers</translation>
    </message>
    <message>
      <source>파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요.</source>
      <translation>无法打开文件窗口。请重新启动程序。</translation>
    </message>
    <message>
      <source>파일을 열 수 없어요. 파일이 있는지 확인해 주세요.</source>
      <translation>无法打开文件，请确认文件是否存在。</translation>
    </message>
    <message>
      <source>파일을 저장하지 못했어요. 같은 이름의 파일이 엑셀에 열려 있으면 닫고 다시 저장해 주세요.</source>
      <translation>文件未能保存。如果同名文件正在 Excel 中打开，请关闭后再保存。</translation>
    </message>
    <message>
      <source>파일이 그대로면 다시 올리지 않습니다.</source>
      <translation>文件没有变化时不会重复上传。</translation>
    </message>
    <message>
      <source>파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요.</source>
      <translation>文件太大（超过 32MB）。请选择更小的文件。</translation>
    </message>
    <message>
      <source>판매</source>
      <translation>在售</translation>
    </message>
    <message>
      <source>판매가</source>
      <translation>售价</translation>
    </message>
    <message>
      <source>평균 주문</source>
      <translation>客单价</translation>
    </message>
    <message>
      <source>평소 값</source>
      <translation>常规价</translation>
    </message>
    <message>
      <source>평소 값보다 싸야 해요.</source>
      <translation>必须低于常规价。</translation>
    </message>
    <message>
      <source>포트</source>
      <translation>端口</translation>
    </message>
    <message>
      <source>포트 고르기</source>
      <translation>选择端口</translation>
    </message>
    <message>
      <source>포트 이름</source>
      <translation type="obsolete">端口名称</translation>
    </message>
    <message>
      <source>폭 맞추기 눈금</source>
      <translation type="obsolete">宽度标尺</translation>
    </message>
    <message>
      <source>폭이 안 맞으면 「눈금 출력」을 찍어, 안 끊기고 보이는 마지막 숫자로 맞추세요.</source>
      <translation>宽度不对时，请点“打印标尺”，按不换行显示的最后一个数字来设置。</translation>
    </message>
    <message>
      <source>폴더 고르기</source>
      <translation>选择文件夹</translation>
    </message>
    <message>
      <source>폴더에 엑셀(.xls·.xlsx·.csv)이 없어요.</source>
      <translation>文件夹中没有 Excel（.xls·.xlsx·.csv）文件。</translation>
    </message>
    <message>
      <source>폴더에서 가장 최근 엑셀 한 장을 골라, 바코드가 같은 상품의 값을 바꿉니다.</source>
      <translation>选取文件夹中最新的一个 Excel 文件，更新条码相同商品的价格。</translation>
    </message>
    <message>
      <source>품절</source>
      <translation>售罄</translation>
    </message>
    <message>
      <source>품절 {p0}</source>
      <translation>售罄 {p0}</translation>
    </message>
    <message>
      <source>프로모션</source>
      <translation>推广</translation>
    </message>
    <message>
      <source>프린터 SDK(printer.sdk.dll)를 못 불렀어요.</source>
      <translation>无法加载打印机 SDK（printer.sdk.dll）。</translation>
    </message>
    <message>
      <source>프린터 연결됨 — 바로 쓸 수 있어요.</source>
      <translation>打印机已连接——可以直接使用。</translation>
    </message>
    <message>
      <source>프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요.</source>
      <translation>打印机已插上，但没有驱动程序。请安装驱动。</translation>
    </message>
    <message>
      <source>프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.</source>
      <translation>打印机没有响应。请检查打印机的电源和连接。</translation>
    </message>
    <message>
      <source>프린터가 제대로 연결됐는지 한글로 한 장 뽑아 봅니다.</source>
      <translation>打印一张韩文测试页，检查打印机是否连接正常。</translation>
    </message>
    <message>
      <source>프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.</source>
      <translation>无法打开打印机。请检查连接、电源和端口。</translation>
    </message>
    <message>
      <source>프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요.</source>
      <translation>未找到打印机。请检查数据线和电源，然后重新查找。</translation>
    </message>
    <message>
      <source>프린터를 찾는 중…</source>
      <translation>正在查找打印机…</translation>
    </message>
    <message>
      <source>픽업 주문서</source>
      <translation type="obsolete">自取订单</translation>
    </message>
    <message>
      <source>하나은행</source>
      <translation>韩亚银行</translation>
    </message>
    <message>
      <source>하루 평균</source>
      <translation>日均</translation>
    </message>
    <message>
      <source>하루에 한 번만 보낼 수 있어요. 바로 갑니다.</source>
      <translation>每天只能发送一次，会立即发出。</translation>
    </message>
    <message>
      <source>한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.</source>
      <translation>默认每人1次。设置总张数后就是先到先得。</translation>
    </message>
    <message>
      <source>한 사람당 {p0}번</source>
      <translation>每人{p0}次</translation>
    </message>
    <message>
      <source>한 사람당 몇 번</source>
      <translation>每人可用次数</translation>
    </message>
    <message>
      <source>한국씨티은행</source>
      <translation>韩国花旗银行</translation>
    </message>
    <message>
      <source>한국어</source>
      <translation type="obsolete">한국어</translation>
    </message>
    <message>
      <source>한글 출력이 보이면 정상입니다.</source>
      <translation type="obsolete">能看到下方韩文即表示正常。</translation>
    </message>
    <message>
      <source>할인액이 최소 주문 금액보다 작아야 해요.</source>
      <translation>优惠金额必须小于最低订单金额。</translation>
    </message>
    <message>
      <source>합계</source>
      <translation>合计</translation>
    </message>
    <message>
      <source>현금과 카드는 늘 받아요.</source>
      <translation>现金和银行卡始终可用。</translation>
    </message>
    <message>
      <source>화</source>
      <translation>周二</translation>
    </message>
    <message>
      <source>확인</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>확인 중</source>
      <translation>审核中</translation>
    </message>
    <message>
      <source>확인 필요</source>
      <translation>需确认</translation>
    </message>
    <message>
      <source>확인 필요 목록</source>
      <translation>需确认清单</translation>
    </message>
  </context>
</TS>
