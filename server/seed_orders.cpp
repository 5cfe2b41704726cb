// Customers' orders of the demo store: how they are made up and moved through the statuses,
// and the months of them the store is seeded with.
#include "seed.h"
#include "seed_parts.h"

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
    // Exclusive upper bound for house numbers: place() draws bounded(1, maxNumber), so 90 gives 1
    // to 89.
    int maxNumber;
};
const Street Streets[] = {
    {"연남로", 90},    {"동교로", 280}, {"성미산로", 190}, {"월드컵북로", 120}, {"양화로", 190},
    {"와우산로", 200}, {"연희로", 90},  {"모래내로", 60},  {"성산로", 150},     {"가좌로", 80}};
// Repeats act as weights in these tables: three of the ten entries are empty, so about three
// addresses in ten carry no building name.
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

// Takes the table's length from its type, so a table can grow without touching the callers. A
// different length still changes what the same seed picks.
template <typename T, std::size_t N> const T &pick(QRandomGenerator &rng, const T (&table)[N])
{
    return table[rng.bounded(int(N))];
}

// The middle block runs from 2000 to 9999; the last is padded to four digits, so a draw of 42
// reads 0042.
QString phoneNumber(QRandomGenerator &rng)
{
    return QStringLiteral("010-%1-%2")
        .arg(rng.bounded(2000, 10000))
        .arg(rng.bounded(10000), 4, 10, QChar(u'0'));
}

// Only the time zone of zoneOf is used, not its date or time. minuteOfDay must lie within 0 to
// 1439: 1290 gives 21:30.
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
    // Walks the weights, which add up to 89, until the roll fits into one. A roll of 10 loses 3,
    // then 5, and the remaining 2 is below 8, so hour 2 stands for 11 o'clock. As the roll is
    // below the total, the walk ends inside the table.
    int roll = rng.bounded(total);
    int hour = 0;
    while (roll >= HourWeight[hour]) {
        roll -= HourWeight[hour];
        ++hour;
    }
    const int minute = (9 + hour) * 60 + rng.bounded(60);
    // The last slot is the hour from 21:00, so its minutes past 30 are all pulled back to 21:30.
    return std::min(minute, 21 * 60 + 30);
}

// The coupons a seeded order used: each coupon while it ran and the basket reached its
// minimum, the weekend one on weekends only. Records {"coupon_id", "discount"} by order id.
void useCoupon(QJsonObject &uses, const Order &o, const QJsonArray &coupons, QRandomGenerator &rng)
{
    // About half of the canceled orders get no coupon at all. The draw is made for canceled orders
    // only.
    if (o.status == OrderStatus::Canceled && rng.bounded(2) == 0)
        return;
    const QDate day = o.createdAt.date();
    for (const QJsonValue &value : coupons) {
        const QJsonObject c = value.toObject();
        const QDate starts = QDate::fromString(c.value(u"starts_on").toString(), Qt::ISODate);
        const QDate ends = QDate::fromString(c.value(u"ends_on").toString(), Qt::ISODate);
        // An invalid QDate sorts before any valid one. A missing start therefore lets every day
        // through, while a missing end needs the isValid() check, or day > ends would rule the
        // coupon out.
        if (day < starts || (ends.isValid() && day > ends))
            continue;
        // The "percent" kind is what marks the weekend coupon here; dayOfWeek() is 6 on Saturday
        // and 7 on Sunday.
        const bool weekendOnly = c.value(u"kind").toString() == u"percent";
        if (weekendOnly && day.dayOfWeek() < 6)
            continue;
        const qint64 discount = couponDiscount(c, o.goods());
        // couponDiscount() returns 0 for a basket under the minimum, and no draw is made then. A
        // coupon that fits is used in 35 of 100 cases if it is the weekend one, otherwise in 12.
        if (discount <= 0 || rng.bounded(100) >= (weekendOnly ? 35 : 12))
            continue;
        uses.insert(QString::number(o.id),
                    QJsonObject{{QStringLiteral("coupon_id"), c.value(u"id")},
                                {QStringLiteral("discount"), discount}});
        // The first coupon that hits wins, so an order has at most one and the order of the array
        // matters.
        return;
    }
}

} // namespace

OrderFactory::OrderFactory(QList<Product> products, QJsonObject settings)
    : m_products(std::move(products)), m_settings(std::move(settings))
{
    // Sold-out products are dropped once here, so place() can take any index without checking
    // stock.
    m_products.erase(std::remove_if(m_products.begin(), m_products.end(),
                                    [](const Product &p) { return !p.inStock; }),
                     m_products.end());
}

