/*
 * Converts orders and products to the JSON that clients read, and applies JSON fields to an order.
 * Times pass through one pair of helpers in both directions, so they leave at Seoul's offset and
 * come in converted to it. Writing an order out gives the full set of its keys, while applying
 * fields touches only those present. Prices in force, sale windows and order sums are worked out
 * on demand from the stored fields, with the current time passed in by the caller.
 */
#include "records.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>

namespace {

// A fixed offset is enough because Seoul keeps no daylight saving time, and it spares a lookup in
// the host's time zone data.
constexpr int SeoulOffsetSeconds = 9 * 3600;

// A time that was never set goes out as null, so clients need not tell an empty string from a
// date.
QJsonValue timeValue(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(isoText(time)) : QJsonValue(QJsonValue::Null);
}

QJsonValue realValue(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<double> optionalReal(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    return std::nullopt;
}

} // namespace

QDateTime seoulNow()
{
    // Whole seconds: the wire format carries none smaller.
    const qint64 secs = QDateTime::currentSecsSinceEpoch();
    // The conversion keeps the instant and changes only the offset it is shown in, so the result
    // does not depend on the host's own zone.
    return QDateTime::fromSecsSinceEpoch(secs).toOffsetFromUtc(SeoulOffsetSeconds);
}

QDateTime toSeoul(const QDateTime &time)
{
    return time.toOffsetFromUtc(SeoulOffsetSeconds);
}

QString isoText(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    return toSeoul(time).toString(Qt::ISODate);
}

// "12:00:00" without a zone and "03:00:00Z" on the same day give the same result, noon at +09:00.
// Text that cannot be read gives an invalid time, which timeValue() later writes as null.
QDateTime parseIso(const QString &text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return {};
    // A time without a zone is wall-clock time in Seoul.
    if (time.timeSpec() == Qt::LocalTime)
        time = QDateTime(time.date(), time.time(), QTimeZone(SeoulOffsetSeconds));
    return toSeoul(time);
}

// A missing English name falls back to the Korean one in every language, so a name is not blank
// merely for want of a translation.
QString pickName(const QString &lang, const QString &korean, const QString &english)
{
    // Only Korean and English names are kept; the other languages read the English one.
    if (lang.isEmpty() || lang == u"ko" || english.isEmpty())
        return korean;
    return english;
}

// The cast comes before the multiplication so that it runs in 64 bits: 50,000 at 50,000 each is
// 2,500,000,000, too much for a 32-bit int. Delivery and extra fees are not part of this sum.
qint64 Order::goods() const
{
    qint64 sum = 0;
    for (const OrderLine &line : items)
        sum += qint64(line.qty) * line.price;
    return sum;
}

// Done, canceled and unrecognised statuses all count as not live.
bool Order::live() const
{
    return status == OrderStatus::New || status == OrderStatus::Accepted ||
           status == OrderStatus::Delivering;
}

QJsonObject Order::toJson(const QString &lang, double martLat, double martLng) const
{
    QJsonArray lines;
    for (const OrderLine &line : items) {
        lines.append(QJsonObject{
            {QStringLiteral("name"), line.name},
            {QStringLiteral("display_name"), pickName(lang, line.name, line.nameEn)},
            {QStringLiteral("size"), line.size},
            {QStringLiteral("qty"), line.qty},
            {QStringLiteral("price"), line.price},
            {QStringLiteral("image"), line.image},
        });
    }
    QJsonArray pickedArray;
    for (int position : picked)
        pickedArray.append(position);

    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("status"), status},
        {QStringLiteral("pickup"), pickup},
        {QStringLiteral("items"), lines},
        {QStringLiteral("total"), total()},
        {QStringLiteral("delivery_fee"), deliveryFee},
        {QStringLiteral("address"), address},
        {QStringLiteral("recipient"), recipient},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("memo"), memo},
        {QStringLiteral("created_at"), timeValue(createdAt)},
        {QStringLiteral("accepted_at"), timeValue(acceptedAt)},
        {QStringLiteral("delivering_at"), timeValue(deliveringAt)},
        {QStringLiteral("done_at"), timeValue(doneAt)},
        {QStringLiteral("cancel_reason"), cancelReason},
        {QStringLiteral("want_bag"), wantBag},
        {QStringLiteral("want_ice"), wantIce},
        {QStringLiteral("extra_fee"), extraFee},
        {QStringLiteral("eta_min"), etaMin},
        {QStringLiteral("lat"), realValue(lat)},
        {QStringLiteral("lng"), realValue(lng)},
        {QStringLiteral("picked"), pickedArray},
        {QStringLiteral("courier_lat"), realValue(courierLat)},
        {QStringLiteral("courier_lng"), realValue(courierLng)},
        {QStringLiteral("courier_at"), timeValue(courierAt)},
        {QStringLiteral("mart_lat"), martLat},
        {QStringLiteral("mart_lng"), martLng},
    };
}

