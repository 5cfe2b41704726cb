#include "widgets/zede_style.h"

#include "theme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Zede;

namespace {

// --- Buttons ---------------------------------------------------------------

struct ButtonPaint
{
    QColor fill;
    QColor hover;
    QColor text;
    QColor border;
    qreal borderWidth = 0;
    int radius = radius::button;
    int minHeight = space::buttonHeight;
    int padding = space::outlinedPadding;
    Qt::Alignment align = Qt::AlignCenter;
};

QColor prop(const QWidget *w, const char *name)
{
    return w ? w->property(name).value<QColor>() : QColor();
}

int intProp(const QWidget *w, const char *name, int fallback)
{
    if (!w)
        return fallback;
    const QVariant v = w->property(name);
    return v.isValid() ? v.toInt() : fallback;
}

Role buttonRole(const QWidget *w)
{
    const Role r = w ? Zede::role(w) : Role::None;
    return r == Role::None || r == Role::Card || r == Role::Divider ? Role::Outlined : r;
}

ButtonPaint buttonPaint(const QWidget *w, QStyle::State state, bool checked)
{
    ButtonPaint b;
    const QColor accent = prop(w, "zedeAccent");
    const QColor fill = prop(w, "zedeFill");
    const bool enabled = state & QStyle::State_Enabled;
    switch (buttonRole(w)) {
    case Role::Filled:
    case Role::Danger: {
        const QColor base =
            accent.isValid() ? accent : (buttonRole(w) == Role::Danger ? color::red : color::brand);
        b.fill = enabled ? base : alpha(base, 0.45);
        b.hover =
            accent.isValid() || buttonRole(w) == Role::Danger ? base.darker(108) : color::brandText;
        b.text = Qt::white;
        b.padding = space::filledPadding;
        break;
    }
    case Role::DangerOutlined: {
        const QColor base = accent.isValid() ? accent : color::red;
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
        if (checked) {
            b.fill = base;
            b.hover = base.darker(108);
            b.text = Qt::white;
        } else {
            b.fill = fill.isValid() ? fill : color::white;
            b.hover = alpha(color::brand, 0.06);
            b.text = enabled ? color::secondary : color::muted;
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
        if ((state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange))
            b.border = alpha(color::brand, 0.6);
        break;
    }
    }
    b.radius = intProp(w, "zedeRadius", b.radius);
    b.minHeight = intProp(w, "zedeMinHeight", b.minHeight);
    b.padding = intProp(w, "zedePadding", b.padding);
    if (w && w->property("zedeAlign").isValid())
        b.align = Qt::Alignment(w->property("zedeAlign").toInt());
    return b;
}

void drawButtonPanel(QPainter *p, const QRect &rect, const ButtonPaint &b, QStyle::State state)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal half = b.borderWidth / 2;
    const QRectF r = QRectF(rect).adjusted(half, half, -half, -half);
    const qreal radius = b.radius < 0 ? r.height() / 2 : qMin<qreal>(b.radius, r.height() / 2);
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

// --- Surfaces and field labels ---------------------------------------------

class SurfacePainter final : public QObject
{
public:
    static SurfacePainter *instance()
    {
        static auto *painter = new SurfacePainter(qApp);
        return painter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(watched);
            const QColor fill = prop(w, "zedeSurface");
            const QColor border = prop(w, "zedeSurfaceBorder");
            const qreal bw = border.isValid() ? w->property("zedeSurfaceBorderWidth").toReal() : 0;
            const int radius = w->property("zedeSurfaceRadius").toInt();
            QPainter p(w);
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF r = QRectF(w->rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
            p.setPen(bw > 0 ? QPen(border, bw) : Qt::NoPen);
            p.setBrush(fill.isValid() ? fill : QColor(Qt::transparent));
            const qreal rr = qMin<qreal>(radius, r.height() / 2);
            p.drawRoundedRect(r, rr, rr);
        }
        return false;
    }

private:
    using QObject::QObject;
};

// The label inside a text field, painted over it by a child that lets the mouse through.
class FieldLabel final : public QWidget
{
public:
    explicit FieldLabel(QLineEdit *field) : QWidget(field), m_field(field)
    {
        setObjectName(u"fieldLabel"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this] { update(); });
        setGeometry(field->rect());
    }
    QString text;

    bool raised() const { return m_field->hasFocus() || !m_field->text().isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field) {
            switch (event->type()) {
            case QEvent::Resize:
                setGeometry(m_field->rect());
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::EnabledChange:
                update();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (text.isEmpty())
            return;
        QPainter p(this);
        const int x = space::fieldPaddingX;
        if (raised()) {
            p.setFont(Zede::font(type::note, m_field->hasFocus() ? SemiBold : Medium));
            p.setPen(m_field->hasFocus() ? color::brandText : color::secondary);
            const QRect box(x, 7, width() - 2 * x, QFontMetrics(p.font()).height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
        } else {
            p.setFont(Zede::font(type::small, Regular));
            p.setPen(m_field->isEnabled() ? color::secondary : color::muted);
            const QRect box(x, 0, width() - 2 * x, height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
        }
    }

private:
    QLineEdit *m_field;
};

bool isFieldInsideControl(const QWidget *w)
{
    return w && w->parentWidget() &&
           (qobject_cast<const QComboBox *>(w->parentWidget()) ||
            w->parentWidget()->inherits("QAbstractSpinBox"));
}

void drawField(QPainter *p, const QRect &rect, bool focused, bool enabled, const QColor &base)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal bw = focused ? 2 : 1;
    const QRectF r = QRectF(rect).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p->setPen(QPen(focused ? color::brand : color::line, bw));
    p->setBrush(enabled ? base : QColor(color::page));
    p->drawRoundedRect(r, radius::field, radius::field);
    p->restore();
}

void drawChevron(QPainter *p, const QRect &box, const QColor &c)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF m = QRectF(box).center();
    p->drawPolyline(QPolygonF{m + QPointF(-5, -2.5), m + QPointF(0, 2.5), m + QPointF(5, -2.5)});
    p->restore();
}

constexpr int kScrollExtent = space::scrollBarWide + space::scrollBarMargin;

} // namespace

// ---------------------------------------------------------------------------

ZedeStyle::ZedeStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{
    setObjectName(u"zede"_s);
}

QPalette ZedeStyle::palette()
{
    QPalette pal;
    pal.setColor(QPalette::Window, color::page);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, color::page);
    pal.setColor(QPalette::Button, Qt::white);
    pal.setColor(QPalette::Text, color::ink);
    pal.setColor(QPalette::WindowText, color::ink);
    pal.setColor(QPalette::ButtonText, color::ink);
    pal.setColor(QPalette::BrightText, Qt::white);
    pal.setColor(QPalette::Highlight, color::brand);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Link, color::brandText);
    pal.setColor(QPalette::ToolTipBase, color::ink);
    pal.setColor(QPalette::ToolTipText, Qt::white);
    pal.setColor(QPalette::PlaceholderText, color::muted);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, color::page);
    pal.setColor(QPalette::Mid, color::line);
    pal.setColor(QPalette::Dark, color::muted);
    pal.setColor(QPalette::Shadow, color::secondary);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, color::muted);
    pal.setColor(QPalette::Disabled, QPalette::Base, color::page);
    return pal;
}

