// The demo store's purchasing: its suppliers' orders and an invitation code.
#include "seed.h"
#include "seed_parts.h"

#include <QJsonArray>

#include <cmath>

// Writes the time in whatever zone the value carries, without converting it, so the caller has to
// pass one already in the store's time.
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
        // The sizeof counts the closing null character, hence the - 1; it leaves 32 characters to
        // draw from. Eight are drawn and the hyphen goes in before the fifth, giving nine in all.
        code += QLatin1Char(alphabet[rng.bounded(int(sizeof alphabet - 1))]);
    }
    return code;
}

// Purchase orders over the last two months: the recent ones in every status a supplier's
// system reports, the older ones received. More than one page of them, so the history pages.
QJsonObject seededSupply(const QDateTime &now, quint32 seed)
{
    // Quantities are fractional because some goods go by weight, such as 2.5 of a 1 kg item. The
    // received quantity is passed as a JSON value so it can be null, which keeps "nothing recorded
    // yet" apart from a received 0.
    const auto line = [](int productId, const char *name, double qty, int price,
                         const QJsonValue &received) {
        return QJsonObject{{QStringLiteral("product_id"), productId},
                           {QStringLiteral("name"), QString::fromUtf8(name)},
                           {QStringLiteral("qty"), qty},
                           {QStringLiteral("recv_qty"), received},
                           {QStringLiteral("price"), price}};
    };
    // Adds up the total from the lines, so it cannot disagree with them: 1 * 29,000 + 2.5 * 9,800
    // gives 53,500. The time of day comes from the id without a random draw; id 5 gives 08:05. Any
    // supplier id other than 1 gets the second name, so a third supplier would need a case here.
    const auto order = [&](int id, int supplierId, const char *status, int daysAgo,
                           const char *memo, const QJsonArray &lines) {
        double total = 0;
        for (const QJsonValue &l : lines)
            total += l[u"qty"].toDouble() * l[u"price"].toInt();
        QDateTime at = now.addDays(-daysAgo);
        at.setTime(QTime(7 + id % 4, (id * 13) % 60));
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("supplier_id"), supplierId},
                           {QStringLiteral("supplier_name"), supplierId == 1
                                                                 ? QStringLiteral("한빛식자재")
                                                                 : QStringLiteral("푸른농산")},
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
    static const Staple staples[] = {
        {101, "식용유 18L", 52000},      {102, "밀가루 중력분 20kg", 19800},
        {103, "양조간장 13L", 23900},    {104, "하얀 설탕 15kg", 21500},
        {105, "천일염 20kg", 14800},     {106, "즉석밥 210g×36개", 27000},
        {107, "매운 라면 40개입", 29000}};
    static const Staple produce[] = {
        {201, "대파 1박스 (10kg)", 18000}, {202, "감자 1박스 (20kg)", 32000},
        {203, "양파 1망 (15kg)", 16500},   {204, "애호박 1박스 (50개)", 29000},
        {205, "청양고추 4kg", 24000},      {206, "깐마늘 1kg", 9800}};
    // A separate generator makes this document independent of when seedStore() asks for it and of
    // the catalogue's draws.
    QRandomGenerator rng(seed ^ 0x5u);
    QJsonArray orders;
    int id = 1;
    for (int daysAgo = 60; daysAgo >= 8; daysAgo -= 3) {
        // Orders fall every three days and alternate: 60 days ago is staples, since 60 / 3 is
        // even, and 57 days ago is produce. The loop ends at 9 days ago, after 18 orders.
        const bool staple = (daysAgo / 3) % 2 == 0;
        QJsonArray lines;
        const int count = 1 + int(rng.bounded(3));
        const int first = int(rng.bounded(staple ? 7 : 6));
        for (int k = 0; k < count; ++k) {
            // Stepping by two around seven items, or by one around six, cannot repeat a product
            // within three lines: a first of 5 gives 5, 0 and 2. The 7 and 6 here and in the draw
            // above must match the table lengths.
            const Staple &p = staple ? staples[(first + k * 2) % 7] : produce[(first + k) % 6];
            const int qty = 1 + int(rng.bounded(3));
            // The quantity is passed twice because these older orders arrived in full.
            lines.append(line(p.id, p.name, qty, p.price, qty));
        }
        orders.prepend(order(id++, staple ? 1 : 2, "received", daysAgo, "", lines));
    }
    // The recent ones, one in each status, newest first in the list.
    const QList<QJsonObject> recent{
        order(id++, 2, "rejected", 7, "토요일 오전 도착으로 부탁드려요",
              {line(207, "딸기 2kg×4팩", 2, 38000, none)}),
        order(id++, 1, "cancelled", 6, "수량 잘못 넣었어요",
              {line(101, "식용유 18L", 5, 52000, none)}),
        order(id++, 2, "received", 5, "",
              {line(202, "감자 1박스 (20kg)", 1, 32000, 1),
               line(205, "청양고추 4kg", 2, 24000, 1.5)}),
        order(id++, 1, "cancel_requested", 4, "", {line(107, "매운 라면 40개입", 3, 29000, none)}),
        order(id++, 2, "delivered", 3, "",
              {line(204, "애호박 1박스 (50개)", 1, 29000, none),
               line(206, "깐마늘 1kg", 2.5, 9800, none)}),
        order(id++, 1, "shipped", 2, "",
              {line(102, "밀가루 중력분 20kg", 1, 19800, none),
               line(106, "즉석밥 210g×36개", 2, 27000, none)}),
        order(id++, 2, "accepted", 1, "",
              {line(201, "대파 1박스 (10kg)", 1, 18000, none),
               line(203, "양파 1망 (15kg)", 2, 16500, none)}),
        order(
            id++, 1, "placed", 0, "오전 중 부탁드려요",
            {line(101, "식용유 18L", 2, 52000, none), line(104, "하얀 설탕 15kg", 1, 21500, none)}),
    };
    // The list runs from oldest to newest, and prepending each one leaves the newest at the front,
    // ahead of the history.
    for (const QJsonObject &o : recent)
        orders.prepend(o);

    // The third supplier's code, for the demo to link with.
    const QJsonObject invite{{QStringLiteral("code"), invitationCode(rng)},
                             {QStringLiteral("supplier_id"), 3},
                             {QStringLiteral("expires_at"), isoText(now.addDays(7))},
                             {QStringLiteral("used_at"), QString()}};
    // After the last id++ the counter is already one past the highest id used, so it can be stored
    // as next_id unchanged.
    return QJsonObject{{QStringLiteral("linked"), QJsonArray{1, 2}},
                       {QStringLiteral("next_id"), id},
                       {QStringLiteral("orders"), orders},
                       {QStringLiteral("invites"), QJsonArray{invite}}};
}
