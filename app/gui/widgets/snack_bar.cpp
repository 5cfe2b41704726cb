/*
 * Shows short messages floating in a window, one current bar per window. The window holds its bar
 * in a dynamic property: show dismisses the bar found there, stores and places the new one and
 * starts its timer if it has a duration. Timeout, close button and action all end in dismiss,
 * which clears the property and deletes the bar. An event filter on the window places the bar
 * again when the window resizes.
 */
#include "widgets/snack_bar.h"

#include "core/app_language.h"
#include "theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr const char *kCurrent = "bossSnackBar";
}

SnackBar::SnackBar(QWidget *host, const QString &text, std::optional<Action> action, bool stays)
    : QFrame(host), m_text(new QLabel(this)), m_timer(new QTimer(this))
{
    setObjectName(u"snackBar"_s);
    Zede::surface(this, {Zede::color::ink, 10});
    Zede::tone(this, Qt::white);
    setFixedWidth(520);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 12, 12);
    row->setSpacing(8);
    m_text->setObjectName(u"snackText"_s);
    m_text->setFont(Zede::font(16.5, Zede::SemiBold));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText); // often carries the server's words
    m_text->setText(text);
    row->addWidget(m_text, 1);
    if (action) {
        m_action = new QPushButton(action->label, this);
        m_action->setObjectName(u"snackAction"_s);
        m_action->setFont(Zede::font(16.5, Zede::Bold));
        Zede::button(m_action, Zede::Role::Text,
                     {.accent = QColor(0x7E, 0xE2, 0xB0), .minHeight = 36, .padding = 8});
        m_run = action->run;
        connect(m_action, &QPushButton::clicked, this, [this] {
            // The action runs from a local copy after the bar is gone, so a message it shows
            // itself is not the one dismissed here.
            auto run = m_run;
            dismiss();
            if (run)
                run();
        });
        row->addWidget(m_action);
    }
    if (stays) {
        auto *close = new QToolButton(this);
        close->setObjectName(u"snackClose"_s);
        close->setIcon(Zede::icon(u"close"_s, Qt::white));
        close->setIconSize(QSize(20, 20));
        close->setToolTip(ui("닫기"));
        connect(close, &QToolButton::clicked, this, &SnackBar::dismiss);
        row->addWidget(close);
    }
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SnackBar::dismiss);
    host->installEventFilter(this);
}

SnackBar *SnackBar::show(QWidget *anchor, const QString &text, std::optional<Action> action,
                         std::chrono::milliseconds duration)
{
    QWidget *host = anchor->window();
    if (auto *old = current(anchor))
        old->dismiss();
    auto *bar = new SnackBar(host, text, std::move(action), duration.count() == 0);
    host->setProperty(kCurrent, QVariant::fromValue(static_cast<QObject *>(bar)));
    bar->place();
    // Qualified because the static show of this class hides the one inherited from QWidget.
    bar->QFrame::show();
    bar->raise();
    if (duration.count() > 0)
        bar->m_timer->start(duration);
    return bar;
}

SnackBar *SnackBar::showOver(QWidget *anchor, const QString &text, std::function<QRect()> area,
                             std::chrono::milliseconds duration)
{
    SnackBar *bar = show(anchor, text, std::nullopt, duration);
    bar->m_area = std::move(area);
    // show has already placed the bar at the bottom, before the area was known, so it is placed a
    // second time.
    bar->place();
    return bar;
}

SnackBar *SnackBar::current(QWidget *anchor)
{
    QWidget *host = anchor->window();
    return qobject_cast<SnackBar *>(host->property(kCurrent).value<QObject *>());
}

QString SnackBar::text() const
{
    return m_text->text();
}

void SnackBar::dismiss()
{
    if (QWidget *host = parentWidget()) {
        // A replaced bar lives on until its deletion; dismissing it again must not clear the entry
        // of its successor.
        if (host->property(kCurrent).value<QObject *>() == this)
            host->setProperty(kCurrent, QVariant());
    }
    hide();
    // Deleted later because this may run inside a signal of the bar's own button or timer.
    deleteLater();
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void SnackBar::place()
{
    QWidget *host = parentWidget();
    if (m_area) {
        const QRect area = m_area();
        // The width is fixed before adjustSize, since it decides how the text wraps and so the
        // height. In an area from y = 100 and 60 high, a 40 high bar lands at 110; an 80 high one
        // would land at 90 and is held at 100.
        setFixedWidth(qMin(520, area.width()));
        adjustSize();
        // Centred in the area; a taller message hangs below it rather than above.
        move(area.center().x() - width() / 2,
             qMax(area.top(), area.top() + (area.height() - height()) / 2));
        return;
    }
    adjustSize();
    const int w = qMin(520, host->width() - 32);
    setFixedWidth(w);
    // A narrower bar may wrap onto more lines, and the position below counts up from the window's
    // bottom by the final height.
    adjustSize();
    move((host->width() - w) / 2, host->height() - height() - 24);
}
