#pragma once

// Pieces of ZedeStyle shared by its source files (zede_style*.cpp); not for screens.
#include "theme.h"

#include <QColor>
#include <QStyle>

class QPainter;
class QRect;

namespace ZedeStyleParts {

// What the style reads from a widget's look properties (Zede::button, setRole, tone,
// surface), read once per widget and kept until a dynamic property of it changes or
// it goes: QObject::property() searches the class's declared properties by name before
// the dynamic ones, and the style asks on every paint and size query.
struct Look
{
    Zede::Role role = Zede::Role::None;
    QColor accent;
    QColor fill;
    QColor tone;
    int radius = -1;
    int minHeight = -1;
    int padding = -1;
    bool hasAlign = false;
    Qt::Alignment align = {};
    QColor surface;
    QColor surfaceBorder;
    qreal surfaceBorderWidth = 0;
    int surfaceRadius = 0;
};
// A copy: the cache may move its entries on the next read.
Look lookOf(const QWidget *w);

struct ButtonPaint
{
    QColor fill;
    QColor hover;
    QColor text;
    QColor border;
    qreal borderWidth = 0;
    int radius = Zede::radius::button;
    int minHeight = Zede::space::buttonHeight;
    int padding = Zede::space::outlinedPadding;
    Qt::Alignment align = Qt::AlignCenter;
};
ButtonPaint buttonPaint(const QWidget *w, QStyle::State state, bool checked);
void drawButtonPanel(QPainter *p, const QRect &rect, const ButtonPaint &b, QStyle::State state);

// A line edit inside a combo or spin box: the outer control draws the field.
bool isFieldInsideControl(const QWidget *w);
void drawField(QPainter *p, const QRect &rect, bool focused, bool enabled, const QColor &base);
void drawChevron(QPainter *p, const QRect &box, const QColor &c);

inline constexpr int kScrollExtent = Zede::space::scrollBarWide + Zede::space::scrollBarMargin;

} // namespace ZedeStyleParts
