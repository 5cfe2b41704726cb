#include "seed.h"

#include "stats.h"
#include "store.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

struct CatalogueEntry
{
    const char *name;
    const char *nameEn;
    const char *size;
    int price;
    const char *category;
};

// What a small Seoul mart keeps on its shelves, at 2026 shelf prices.
const CatalogueEntry Catalogue[] = {
    {"대파", "Green onion", "1단", 2980, "채소"},
    {"양파", "Onions", "1.5kg", 4980, "채소"},
    {"감자", "Potatoes", "1kg", 3980, "채소"},
    {"당근", "Carrots", "500g", 2480, "채소"},
    {"애호박", "Korean zucchini", "1개", 1680, "채소"},
    {"청양고추", "Cheongyang chili peppers", "150g", 1980, "채소"},
    {"깐마늘", "Peeled garlic", "300g", 4480, "채소"},
    {"시금치", "Spinach", "300g", 2980, "채소"},
    {"콩나물", "Bean sprouts", "300g", 1280, "채소"},
    {"양배추", "Cabbage", "1통", 3480, "채소"},
    {"알배기 배추", "Baby napa cabbage", "1통", 3980, "채소"},
    {"무", "Korean radish", "1개", 2480, "채소"},
    {"백오이", "Cucumbers", "3개입", 2980, "채소"},
    {"깻잎", "Perilla leaves", "30매", 1480, "채소"},
    {"표고버섯", "Shiitake mushrooms", "200g", 4980, "채소"},
    {"팽이버섯", "Enoki mushrooms", "150g", 990, "채소"},
    {"브로콜리", "Broccoli", "1송이", 2980, "채소"},
    {"방울토마토", "Cherry tomatoes", "500g", 5980, "채소"},
    {"사과", "Apples", "1.5kg", 12900, "과일"},
    {"바나나", "Bananas", "1송이", 3980, "과일"},
    {"감귤", "Mandarins", "2kg", 9900, "과일"},
    {"딸기", "Strawberries", "500g", 12900, "과일"},
    {"신고배", "Korean pears", "3개입", 15900, "과일"},
    {"샤인머스캣", "Shine Muscat grapes", "1송이", 14900, "과일"},
    {"성주 참외", "Korean melons", "1kg", 9900, "과일"},
    {"골드키위", "Gold kiwis", "6개입", 6980, "과일"},
    {"레몬", "Lemons", "3개입", 3980, "과일"},
    {"블루베리", "Blueberries", "200g", 7980, "과일"},
    {"한돈 삼겹살", "Pork belly", "500g", 14900, "정육·계란"},
    {"한돈 목살", "Pork neck", "500g", 13900, "정육·계란"},
    {"한돈 앞다리살", "Pork shoulder", "600g", 8980, "정육·계란"},
    {"한우 불고기", "Korean beef bulgogi", "300g", 18900, "정육·계란"},
    {"한우 국거리", "Korean beef for soup", "300g", 16900, "정육·계란"},
    {"닭가슴살", "Chicken breast", "1kg", 9980, "정육·계란"},
    {"생닭", "Whole chicken", "1kg", 7980, "정육·계란"},
    {"훈제오리", "Smoked duck", "400g", 10900, "정육·계란"},
    {"대란", "Large eggs", "30구", 8980, "정육·계란"},
    {"동물복지 유정란", "Free-range eggs", "10구", 5480, "정육·계란"},
    {"고등어", "Mackerel", "2마리", 6980, "수산"},
    {"생물 오징어", "Fresh squid", "2마리", 9980, "수산"},
    {"냉동 새우", "Frozen shrimp", "500g", 12900, "수산"},
    {"바지락", "Short-neck clams", "500g", 4980, "수산"},
    {"조미김", "Seasoned laver", "5g×16봉", 5980, "수산"},
    {"볶음용 멸치", "Dried anchovies", "200g", 8900, "수산"},
    {"사각 어묵", "Fish cakes", "400g", 3480, "수산"},
    {"살코기 참치", "Canned tuna", "150g×4캔", 9980, "수산"},
    {"흰우유", "Milk", "900ml", 2980, "유제품"},
    {"저지방 우유", "Low-fat milk", "900ml", 2880, "유제품"},
    {"플레인 요거트", "Plain yogurt", "450g", 3980, "유제품"},
    {"슬라이스 치즈", "Sliced cheese", "20매", 6980, "유제품"},
    {"무염 버터", "Unsalted butter", "200g", 6480, "유제품"},
    {"검은콩 두유", "Black bean soy milk", "190ml×16팩", 9900, "유제품"},
    {"바나나맛 우유", "Banana milk", "240ml×4개", 5480, "유제품"},
    {"부침 두부", "Firm tofu", "300g", 1980, "두부·반찬"},
    {"순두부", "Soft tofu", "350g", 1480, "두부·반찬"},
    {"포기김치", "Napa cabbage kimchi", "1kg", 8900, "두부·반찬"},
    {"깍두기", "Radish kimchi", "500g", 5480, "두부·반찬"},
    {"도토리묵", "Acorn jelly", "400g", 2980, "두부·반찬"},
    {"떡볶이 떡", "Rice cakes for tteokbokki", "500g", 2480, "두부·반찬"},
    {"햅쌀", "New-crop rice", "10kg", 32900, "쌀·잡곡"},
    {"현미", "Brown rice", "2kg", 8900, "쌀·잡곡"},
    {"즉석밥", "Instant rice", "210g×6개", 6980, "쌀·잡곡"},
    {"찹쌀", "Glutinous rice", "1kg", 5480, "쌀·잡곡"},
    {"매운 라면", "Spicy ramyeon", "5개입", 4480, "면·라면"},
    {"짜장 라면", "Black bean ramyeon", "4개입", 4980, "면·라면"},
    {"비빔면", "Spicy cold noodles", "5개입", 4280, "면·라면"},
    {"소면", "Thin wheat noodles", "900g", 2980, "면·라면"},
    {"당면", "Sweet potato noodles", "500g", 3980, "면·라면"},
    {"냉장 우동", "Udon noodles", "3인분", 4980, "면·라면"},
    {"양조간장", "Soy sauce", "900ml", 5980, "양념"},
    {"고추장", "Gochujang", "500g", 6480, "양념"},
    {"된장", "Doenjang", "500g", 4980, "양념"},
    {"참기름", "Sesame oil", "320ml", 8900, "양념"},
    {"식용유", "Cooking oil", "900ml", 4980, "양념"},
    {"하얀 설탕", "White sugar", "1kg", 2480, "양념"},
    {"천일염", "Sea salt", "500g", 2980, "양념"},
    {"고춧가루", "Red pepper powder", "500g", 14900, "양념"},
    {"토마토 케첩", "Tomato ketchup", "500g", 2980, "양념"},
    {"마요네즈", "Mayonnaise", "500g", 4480, "양념"},
    {"생수", "Bottled water", "2L×6병", 5280, "음료"},
    {"탄산수", "Sparkling water", "500ml×20병", 12900, "음료"},
    {"콜라", "Cola", "1.5L", 3280, "음료"},
    {"사이다", "Lemon-lime soda", "1.5L", 2980, "음료"},
    {"오렌지 주스", "Orange juice", "1.5L", 5980, "음료"},
    {"보리차", "Barley tea", "1.5L", 2480, "음료"},
    {"캔커피", "Canned coffee", "240ml×6캔", 5980, "음료"},
    {"식혜", "Sikhye rice punch", "1.5L", 4480, "음료"},
    {"새우맛 과자", "Shrimp crackers", "90g", 1580, "과자"},
    {"감자칩", "Potato chips", "110g", 2480, "과자"},
    {"초코 파이", "Chocolate pies", "12개입", 5280, "과자"},
    {"찹쌀 약과", "Honey cookies (yakgwa)", "10개입", 4980, "과자"},
    {"고기 왕만두", "Jumbo meat dumplings", "1.4kg", 9980, "냉동"},
    {"물만두", "Boiled dumplings", "600g", 5480, "냉동"},
    {"냉동 피자", "Frozen pizza", "400g", 7980, "냉동"},
    {"바닐라 아이스크림", "Vanilla ice cream", "1.8L", 8980, "냉동"},
    {"두루마리 휴지", "Toilet paper", "30롤", 16900, "생활용품"},
    {"키친타월", "Paper towels", "6롤", 6980, "생활용품"},
    {"주방세제", "Dish soap", "1L", 4980, "생활용품"},
    {"종량제 봉투", "Garbage bags (district)", "20L×10매", 4900, "생활용품"},
    {"물티슈", "Wet wipes", "100매", 1980, "생활용품"},
    {"세탁세제", "Laundry detergent", "3L", 12900, "생활용품"},
    {"고무장갑", "Rubber gloves", "중", 2480, "생활용품"},
};

