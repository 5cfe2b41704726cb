#include "orders/order_cards.h"

#include "core/app_language.h"
#include "orders/order_row.h"
#include "services/config.h"

#include <QEvent>
#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A label that keeps the heights it measured for the widths a layout asked about. A
// wrapped QLabel lays its whole text out again on every ask, and the detail's nested
// card layouts ask each label many times per pass; a new text, font or margin starts afresh.
class TextLabel final : public QLabel
{
public:
    int heightForWidth(int width) const override
    {
        if (m_text != text() || m_wrap != wordWrap()) {
            m_heights.clear();
            m_text = text();
            m_wrap = wordWrap();
        }
        for (const auto &[w, h] : m_heights)
            if (w == width)
                return h;
        const int height = QLabel::heightForWidth(width);
        if (m_heights.size() >= 8)
            m_heights.removeFirst();
        m_heights.append({width, height});
        return height;
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ContentsRectChange:
            m_heights.clear();
            break;
        default:
            break;
        }
        return QLabel::event(event);
    }

private:
    mutable QString m_text;
    mutable bool m_wrap = false;
    mutable QList<std::pair<int, int>> m_heights;
};

} // namespace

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

QLabel *text(const QString &s, qreal px, int weight, const QColor &color, const QString &name)
{
    auto *l = new TextLabel;
    // Customer and server text (names, addresses, memos) is never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(s);
    l->setFont(Zede::font(px, weight));
    Zede::tone(l, color);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QString took(qint64 minutes)
{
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
