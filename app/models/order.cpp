/*
 * Reads orders from server JSON and derives the texts and sums shown for them.
 * OrderPage::fromBody() tries simdjson first and falls back to QJsonDocument; both ways, like
 * fromJson(), end in the same templates, where readPage() hands each row to readOrder() and that
 * hands each item to readItem(). A field of the wrong type throws from deep inside and is caught
 * per row in readPage(), so one bad order costs only itself. Sums go through amount, which stops
 * at the ends of qint64 and does not wrap.
 */
#include "models/order.h"

#include "core/app_language.h"
#include "models/json_fast.h"

#include <QJsonArray>
#include <QtNumeric>

#include <limits>

using namespace Qt::StringLiterals;

qint64 amount::add(qint64 a, qint64 b)
{
    qint64 r = 0;
    // A sum overflows only when both sides have the same sign, so the sign of b tells which end
    // was passed: the largest qint64 plus 1 stays at the largest.
    if (qAddOverflow(a, b, &r))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

qint64 amount::sub(qint64 a, qint64 b)
{
    qint64 r = 0;
    // Taking away a positive b can only pass the lower end, so the test is the reverse of the one
    // in add().
    if (qSubOverflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

qint64 amount::times(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qMulOverflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max();
    return r;
}

OrderStatus OrderStatus::from(QStringView wire)
{
    // Matching through wire() keeps reading and writing on one list of names. The match is exact,
    // and an unknown text reads as a new order.
    for (Value v : {newOrder, accepted, delivering, done, canceled}) {
        if (OrderStatus(v).wire() == wire)
            return v;
    }
    return newOrder;
}

QString OrderStatus::wire() const
{
    switch (m_value) {
    case newOrder:
        return u"new"_s;
    case accepted:
        return u"accepted"_s;
    case delivering:
        return u"delivering"_s;
    case done:
        return u"done"_s;
    case canceled:
        return u"canceled"_s;
    }
    return u"new"_s;
}

QString OrderStatus::label(bool pickup) const
{
    switch (m_value) {
    case newOrder:
        return ui("새 주문");
    case accepted:
        return ui("담는 중");
    case delivering:
        // The "|state" ending makes these keys differ from the same words in nextLabel(), where
        // they name an action.
        return pickup ? ui("준비 완료|state") : ui("배달 중");
    case done:
        return pickup ? ui("수령 완료|state") : ui("배달 완료");
    case canceled:
        return ui("취소됨");
    }
    return {};
}

std::optional<QString> OrderStatus::nextLabel(bool pickup) const
{
    switch (m_value) {
    case newOrder:
        return ui("주문 접수");
    case accepted:
        return pickup ? ui("준비 완료") : ui("배송 시작");
    case delivering:
        return pickup ? ui("수령 완료") : ui("배송 완료");
    case done:
    case canceled:
        return std::nullopt;
    }
    return std::nullopt;
}

// Has to change together with nextLabel(): both give nothing for done and canceled, and canceled
// is never reached from here.
std::optional<OrderStatus> OrderStatus::next() const
{
    switch (m_value) {
    case newOrder:
        return OrderStatus(accepted);
    case accepted:
        return OrderStatus(delivering);
    case delivering:
        return OrderStatus(done);
    default:
        return std::nullopt;
    }
}

namespace {
// One reader for both paths: O is a QJsonObject or a json::FastObject.
template <typename O> OrderItem readItem(const O &o)
{
    OrderItem item;
    item.name = json::text(o, "name"_L1);
    item.displayName = json::text(o, "display_name"_L1);
    const auto size = o.value("size"_L1);
    // "spec" stands in only when "size" is absent or null; an empty size is kept.
    item.size =
        (size.isUndefined() || size.isNull()) ? json::text(o, "spec"_L1) : json::textOf(size);
    item.qty = json::integer(o, "qty"_L1, 1);
    item.price = json::integer(o, "price"_L1, 0);
    item.image = json::text(o, "image"_L1);
    return item;
}

template <typename V> std::optional<QDateTime> timeOf(const V &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return json::parseIsoTime(json::textOf(value));
}

template <typename O> RazeVered readOrder(const O &o)
{
    RazeVered r;
    r.id = json::integer(o, "id"_L1);
    const auto status = o.value("status"_L1);
    r.status = OrderStatus::from((status.isUndefined() || status.isNull()) ? u"new"_s
                                                                           : json::textOf(status));
    r.pickup = json::isTrue(o, "pickup"_L1);
    const auto items = json::array(o, "items"_L1);
    r.items.reserve(items.size());
    for (const auto &v : items) {
        // Entries that are no objects are skipped, but an item with a text as its qty or price
        // throws and takes the whole order with it.
        if (v.isObject())
            r.items.append(readItem(v.toObject()));
    }
    r.total = json::integer(o, "total"_L1);
    r.deliveryFee = json::integer(o, "delivery_fee"_L1);
    r.address = json::text(o, "address"_L1);
    r.recipient = json::text(o, "recipient"_L1);
    r.phone = json::text(o, "phone"_L1);
    r.memo = json::text(o, "memo"_L1);
    // A missing or unreadable creation time becomes the moment of reading; the times of the later
    // steps stay unset instead.
    r.createdAt = timeOf(o.value("created_at"_L1)).value_or(QDateTime::currentDateTime());
    r.acceptedAt = timeOf(o.value("accepted_at"_L1));
    r.deliveringAt = timeOf(o.value("delivering_at"_L1));
    r.doneAt = timeOf(o.value("done_at"_L1));
    r.cancelReason = json::text(o, "cancel_reason"_L1);
    r.wantBag = json::isTrue(o, "want_bag"_L1);
    r.wantIce = json::isTrue(o, "want_ice"_L1);
    r.extraFee = json::integer(o, "extra_fee"_L1);
    r.etaMin = json::integer(o, "eta_min"_L1);
    r.lat = json::real(o, "lat"_L1);
    r.lng = json::real(o, "lng"_L1);
    for (const auto &v : json::array(o, "picked"_L1)) {
        // Clamped before narrowing to int, so 3000000000 becomes 2147483647 and does not wrap.
        // Entries that are no numbers are skipped.
        if (auto n = json::toInteger(v))
            r.picked.insert(int(std::clamp<qint64>(*n, INT_MIN, INT_MAX)));
    }
    r.courierLat = json::real(o, "courier_lat"_L1);
    r.courierLng = json::real(o, "courier_lng"_L1);
    r.courierAt = timeOf(o.value("courier_at"_L1));
    r.martLat = json::real(o, "mart_lat"_L1);
    r.martLng = json::real(o, "mart_lng"_L1);
    return r;
}
} // namespace

OrderItem OrderItem::fromJson(const QJsonObject &o)
{
    return readItem(o);
}

std::optional<QDateTime> RazeVered::_at(const QJsonValue &value)
{
    return timeOf(value);
}

RazeVered RazeVered::fromJson(const QJsonObject &o)
{
    return readOrder(o);
}

QString RazeVered::numberFor(qint64 id)
{
    // 42 gives O-00000042; an id longer than eight digits keeps them all.
    return u"O-"_s % QString::number(id).rightJustified(8, u'0');
}

qint64 RazeVered::totalQty() const
{
    qint64 sum = 0;
    for (const auto &item : items)
        sum = amount::add(sum, item.qty);
    return sum;
}

qint64 RazeVered::goodsAmount() const
{
    return amount::sub(amount::sub(total, deliveryFee), extraFee);
}

QString RazeVered::qtyLine() const
{
    // Two items with quantities 2 and 3 give 2 and 5; a single item gives just its quantity.
    if (items.size() > 1)
        return ui("{p0}종류 {p1}개", {qint64(items.size()), totalQty()});
    return ui("{p0}개", {totalQty()});
}

QString RazeVered::itemsLine() const
{
    if (items.isEmpty())
        return {};
    const OrderItem &first = items.first();
    QStringList parts;
    const QString name = first.shownName();
    if (!name.trimmed().isEmpty())
        parts << name;
    if (!first.size.trimmed().isEmpty())
        parts << first.size;
    const QString head = parts.join(u' ');
    // The count leaves out the item already named, so three items give 2.
    if (items.size() > 1)
        return ui("{p0} 외 {p1}건", {head, qint64(items.size() - 1)});
    return head;
}

QString RazeVered::extrasLine() const
{
    QStringList parts;
    if (wantBag)
        parts << ui("봉투");
    if (wantIce)
        parts << ui("아이스팩");
    return parts.join(u" · "_s);
}

QString RazeVered::recipientLine() const
{
    QStringList parts;
    if (!recipient.trimmed().isEmpty())
        parts << recipient;
    if (!phone.trimmed().isEmpty())
        parts << phone;
    return parts.join(u" · "_s);
}

bool RazeVered::hasSpot() const
{
    // A coordinate within 0.01 of zero counts as unset, so 37.5 with 0 gives no spot. The
    // optionals are tested before they are dereferenced.
    return !pickup && lat && lng && std::abs(*lat) > 0.01 && std::abs(*lng) > 0.01;
}

namespace {
template <typename O> OrderPage readPage(const O &body)
{
    OrderPage page;
    const auto items = body.value("items"_L1);
    // Without a list the page stays empty; fromBody() refuses such a body before it gets here.
    if (items.isArray()) {
        const auto rows = items.toArray();
        page.items.reserve(rows.size());
        for (const auto &v : rows) {
            if (!v.isObject())
                continue;
            try {
                page.items.append(readOrder(v.toObject()));
            } catch (const ModelParseError &) {
                // Left out; the other orders must still reach the owner.
            }
        }
    }
    // A missing or non-numeric count reads as 0 and does not refuse the page.
    page.live = json::toInteger(body.value("live"_L1)).value_or(0);
    return page;
}
} // namespace

OrderPage OrderPage::fromJson(const QJsonObject &body)
{
    return readPage(body);
}

OrderPage OrderPage::fromBody(const QByteArray &body)
{
    const json::FastDoc doc(body);
    if (doc.ok()) {
        if (!doc.root().isObject())
            throw ModelParseError(u"(body)"_s);
        // o points into memory owned by the parser in doc, so the page must be finished before doc
        // goes out of scope.
        const json::FastObject o = doc.root().toObject();
        if (!o.value("items"_L1).isArray())
            throw ModelParseError(u"items"_s);
        return readPage(o);
    }
    // The fallback makes the same two checks, so the caller sees the same errors on both paths.
    const std::optional<QJsonObject> o = json::qtObject(body);
    if (!o)
        throw ModelParseError(u"(body)"_s);
    if (!o->value("items"_L1).isArray())
        throw ModelParseError(u"items"_s);
    return readPage(*o);
}