// The catalogue's names in the app's other languages (English is kept on the product).
struct CatalogueNames
{
    const char *name;
    const char *vi;
    const char *zh;
    const char *th;
};
const CatalogueNames OtherNames[] = {
    {"대파", "Hành boa rô", "大葱", "ต้นหอมญี่ปุ่น"},
    {"양파", "Hành tây", "洋葱", "หอมหัวใหญ่"},
    {"감자", "Khoai tây", "土豆", "มันฝรั่ง"},
    {"당근", "Cà rốt", "胡萝卜", "แครอท"},
    {"애호박", "Bí ngòi Hàn Quốc", "韩国西葫芦", "ซูกินีเกาหลี"},
    {"청양고추", "Ớt Cheongyang", "青阳辣椒", "พริกชองยาง"},
    {"깐마늘", "Tỏi bóc vỏ", "去皮大蒜", "กระเทียมปอกเปลือก"},
    {"시금치", "Rau chân vịt", "菠菜", "ผักโขม"},
    {"콩나물", "Giá đỗ tương", "黄豆芽", "ถั่วงอกหัวโต"},
    {"양배추", "Bắp cải", "卷心菜", "กะหล่ำปลี"},
    {"알배기 배추", "Cải thảo non", "娃娃菜", "ผักกาดขาวอ่อน"},
    {"무", "Củ cải Hàn Quốc", "韩国萝卜", "หัวไชเท้าเกาหลี"},
    {"백오이", "Dưa chuột", "黄瓜", "แตงกวา"},
    {"깻잎", "Lá tía tô", "苏子叶", "ใบงา"},
    {"표고버섯", "Nấm hương", "香菇", "เห็ดหอม"},
    {"팽이버섯", "Nấm kim châm", "金针菇", "เห็ดเข็มทอง"},
    {"브로콜리", "Súp lơ xanh", "西兰花", "บรอกโคลี"},
    {"방울토마토", "Cà chua bi", "小番茄", "มะเขือเทศเชอร์รี"},
    {"사과", "Táo", "苹果", "แอปเปิล"},
    {"바나나", "Chuối", "香蕉", "กล้วย"},
    {"감귤", "Quýt", "柑橘", "ส้มแมนดาริน"},
    {"딸기", "Dâu tây", "草莓", "สตรอว์เบอร์รี"},
    {"신고배", "Lê Hàn Quốc", "韩国梨", "สาลี่เกาหลี"},
    {"샤인머스캣", "Nho mẫu đơn", "阳光玫瑰葡萄", "องุ่นไชน์มัสแคท"},
    {"성주 참외", "Dưa lê Hàn Quốc", "星州香瓜", "เมลอนเกาหลี"},
    {"골드키위", "Kiwi vàng", "黄金奇异果", "กีวีสีทอง"},
    {"레몬", "Chanh vàng", "柠檬", "เลมอน"},
    {"블루베리", "Việt quất", "蓝莓", "บลูเบอร์รี"},
    {"한돈 삼겹살", "Ba chỉ heo", "五花肉", "หมูสามชั้น"},
    {"한돈 목살", "Nạc vai heo", "猪颈肉", "สันคอหมู"},
    {"한돈 앞다리살", "Thịt đùi trước heo", "猪前腿肉", "หมูส่วนขาหน้า"},
    {"한우 불고기", "Bò Hàn Quốc ướp bulgogi", "韩牛烤肉片", "เนื้อวัวเกาหลีบุลโกกิ"},
    {"한우 국거리", "Bò Hàn Quốc nấu canh", "韩牛汤用肉", "เนื้อวัวเกาหลีสำหรับต้มซุป"},
    {"닭가슴살", "Ức gà", "鸡胸肉", "อกไก่"},
    {"생닭", "Gà nguyên con", "整鸡", "ไก่ทั้งตัว"},
    {"훈제오리", "Vịt hun khói", "烟熏鸭肉", "เป็ดรมควัน"},
    {"대란", "Trứng gà cỡ lớn", "大号鸡蛋", "ไข่ไก่ฟองใหญ่"},
    {"동물복지 유정란", "Trứng gà thả vườn", "散养受精蛋", "ไข่ไก่เลี้ยงปล่อย"},
    {"고등어", "Cá thu", "鲭鱼", "ปลาซาบะ"},
    {"생물 오징어", "Mực tươi", "鲜鱿鱼", "ปลาหมึกสด"},
    {"냉동 새우", "Tôm đông lạnh", "冷冻虾", "กุ้งแช่แข็ง"},
    {"바지락", "Nghêu", "花蛤", "หอยลาย"},
    {"조미김", "Rong biển tẩm gia vị", "调味海苔", "สาหร่ายปรุงรส"},
    {"볶음용 멸치", "Cá cơm khô", "炒制用小银鱼", "ปลากะตักแห้ง"},
    {"사각 어묵", "Chả cá", "方形鱼饼", "ลูกชิ้นปลาแผ่น"},
    {"살코기 참치", "Cá ngừ đóng hộp", "金枪鱼罐头", "ทูน่ากระป๋อง"},
    {"흰우유", "Sữa tươi", "牛奶", "นมสด"},
    {"저지방 우유", "Sữa ít béo", "低脂牛奶", "นมไขมันต่ำ"},
    {"플레인 요거트", "Sữa chua không đường", "原味酸奶", "โยเกิร์ตรสธรรมชาติ"},
    {"슬라이스 치즈", "Phô mai lát", "芝士片", "ชีสแผ่น"},
    {"무염 버터", "Bơ nhạt", "无盐黄油", "เนยจืด"},
    {"검은콩 두유", "Sữa đậu đen", "黑豆豆奶", "นมถั่วดำ"},
    {"바나나맛 우유", "Sữa vị chuối", "香蕉牛奶", "นมรสกล้วย"},
    {"부침 두부", "Đậu phụ chiên", "煎豆腐", "เต้าหู้แข็ง"},
    {"순두부", "Đậu phụ non", "嫩豆腐", "เต้าหู้อ่อน"},
    {"포기김치", "Kim chi cải thảo", "整棵泡菜", "กิมจิผักกาดขาว"},
    {"깍두기", "Kim chi củ cải", "萝卜块泡菜", "กิมจิหัวไชเท้า"},
    {"도토리묵", "Thạch sồi", "橡子凉粉", "วุ้นลูกโอ๊ก"},
    {"떡볶이 떡", "Bánh gạo tteokbokki", "炒年糕用年糕", "ต๊อกสำหรับต๊อกบกกี"},
    {"햅쌀", "Gạo mới", "新米", "ข้าวใหม่"},
    {"현미", "Gạo lứt", "糙米", "ข้าวกล้อง"},
    {"즉석밥", "Cơm ăn liền", "速食米饭", "ข้าวสวยสำเร็จรูป"},
    {"찹쌀", "Gạo nếp", "糯米", "ข้าวเหนียว"},
    {"매운 라면", "Mì cay", "辣味拉面", "รามยอนรสเผ็ด"},
    {"짜장 라면", "Mì tương đen", "炸酱拉面", "รามยอนจาจัง"},
    {"비빔면", "Mì trộn cay", "拌面", "บะหมี่เย็นรสเผ็ด"},
    {"소면", "Mì sợi nhỏ", "挂面", "เส้นหมี่ขาว"},
    {"당면", "Miến khoai lang", "粉条", "วุ้นเส้นมันเทศ"},
    {"냉장 우동", "Mì udon", "冷藏乌冬面", "เส้นอุด้ง"},
    {"양조간장", "Nước tương", "酿造酱油", "ซีอิ๊ว"},
    {"고추장", "Tương ớt gochujang", "辣椒酱", "โคชูจัง"},
    {"된장", "Tương đậu doenjang", "大酱", "เต้าเจี้ยวเกาหลี"},
    {"참기름", "Dầu mè", "香油", "น้ำมันงา"},
    {"식용유", "Dầu ăn", "食用油", "น้ำมันพืช"},
    {"하얀 설탕", "Đường trắng", "白砂糖", "น้ำตาลทราย"},
    {"천일염", "Muối biển", "天日盐", "เกลือทะเล"},
    {"고춧가루", "Ớt bột", "辣椒粉", "พริกป่น"},
    {"토마토 케첩", "Tương cà", "番茄酱", "ซอสมะเขือเทศ"},
    {"마요네즈", "Sốt mayonnaise", "蛋黄酱", "มายองเนส"},
    {"생수", "Nước suối", "矿泉水", "น้ำดื่ม"},
    {"탄산수", "Nước có ga", "苏打水", "น้ำโซดา"},
    {"콜라", "Cô-ca", "可乐", "โคล่า"},
    {"사이다", "Nước ngọt chanh", "雪碧汽水", "น้ำอัดลมรสมะนาว"},
    {"오렌지 주스", "Nước cam", "橙汁", "น้ำส้ม"},
    {"보리차", "Trà lúa mạch", "大麦茶", "ชาข้าวบาร์เลย์"},
    {"캔커피", "Cà phê lon", "罐装咖啡", "กาแฟกระป๋อง"},
    {"식혜", "Nước gạo ngọt sikhye", "米露", "ชิกเฮ น้ำข้าวหวาน"},
    {"새우맛 과자", "Bánh snack tôm", "虾条", "ขนมรสกุ้ง"},
    {"감자칩", "Khoai tây chiên", "薯片", "มันฝรั่งทอดกรอบ"},
    {"초코 파이", "Bánh choco pie", "巧克力派", "ช็อกโกพาย"},
    {"찹쌀 약과", "Bánh mật ong yakgwa", "蜂蜜药果", "ขนมน้ำผึ้งยักกวา"},
    {"고기 왕만두", "Bánh bao nhân thịt cỡ lớn", "肉馅大饺子", "เกี๊ยวหมูไซซ์ใหญ่"},
    {"물만두", "Sủi cảo luộc", "水饺", "เกี๊ยวน้ำ"},
    {"냉동 피자", "Pizza đông lạnh", "冷冻披萨", "พิซซ่าแช่แข็ง"},
    {"바닐라 아이스크림", "Kem vani", "香草冰淇淋", "ไอศกรีมวานิลลา"},
    {"두루마리 휴지", "Giấy vệ sinh", "卷纸", "กระดาษชำระม้วน"},
    {"키친타월", "Khăn giấy bếp", "厨房纸巾", "กระดาษเช็ดมือ"},
    {"주방세제", "Nước rửa chén", "洗洁精", "น้ำยาล้างจาน"},
    {"종량제 봉투", "Túi rác theo quy định", "计量垃圾袋", "ถุงขยะตามเขต"},
    {"물티슈", "Khăn ướt", "湿巾", "ทิชชูเปียก"},
    {"세탁세제", "Nước giặt", "洗衣液", "ผงซักฟอกน้ำ"},
    {"고무장갑", "Găng tay cao su", "橡胶手套", "ถุงมือยาง"},
};

