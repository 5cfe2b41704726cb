#include "seed.h"

#include "seed_catalogue.h"

#include "stats.h"
#include "store.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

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
    for (const CatalogueEntry &entry : demoCatalogue()) {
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
