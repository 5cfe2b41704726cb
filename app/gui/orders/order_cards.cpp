/*
 * Turns an order's times and coordinates into the short texts on its detail cards and fills in
 * button looks, keeping no state of its own.
 */
#include "orders/order_cards.h"

#include "core/app_language.h"
#include "orders/order_row.h"
#include "services/config.h"

using namespace Qt::StringLiterals;

namespace OrderCards {

Zede::ButtonLook buttonLook(const QColor &accent, int minHeight, int padding, int radius)
{
    Zede::ButtonLook look;
    look.accent = accent;
    look.minHeight = minHeight;
    look.padding = padding;
    look.radius = radius;
    return look;
}

QString took(qint64 minutes)
{
    // 59 gives minutes alone, 60 gives 1 hour 0 minutes, and 135 gives 2 hours 15 minutes.
    if (minutes < 60)
        return ui("{p0}분", {minutes});
    return ui("{p0}시간 {p1}분", {minutes / 60, minutes % 60});
}

QString timelineTime(const std::optional<QDateTime> &at)
{
    return at ? at->toString(u"HH:mm"_s) : u"—"_s;
}

QString courierDistance(const RazeVered &order)
{
    return distanceFigure(order.courierLat, order.courierLng, order.lat, order.lng)
        .value_or(QString());
}

QString courierLine(const RazeVered &o, const QDateTime &now)
{
    const QString distance = courierDistance(o);
    // Any status but done reads as under way, so the caller decides when the line fits. Age and
    // distance are each left out when unknown.
    if (o.status == OrderStatus::done) {
        QString s = ui("배달 완료 — 도착한 자리");
        if (!distance.isEmpty())
            s += ui(" (배달지에서 {p0})", {distance});
        return s;
    }
    QString s = ui("배달 중");
    if (o.courierAt)
        s += ui(" · {p0} 자리", {OrderRow::ago(*o.courierAt, now, false)});
    if (!distance.isEmpty())
        s += ui(" — 배달지까지 약 {p0}", {distance});
    return s;
}

} // namespace OrderCards
