#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The marketplace works in Korean time; every timestamp it writes carries +09:00.
QDateTime seoulNow();
QDateTime toSeoul(const QDateTime &time);
QString isoText(const QDateTime &time);  // "" for an invalid time
QDateTime parseIso(const QString &text); // invalid when it does not parse

// Texts the server answers in: product names come back in the asked language.
QString pickName(const QString &lang, const QString &korean, const QString &english);

struct OrderLine
{
    qint64 productId = 0;
    QString name;
    QString nameEn;
    QString size;
    int qty = 1;
    int price = 0;
    QString image;
};

struct Order
{
    qint64 id = 0;
    QString status = QStringLiteral("new");
    bool pickup = false;
    QList<OrderLine> items;
    int deliveryFee = 0;
    int extraFee = 0;
    QString address;
    QString recipient;
    QString phone;
    QString memo;
    QDateTime createdAt;
    QDateTime acceptedAt;
    QDateTime deliveringAt;
    QDateTime doneAt;
    QString cancelReason;
    bool wantBag = false;
    bool wantIce = false;
    int etaMin = 0;
    std::optional<double> lat;
    std::optional<double> lng;
    QList<int> picked;
    std::optional<double> courierLat;
    std::optional<double> courierLng;
    QDateTime courierAt;
    // Not sent to the store: how the customer paid ("card" or "bank").
    QString pay = QStringLiteral("card");

    qint64 goods() const;
    qint64 total() const { return goods() + deliveryFee + extraFee; }
    bool live() const;
    QJsonObject toJson(const QString &lang, double martLat, double martLng) const;
    // Applies the order keys present in a JSON object (test overrides); unknown keys are ignored.
    void apply(const QJsonObject &fields);
};

struct Product
{
    qint64 id = 0;
    QString name;
    QString nameEn;
    QString size;
    int price = 0;
    bool inStock = true;
    QString photoUrl;
    int sort = 0;
    QString photoPending;
    QString photoSource;
    QDateTime photoPendingAt;
    int salePrice = 0;
    QDateTime saleFrom;
    QDateTime saleTo;
    QString barcode;
    QString category;

    bool onSale(const QDateTime &now) const;
    int priceNow(const QDateTime &now) const { return onSale(now) ? salePrice : price; }
    QJsonObject toJson(const QString &lang, const QDateTime &now) const;
};

// Wire texts of the order statuses, in the order an order moves through them.
namespace OrderStatus {
inline const QString New = QStringLiteral("new");
inline const QString Accepted = QStringLiteral("accepted");
inline const QString Delivering = QStringLiteral("delivering");
inline const QString Done = QStringLiteral("done");
inline const QString Canceled = QStringLiteral("canceled");
bool known(const QString &status);
QString label(const QString &status); // Korean, for refusal texts
} // namespace OrderStatus