const char *const FamilyNames[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임",
                                   "한", "오", "서", "신", "권", "황", "안", "송", "전", "홍"};
const char *const GivenNames[] = {"민준", "서연", "지훈", "수아", "예준", "하은", "도윤", "지유",
                                  "시우", "서윤", "주원", "하린", "준서", "채원", "민서", "지호",
                                  "유나", "현우", "다은", "승민", "영희", "정숙", "상철", "미경"};

struct Street
{
    const char *name;
    int maxNumber;
};
const Street Streets[] = {
    {"연남로", 90},    {"동교로", 280}, {"성미산로", 190}, {"월드컵북로", 120}, {"양화로", 190},
    {"와우산로", 200}, {"연희로", 90},  {"모래내로", 60},  {"성산로", 150},     {"가좌로", 80}};
const char *const Buildings[] = {"",       "",           "",         "연남빌라", "하늘채",
                                 "그린빌", "한신아파트", "동교맨션", "연남파크", "성원빌라"};

const char *const DeliveryMemos[] = {"",
                                     "",
                                     "",
                                     "문 앞에 놓아 주세요",
                                     "벨 누르지 말고 노크해 주세요",
                                     "도착하면 전화 주세요",
                                     "아기가 자고 있어요. 벨 누르지 말아 주세요",
                                     "경비실에 맡겨 주세요",
                                     "공동현관 비밀번호 #1234",
                                     "계란 깨지지 않게 부탁드려요",
                                     "빨리 와 주세요 ㅠㅠ",
                                     "택배함에 넣어 주세요"};
