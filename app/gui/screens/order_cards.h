#pragma once

#include "models/order.h"
#include "theme.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <set>

class QLabel;
class QWidget;

// The cards of the order detail, built from an order the pane never edits. Each builder
// returns a new widget tree; the pane throws the old one away when the order changes.
namespace OrderCards {

// A label for customer and server text as much as for our own: always plain text, so a
// name, address or memo is never read as markup.
QLabel *text(const QString &s, qreal px, int weight = Zede::Regular,
             const QColor &color = Zede::color::ink, const QString &name = {});

// compact: the pane is narrow (the smallest window); parts that sit side by side at the
// usual width go under each other so nothing is cut at the right edge.

// A button look on top of its role (-1 and an invalid colour keep the role's own).
Zede::ButtonLook buttonLook(const QColor &accent, int minHeight, int padding, int radius);

// The head line: status chip, order number, creation time and `reprint` at the right.
QWidget *head(const RazeVered &order, QWidget *reprint, bool compact = false);

// The customer card: recipient, address or pickup note, memo, the call button (when the
// order has a phone), then `map` (null: none) with the courier line under it.
struct Who
{
    QWidget *map = nullptr;
    QDateTime now;
    std::function<void()> onCall;
    bool compact = false;
};
QWidget *who(const RazeVered &order, const Who &with);

// The lines of the order; while they can be ticked, the pick count, the tick boxes and
// `onTick(position)` on a tap anywhere on a line.
struct Picks
{
    bool pickable = false;
    std::set<int> packed;
    std::function<void(int)> onTick;
};
QWidget *items(const RazeVered &order, const Picks &picks, bool compact = false);

QWidget *money(const RazeVered &order);
QWidget *timeline(const RazeVered &order);

// "{p0}분" or "{p0}시간 {p1}분": how long a step took.
QString took(qint64 minutes);
QString timelineTime(const std::optional<QDateTime> &at);
// Bare distance figure with its unit, as the courier line shows it; empty when unknown.
QString courierDistance(const RazeVered &order);
// Under the small map, from the order's stored courier fields.
QString courierLine(const RazeVered &order, const QDateTime &now);

} // namespace OrderCards
