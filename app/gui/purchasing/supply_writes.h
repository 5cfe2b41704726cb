#pragma once
// The purchasing writes that need more than one request, without widgets.

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

class DiveVoz;

// What a purchase order was sent with, as the list shows it again.
struct PlacedOrder
{
    QString supplierName;
    QString memo;
    QList<std::pair<QString, double>> lines; // product name, quantity
};

// After an order whose answer was lost: the id of the order it made, found on the fresh first
// page by supplier, memo and lines among those not in known; none when it did not land. A
// failed reload fails.
QCoro::Task<std::optional<qint64>> placedOrder(DiveVoz &api, PlacedOrder sent, QSet<qint64> known);
