/*
 * Turns loosely shaped supplier JSON into typed records, sorts free-form order statuses into
 * categories and keeps the quantities of a purchase cart. The fromJson methods hand ordered key
 * lists to the readers in supplyjson, where the first key with a usable value wins, so the order
 * within a list is a preference. An order keeps its status text as sent; its key, label, tone and
 * permitted actions are worked out from that text through categoryOf on every call, so a change to
 * the rules there reaches them all. The cart stores only ids and quantities and needs a product
 * list to price them.
 */
#include "models/supply.h"
#include "core/amount.h"

#include "core/app_language.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace supplyjson {

namespace {
// Booleans, nulls, lists, objects and unreadable text give nullopt rather than 0, which lets _num
// go on to its next key.
std::optional<double> numberOf(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    if (!v.isString())
        return std::nullopt;
    QString text = v.toString();
    text.remove(u',');
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (ok)
        return double(n);
    const double d = text.toDouble(&ok);
    // "inf" and "nan" read as numbers to Qt; no supplier means them.
    if (ok && std::isfinite(d))
        return d;
    return std::nullopt;
}

// Null, missing, list and object values give "", which _str takes as a sign to try the next key.
QString textOf(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Below this bound a double holds whole numbers exactly and the cast fits. It also keeps
        // long ids in plain digits: 1e15 becomes "1000000000000000", where the 'g' format below
        // would write "1e+15".
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    default:
        return {};
    }
}
} // namespace

// A key that is present but unreadable does not end the search: with keys "price" and "cost",
// {"price": "", "cost": "1,200"} gives 1200. A real 0 does end it, as it counts as found.
std::optional<double> _num(const QJsonObject &map, Keys keys)
{
    for (QLatin1StringView key : keys) {
        if (const auto n = numberOf(map.value(key)))
            return n;
    }
    return std::nullopt;
}

