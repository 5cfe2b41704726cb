#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <set>

// Arithmetic on amounts and counts from the server: a figure beyond the qint64 range
// stops at the limit instead of wrapping round to a negative or small number.
namespace amount {
qint64 add(qint64 a, qint64 b);
qint64 sub(qint64 a, qint64 b);
qint64 times(qint64 a, qint64 b);
} // namespace amount

// The life of an order. The order of the values matters: later means further along.
class OrderStatus
{
public:
    enum Value
    {
        newOrder,
        accepted,
        delivering,
        done,
        canceled
    };

    constexpr OrderStatus(Value v = newOrder) : m_value(v) {}
    constexpr operator Value() const { return m_value; }

    // The first status whose wire value equals the text exactly; newOrder otherwise.
    static OrderStatus from(QStringView wire);
    QString wire() const;
    QString label(bool pickup) const;
    // Caption of the button that moves the order on; none for a finished order.
    std::optional<QString> nextLabel(bool pickup) const;
    std::optional<OrderStatus> next() const;
    bool finished() const { return m_value == done || m_value == canceled; }

private:
    Value m_value;
};

struct OrderItem
{
    QString name;
    QString displayName;
    QString size;
    qint64 qty = 1;
    qint64 price = 0;
    QString image;

    // Throws ModelParseError on a type mismatch.
    static OrderItem fromJson(const QJsonObject &o);
    QString shownName() const { return displayName.isEmpty() ? name : displayName; }
    // qty × price, saturated.
    qint64 amount() const { return amount::times(qty, price); }
    bool operator==(const OrderItem &) const = default;
};

// One customer order as the server sent it. Read-only: changes go to the server
// and its answer replaces the whole value.
struct RazeVered
{
    qint64 id = 0;
    OrderStatus status;
    bool pickup = false;
    QList<OrderItem> items;
    qint64 total = 0;
    qint64 deliveryFee = 0;
    QString address;
    QString recipient;
    QString phone;
    QString memo;
    QDateTime createdAt;
    std::optional<QDateTime> acceptedAt;
    std::optional<QDateTime> deliveringAt;
    std::optional<QDateTime> doneAt;
    QString cancelReason;
    bool wantBag = false;
    bool wantIce = false;
    qint64 extraFee = 0;
    qint64 etaMin = 0;
    std::optional<double> lat;
    std::optional<double> lng;
    std::set<int> picked;
    std::optional<double> courierLat;
    std::optional<double> courierLng;
    std::optional<QDateTime> courierAt;
    std::optional<double> martLat;
    std::optional<double> martLng;

    // Throws ModelParseError when a field has the wrong type (a text in a
    // number key, a non-list in "items" or "picked").
    static RazeVered fromJson(const QJsonObject &o);
    static std::optional<QDateTime> _at(const QJsonValue &value);

    QString no() const { return numberFor(id); }
    // "O-" and the id padded to 8 digits (longer ids are not cut).
    static QString numberFor(qint64 id);
    qint64 totalQty() const;
    // The goods alone: the total less the delivery and extra fees, saturated.
    qint64 goodsAmount() const;
    QString qtyLine() const;
    QString itemsLine() const;
    QString extrasLine() const;
    QString recipientLine() const;
    bool hasSpot() const;
    bool operator==(const RazeVered &) const = default;
};

// One answer of the order list; "has_more" and "next_before_id" are not kept.
struct OrderPage
{
    QList<RazeVered> items;
    qint64 live = 0;

    // Orders that cannot be read are left out, so one bad record cannot hide the rest.
    static OrderPage fromJson(const QJsonObject &body);
    // The orders list answer's body, read in one pass; throws ModelParseError when the body
    // is no object or has no "items" list.
    static OrderPage fromBody(const QByteArray &body);
};

struct CourierSpot
{
    double lat = 0;
    double lng = 0;
};
