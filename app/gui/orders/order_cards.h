#pragma once

#include "models/order.h"
#include "theme.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <set>

class QWidget;

// Pieces the order detail's cards (OrderDetailCards), its map and its dialogs share: button
// looks and the texts made from an order.
namespace OrderCards {

// A button look on top of its role (-1 and an invalid colour keep the role's own).
Zede::ButtonLook buttonLook(const QColor &accent, int minHeight, int padding, int radius);

// "{p0}분" or "{p0}시간 {p1}분": how long a step took.
QString took(qint64 minutes);
QString timelineTime(const std::optional<QDateTime> &at);
// Bare distance figure with its unit, as the courier line shows it; empty when unknown.
QString courierDistance(const RazeVered &order);
// Under the small map, from the order's stored courier fields.
QString courierLine(const RazeVered &order, const QDateTime &now);

} // namespace OrderCards
