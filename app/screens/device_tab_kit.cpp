/*
 * Makes the plain widgets that the device tabs are put together from. Each function returns a new
 * widget without a parent, so the caller must place it in a layout or give it an owner. Chips come
 * out of chip() without their look; styleChip() gives it and has to be called again whenever the
 * selection changes.
 */
#include "screens/device_tab_kit.h"

#include "theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace devicetab {

QLabel *label(qreal px, int weight, const QColor &color, const QString &name)
{
    auto *l = new QLabel;
    l->setFont(Zede::font(px, weight));
    l->setStyleSheet(u"color: %1;"_s.arg(Zede::css(color)));
    l->setWordWrap(true);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QPushButton *button(const QString &name, const QString &role)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    if (!role.isEmpty())
        b->setProperty("role", role);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(22, 22));
    return b;
}

QPushButton *chip(const QString &name, const QString &value)
{
    auto *b = button(name);
    b->setProperty("value", value);
    b->setCheckable(true);
    return b;
}

void styleChip(QPushButton *b, bool selected)
{
    // A click toggles only the checked state, since the colours come from this sheet and not from
    // a :checked rule. Setting both here keeps state and look the same. The radius of 22 is half
    // the minimum height of 44, which gives round ends.
    b->setChecked(selected);
    b->setStyleSheet(
        selected
            ? u"QPushButton { background: %1; color: white; border: 1px solid %1; border-radius: "
              u"22px;"
              " min-height: 44px; padding: 0 16px; font-size: 13.5pt; font-weight: 700; }"_s.arg(
                  Zede::css(Zede::color::brand))
            : u"QPushButton { background: white; color: %1; border: 1px solid %2; border-radius: "
              u"22px;"
              " min-height: 44px; padding: 0 16px; font-size: 13.5pt; font-weight: 600; }"_s.arg(
                  Zede::css(Zede::color::secondary), Zede::css(Zede::color::line)));
}

QWidget *heading(QLabel *title, QLabel *lead)
{
    auto *box = new QWidget;
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(title);
    v->addWidget(lead);
    return box;
}

QWidget *loadingPage(const QString &spinnerName)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(spinnerName);
    // The alignment keeps the spinner at its own size instead of stretching it over the page.
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return page;
}

} // namespace devicetab