const char *const PickupMemos[] = {"", "", "20분 뒤에 갈게요", "퇴근길에 들를게요",
                                   "계산대에 맡겨 주세요"};
const char *const CancelReasons[] = {"재고가 없어요", "손님 요청으로 취소했어요",
                                     "배달 가능 지역이 아니에요", "영업 시간이 끝났어요",
                                     "주문이 몰려 배달이 어려워요"};

template <typename T, std::size_t N> const T &pick(QRandomGenerator &rng, const T (&table)[N])
{
    return table[rng.bounded(int(N))];
}

QString ean13(QRandomGenerator &rng)
{
    // 880 is Korea's GS1 prefix.
    QString digits = QStringLiteral("880");
    while (digits.size() < 12)
        digits.append(QChar(u'0' + rng.bounded(10)));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    digits.append(QChar(u'0' + (10 - sum % 10) % 10));
    return digits;
}

QString phoneNumber(QRandomGenerator &rng)
{
    return QStringLiteral("010-%1-%2")
        .arg(rng.bounded(2000, 10000))
        .arg(rng.bounded(10000), 4, 10, QChar(u'0'));
}

QDateTime atMinute(const QDate &day, int minuteOfDay, const QDateTime &zoneOf)
{
    return QDateTime(day, QTime(minuteOfDay / 60, minuteOfDay % 60, 0), zoneOf.timeZone());
}

int randomMinuteOfDay(QRandomGenerator &rng)
{
    // Orders come from 9:00 to 21:30, most around lunch and after work.
    static const int HourWeight[] = {3, 5, 8, 9, 7, 5, 5, 6, 9, 11, 10, 7, 4};
    int total = 0;
    for (int w : HourWeight)
        total += w;
    int roll = rng.bounded(total);
    int hour = 0;
    while (roll >= HourWeight[hour]) {
        roll -= HourWeight[hour];
        ++hour;
    }
    const int minute = (9 + hour) * 60 + rng.bounded(60);
    return std::min(minute, 21 * 60 + 30);
}

QJsonArray seededCoupons(const QDateTime &now)
{
    const QDate today = now.date();
    const auto coupon = [](int id, const char *title, const char *kind, int value, int maxDiscount,
                           int minOrder, const QDate &starts, const QDate &ends, int total,
                           int perMember, int used, bool active) {
        return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("kind"), QString::fromLatin1(kind)},
            {QStringLiteral("value"), value},
            {QStringLiteral("max_discount"), maxDiscount},
            {QStringLiteral("min_order"), minOrder},
            {QStringLiteral("starts_on"), starts.toString(Qt::ISODate)},
            {QStringLiteral("ends_on"), ends.isValid() ? ends.toString(Qt::ISODate) : QString()},
            {QStringLiteral("total_limit"), total},
            {QStringLiteral("per_member_limit"), perMember},
            {QStringLiteral("used_count"), used},
            {QStringLiteral("active"), active},
        };
    };
    return QJsonArray{
        coupon(1, "첫 주문 3,000원 할인", "amount", 3000, 0, 15000, today.addDays(-60), QDate(), 0,
               1, 84, true),
        coupon(2, "주말 장보기 10% 할인", "percent", 10, 5000, 30000, today.addDays(-10),
               today.addDays(20), 200, 1, 37, true),
        coupon(3, "설맞이 2,000원 할인", "amount", 2000, 0, 20000, today.addDays(-90),
               today.addDays(-60), 300, 1, 300, false),
    };
}