// Draws come from rng in a row, so adding, removing or moving one changes everything the same seed
// gives afterwards. The id stays 0 for the caller to set.
Order OrderFactory::place(QRandomGenerator &rng, const QDateTime &at) const
{
    Order o;
    o.status = OrderStatus::New;
    o.createdAt = toSeoul(at);
    o.pickup = rng.bounded(100) < 15;
    o.pay = rng.bounded(100) < 85 ? QStringLiteral("card") : QStringLiteral("bank");

    // Mostly small top-up shops, now and then a big weekly one.
    static const int SizeWeight[] = {14, 22, 20, 14, 10, 8, 6, 6};
    // The weights add up to 100, matching the roll's range, so the loop breaks at 8 lines at the
    // latest. A roll of 40 loses 14 and 22, and the remaining 4 is below 20: three lines.
    int roll = rng.bounded(100);
    int lines = 1;
    for (int w : SizeWeight) {
        if (roll < w)
            break;
        roll -= w;
        ++lines;
    }
    // The loop below wants that many different products and would never end if the catalogue had
    // fewer. With no products the order simply has no lines.
    lines = std::min<int>(lines, int(m_products.size()));
    QList<qsizetype> chosen;
    while (chosen.size() < lines) {
        const qsizetype index = rng.bounded(int(m_products.size()));
        // A product drawn twice is drawn again, so each one fills a single line and larger amounts
        // show in qty.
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
        // The upper bound is exclusive: three lines in four hold one piece, the others two or
        // three.
        line.qty = rng.bounded(100) < 75 ? 1 : rng.bounded(2, 4);
        // Priced at the order's own time, so a sale counts only if it was running then.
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
        // Floor 1 to 5 followed by unit 01 to 04: floor 3 and unit 2 read 302호.
        o.address += QStringLiteral(" %1%2호")
                         .arg(rng.bounded(1, 6))
                         .arg(rng.bounded(1, 5), 2, 10, QChar(u'0'));
        // Within about 1.5 km of the store.
        o.lat = std::round((MartLat + (rng.generateDouble() - 0.5) * 0.026) * 1e6) / 1e6;
        // A degree of longitude is shorter than one of latitude here, hence the wider factor for
        // about the same distance. Six decimals are kept.
        o.lng = std::round((MartLng + (rng.generateDouble() - 0.5) * 0.032) * 1e6) / 1e6;
        o.memo = QString::fromUtf8(pick(rng, DeliveryMemos));
    }

    const bool bagOffer = m_settings.value(u"bag_offer").toBool();
    const bool iceOffer = m_settings.value(u"ice_offer").toBool();
    // The offer is tested first, so a setting that is off also saves its draw and shifts the later
    // ones.
    o.wantBag = bagOffer && rng.bounded(100) < 40;
    o.wantIce = iceOffer && cold && rng.bounded(100) < 50;
    o.extraFee = (o.wantBag ? m_settings.value(u"bag_price").toInt() : 0) +
                 (o.wantIce ? m_settings.value(u"ice_price").toInt() : 0);
    // A threshold of 0 or a missing one means delivery is never free. Otherwise goods alone
    // decide, without the extras, and reaching the threshold exactly is enough. Pickup orders keep
    // a fee of 0.
    const int freeOver = m_settings.value(u"free_ship_over").toInt();
    if (!o.pickup && (freeOver <= 0 || o.goods() < freeOver))
        o.deliveryFee = m_settings.value(u"delivery_fee").toInt();
    return o;
}

// Expects an order fresh from place() and a notAfter that is not before its creation. Earlier
// statuses are passed through on the way, so a done order also has its accepted and delivering
// times.
void advanceOrder(Order &order, const QString &status, QRandomGenerator &rng,
                  const QDateTime &notAfter, int etaMin)
{
    // Both minute limits are inclusive and up to 59 seconds come on top: 1 to 4 gives 1:00 to 4:59
    // after `from`. The cap can make neighbouring times equal but never reverses them.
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
            // This time outlives the cancellation: refundDue() in the statistics uses it to tell a
            // bank order canceled after acceptance from one refused outright.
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
            // picked holds positions in items, not product ids.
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
            // Needs deliveringAt, set just above; without it the courier would stand at the store.
            // Pickup orders have no courier and leave these fields unset.
            const auto [lat, lng] = courierPosition(order, notAfter);
            order.courierLat = lat;
            order.courierLng = lng;
            // The last position report is 10 to 59 seconds old, but never older than the
            // departure.
            order.courierAt = std::max(order.deliveringAt, notAfter.addSecs(-rng.bounded(10, 60)));
        }
        return;
    }
    order.doneAt = step(order.deliveringAt, order.pickup ? 5 : 10, order.pickup ? 40 : 25);
    order.status = OrderStatus::Done;
}