void ZedeStyle::paintSurface(QWidget *w, bool on)
{
    if (on) {
        w->installEventFilter(SurfacePainter::instance());
        w->setAttribute(Qt::WA_StyledBackground, false);
    } else {
        w->removeEventFilter(SurfacePainter::instance());
    }
}

void ZedeStyle::setFieldLabel(QLineEdit *field, const QString &label)
{
    field->setProperty("zedeFieldLabel", label);
    auto *overlay = field->findChild<FieldLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new FieldLabel(field);
        // Room above the text for the raised label.
        const QMargins m = field->textMargins();
        field->setTextMargins(m.left(), m.top() + 9, m.right(), m.bottom() - 3);
        field->setMinimumHeight(qMax(field->minimumHeight(), 58));
        overlay->show();
    }
    overlay->text = label;
    // The label stands in for the placeholder, which would otherwise sit under it.
    QPalette pal = field->palette();
    pal.setColor(QPalette::PlaceholderText, Qt::transparent);
    field->setPalette(pal);
    overlay->update();
}

void ZedeStyle::polish(QWidget *w)
{
    QProxyStyle::polish(w);
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QScrollBar *>(w) ||
        qobject_cast<QTabBar *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
        w->setAttribute(Qt::WA_Hover, true);
    if (qobject_cast<QPushButton *>(w) && Zede::role(w) == Role::Text &&
        !w->testAttribute(Qt::WA_SetFont))
        w->setFont(Zede::font(type::small, Bold, type::buttonLetterSpacing));
    if (qobject_cast<QDialog *>(w) && !w->property("zedeSurface").isValid()) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::white);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // Scroll areas are see-through: the page or card behind them shows, unless a surface was given.
    if (auto *area = qobject_cast<QScrollArea *>(w);
        area && !area->property("zedeSurface").isValid()) {
        area->viewport()->setAutoFillBackground(false);
        if (QWidget *content = area->widget();
            content && !content->property("zedeSurface").isValid())
            content->setAutoFillBackground(false);
    }
    if (w->parentWidget() && w->parentWidget()->parentWidget()) {
        // A scroll area's content is often polished after the area itself.
        if (auto *area = qobject_cast<QScrollArea *>(w->parentWidget()->parentWidget());
            area && area->widget() == w && !area->property("zedeSurface").isValid() &&
            !w->property("zedeSurface").isValid())
            w->setAutoFillBackground(false);
    }
    if (w->inherits("QTipLabel")) {
        w->setAttribute(Qt::WA_TranslucentBackground, true);
        w->setContentsMargins(4, 0, 4, 0);
    }
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)) {
        auto *frame = static_cast<QFrame *>(w);
        if (frame->frameShape() != QFrame::NoFrame) {
            // Keeps the white viewport inside the rounded border.
            w->setContentsMargins(space::fieldPaddingX - 4, space::fieldPaddingY - 6,
                                  space::fieldPaddingX - 4, space::fieldPaddingY - 6);
            w->setAttribute(Qt::WA_Hover, true);
        }
    }
}

