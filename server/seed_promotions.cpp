// The demo store's promotions: coupons, flyers and the push history.
#include "seed.h"
#include "seed_parts.h"

#include "store.h"

#include <QJsonArray>

namespace {

// Builds one flyer that is running now and one that is over, each spanning seven days. Image ids
// run on across flyers instead of restarting, and each file name carries both: f2-3 is image 3 of
// flyer 2.
QJsonObject seededFlyers(const QDateTime &now)
{
    const QDate today = now.date();
    const auto image = [](int id, const QString &url, const char *review) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("url"), url},
                           {QStringLiteral("review"), QString::fromLatin1(review)}};
    };
    // One of the three images is rejected, so the demo has a flyer with mixed review results.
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
    // Both counters must stay above the ids used above, 2 for flyers and 5 for images, or a new
    // entry would repeat an existing one. The running flyer comes first in the list.
    return QJsonObject{{QStringLiteral("next_id"), 3},
                       {QStringLiteral("next_image_id"), 6},
                       {QStringLiteral("items"), QJsonArray{current, past}}};
}

// Each message is dated a number of days back at half past the given hour, in the time zone of
// now. The entries are written newest first, so a new one belongs where its age puts it.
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

} // namespace

// Depends on now alone and draws nothing at random. seedPromotions() and seedOrders() each call
// it, and with the same now they get the same ids and dates, which keeps the recorded coupon uses
// matched to the stored coupons.
QJsonArray seededCoupons(const QDateTime &now)
{
    const QDate today = now.date();
    // The arguments are positional and many are plain numbers, so check the order when adding a
    // coupon. An invalid end date is written as an empty string, which useCoupon() reads as
    // open-ended.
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
    // The three cover different cases: a fixed amount with no end date, a percentage running now,
    // and one that is over, inactive and used 300 times out of 300. The last ended 60 days ago, so
    // only orders from the older months can fall within its dates.
    return QJsonArray{
        coupon(1, "첫 주문 3,000원 할인", "amount", 3000, 0, 15000, today.addDays(-60), QDate(), 0,
               1, 84, true),
        coupon(2, "주말 장보기 10% 할인", "percent", 10, 5000, 30000, today.addDays(-10),
               today.addDays(20), 200, 1, 37, true),
        coupon(3, "설맞이 2,000원 할인", "amount", 2000, 0, 20000, today.addDays(-90),
               today.addDays(-60), 300, 1, 300, false),
    };
}

// Needs no seed, so it can run apart from seedStore(); the dates then move with the now it is
// given. The coupons' next_id must stay above the highest id in seededCoupons(), which is 3.
void seedPromotions(Store &store, const QDateTime &now)
{
    store.setDocument(
        QStringLiteral("coupons"),
        QJsonObject{{QStringLiteral("next_id"), 4}, {QStringLiteral("items"), seededCoupons(now)}});
    store.setDocument(QStringLiteral("flyers"), seededFlyers(now));
    store.setDocument(QStringLiteral("promo"), seededPromo(now));
}