std::optional<qint64> _int(const QJsonObject &map, Keys keys)
{
    const auto n = _num(map, keys);
    if (!n)
        return std::nullopt;
    // Slightly under the qint64 maximum of about 9.22e18. Casting a double outside the integer's
    // range is undefined behaviour, so values at or beyond the limit are pinned to the extremes
    // before the cast.
    constexpr double limit = 9.2e18;
    if (*n >= limit)
        return std::numeric_limits<qint64>::max();
    if (*n <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(*n);
}

// Text is returned untrimmed, and a text of blanks counts as found. The number 0 and the boolean
// false also end the search, as "0" and "false".
QString _str(const QJsonObject &map, Keys keys)
{
    for (QLatin1StringView key : keys) {
        const QString text = textOf(map.value(key));
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QList<QJsonObject> _rows(const QJsonObject &map)
{
    for (QLatin1StringView key : {"lines"_L1, "items"_L1, "order_lines"_L1, "products"_L1}) {
        const QJsonValue v = map.value(key);
        // The first key that holds a list decides, even when that list is empty: {"lines": [],
        // "items": [{...}]} gives no rows.
        if (!v.isArray())
            continue;
        QList<QJsonObject> rows;
        for (const QJsonValue &element : v.toArray()) {
            if (element.isObject())
                rows.append(element.toObject());
        }
        return rows;
    }
    return {};
}

} // namespace supplyjson

using namespace supplyjson;

// An id of 0 means that none of the keys held a readable number.
Supplier Supplier::fromJson(const QJsonObject &o)
{
    Supplier s;
    s.id = _int(o, {"id"_L1, "supplier_id"_L1, "sid"_L1, "link_id"_L1, "lid"_L1}).value_or(0);
    s.name = _str(o, {"name"_L1, "supplier_name"_L1, "title"_L1, "company"_L1, "biz_name"_L1});
    s.tier = _str(o, {"tier"_L1, "grade"_L1, "level"_L1});
    s.tel = _str(o, {"tel"_L1, "phone"_L1, "contact"_L1, "mobile"_L1});
    s.address = _str(o, {"address"_L1, "addr"_L1, "location"_L1});
    return s;
}

SupplyProduct SupplyProduct::fromJson(const QJsonObject &o)
{
    SupplyProduct p;
    p.id = _int(o, {"id"_L1, "product_id"_L1, "pid"_L1}).value_or(0);
    p.name = _str(o, {"name"_L1, "product_name"_L1, "title"_L1, "display_name"_L1});
    p.price = _num(o, {"price"_L1, "unit_price"_L1, "my_price"_L1, "cost"_L1, "supply_price"_L1,
                       "won"_L1})
                  .value_or(0);
    p.unit = _str(o, {"unit"_L1, "uom"_L1, "sales_unit"_L1});
    p.image =
        _str(o, {"image_url"_L1, "image"_L1, "photo"_L1, "photo_url"_L1, "img"_L1, "thumb"_L1});
    p.pack = _str(o, {"pack"_L1, "packing"_L1, "spec"_L1, "box"_L1, "case"_L1});
    // Any one of the three flags is enough. toBool accepts JSON booleans only, so a 1 or a "true"
    // text leaves the product available.
    p.soldOut = o.value("sold_out"_L1).toBool(false) || o.value("soldout"_L1).toBool(false) ||
                o.value("out_of_stock"_L1).toBool(false);
    return p;
}

SupplyOrderLine SupplyOrderLine::fromJson(const QJsonObject &o)
{
    SupplyOrderLine l;
    l.name = _str(o, {"name"_L1, "product_name"_L1, "title"_L1, "display_name"_L1});
    l.qty = _num(o, {"qty"_L1, "order_qty"_L1, "quantity"_L1, "count"_L1}).value_or(0);
    // Stays optional, unlike the ordered quantity, so that "nothing reported yet" can be told
    // apart from a reported 0.
    l.recvQty = _num(o, {"recv_qty"_L1, "received_qty"_L1, "received"_L1});
    l.price = _num(o, {"price"_L1, "unit_price"_L1, "won"_L1}).value_or(0);
    return l;
}

SupplyOrder SupplyOrder::fromJson(const QJsonObject &o)
{
    SupplyOrder order;
    order.id = _int(o, {"id"_L1, "oid"_L1, "order_id"_L1}).value_or(0);
    order.supplierName = _str(o, {"supplier_name"_L1, "supplier"_L1, "vendor_name"_L1});
    // "supplier" may be a plain name or an object. _str passes over objects, so {"supplier":
    // {"name": "A"}} arrives here with an empty name and is looked up one level down.
    if (order.supplierName.isEmpty()) {
        const QJsonValue supplier = o.value("supplier"_L1);
        if (supplier.isObject())
            order.supplierName = _str(supplier.toObject(), {"name"_L1, "title"_L1, "company"_L1});
    }
    order.status = _str(o, {"status"_L1, "state"_L1});
    order.createdAt =
        _str(o, {"created_at"_L1, "at"_L1, "ordered_at"_L1, "date"_L1, "time"_L1, "when"_L1});
    order.total = _num(o, {"total"_L1, "amount"_L1, "total_amount"_L1, "sum"_L1, "total_price"_L1})
                      .value_or(0);
    order.memo = _str(o, {"memo"_L1, "note"_L1, "comment"_L1});
    for (const QJsonObject &row : _rows(o))
        order.lines.append(SupplyOrderLine::fromJson(row));
    return order;
}

// Matches by substring, and the first rule with a fitting fragment wins. Broad fragments such as
// "order" therefore come last: "order_shipped" contains both "ship" and "order" and is read as
// shipped.
SupplyStatus SupplyOrder::categoryOf(const QString &status)
{
    struct Rule
    {
        std::initializer_list<const char *> fragments;
        SupplyStatus category;
    };
    // Checked in this order: "cancel_requested" must not read as "cancelled", nor
    // "partially_received" as anything but received.
    static const Rule rules[] = {
        {{"cancel_req", "cancel-req", "cancel_requested", "cancelling"}, SupplyStatus::cancelReq},
        {{"cancel", "void"}, SupplyStatus::cancelled},
        {{"reject", "decline", "miss"}, SupplyStatus::rejected},
        {{"receiv", "stock", "closed", "complete", "done"}, SupplyStatus::received},
        {{"deliver", "arriv"}, SupplyStatus::delivered},
        {{"ship", "sent", "dispatch"}, SupplyStatus::shipped},
        {{"accept", "confirm", "ack"}, SupplyStatus::accepted},
        {{"order", "placed", "pending", "new", "wait", "request"}, SupplyStatus::placed},
    };
    // The fragments are all lower case, so a new one must be too or it can never match.
    const QString lower = status.toLower();
    for (const Rule &rule : rules) {
        for (const char *fragment : rule.fragments) {
            if (lower.contains(QLatin1StringView(fragment)))
                return rule.category;
        }
    }
    // An order without a status counts as just placed, which leaves it cancellable; text that fits
    // no rule becomes other, which can be received but not cancelled.
    return lower.isEmpty() ? SupplyStatus::placed : SupplyStatus::other;
}

// The switch has no default, so a compiler that checks enum switches can point out a category
// added later; the same holds for the label and tone below.
QString SupplyOrder::statusKey() const
{
    switch (category()) {
    case SupplyStatus::cancelReq:
        return u"cancel_req"_s;
    case SupplyStatus::cancelled:
        return u"cancelled"_s;
    case SupplyStatus::rejected:
        return u"rejected"_s;
    case SupplyStatus::received:
        return u"received"_s;
    case SupplyStatus::delivered:
        return u"delivered"_s;
    case SupplyStatus::shipped:
        return u"shipped"_s;
    case SupplyStatus::accepted:
        return u"accepted"_s;
    case SupplyStatus::placed:
        return u"placed"_s;
    case SupplyStatus::other:
        break;
    }
    return u"other"_s;
}

QString SupplyOrder::statusLabel() const
{
    switch (category()) {
    case SupplyStatus::cancelReq:
        return ui("취소 요청|state");
    case SupplyStatus::cancelled:
        return ui("취소됨");
    case SupplyStatus::rejected:
        return ui("거절됨");
    case SupplyStatus::received:
        return ui("입고 완료");
    case SupplyStatus::delivered:
        return ui("도착");
    case SupplyStatus::shipped:
        return ui("배송 중");
    case SupplyStatus::accepted:
        return ui("접수됨");
    case SupplyStatus::placed:
        return ui("주문 넣음");
    case SupplyStatus::other:
        break;
    }
    // An unrecognised status is shown in the supplier's own words, untranslated.
    return status;
}

SupplyOrder::Tone SupplyOrder::statusTone() const
{
    switch (category()) {
    case SupplyStatus::cancelReq:
    case SupplyStatus::placed:
        return Tone::orange;
    case SupplyStatus::cancelled:
    case SupplyStatus::rejected:
        return Tone::red;
    case SupplyStatus::received:
    case SupplyStatus::delivered:
    case SupplyStatus::shipped:
    case SupplyStatus::accepted:
        return Tone::green;
    case SupplyStatus::other:
        break;
    }
    return Tone::grey;
}

// Once goods are shipped, or a cancellation has been requested, this turns false. A "pending"
// order qualifies through placed.
bool SupplyOrder::canCancel() const
{
    const SupplyStatus c = category();
    return c == SupplyStatus::placed || c == SupplyStatus::accepted;
}

// Includes other, so a status the rules don't know, such as "preparing", does not keep the owner
// from booking goods in. A merely placed order has to be accepted first.
bool SupplyOrder::canReceive() const
{
    const SupplyStatus c = category();
    return c == SupplyStatus::accepted || c == SupplyStatus::shipped ||
           c == SupplyStatus::delivered || c == SupplyStatus::other;
}

QString supplyQtyText(double qty)
{
    if (std::trunc(qty) == qty && std::abs(qty) < 9.0e15)
        return QString::number(qint64(qty));
    // Twelve significant digits hide binary rounding noise: 0.1 + 0.2 is shown as "0.3".
    return QString::number(qty, 'g', 12);
}

// An existing entry is changed in place and keeps its position; a product taken out and picked
// again goes to the end.
void SupplyCart::bump(qint64 productId, double step)
{
    for (qsizetype i = 0; i < m_quantities.size(); ++i) {
        if (m_quantities[i].first != productId)
            continue;
        const double next = m_quantities[i].second + step;
        // Removal shifts the later entries down, which is harmless only because the loop is left
        // right after it.
        if (next <= 0)
            m_quantities.removeAt(i);
        else
            m_quantities[i].second = next;
        return;
    }
    // Lowering a product that isn't in the cart does nothing, so no entry starts at 0 or below.
    if (step > 0)
        m_quantities.append({productId, step});
}

double SupplyCart::qty(qint64 productId) const
{
    for (const auto &[id, qty] : m_quantities) {
        if (id == productId)
            return qty;
    }
    return 0;
}

// Counts products, not units: quantities of 3 and 2 give 2.
int SupplyCart::picked() const
{
    int count = 0;
    for (const auto &entry : m_quantities)
        count += entry.second > 0 ? 1 : 0;
    return count;
}

// Walks the given list, not the cart, so a picked product missing from the list adds nothing and
// one listed twice counts twice. Prices of 1200 and 500 with quantities 2 and 0 give 2400.
double SupplyCart::total(const QList<SupplyProduct> &products) const
{
    double sum = 0;
    for (const SupplyProduct &p : products)
        sum += p.price * qty(p.id);
    return sum;
}