QJsonObject seededFlyers(const QDateTime &now)
{
    const QDate today = now.date();
    const auto image = [](int id, const QString &url, const char *review) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("url"), url},
                           {QStringLiteral("review"), QString::fromLatin1(review)}};
    };
    const QJsonObject current{
        {QStringLiteral("id"), 2},
        {QStringLiteral("starts_on"), today.addDays(-3).toString(Qt::ISODate)},
        {QStringLiteral("ends_on"), today.addDays(4).toString(Qt::ISODate)},
        {QStringLiteral("images"),
         QJsonArray{image(3, QStringLiteral("/uploads/flyers/f2-3.png"), "ok"),
                    image(4, QStringLiteral("/uploads/flyers/f2-4.png"), "ok"),
                    image(5, QStringLiteral("/uploads/flyers/f2-5.png"), "rejected")}},
    };
    const QJsonObject past{
        {QStringLiteral("id"), 1},
        {QStringLiteral("starts_on"), today.addDays(-17).toString(Qt::ISODate)},
        {QStringLiteral("ends_on"), today.addDays(-10).toString(Qt::ISODate)},
        {QStringLiteral("images"),
         QJsonArray{image(1, QStringLiteral("/uploads/flyers/f1-1.png"), "ok"),
                    image(2, QStringLiteral("/uploads/flyers/f1-2.png"), "ok")}},
    };
    return QJsonObject{{QStringLiteral("next_id"), 3},
                       {QStringLiteral("next_image_id"), 6},
                       {QStringLiteral("items"), QJsonArray{current, past}}};
}

QJsonObject seededPromo(const QDateTime &now)
{
    const auto sent = [&](int daysAgo, int hour, const char *title, const char *body) {
        QDateTime at = now.addDays(-daysAgo);
        at.setTime(QTime(hour, 30));
        return QJsonObject{{QStringLiteral("title"), QString::fromUtf8(title)},
                           {QStringLiteral("body"), QString::fromUtf8(body)},
                           {QStringLiteral("sent_at"), isoText(at)}};
    };
    return QJsonObject{
        {QStringLiteral("history"),
         QJsonArray{
             sent(2, 11, "딸기 한 팩 9,900원!",
                  "오늘 들어온 논산 딸기, 오후 6시까지만 이 값이에요."),
             sent(6, 16, "주말엔 삼겹살", "한돈 삼겹살 500g 12,900원. 쌈채소도 함께 챙겨 가세요."),
             sent(13, 10, "제철 감귤 입고", "새콤달콤 감귤 2kg, 집 앞까지 30분이면 가요.")}},
    };
}

// Purchase orders over the last two months: the recent ones in every status a supplier's
// system reports, the older ones received. More than one page of them, so the history pages.
QJsonObject seededSupply(const QDateTime &now, quint32 seed)
{
    const auto line = [](int productId, const char *name, double qty, int price,
                         const QJsonValue &received) {
        return QJsonObject{{QStringLiteral("product_id"), productId},
                           {QStringLiteral("name"), QString::fromUtf8(name)},
                           {QStringLiteral("qty"), qty},
                           {QStringLiteral("recv_qty"), received},
                           {QStringLiteral("price"), price}};
    };
    const auto order = [&](int id, int supplierId, const char *status, int daysAgo,
                           const char *memo, const QJsonArray &lines) {
        double total = 0;
        for (const QJsonValue &l : lines)
            total += l[u"qty"].toDouble() * l[u"price"].toInt();
        QDateTime at = now.addDays(-daysAgo);
        at.setTime(QTime(7 + id % 4, (id * 13) % 60));
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("supplier_id"), supplierId},
                           {QStringLiteral("supplier_name"),
                            supplierId == 1 ? QStringLiteral("한빛식자재") : QStringLiteral("푸른농산")},
                           {QStringLiteral("status"), QString::fromLatin1(status)},
                           {QStringLiteral("created_at"), supplyTimeText(at)},
                           {QStringLiteral("total"), qint64(std::llround(total))},
                           {QStringLiteral("memo"), QString::fromUtf8(memo)},
                           {QStringLiteral("lines"), lines}};
    };
    const QJsonValue none(QJsonValue::Null);

    // The older history: a weekly staples order and a produce order twice a week.
    struct Staple
    {
        int id;
        const char *name;
        int price;
    };
    static const Staple staples[] = {{101, "식용유 18L", 52000},       {102, "밀가루 중력분 20kg", 19800},
                                     {103, "양조간장 13L", 23900},     {104, "하얀 설탕 15kg", 21500},
                                     {105, "천일염 20kg", 14800},      {106, "즉석밥 210g×36개", 27000},
                                     {107, "매운 라면 40개입", 29000}};
    static const Staple produce[] = {{201, "대파 1박스 (10kg)", 18000}, {202, "감자 1박스 (20kg)", 32000},
                                     {203, "양파 1망 (15kg)", 16500},   {204, "애호박 1박스 (50개)", 29000},
                                     {205, "청양고추 4kg", 24000},      {206, "깐마늘 1kg", 9800}};
    QRandomGenerator rng(seed ^ 0x5u);
    QJsonArray orders;
    int id = 1;
    for (int daysAgo = 60; daysAgo >= 8; daysAgo -= 3) {
        const bool staple = (daysAgo / 3) % 2 == 0;
        QJsonArray lines;
        const int count = 1 + int(rng.bounded(3));
        const int first = int(rng.bounded(staple ? 7 : 6));
        for (int k = 0; k < count; ++k) {
            const Staple &p = staple ? staples[(first + k * 2) % 7] : produce[(first + k) % 6];
            const int qty = 1 + int(rng.bounded(3));
            lines.append(line(p.id, p.name, qty, p.price, qty));
        }
        orders.prepend(order(id++, staple ? 1 : 2, "received", daysAgo, "", lines));
    }
    // The recent ones, one in each status, newest first in the list.
    const QList<QJsonObject> recent{
        order(id++, 2, "rejected", 7, "토요일 오전 도착으로 부탁드려요",
              {line(207, "딸기 2kg×4팩", 2, 38000, none)}),
        order(id++, 1, "cancelled", 6, "수량 잘못 넣었어요", {line(101, "식용유 18L", 5, 52000, none)}),
        order(id++, 2, "received", 5, "",
              {line(202, "감자 1박스 (20kg)", 1, 32000, 1), line(205, "청양고추 4kg", 2, 24000, 1.5)}),
        order(id++, 1, "cancel_requested", 4, "",
              {line(107, "매운 라면 40개입", 3, 29000, none)}),
        order(id++, 2, "delivered", 3, "",
              {line(204, "애호박 1박스 (50개)", 1, 29000, none), line(206, "깐마늘 1kg", 2.5, 9800, none)}),
        order(id++, 1, "shipped", 2, "",
              {line(102, "밀가루 중력분 20kg", 1, 19800, none), line(106, "즉석밥 210g×36개", 2, 27000, none)}),
        order(id++, 2, "accepted", 1, "",
              {line(201, "대파 1박스 (10kg)", 1, 18000, none), line(203, "양파 1망 (15kg)", 2, 16500, none)}),
        order(id++, 1, "placed", 0, "오전 중 부탁드려요",
              {line(101, "식용유 18L", 2, 52000, none), line(104, "하얀 설탕 15kg", 1, 21500, none)}),
    };
    for (const QJsonObject &o : recent)
        orders.prepend(o);

    // The third supplier's code, for the demo to link with.
    const QJsonObject invite{{QStringLiteral("code"), invitationCode(rng)},
                             {QStringLiteral("supplier_id"), 3},
                             {QStringLiteral("expires_at"), isoText(now.addDays(7))},
                             {QStringLiteral("used_at"), QString()}};
    return QJsonObject{{QStringLiteral("linked"), QJsonArray{1, 2}},
                       {QStringLiteral("next_id"), id},
                       {QStringLiteral("orders"), orders},
                       {QStringLiteral("invites"), QJsonArray{invite}}};
}


} // namespace

