// The style's buttons and the primitives and controls it draws itself: button panels and
// labels, cards, dividers, tabs, progress bars, fields' frames, check boxes and tooltips.
#include "widgets/zede_style.h"
#include "widgets/zede_style_parts.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

using namespace Zede;

namespace ZedeStyleParts {

namespace {
// Paints buttons and simple elements straight from the theme tokens and hands whatever it does not
// handle to the base style. A button's look is turned by buttonPaint into one set of colours and
// sizes, with a widget that has no button role of its own (none, card or divider) treated as
// outlined. The bevel goes through drawPrimitive to drawButtonPanel, and the label calls
// buttonPaint again, so panel and text agree as long as both pass the same state. In the two draw
// overrides a return means the element is finished, while a break falls through to QProxyStyle. No
// state is kept between paints.
Role buttonRole(Role r)
{
    return r == Role::None || r == Role::Card || r == Role::Divider ? Role::Outlined : r;
}
} // namespace

// Resolves a look in two steps: the role sets colours and sizes, then explicit values from the
// look replace them at the end. A null widget gets a default look. An invalid accent or fill
// colour means "not given", so the role's own colour applies.
ButtonPaint buttonPaint(const QWidget *w, QStyle::State state, bool checked)
{
    ButtonPaint b;
    const Look look = w ? lookOf(w) : Look();
    const Role role = buttonRole(look.role);
    const QColor &accent = look.accent;
    const QColor &fill = look.fill;
    const bool enabled = state & QStyle::State_Enabled;
    switch (role) {
    case Role::Filled:
    case Role::Danger: {
        // An accent replaces the role's base colour, so an accented Filled and an accented Danger
        // button come out the same.
        const QColor base =
            accent.isValid() ? accent : (role == Role::Danger ? color::red : color::brand);
        b.fill = enabled ? base : alpha(base, 0.45);
        // This hover colour is painted over the whole fill, so it stands in for it. The outlined,
        // text and tonal roles use a faint tint instead, which lets the fill show through.
        b.hover = accent.isValid() || role == Role::Danger ? base.darker(108) : color::brandText;
        b.text = Qt::white;
        b.padding = space::filledPadding;
        break;
    }
    case Role::DangerOutlined: {
        const QColor base = accent.isValid() ? accent : color::red;
        // A given fill changes the resting background only; the hover tint still comes from the
        // role.
        b.fill = fill.isValid() ? fill : color::white;
        b.hover = alpha(base, 0.06);
        b.text = enabled ? base : alpha(base, 0.45);
        b.border = enabled ? base : alpha(base, 0.35);
        b.borderWidth = 1.5;
        break;
    }
    case Role::Text:
        b.fill = fill.isValid() ? fill : QColor(Qt::transparent);
        b.hover = alpha(color::brand, 0.06);
        b.text = enabled ? (accent.isValid() ? accent : color::brandText) : color::muted;
        b.minHeight = space::textButtonHeight;
        b.padding = space::textPadding;
        break;
    case Role::Tonal: {
        const QColor base = accent.isValid() ? accent : color::brand;
        b.fill = fill.isValid() ? fill : alpha(base, 0.08);
        b.hover = alpha(base, 0.14);
        b.text = enabled ? base : color::muted;
        b.radius = 10;
        b.minHeight = 40;
        b.padding = 14;
        break;
    }
    case Role::Plain:
        b.fill = fill.isValid() ? fill : QColor(Qt::transparent);
        b.hover = alpha(color::brand, 0.06);
        b.text = enabled ? (accent.isValid() ? accent : color::ink) : color::muted;
        b.minHeight = space::textButtonHeight;
        b.padding = space::textPadding;
        break;
    case Role::Choice: {
        const QColor base = accent.isValid() ? accent : color::brand;
        // Checked state swaps the whole scheme: solid base with white text. Unchecked, the accent
        // is not used at all, and hover is the brand tint.
        if (checked) {
            b.fill = base;
            b.hover = base.darker(108);
            b.text = Qt::white;
        } else {
            b.fill = fill.isValid() ? fill : color::white;
            b.hover = alpha(color::brand, 0.06);
            b.text = enabled ? color::secondary : color::muted;
            // A choice with its own fill stands out without an outline; the plain white one needs
            // the line to be visible.
            if (!fill.isValid()) {
                b.border = color::line;
                b.borderWidth = 1;
            }
        }
        b.minHeight = 44;
        b.radius = -1; // fully round unless given
        break;
    }
    default: { // Outlined
        const QColor tint = accent.isValid() ? accent : color::ink;
        b.fill = fill.isValid() ? fill : color::white;
        b.hover = alpha(color::brand, 0.06);
        b.text = enabled ? tint : color::muted;
        b.border = accent.isValid() ? alpha(accent, 0.45) : color::line;
        b.borderWidth = 1;
        // Both flags are required, so the stronger border appears when focus was moved by keyboard
        // and not after a mouse click.
        if ((state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange))
            b.border = alpha(color::brand, 0.6);
        break;
    }
    }
    // Negative means "not set" for these three numbers, so 0 is a real value: radius 0 gives
    // square corners. A look therefore cannot request the fully round shape with -1; that comes
    // from the role.
    if (look.radius >= 0)
        b.radius = look.radius;
    if (look.minHeight >= 0)
        b.minHeight = look.minHeight;
    if (look.padding >= 0)
        b.padding = look.padding;
    // Alignment has no spare value to mean "not set", hence the separate flag.
    if (look.hasAlign)
        b.align = look.align;
    return b;
}

// Paints the resting fill and border, then the hover colour on top. Painter state is saved and
// restored, so the caller's pen, brush and hints survive.
void drawButtonPanel(QPainter *p, const QRect &rect, const ButtonPaint &b, QStyle::State state)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal half = b.borderWidth / 2;
    // The pen is centred on the path, so the shape shrinks by half the border to keep the stroke
    // inside the rectangle. A 1.5 border moves each edge in by 0.75.
    const QRectF r = QRectF(rect).adjusted(half, half, -half, -half);
    // A negative radius gives a pill, and a large one is capped at the same half height. A 44 high
    // button with a border of 1 has an inner height of 43, so its pill radius is 21.5.
    const qreal radius = b.radius < 0 ? r.height() / 2 : qMin<qreal>(b.radius, r.height() / 2);
    // A disabled button does not react to the pointer, even if the option still carries the hover
    // or pressed flag.
    const bool hot = (state & QStyle::State_Enabled) &&
                     (state & (QStyle::State_MouseOver | QStyle::State_Sunken));
    p->setPen(b.borderWidth > 0 && b.border.isValid() ? QPen(b.border, b.borderWidth) : Qt::NoPen);
    p->setBrush(b.fill);
    p->drawRoundedRect(r, radius, radius);
    if (hot && b.hover.isValid()) {
        p->setPen(Qt::NoPen);
        p->setBrush(b.hover);
        p->drawRoundedRect(r, radius, radius);
    }
    p->restore();
}

} // namespace ZedeStyleParts