void ZedeStyle::unpolish(QWidget *w)
{
    QProxyStyle::unpolish(w);
}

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
        if (!(opt->state & State_Enabled))
            return;
        const bool hot = opt->state & (State_MouseOver | State_Sunken | State_On);
        if (!hot)
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(alpha(color::brand, (opt->state & State_Sunken) ? 0.12 : 0.06));
        p->drawRoundedRect(QRectF(opt->rect), radius::icon, radius::icon);
        p->restore();
        return;
    }
    case PE_PanelTipLabel: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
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
        if (isFieldInsideControl(w) || (frame && frame->lineWidth <= 0)) {
            if (frame && frame->lineWidth <= 0 && !isFieldInsideControl(w))
                p->fillRect(opt->rect, opt->palette.base());
            return;
        }
        drawField(p, opt->rect, opt->state & State_HasFocus, opt->state & State_Enabled,
                  opt->palette.color(QPalette::Base));
        return;
    }
    case PE_FrameLineEdit:
        return;
    case PE_Frame:
    case PE_FrameWindow:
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
        p->fillRect(QRect(opt->rect.left(), opt->rect.bottom(), opt->rect.width(), 1), color::line);
        return;
    }
    case PE_IndicatorCheckBox: {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(opt->rect).adjusted(1, 1, -1, -1);
        const bool on = opt->state & State_On;
        const bool enabled = opt->state & State_Enabled;
        p->setPen(on ? Qt::NoPen : QPen(enabled ? color::secondary : color::line, 2));
        p->setBrush(on ? (enabled ? color::brand : alpha(color::brand, 0.45)) : QColor(Qt::white));
        p->drawRoundedRect(r, 4, 4);
        if (on) {
            p->setPen(QPen(Qt::white, qMax<qreal>(2, r.width() / 9), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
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

void ZedeStyle::drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p,
                            const QWidget *w) const
{
    switch (ce) {
    case CE_PushButtonBevel: {
        const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(opt);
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
        const QColor tone = w ? Zede::toneOf(w) : QColor();
        const QColor textColor = tone.isValid() && (opt->state & State_Enabled) ? tone : b.text;
        const int iconW = btn->icon.isNull() ? 0 : btn->iconSize.width();
        const int gap = iconW > 0 && !btn->text.isEmpty() ? 8 : 0;
        const QFontMetrics fm = btn->fontMetrics;
        // The padding gives way before the text does (a button squeezed by its layout).
        const int needed = iconW + gap + fm.horizontalAdvance(btn->text);
        const int pad = qBound(0, (btn->rect.width() - needed) / 2, b.padding);
        QRect r = btn->rect.adjusted(pad, 0, -pad, 0);
        const int room = qMax(0, r.width() - iconW - gap);
        const int fullW = fm.horizontalAdvance(btn->text);
        const int textW = qMin(fullW, room);
        int x = r.left();
        if (b.align & Qt::AlignHCenter)
            x = r.left() + (r.width() - (iconW + gap + textW)) / 2;
        else if (b.align & Qt::AlignRight)
            x = r.right() - (iconW + gap + textW);
        p->save();
        if (iconW > 0) {
            const QIcon::Mode mode = (opt->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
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
        const Role r = w ? Zede::role(w) : Role::None;
        if (r == Role::Card) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(color::line, 1));
            p->setBrush(Qt::white);
            p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius::card,
                               radius::card);
            p->restore();
            return;
        }
        if (r == Role::Divider) {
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
        if (opt->state & State_MouseOver && !(opt->state & State_Selected))
            p->fillRect(opt->rect, alpha(color::brand, 0.06));
        if (opt->state & State_Selected) {
            // The indicator is as wide as the label.
            QFont f = w ? w->font() : QApplication::font("QTabBar");
            f.setWeight(QFont::Bold);
            const int textW = QFontMetrics(f).horizontalAdvance(tab->text) +
                              (tab->icon.isNull() ? 0 : tab->iconSize.width() + 6);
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
        if (bar->maximum == bar->minimum) {
            // Endless: a third of the track sliding back and forth.
            const qint64 t = QDateTime::currentMSecsSinceEpoch() % 1600;
            const qreal phase = t < 800 ? t / 800.0 : (1600 - t) / 800.0;
            const qreal w3 = r.width() / 3;
            chunk = QRectF(r.left() + phase * (r.width() - w3), r.top(), w3, r.height());
            if (w)
                const_cast<QWidget *>(w)->update();
        } else {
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
    case CE_ProgressBarLabel:
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

void ZedeStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                                   const QWidget *w) const
{
    switch (cc) {
    case CC_ScrollBar: {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(opt);
        if (!bar)
            break;
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const bool hovered = opt->state & State_MouseOver;
        const bool dragged =
            (opt->state & State_Sunken) && bar->activeSubControls == SC_ScrollBarSlider;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        const int m = space::scrollBarMargin;
        if (hovered || dragged) {
            const QRectF track = horizontal ? QRectF(opt->rect).adjusted(m, m, -m, 0)
                                            : QRectF(opt->rect).adjusted(m, m, 0, -m);
            p->setBrush(alpha(color::line, 0.6));
            p->drawRoundedRect(track, radius::scrollBar, radius::scrollBar);
        }
        if (bar->maximum > bar->minimum) {
            QRectF thumb = subControlRect(CC_ScrollBar, opt, SC_ScrollBarSlider, w);
            const int thick = hovered || dragged ? space::scrollBarWide : space::scrollBarThin;
            if (horizontal)
                thumb = QRectF(thumb.left(), opt->rect.bottom() + 1 - thick, thumb.width(), thick);
            else
                thumb = QRectF(opt->rect.right() + 1 - thick, thumb.top(), thick, thumb.height());
            p->setBrush(hovered || dragged ? alpha(color::secondary, 0.75)
                                           : alpha(color::muted, 0.45));
            const qreal r = qMin<qreal>(radius::scrollBar, thick / 2.0);
            p->drawRoundedRect(thumb, r, r);
        }
        p->restore();
        return;
    }
    case CC_ComboBox: {
        const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(opt);
        if (!box)
            break;
        if (box->frame)
            drawField(p, opt->rect, opt->state & State_HasFocus, opt->state & State_Enabled,
                      Qt::white);
        const QRect arrow = subControlRect(CC_ComboBox, opt, SC_ComboBoxArrow, w);
        drawChevron(p, arrow, (opt->state & State_Enabled) ? color::secondary : color::line);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(cc, opt, p, w);
}

QRect ZedeStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                                const QWidget *w) const
{
    if (cc == CC_ScrollBar) {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(opt);
        if (!bar)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const int m = space::scrollBarMargin;
        const QRect groove =
            horizontal ? opt->rect.adjusted(m, 0, -m, 0) : opt->rect.adjusted(0, m, 0, -m);
        const int length = horizontal ? groove.width() : groove.height();
        const int range = bar->maximum - bar->minimum;
        int thumbLen =
            range > 0 ? int(qint64(length) * bar->pageStep / (range + bar->pageStep)) : length;
        thumbLen =
            qBound(qMin(length, pixelMetric(PM_ScrollBarSliderMin, opt, w)), thumbLen, length);
        const int pos = QStyle::sliderPositionFromValue(
            bar->minimum, bar->maximum, bar->sliderPosition, length - thumbLen, bar->upsideDown);
        const QRect thumb =
            horizontal ? QRect(groove.left() + pos, groove.top(), thumbLen, groove.height())
                       : QRect(groove.left(), groove.top() + pos, groove.width(), thumbLen);
        switch (sc) {
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSlider:
            return thumb;
        case SC_ScrollBarSubPage:
            return horizontal ? QRect(groove.left(), groove.top(), thumb.left() - groove.left(),
                                      groove.height())
                              : QRect(groove.left(), groove.top(), groove.width(),
                                      thumb.top() - groove.top());
        case SC_ScrollBarAddPage:
            return horizontal ? QRect(thumb.right() + 1, groove.top(),
                                      groove.right() - thumb.right(), groove.height())
                              : QRect(groove.left(), thumb.bottom() + 1, groove.width(),
                                      groove.bottom() - thumb.bottom());
        default:
            return {};
        }
    }
    if (cc == CC_ComboBox) {
        const int arrowW = 40;
        switch (sc) {
        case SC_ComboBoxArrow:
            return QRect(opt->rect.right() - arrowW, opt->rect.top(), arrowW, opt->rect.height());
        case SC_ComboBoxEditField:
            return opt->rect.adjusted(space::fieldPaddingX, 2, -arrowW, -2);
        case SC_ComboBoxFrame:
            return opt->rect;
        case SC_ComboBoxListBoxPopup:
            return opt->rect;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(cc, opt, sc, w);
}

QStyle::SubControl ZedeStyle::hitTestComplexControl(ComplexControl cc,
                                                    const QStyleOptionComplex *opt,
                                                    const QPoint &pos, const QWidget *w) const
{
    if (cc == CC_ScrollBar) {
        for (SubControl sc : {SC_ScrollBarSlider, SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
            if (subControlRect(cc, opt, sc, w).contains(pos))
                return sc;
        }
        return SC_None;
    }
    return QProxyStyle::hitTestComplexControl(cc, opt, pos, w);
}

QRect ZedeStyle::subElementRect(SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    switch (se) {
    case SE_LineEditContents:
        if (isFieldInsideControl(w))
            return opt->rect;
        return opt->rect.adjusted(space::fieldPaddingX - 2, 2, -(space::fieldPaddingX - 2), -2);
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        return opt->rect;
    default:
        break;
    }
    return QProxyStyle::subElementRect(se, opt, w);
}

QSize ZedeStyle::sizeFromContents(ContentsType ct, const QStyleOption *opt, const QSize &size,
                                  const QWidget *w) const
{
    switch (ct) {
    case CT_PushButton: {
        const ButtonPaint b = buttonPaint(w, opt->state, opt->state & State_On);
        return {size.width() + 2 * b.padding, qMax(size.height() + 12, b.minHeight)};
    }
    case CT_LineEdit: {
        if (isFieldInsideControl(w))
            break;
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(opt);
        if (frame && frame->lineWidth <= 0)
            break;
        return {size.width() + 2 * (space::fieldPaddingX - 2),
                size.height() + 2 * (space::fieldPaddingY - 2)};
    }
    case CT_ComboBox:
        return {size.width() + space::fieldPaddingX + 40,
                qMax(size.height() + 2 * space::fieldPaddingY, 50)};
    case CT_TabBarTab: {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
        QFont f = w ? w->font() : QApplication::font("QTabBar");
        f.setWeight(QFont::Bold);
        const QFontMetrics fm(f);
        const int iconW = tab && !tab->icon.isNull() ? tab->iconSize.width() + 6 : 0;
        const int textW = tab ? fm.horizontalAdvance(tab->text) : size.width();
        return {textW + iconW + 36, fm.height() + 24};
    }
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(ct, opt, size, w);
}

int ZedeStyle::pixelMetric(PixelMetric pm, const QStyleOption *opt, const QWidget *w) const
{
    switch (pm) {
    case PM_ScrollBarExtent:
        return kScrollExtent;
    case PM_ScrollBarSliderMin:
        return 32;
    case PM_ScrollView_ScrollBarSpacing:
    case PM_ScrollView_ScrollBarOverlap:
        return 0;
    case PM_ToolTipLabelFrameWidth:
        return 5;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    case PM_TabBarScrollButtonWidth:
        return 36;
    case PM_TabBarBaseOverlap:
        return 1;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return 22;
    case PM_ProgressBarChunkWidth:
        return 1;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(pm, opt, w);
}

int ZedeStyle::styleHint(StyleHint sh, const QStyleOption *opt, const QWidget *w,
                         QStyleHintReturn *ret) const
{
    switch (sh) {
    case SH_ToolTip_WakeUpDelay:
        return space::tooltipDelayMs;
    case SH_ScrollBar_Transient:
        return 0;
    case SH_ScrollBar_ContextMenu:
        return 0;
    case SH_LineEdit_PasswordCharacter:
        return 0x2022; // •
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    case SH_TabBar_Alignment:
        return Qt::AlignLeft;
    case SH_ProgressDialog_TextLabelAlignment:
        return Qt::AlignCenter;
    default:
        break;
    }
    return QProxyStyle::styleHint(sh, opt, w, ret);
}