// A partial update: a key that is absent leaves its field alone. What null does depends on the
// helper: it empties texts, times and coordinates but leaves numbers and flags unchanged.
void Order::apply(const QJsonObject &fields)
{
    // Going through QVariant lets a number sent for a text field arrive as its digits, where
    // QJsonValue::toString() would give an empty string.
    const auto text = [&](const char *key, QString &target) {
        const QJsonValue v = fields.value(QLatin1String(key));
        if (!v.isUndefined())
            target = v.toVariant().toString();
    };
    const auto number = [&](const char *key, int &target) {
        const QJsonValue v = fields.value(QLatin1String(key));
        if (v.isDouble())
            target = v.toInt();
    };
    const auto flag = [&](const char *key, bool &target) {
        const QJsonValue v = fields.value(QLatin1String(key));
        if (v.isBool())
            target = v.toBool();
    };
    // Unreadable text clears the time just as null does, because parseIso() returns an invalid
    // time for both.
    const auto time = [&](const char *key, QDateTime &target) {
        const QJsonValue v = fields.value(QLatin1String(key));
        if (!v.isUndefined())
            target = parseIso(v.toString());
    };
    const auto real = [&](const char *key, std::optional<double> &target) {
        const QJsonValue v = fields.value(QLatin1String(key));
        if (!v.isUndefined())
            target = optionalReal(v);
    };

    text("status", status);
    text("pay", pay);
    flag("pickup", pickup);
    // The list is replaced as a whole, not merged, so a caller changing one line must send them
    // all. An empty array removes every line.
    if (fields.value(QLatin1String("items")).isArray()) {
        items.clear();
        for (const QJsonValue &v : fields.value(QLatin1String("items")).toArray()) {
            const QJsonObject o = v.toObject();
            OrderLine line;
            line.name = o.value(QLatin1String("name")).toString();
            // The incoming display_name is kept as the English name, which toJson() later offers
            // to readers of other languages.
            line.nameEn = o.value(QLatin1String("display_name")).toString();
            line.size = o.value(QLatin1String("size")).toString();
            // A line without a quantity counts as one piece, while a missing price becomes 0.
            line.qty = o.value(QLatin1String("qty")).toInt(1);
            line.price = o.value(QLatin1String("price")).toInt();
            line.image = o.value(QLatin1String("image")).toString();
            items.append(line);
        }
    }
    number("delivery_fee", deliveryFee);
    number("extra_fee", extraFee);
    text("address", address);
    text("recipient", recipient);
    text("phone", phone);
    text("memo", memo);
    time("created_at", createdAt);
    time("accepted_at", acceptedAt);
    time("delivering_at", deliveringAt);
    time("done_at", doneAt);
    text("cancel_reason", cancelReason);
    flag("want_bag", wantBag);
    flag("want_ice", wantIce);
    number("eta_min", etaMin);
    real("lat", lat);
    real("lng", lng);
    if (fields.value(QLatin1String("picked")).isArray()) {
        picked.clear();
        for (const QJsonValue &v : fields.value(QLatin1String("picked")).toArray())
            picked.append(v.toInt());
        // Keeps the reply independent of the order in which items were picked: 3, 0, 2 is stored
        // as 0, 2, 3. Repeated positions are kept.
        std::sort(picked.begin(), picked.end());
    }
    real("courier_lat", courierLat);
    real("courier_lng", courierLng);
    time("courier_at", courierAt);
}

// The start belongs to the sale and the end does not: at exactly saleFrom the price applies, at
// exactly saleTo it is over. An unset bound leaves that side open, and a sale price of 0 or less
// means no sale.
bool Product::onSale(const QDateTime &now) const
{
    if (salePrice <= 0)
        return false;
    if (saleFrom.isValid() && saleFrom > now)
        return false;
    return !saleTo.isValid() || saleTo > now;
}

QJsonObject Product::toJson(const QString &lang, const QDateTime &now) const
{
    // Evaluated once, so on_sale and price_now in one reply cannot disagree.
    const bool sale = onSale(now);
    QString photoStatus;
    // A waiting photo takes precedence, so a product with both an old photo and a new one pending
    // reports "pending". With neither, the status stays empty.
    if (!photoPending.isEmpty())
        photoStatus = QStringLiteral("pending");
    else if (!photoUrl.isEmpty())
        photoStatus = QStringLiteral("ok");
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("display_name"), pickName(lang, name, nameEn)},
        {QStringLiteral("size"), size},
        {QStringLiteral("price"), price},
        {QStringLiteral("in_stock"), inStock},
        {QStringLiteral("photo_url"), photoUrl},
        {QStringLiteral("sort"), sort},
        {QStringLiteral("photo_status"), photoStatus},
        {QStringLiteral("photo_source"), photoSource},
        {QStringLiteral("photo_pending"), photoPending},
        {QStringLiteral("sale_price"), salePrice},
        {QStringLiteral("sale_from"), timeValue(saleFrom)},
        {QStringLiteral("sale_to"), timeValue(saleTo)},
        {QStringLiteral("on_sale"), sale},
        {QStringLiteral("price_now"), sale ? salePrice : price},
        {QStringLiteral("barcode"), barcode},
        {QStringLiteral("category"), category},
    };
}

bool OrderStatus::known(const QString &status)
{
    return status == New || status == Accepted || status == Delivering || status == Done ||
           status == Canceled;
}

QString OrderStatus::label(const QString &status)
{
    if (status == New)
        return QStringLiteral("새 주문");
    if (status == Accepted)
        return QStringLiteral("접수");
    if (status == Delivering)
        return QStringLiteral("배달 중");
    if (status == Done)
        return QStringLiteral("완료");
    if (status == Canceled)
        return QStringLiteral("취소");
    // An unrecognised status is shown as it stands rather than as a blank label.
    return status;
}