using namespace ZedeStyleParts;

// Handled elements read the option directly, so it must not be null. The widget may be null: the
// helpers and casts used here accept that.
void ZedeStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p,
                              const QWidget *w) const
{
    switch (pe) {
    case PE_PanelButtonCommand: {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(opt);
        const bool checked = btn && (btn->state & State_On);
        drawButtonPanel(p, opt->rect, buttonPaint(w, opt->state, checked), opt->state);
        return;
    }
    case PE_FrameFocusRect:
        return; // focus shows as the control's border
    case PE_PanelButtonTool: {
        // Leaves a disabled tool button without a panel, even when it is checked.
        if (!(opt->state & State_Enabled))
            return;
        const bool hot = opt->state & (State_MouseOver | State_Sunken | State_On);
        if (!hot)
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        // Pressed doubles the tint. Checked without being pressed looks the same as hovered.
        p->setBrush(alpha(color::brand, (opt->state & State_Sunken) ? 0.12 : 0.06));
        p->drawRoundedRect(QRectF(opt->rect), radius::icon, radius::icon);
        p->restore();
        return;
    }
    case PE_PanelTipLabel: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Source mode overwrites the pixels with transparency, which leaves the corners outside
        // the rounded plate empty. Under SourceOver a transparent fill would change nothing, and
        // the mode must be switched back so the plate's smooth edges blend.
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->fillRect(opt->rect, Qt::transparent);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setPen(Qt::NoPen);
        p->setBrush(alpha(color::ink, 0.92));
        p->drawRoundedRect(QRectF(opt->rect), radius::tooltip, radius::tooltip);
        p->restore();
        return;
    }
    case PE_PanelLineEdit: {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(opt);
        // An editor inside a combo or spin box must not draw a second frame within its host's
        // frame. A standalone field with line width 0 has asked for no frame, so it gets just a
        // flat background in its base colour.
        if (isFieldInsideControl(w) || (frame && frame->lineWidth <= 0)) {
            if (frame && frame->lineWidth <= 0 && !isFieldInsideControl(w))
                p->fillRect(opt->rect, opt->palette.base());
            return;
        }
        drawField(p, opt->rect, opt->state & State_HasFocus, opt->state & State_Enabled,
                  opt->palette.color(QPalette::Base));
        return;
    }
    // The border is already part of what drawField paints for the panel; drawing it here too would
    // double it.
    case PE_FrameLineEdit:
        return;
    case PE_Frame:
    case PE_FrameWindow:
        // Neither text edit class derives from the other, so both are tested. The cast gives null
        // for a null widget, which then takes the base style's path.
        if (qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)) {
            drawField(p, opt->rect, opt->state & State_HasFocus, opt->state & State_Enabled,
                      Qt::white);
            return;
        }
        break;
    case PE_FrameTabWidget:
        p->fillRect(QRect(opt->rect.left(), opt->rect.top(), opt->rect.width(), 1), color::line);
        return;
    case PE_FrameTabBarBase: {
        // QRect::bottom() is the last row inside the rectangle, so this one-pixel line lies within
        // it.
        p->fillRect(QRect(opt->rect.left(), opt->rect.bottom(), opt->rect.width(), 1), color::line);
        return;
    }
    case PE_IndicatorCheckBox: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The one-pixel inset holds the outer half of the 2 wide pen. The checked box has no pen
        // but keeps the same inset.
        const QRectF r = QRectF(opt->rect).adjusted(1, 1, -1, -1);
        const bool on = opt->state & State_On;
        const bool enabled = opt->state & State_Enabled;
        p->setPen(on ? Qt::NoPen : QPen(enabled ? color::secondary : color::line, 2));
        p->setBrush(on ? (enabled ? color::brand : alpha(color::brand, 0.45)) : QColor(Qt::white));
        p->drawRoundedRect(r, 4, 4);
        if (on) {
            // The tick grows with the box but stays at least 2 thick: a box 16 wide gives 16 / 9 =
            // 1.8, raised to 2, and one 27 wide gives 3.
            p->setPen(QPen(Qt::white, qMax<qreal>(2, r.width() / 9), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
            // The points are fractions of the box, so the tick keeps its shape at other indicator
            // sizes.
            p->drawPolyline(
                QPolygonF{QPointF(r.left() + r.width() * 0.24, r.top() + r.height() * 0.52),
                          QPointF(r.left() + r.width() * 0.43, r.top() + r.height() * 0.70),
                          QPointF(r.left() + r.width() * 0.77, r.top() + r.height() * 0.32)});
        }
        p->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
}

// Where an element needs a specific option type, a failed cast breaks out to the base style
// instead of painting from missing data.
void ZedeStyle::drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p,
                            const QWidget *w) const
{
    switch (ce) {
    case CE_PushButtonBevel: {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(opt);
        // A flat button shows its panel only while hovered, pressed or checked; at rest the label
        // stands alone.
        if (btn && (btn->features & QStyleOptionButton::Flat) &&
            !(opt->state & (State_Sunken | State_On)) && !(opt->state & State_MouseOver))
            return;
        drawPrimitive(PE_PanelButtonCommand, opt, p, w);
        return;
    }
    case CE_PushButtonLabel: {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(opt);
        if (!btn)
            break;
        const ButtonPaint b = buttonPaint(w, opt->state, opt->state & State_On);
        // The tone recolours the label of an enabled button. When disabled, the role's own
        // disabled colour is used, so a toned button still looks disabled.
        const QColor tone = w ? lookOf(w).tone : QColor();
        const QColor textColor = tone.isValid() && (opt->state & State_Enabled) ? tone : b.text;
        const int iconW = btn->icon.isNull() ? 0 : btn->iconSize.width();
        const int gap = iconW > 0 && !btn->text.isEmpty() ? 8 : 0;
        const QFontMetrics fm = btn->fontMetrics;
        // The padding gives way before the text does (a button squeezed by its layout).
        const int needed = iconW + gap + fm.horizontalAdvance(btn->text);
        // With padding 24, a button 100 wide whose content needs 80 gets (100 - 80) / 2 = 10.
        // Content needing 120 would give -10, which is bounded to 0.
        const int pad = qBound(0, (btn->rect.width() - needed) / 2, b.padding);
        QRect r = btn->rect.adjusted(pad, 0, -pad, 0);
        // Space left for text once icon and gap are taken; it is kept at 0 or more because an icon
        // can be wider than the button.
        const int room = qMax(0, r.width() - iconW - gap);
        const int fullW = fm.horizontalAdvance(btn->text);
        const int textW = qMin(fullW, room);
        int x = r.left();
        // Icon, gap and text are placed as one block. Alignment without the centre or right flag
        // leaves the block at the left padding.
        if (b.align & Qt::AlignHCenter)
            x = r.left() + (r.width() - (iconW + gap + textW)) / 2;
        else if (b.align & Qt::AlignRight)
            x = r.right() - (iconW + gap + textW);
        p->save();
        if (iconW > 0) {
            const QIcon::Mode mode = (opt->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
            // Asking for the painter's device pixel ratio keeps the icon sharp on high-density
            // screens.
            const QPixmap pm =
                btn->icon.pixmap(btn->iconSize, p->device()->devicePixelRatio(), mode,
                                 (opt->state & State_On) ? QIcon::On : QIcon::Off);
            p->drawPixmap(QPoint(x, r.top() + (r.height() - btn->iconSize.height()) / 2), pm);
        }
        p->setPen(textColor);
        // Cut only what really does not fit (elidedText measures letter spacing differently).
        const QRect textBox(x + iconW + gap, r.top(), qMax(textW, room - (x - r.left())),
                            r.height());
        p->drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                    fullW <= room ? btn->text : fm.elidedText(btn->text, Qt::ElideRight, room));
        p->restore();
        return;
    }
    case CE_ShapedFrame: {
        const Role r = w ? lookOf(w).role : Role::None;
        if (r == Role::Card) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(color::line, 1));
            p->setBrush(Qt::white);
            // Half a pixel of inset puts the one-pixel pen on pixel centres, so the straight edges
            // stay crisp under antialiasing.
            p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius::card,
                               radius::card);
            p->restore();
            return;
        }
        if (r == Role::Divider) {
            // The line fills the widget's rectangle, so its thickness and direction come from the
            // widget's size.
            p->fillRect(opt->rect, color::line);
            return;
        }
        if (qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)) {
            drawField(p, opt->rect, opt->state & State_HasFocus, opt->state & State_Enabled,
                      Qt::white);
            return;
        }
        break;
    }
    case CE_TabBarTabShape: {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
        if (!tab)
            break;
        // The selected tab gets no hover tint; its indicator marks it.
        if (opt->state & State_MouseOver && !(opt->state & State_Selected))
            p->fillRect(opt->rect, alpha(color::brand, 0.06));
        if (opt->state & State_Selected) {
            // The indicator is as wide as the label.
            QFont f = w ? w->font() : QApplication::font("QTabBar");
            // The selected label is drawn bold, so it has to be measured bold here, or the
            // indicator would come out narrower than the text.
            f.setWeight(QFont::Bold);
            const int textW = QFontMetrics(f).horizontalAdvance(tab->text) +
                              (tab->icon.isNull() ? 0 : tab->iconSize.width() + 6);
            // The 6 added for the icon is the same spacing the label uses, so both must change
            // together. Text 60 wide with a 16 wide icon gives 82, starting 41 left of the centre.
            const int x = opt->rect.center().x() - textW / 2;
            p->fillRect(QRect(x, opt->rect.bottom() - 2, textW, 3), color::brand);
        }
        return;
    }
    case CE_TabBarTabLabel: {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
        if (!tab)
            break;
        const bool selected = opt->state & State_Selected;
        QFont f = p->font();
        // Weight changes with selection, so the text width does too; the metrics below are built
        // from this adjusted font and not from the painter's.
        f.setWeight(selected ? QFont::Bold : QFont::Medium);
        p->save();
        p->setFont(f);
        const QFontMetrics fm(f);
        const int iconW = tab->icon.isNull() ? 0 : tab->iconSize.width() + 6;
        const int textW = fm.horizontalAdvance(tab->text);
        int x = opt->rect.center().x() - (iconW + textW) / 2;
        const QColor c = selected ? color::brandText : color::secondary;
        if (iconW > 0) {
            const QPixmap pm =
                tab->icon.pixmap(tab->iconSize, p->device()->devicePixelRatio(),
                                 (opt->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                 selected ? QIcon::On : QIcon::Off);
            p->drawPixmap(QPoint(x, opt->rect.center().y() - tab->iconSize.height() / 2), pm);
            x += iconW;
        }
        p->setPen(c);
        // One spare pixel guards against rounding, and the width stops at the tab's right edge.
        // The 3 taken off the height keeps the text clear of the indicator drawn by
        // CE_TabBarTabShape.
        p->drawText(QRect(x, opt->rect.top(), qMin(textW + 1, opt->rect.right() - x),
                          opt->rect.height() - 3),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, tab->text);
        p->restore();
        return;
    }
    case CE_ProgressBarGroove: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(opt->palette.color(QPalette::Base));
        const QRectF r(opt->rect);
        p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p->restore();
        return;
    }
    case CE_ProgressBarContents: {
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(opt);
        if (!bar)
            break;
        const QRectF r(opt->rect);
        QRectF chunk;
        // An empty range means "busy" and must be caught here, since the other branch divides by
        // maximum - minimum.
        if (bar->maximum == bar->minimum) {
            // Endless: a third of the track sliding back and forth.
            const qint64 t = QDateTime::currentMSecsSinceEpoch() % 1600;
            // Runs 0 to 1 in 800 ms and back in the next 800: t = 400 gives 0.5, 800 gives 1 and
            // 1200 gives 0.5 again. Using the clock means no position has to be stored per bar,
            // and busy bars move in step.
            const qreal phase = t < 800 ? t / 800.0 : (1600 - t) / 800.0;
            const qreal w3 = r.width() / 3;
            chunk = QRectF(r.left() + phase * (r.width() - w3), r.top(), w3, r.height());
            // Each paint requests the next one, which is what keeps the animation going. The cast
            // is needed because styles receive a const widget; without a widget the chunk stays
            // where it was painted.
            if (w)
                const_cast<QWidget *>(w)->update();
        } else {
            // The division is done in floating point: 30 in a range of 0 to 120 gives 0.25. A bar
            // that was reset reports a value below its minimum, and the bound below turns that
            // into an empty chunk.
            const qreal f =
                qreal(bar->progress - bar->minimum) / qreal(bar->maximum - bar->minimum);
            chunk = QRectF(r.left(), r.top(), r.width() * qBound<qreal>(0, f, 1), r.height());
        }
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(opt->palette.color(QPalette::Highlight));
        p->drawRoundedRect(chunk, r.height() / 2, r.height() / 2);
        p->restore();
        return;
    }
    // Swallowed on purpose of the look: the bar shows no percentage or other text, whatever its
    // format says.
    case CE_ProgressBarLabel:
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}