QString supplyTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString invitationCode(QRandomGenerator &rng)
{
    // No 0/O or 1/I: the owner types it from a paper or a message.
    static const char alphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    QString code;
    for (int i = 0; i < 8; ++i) {
        if (i == 4)
            code += u'-';
        code += QLatin1Char(alphabet[rng.bounded(int(sizeof alphabet - 1))]);
    }
    return code;
}

QString catalogueName(const QString &korean, const QString &lang)
{
    const int column = lang == u"vi" ? 0 : lang == u"zh" ? 1 : lang == u"th" ? 2 : -1;
    if (column < 0)
        return {};
    const QByteArray key = korean.toUtf8();
    for (const CatalogueNames &entry : OtherNames) {
        if (key == entry.name)
            return QString::fromUtf8(column == 0 ? entry.vi : column == 1 ? entry.zh : entry.th);
    }
    return {};
}

QJsonObject defaultSettings()
{
    QJsonArray hours;
    for (int day = 0; day < 7; ++day) {
        const bool sunday = day == 6;
        hours.append(QJsonObject{
            {QStringLiteral("day"), day},
            {QStringLiteral("open"), QStringLiteral("09:00")},
            {QStringLiteral("close"), sunday ? QStringLiteral("20:00") : QStringLiteral("22:00")},
            {QStringLiteral("closed"), false}});
    }
    return QJsonObject{
        {QStringLiteral("min_order"), 15000},
        {QStringLiteral("delivery_fee"), 3000},
        {QStringLiteral("delivers"), true},
        {QStringLiteral("order_hours"), hours},
        {QStringLiteral("dongs"),
         QJsonArray{QStringLiteral("연남동"), QStringLiteral("동교동"), QStringLiteral("성산동"),
                    QStringLiteral("망원동"), QStringLiteral("연희동")}},
        {QStringLiteral("prep_min"), 20},
        {QStringLiteral("prep_extra_min"), 0},
        {QStringLiteral("auto_accept"), false},
        {QStringLiteral("bag_offer"), true},
        {QStringLiteral("bag_price"), 100},
        {QStringLiteral("ice_offer"), true},
        {QStringLiteral("ice_price"), 500},
        {QStringLiteral("free_ship_over"), 40000},
        {QStringLiteral("price_public"), true},
        {QStringLiteral("meet_local"), false},
        {QStringLiteral("bank_pay"), true},
        {QStringLiteral("bank_name"), QStringLiteral("신한은행")},
        {QStringLiteral("bank_holder"), QStringLiteral("행복마트")},
        {QStringLiteral("bank_account_masked"), QStringLiteral("110-***-***812")},
        {QStringLiteral("bank_account_set"), true},
    };
}

OrderFactory::OrderFactory(QList<Product> products, QJsonObject settings)
    : m_products(std::move(products)), m_settings(std::move(settings))
{
    m_products.erase(std::remove_if(m_products.begin(), m_products.end(),
                                    [](const Product &p) { return !p.inStock; }),
                     m_products.end());
}

Order OrderFactory::place(QRandomGenerator &rng, const QDateTime &at) const
{
    Order o;
    o.status = OrderStatus::New;
    o.createdAt = toSeoul(at);
    o.pickup = rng.bounded(100) < 15;
    o.pay = rng.bounded(100) < 85 ? QStringLiteral("card") : QStringLiteral("bank");

    // Mostly small top-up shops, now and then a big weekly one.
    static const int SizeWeight[] = {14, 22, 20, 14, 10, 8, 6, 6};
    int roll = rng.bounded(100);
    int lines = 1;
    for (int w : SizeWeight) {
        if (roll < w)
            break;
        roll -= w;
        ++lines;
    }
    lines = std::min<int>(lines, int(m_products.size()));
    QList<qsizetype> chosen;
    while (chosen.size() < lines) {
        const qsizetype index = rng.bounded(int(m_products.size()));
        if (!chosen.contains(index))
            chosen.append(index);
    }
    bool cold = false;
    for (qsizetype index : std::as_const(chosen)) {
        const Product &p = m_products.at(index);
        OrderLine line;
        line.productId = p.id;
        line.name = p.name;
        line.nameEn = p.nameEn;
        line.size = p.size;
        line.qty = rng.bounded(100) < 75 ? 1 : rng.bounded(2, 4);
        line.price = p.priceNow(at);
        line.image = p.photoUrl;
        o.items.append(line);
        cold = cold || p.category == u"정육·계란" || p.category == u"수산" || p.category == u"냉동";
    }

    o.recipient =
        QString::fromUtf8(pick(rng, FamilyNames)) + QString::fromUtf8(pick(rng, GivenNames));
    o.phone = phoneNumber(rng);
    if (o.pickup) {
        o.memo = QString::fromUtf8(pick(rng, PickupMemos));
    } else {
        const Street &street = pick(rng, Streets);
        o.address = QStringLiteral("서울 마포구 %1 %2")
                        .arg(QString::fromUtf8(street.name))
                        .arg(rng.bounded(1, street.maxNumber));
        const QString building = QString::fromUtf8(pick(rng, Buildings));
        if (!building.isEmpty())
            o.address += u' ' + building;
        o.address += QStringLiteral(" %1%2호")
                         .arg(rng.bounded(1, 6))
                         .arg(rng.bounded(1, 5), 2, 10, QChar(u'0'));
        // Within about 1.5 km of the store.
        o.lat = std::round((MartLat + (rng.generateDouble() - 0.5) * 0.026) * 1e6) / 1e6;
        o.lng = std::round((MartLng + (rng.generateDouble() - 0.5) * 0.032) * 1e6) / 1e6;
        o.memo = QString::fromUtf8(pick(rng, DeliveryMemos));
    }

    const bool bagOffer = m_settings.value(u"bag_offer").toBool();
    const bool iceOffer = m_settings.value(u"ice_offer").toBool();
    o.wantBag = bagOffer && rng.bounded(100) < 40;
    o.wantIce = iceOffer && cold && rng.bounded(100) < 50;
    o.extraFee = (o.wantBag ? m_settings.value(u"bag_price").toInt() : 0) +
                 (o.wantIce ? m_settings.value(u"ice_price").toInt() : 0);
    const int freeOver = m_settings.value(u"free_ship_over").toInt();
    if (!o.pickup && (freeOver <= 0 || o.goods() < freeOver))
        o.deliveryFee = m_settings.value(u"delivery_fee").toInt();
    return o;
}

