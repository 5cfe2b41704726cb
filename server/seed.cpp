/*
 * Fills the demo store's database inside one transaction and supplies the default settings. The
 * mart, settings, promotions and supply documents go in first, then the products, and last the
 * orders, which are built from the products read back out of the store. One generator made from
 * the caller's seed runs through the catalogue and on into the recent and live orders, so an extra
 * draw for a product shifts those orders too. Supply receives the bare seed and draws on its own.
 */
#include "seed.h"

#include "seed_catalogue.h"
#include "seed_parts.h"

#include "store.h"

#include <QJsonArray>
#include <QTimeZone>

namespace {

// Draws nine random digits after the prefix, then appends the check digit, so the result has 13
// digits. Nothing here compares a code with the ones drawn before it.
QString ean13(QRandomGenerator &rng)
{
    // 880 is Korea's GS1 prefix.
    QString digits = QStringLiteral("880");
    while (digits.size() < 12)
        digits.append(QChar(u'0' + rng.bounded(10)));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer % 10 turns a result of 10 into 0 when the sum is already a multiple of ten. For
    // 880000000000 the sum is 8 + 3 * 8 = 32, so the check digit is 8.
    digits.append(QChar(u'0' + (10 - sum % 10) % 10));
    return digits;
}

} // namespace

QJsonObject defaultSettings()
{
    QJsonArray hours;
    for (int day = 0; day < 7; ++day) {
        // Days count from Monday as 0, unlike QDate::dayOfWeek(), which runs from 1 to 7.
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

void seedStore(Store &store, quint32 seed, const QDateTime &now)
{
    QRandomGenerator rng(seed);
    store.transaction();

    const QDate today = now.date();
    // The contract starts on the same day as the order history in seedOrders(), 240 days back;
    // change both together. It runs a year less a day: a start on 10 March ends on 9 March.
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
        // Integer division drops the remainder: 12,900 becomes 11,610, then 11,600, then 11,580.
        if (rng.bounded(100) < 8) {
            // A tenth off, ending to the round hundred the way shelf labels do.
            p.salePrice = (p.price * 9 / 10) / 100 * 100 - 20;
            // The upper bounds are exclusive: a sale began one to three days ago and ends one to
            // five days ahead, so it is running at now.
            p.saleFrom = now.addDays(-rng.bounded(1, 4));
            p.saleTo = QDateTime(today.addDays(rng.bounded(1, 6)), QTime(23, 59), now.timeZone());
        }
        // The photo's path contains the product's id, which exists only after the insert, hence
        // the second write.
        const qint64 id = store.insertProduct(p);
        if (!p.photoSource.isEmpty()) {
            p.id = id;
            p.photoUrl = QStringLiteral("/uploads/products/p%1.png").arg(id);
            store.saveProduct(p);
        }
    }

    // Has to come after the products are stored, because seedOrders() reads them back to fill its
    // baskets.
    seedOrders(store, rng, seed, now, settings);
    store.commit();
}
