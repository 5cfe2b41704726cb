/*
 * Waits for a widget's first Paint event, or for an optional time limit, and then queues a job
 * once. The watcher is an event filter parented to the widget, so it goes with the widget and
 * otherwise deletes itself after firing.
 */
#include "widgets/first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void(bool)> job, std::chrono::milliseconds bound)
        : QObject(widget), m_widget(widget), m_job(std::move(job))
    {
        widget->installEventFilter(this);
        if (bound.count() > 0)
            QTimer::singleShot(bound, this, [this] { fire(false); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            fire(true);
        // The event is only observed; returning true would keep the widget from painting.
        return false;
    }

private:
    void fire(bool painted)
    {
        // deleteLater() leaves the watcher alive for a moment, in which the timer could still fire
        // and run the moved-out job.
        if (m_fired)
            return;
        m_fired = true;
        m_widget->removeEventFilter(this);
        // Queued: the paint under way is flushed to the screen before the job runs.
        QTimer::singleShot(0, m_widget, [job = std::move(m_job), painted] { job(painted); });
        deleteLater();
    }

    QWidget *m_widget;
    std::function<void(bool)> m_job;
    bool m_fired = false;
};
} // namespace

void afterFirstPaint(QWidget *widget, std::function<void(bool painted)> job,
                     std::chrono::milliseconds bound)
{
    new FirstPaintWatch(widget, std::move(job), bound);
}