void advanceOrder(Order &order, const QString &status, QRandomGenerator &rng,
                  const QDateTime &notAfter, int etaMin)
{
    const auto step = [&](const QDateTime &from, int minMinutes, int maxMinutes) {
        const QDateTime at =
            from.addSecs(60 * rng.bounded(minMinutes, maxMinutes + 1) + rng.bounded(60));
        return std::min(at, notAfter);
    };
    if (status == OrderStatus::New)
        return;
    if (status == OrderStatus::Canceled) {
        // About half are turned down at once, the rest after the store took them.
        if (rng.bounded(2) == 0) {
            order.acceptedAt = step(order.createdAt, 1, 4);
            order.etaMin = etaMin;
        }
        order.cancelReason = QString::fromUtf8(pick(rng, CancelReasons));
        order.status = OrderStatus::Canceled;
        return;
    }
    order.acceptedAt = step(order.createdAt, 1, 5);
    order.etaMin = etaMin;
    order.status = OrderStatus::Accepted;
    if (status == OrderStatus::Accepted) {
        // Part-way through packing.
        for (qsizetype i = 0; i < order.items.size(); ++i) {
            if (rng.bounded(2) == 0)
                order.picked.append(int(i));
        }
        return;
    }
    for (qsizetype i = 0; i < order.items.size(); ++i)
        order.picked.append(int(i));
    order.deliveringAt = step(order.acceptedAt, 6, 18);
    order.status = OrderStatus::Delivering;
    if (status == OrderStatus::Delivering) {
        if (!order.pickup) {
            const auto [lat, lng] = courierPosition(order, notAfter);
            order.courierLat = lat;
            order.courierLng = lng;
            order.courierAt = std::max(order.deliveringAt, notAfter.addSecs(-rng.bounded(10, 60)));
        }
        return;
    }
    order.doneAt = step(order.deliveringAt, order.pickup ? 5 : 10, order.pickup ? 40 : 25);
    order.status = OrderStatus::Done;
}

std::pair<double, double> courierPosition(const Order &order, const QDateTime &now)
{
    if (!order.lat || !order.lng || !order.deliveringAt.isValid())
        return {MartLat, MartLng};
    const double elapsed = double(order.deliveringAt.secsTo(now));
    const double share = std::clamp(elapsed / (20.0 * 60.0), 0.0, 1.0);
    // Streets are not straight: a slight sideways drift that vanishes at both ends.
    const double drift = std::sin(share * M_PI) * 0.0015;
    const double lat = MartLat + (*order.lat - MartLat) * share + drift;
    const double lng = MartLng + (*order.lng - MartLng) * share - drift;
    return {std::round(lat * 1e6) / 1e6, std::round(lng * 1e6) / 1e6};
}

void seedPromotions(Store &store, const QDateTime &now)
{
    store.setDocument(
        QStringLiteral("coupons"),
        QJsonObject{{QStringLiteral("next_id"), 4}, {QStringLiteral("items"), seededCoupons(now)}});
    store.setDocument(QStringLiteral("flyers"), seededFlyers(now));
    store.setDocument(QStringLiteral("promo"), seededPromo(now));
}

// The coupons a seeded order used: each coupon while it ran and the basket reached its
// minimum, the weekend one on weekends only. Records {"coupon_id", "discount"} by order id.
static void useCoupon(QJsonObject &uses, const Order &o, const QJsonArray &coupons, QRandomGenerator &rng)
{
    if (o.status == OrderStatus::Canceled && rng.bounded(2) == 0)
        return;
    const QDate day = o.createdAt.date();
    for (const QJsonValue &value : coupons) {
        const QJsonObject c = value.toObject();
        const QDate starts = QDate::fromString(c.value(u"starts_on").toString(), Qt::ISODate);
        const QDate ends = QDate::fromString(c.value(u"ends_on").toString(), Qt::ISODate);
        if (day < starts || (ends.isValid() && day > ends))
            continue;
        const bool weekendOnly = c.value(u"kind").toString() == u"percent";
        if (weekendOnly && day.dayOfWeek() < 6)
            continue;
        const int discount = couponDiscount(c, o.goods());
        if (discount <= 0 || rng.bounded(100) >= (weekendOnly ? 35 : 12))
            continue;
        uses.insert(QString::number(o.id), QJsonObject{{QStringLiteral("coupon_id"), c.value(u"id")},
                                                       {QStringLiteral("discount"), discount}});
        return;
    }
}

