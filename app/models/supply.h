#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

// The supplier service's records. Its answers vary between suppliers' systems, so every
// field is looked up under a list of alternative keys and numbers may come as text with
// thousands separators ("1,200"). Nothing here throws: a missing field takes its default.

// The lenient readers, shared by the records below (public for their tests).
namespace supplyjson {
using Keys = std::initializer_list<QLatin1StringView>;
// The first key whose value is a JSON number, or a text that reads as one once every ","
// is removed and blanks are trimmed (an integer first, then a real number).
std::optional<double> _num(const QJsonObject &map, Keys keys);
// _num truncated toward zero.
std::optional<qint64> _int(const QJsonObject &map, Keys keys);
// The first value that is not a list or an object and whose text form is not empty;
// numbers in decimal. "" when none.
QString _str(const QJsonObject &map, Keys keys);
// The JSON objects of the first list under "lines", "items", "order_lines" or "products".
QList<QJsonObject> _rows(const QJsonObject &map);
} // namespace supplyjson

// A supplier the store is linked to.
struct Supplier
{
    qint64 id = 0;
    QString name;
    QString tier; // the store's grade with this supplier
    QString tel;
    QString address;

    bool operator==(const Supplier &) const = default;
    static Supplier fromJson(const QJsonObject &o);
};

// One product of a supplier's list.
struct SupplyProduct
{
    qint64 id = 0;
    QString name;
    double price = 0; // won per unit
    QString unit;
    QString image;
    QString pack; // packing description
    bool soldOut = false;

    static SupplyProduct fromJson(const QJsonObject &o);
};

struct SupplyOrderLine
{
    QString name;
    double qty = 0;
    std::optional<double> recvQty;
    double price = 0;

    double lineTotal() const { return price * qty; }
    bool operator==(const SupplyOrderLine &) const = default;
    static SupplyOrderLine fromJson(const QJsonObject &o);
};

// Where an order stands, read from whatever status text the supplier's system sends.
enum class SupplyStatus
{
    cancelReq,
    cancelled,
    rejected,
    received,
    delivered,
    shipped,
    accepted,
    placed,
    other
};

// One purchase order.
struct SupplyOrder
{
    qint64 id = 0;
    QString supplierName;
    QString status;    // as sent
    QString createdAt; // shown as sent
    double total = 0;
    QString memo;
    QList<SupplyOrderLine> lines;

    static SupplyOrder fromJson(const QJsonObject &o);
    bool operator==(const SupplyOrder &) const = default;

    SupplyStatus category() const { return categoryOf(status); }
    // "cancel_req", "cancelled", "rejected", "received", "delivered", "shipped",
    // "accepted", "placed" or "other".
    QString statusKey() const;
    // The pill: a looked-up label (the status text itself for "other") and its tone.
    enum class Tone
    {
        orange,
        red,
        green,
        grey
    };
    QString statusLabel() const;
    Tone statusTone() const;
    bool canCancel() const;
    bool canReceive() const;

    static SupplyStatus categoryOf(const QString &status);
};

// Quantities without decimals when whole ("4"), with them otherwise ("2.5").
QString supplyQtyText(double qty);

// The quantities of a purchase order being composed, in the order the products were first
// picked: product id to quantity, none of them 0 or less.
class SupplyCart
{
public:
    using Quantities = QList<std::pair<qint64, double>>;

    // Adds step (+1 or -1) to the product's quantity; 0 or less takes it out.
    void bump(qint64 productId, double step);
    double qty(qint64 productId) const;
    // Products with a quantity above 0.
    int picked() const;
    // Sum over the listed products of price × quantity.
    double total(const QList<SupplyProduct> &products) const;
    const Quantities &quantities() const { return m_quantities; }

private:
    Quantities m_quantities;
};