// Interpolates between store and customer by the time since departure. Ten minutes of the twenty
// give a share of 0.5: halfway, with the full drift of 0.0015 degrees. The clamp keeps the courier
// at the store before departure and at the customer after arrival.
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

// The products must be in the store already, since the factory takes them once at the start.
// Recent history and live orders draw from rng in that order; the older months and the coupons use
// generators of their own. Ids rise with time across all three groups.
void seedOrders(Store &store, QRandomGenerator &rng, quint32 seed, const QDateTime &now,
                const QJsonObject &settings)
{
    const QDate today = now.date();
    const OrderFactory factory(store.products(), settings);
    const int eta = settings.value(u"prep_min").toInt();

    // Three weeks of past orders, all finished, ending well before now.
    QList<QDateTime> times;
    // The oldest live order is placed under 39 minutes ago, so 50 minutes keep all history behind
    // the live ones. It also caps the times of the finished orders.
    const QDateTime historyEnd = now.addSecs(-50 * 60);
    for (int daysAgo = 20; daysAgo >= 0; --daysAgo) {
        const QDate day = today.addDays(-daysAgo);
        const bool weekend = day.dayOfWeek() >= 6;
        // 10 to 16 orders on a weekday, 14 to 20 on a weekend day.
        const int count = 10 + rng.bounded(7) + (weekend ? 4 : 0);
        for (int i = 0; i < count; ++i) {
            // Drawn whether kept or not, so the start time does not shift later draws.
            const QDateTime at =
                atMinute(day, randomMinuteOfDay(rng), now).addSecs(rng.bounded(60));
            if (at < historyEnd)
                times.append(at);
        }
    }
    // Sorted before ids are given out, so a higher id means a later order.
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
        // Grows from 3 to 9 over 220 days in whole steps: day 110 gives 3 + 770 / 220 = 6.
        const int grown = 3 + 7 * int(joined.daysTo(day)) / 220;
        // The first weekday thus gets 1 to 5 orders and the last ones 7 to 11.
        const int count = grown + older.bounded(5) + (day.dayOfWeek() >= 6 ? 3 : 0) - 2;
        for (int i = 0; i < count; ++i)
            olderTimes.append(
                atMinute(day, randomMinuteOfDay(older), now).addSecs(older.bounded(60)));
    }
    std::sort(olderTimes.begin(), olderTimes.end());
    // Counts so that the last older order gets 5000, right below the recent ones: 900 orders would
    // start at 4101.
    qint64 olderId = 5001 - olderTimes.size();
    // Regulars: a neighbourhood mart sees the same customers again and again.
    QList<QString> regulars;
    for (int i = 0; i < 140; ++i)
        regulars.append(phoneNumber(older));
    for (const QDateTime &at : std::as_const(olderTimes)) {
        Order o = factory.place(older, at);
        o.id = olderId++;
        // Shared numbers are what make repeat customers, as overview() tells customers apart by
        // phone.
        if (older.bounded(100) < 45)
            o.phone = regulars.at(older.bounded(int(regulars.size())));
        const QString status = older.bounded(100) < 6 ? OrderStatus::Canceled : OrderStatus::Done;
        // The slowest path takes little over an hour, so this cap is never reached.
        advanceOrder(o, status, older, at.addSecs(3 * 3600), eta);
        store.insertOrder(o);
        seeded.append(o);
    }

    // The live ones at the top: two on the way, two being packed, two just in.
    const struct
    {
        // Listed oldest first so ids keep rising. Each age leaves room for its steps: reaching
        // "delivering" takes at most 5:59 + 18:59 = 24:58 minutes, less than the 31 here.
        int minutesAgo;
        const QString &status;
        bool pickup;
    } live[] = {{38, OrderStatus::Delivering, false}, {31, OrderStatus::Delivering, true},
                {16, OrderStatus::Accepted, false},   {9, OrderStatus::Accepted, false},
                {4, OrderStatus::New, false},         {1, OrderStatus::New, true}};
    for (const auto &l : live) {
        Order o;
        // place() decides on pickup itself, in 15 of 100 cases, so orders are redrawn until the
        // kind matches. The id is set afterwards, so rejected ones use none up.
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
}