void seedStore(Store &store, quint32 seed, const QDateTime &now)
{
    QRandomGenerator rng(seed);
    store.transaction();

    const QDate today = now.date();
    store.setDocument(
        QStringLiteral("mart"),
        QJsonObject{
            {QStringLiteral("tel"), QStringLiteral("02-335-4127")},
            {QStringLiteral("address"), QStringLiteral("서울 마포구 동교로 238 1층")},
            {QStringLiteral("lat"), MartLat},
            {QStringLiteral("lng"), MartLng},
            {QStringLiteral("biz_no"), QStringLiteral("105-87-41235")},
            {QStringLiteral("owner"), QStringLiteral("박정호")},
            {QStringLiteral("contract_start"), today.addDays(-240).toString(Qt::ISODate)},
            {QStringLiteral("contract_end"),
             today.addDays(-240).addYears(1).addDays(-1).toString(Qt::ISODate)},
        });
    const QJsonObject settings = defaultSettings();
    store.setDocument(QStringLiteral("settings"), settings);
    seedPromotions(store, now);
    store.setDocument(QStringLiteral("supply"), seededSupply(now, seed));

    // The catalogue: a few products sold out, a few on a timed sale, a few without a photo.
    int sort = 0;
    for (const CatalogueEntry &entry : Catalogue) {
        Product p;
        p.name = QString::fromUtf8(entry.name);
        p.nameEn = QString::fromUtf8(entry.nameEn);
        p.size = QString::fromUtf8(entry.size);
        p.price = entry.price;
        p.category = QString::fromUtf8(entry.category);
        p.sort = (sort += 10);
        p.barcode = ean13(rng);
        p.inStock = rng.bounded(100) >= 6;
        if (rng.bounded(100) >= 8)
            p.photoSource = QStringLiteral("catalog");
        if (rng.bounded(100) < 8) {
            // A tenth off, ending to the round hundred the way shelf labels do.
            p.salePrice = (p.price * 9 / 10) / 100 * 100 - 20;
            p.saleFrom = now.addDays(-rng.bounded(1, 4));
            p.saleTo = QDateTime(today.addDays(rng.bounded(1, 6)), QTime(23, 59), now.timeZone());
        }
        const qint64 id = store.insertProduct(p);
        if (!p.photoSource.isEmpty()) {
            p.id = id;
            p.photoUrl = QStringLiteral("/uploads/products/p%1.png").arg(id);
            store.saveProduct(p);
        }
    }

    const OrderFactory factory(store.products(), settings);
    const int eta = settings.value(u"prep_min").toInt();

    // Three weeks of past orders, all finished, ending well before now.
    QList<QDateTime> times;
    const QDateTime historyEnd = now.addSecs(-50 * 60);
    for (int daysAgo = 20; daysAgo >= 0; --daysAgo) {
        const QDate day = today.addDays(-daysAgo);
        const bool weekend = day.dayOfWeek() >= 6;
        const int count = 10 + rng.bounded(7) + (weekend ? 4 : 0);
        for (int i = 0; i < count; ++i) {
            // Drawn whether kept or not, so the start time does not shift later draws.
            const QDateTime at =
                atMinute(day, randomMinuteOfDay(rng), now).addSecs(rng.bounded(60));
            if (at < historyEnd)
                times.append(at);
        }
    }
    std::sort(times.begin(), times.end());
    qint64 nextId = 5001;
    QList<Order> seeded;
    for (const QDateTime &at : std::as_const(times)) {
        Order o = factory.place(rng, at);
        o.id = nextId++;
        const QString status = rng.bounded(100) < 7 ? OrderStatus::Canceled : OrderStatus::Done;
        advanceOrder(o, status, rng, historyEnd, eta);
        store.insertOrder(o);
        seeded.append(o);
    }

    // The months before, since the store joined the marketplace: fewer orders at first,
    // more as the neighbourhood found it. Drawn from a generator of their own, so the recent
    // weeks above stay as they were; their ids come before the recent ones.
    QRandomGenerator older(seed ^ 0x5a17u);
    const QDate joined = today.addDays(-240);
    QList<QDateTime> olderTimes;
    for (QDate day = joined; day < today.addDays(-20); day = day.addDays(1)) {
        const int grown = 3 + 7 * int(joined.daysTo(day)) / 220;
        const int count = grown + older.bounded(5) + (day.dayOfWeek() >= 6 ? 3 : 0) - 2;
        for (int i = 0; i < count; ++i)
            olderTimes.append(atMinute(day, randomMinuteOfDay(older), now).addSecs(older.bounded(60)));
    }
    std::sort(olderTimes.begin(), olderTimes.end());
    qint64 olderId = 5001 - olderTimes.size();
    // Regulars: a neighbourhood mart sees the same customers again and again.
    QList<QString> regulars;
    for (int i = 0; i < 140; ++i)
        regulars.append(phoneNumber(older));
    for (const QDateTime &at : std::as_const(olderTimes)) {
        Order o = factory.place(older, at);
        o.id = olderId++;
        if (older.bounded(100) < 45)
            o.phone = regulars.at(older.bounded(int(regulars.size())));
        const QString status = older.bounded(100) < 6 ? OrderStatus::Canceled : OrderStatus::Done;
        advanceOrder(o, status, older, at.addSecs(3 * 3600), eta);
        store.insertOrder(o);
        seeded.append(o);
    }

    // The live ones at the top: two on the way, two being packed, two just in.
    const struct
    {
        int minutesAgo;
        const QString &status;
        bool pickup;
    } live[] = {{38, OrderStatus::Delivering, false}, {31, OrderStatus::Delivering, true},
                {16, OrderStatus::Accepted, false},   {9, OrderStatus::Accepted, false},
                {4, OrderStatus::New, false},         {1, OrderStatus::New, true}};
    for (const auto &l : live) {
        Order o;
        do {
            o = factory.place(rng, now.addSecs(-60 * l.minutesAgo - rng.bounded(60)));
        } while (o.pickup != l.pickup);
        o.id = nextId++;
        advanceOrder(o, l.status, rng, now, eta);
        store.insertOrder(o);
        seeded.append(o);
    }

    // Which orders used a coupon, for the statistics' discounts.
    QRandomGenerator couponRng(seed ^ 0xc0u);
    const QJsonArray coupons = seededCoupons(now);
    QJsonObject uses;
    for (const Order &o : std::as_const(seeded))
        useCoupon(uses, o, coupons, couponRng);
    store.setDocument(QStringLiteral("coupon_uses"), uses);
    store.commit();
}
