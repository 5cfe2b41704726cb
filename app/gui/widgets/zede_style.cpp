/*
 * Restyles Qt's Fusion look through sizes, metrics, hints and a palette, and prepares widgets when
 * they are polished. Screens describe a widget's look with dynamic properties; these are read once
 * into a Look, cached per widget and dropped when a property changes. Sizing and polishing fetch
 * that Look by widget, and so does an event filter that paints rounded surfaces beneath widgets.
 * Both the cache and the filter are single objects owned by the application, so they need a
 * QApplication before their first use.
 */
#include "widgets/zede_style.h"

#include "widgets/zede_style_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace Zede;
using namespace ZedeStyleParts;

namespace {

// --- Looks -----------------------------------------------------------------

Role roleNamed(const QString &name)
{
    if (name.isEmpty())
        return Role::None;
    static const QHash<QString, Role> roles{{u"filled"_s, Role::Filled},
                                            {u"outlined"_s, Role::Outlined},
                                            {u"text"_s, Role::Text},
                                            {u"danger"_s, Role::Danger},
                                            {u"dangerOutlined"_s, Role::DangerOutlined},
                                            {u"tonal"_s, Role::Tonal},
                                            {u"plain"_s, Role::Plain},
                                            {u"choice"_s, Role::Choice},
                                            {u"card"_s, Role::Card},
                                            {u"divider"_s, Role::Divider}};
    // An unknown name counts as no role, the same as an empty one.
    return roles.value(name, Role::None);
}

// The looks read so far, by widget. A widget is watched from its first read: any dynamic
// property set on it drops its entry (screens also set "role" directly), and so does its end.
class LookCache final : public QObject
{
public:
    static LookCache &i()
    {
        static auto *cache = new LookCache(qApp);
        return *cache;
    }

    // Returns a copy, so the caller's Look stays valid when the entry is dropped later. A widget
    // without dynamic properties gets the default Look and no entry, so properties set on it
    // afterwards are found at the next call.
    Look of(const QWidget *w)
    {
        if (auto it = m_looks.constFind(w); it != m_looks.constEnd())
            return *it;
        // Most widgets carry no dynamic property at all: nothing to read, nothing to watch.
        if (w->dynamicPropertyNames().isEmpty())
            return {};
        // The widget is const for callers, but installing a filter needs a mutable one; its look
        // is not changed.
        auto *watched = const_cast<QWidget *>(w);
        watched->installEventFilter(this);
        // This runs again each time a dropped entry is read anew. Qt keeps one copy of a filter
        // that is installed twice, and UniqueConnection does the same for the signal; it needs a
        // member function here, as it does not work with lambdas.
        connect(watched, &QObject::destroyed, this, &LookCache::forget, Qt::UniqueConnection);
        return *m_looks.insert(w, read(w));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The entry is just dropped, not read again: a screen that sets five properties in a row
        // causes one read, at the next lookup.
        if (event->type() == QEvent::DynamicPropertyChange)
            m_looks.remove(watched);
        // False lets the event go on to the widget and its other filters.
        return false;
    }

private:
    using QObject::QObject;

    // When destroyed is emitted the widget part is already gone, so the pointer serves purely as a
    // key. Without this, a new widget at the same address could get the old one's look.
    void forget(QObject *gone) { m_looks.remove(gone); }

    static Look read(const QWidget *w)
    {
        Look look;
        // A missing property gives an invalid QColor, which stands for "not set".
        const auto color = [w](const char *name) { return w->property(name).value<QColor>(); };
        const auto number = [w](const char *name) {
            const QVariant v = w->property(name);
            // -1 stands for "not set", so that 0 remains a value a screen can ask for, such as
            // square corners or no padding.
            return v.isValid() ? v.toInt() : -1;
        };
        look.role = roleNamed(w->property("role").toString());
        look.accent = color("zedeAccent");
        look.fill = color("zedeFill");
        look.tone = color("zedeTone");
        look.radius = number("zedeRadius");
        look.minHeight = number("zedeMinHeight");
        look.padding = number("zedePadding");
        // The flag tells an alignment that was given from the default value of the field.
        if (const QVariant align = w->property("zedeAlign"); align.isValid()) {
            look.hasAlign = true;
            look.align = Qt::Alignment(align.toInt());
        }
        look.surface = color("zedeSurface");
        look.surfaceBorder = color("zedeSurfaceBorder");
        // Without a valid border colour the width is 0, whatever the property says, so the painter
        // never draws a border in an undefined colour.
        look.surfaceBorderWidth =
            look.surfaceBorder.isValid() ? w->property("zedeSurfaceBorderWidth").toReal() : 0;
        look.surfaceRadius = w->property("zedeSurfaceRadius").toInt();
        return look;
    }

    QHash<const QObject *, Look> m_looks;
};

// --- Surfaces --------------------------------------------------------------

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
        // A filter sees the paint event before the widget does, so the surface lies under the
        // widget's own drawing. The painter ends with this block, before the widget opens its own;
        // two active painters on one widget are not allowed.
        if (event->type() == QEvent::Paint) {
            // The cast holds because paintSurface() installs this filter on widgets alone.
            auto *w = static_cast<QWidget *>(watched);
            const Look look = lookOf(w);
            const QColor &fill = look.surface;
            const QColor &border = look.surfaceBorder;
            const qreal bw = look.surfaceBorderWidth;
            const int radius = look.surfaceRadius;
            QPainter p(w);
            p.setRenderHint(QPainter::Antialiasing);
            // A pen is centred on its path, so the rectangle moves in by half the border: a
            // 1-pixel border is inset by 0.5 and stays wholly inside the widget.
            const QRectF r = QRectF(w->rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
            p.setPen(bw > 0 ? QPen(border, bw) : Qt::NoPen);
            p.setBrush(fill.isValid() ? fill : QColor(Qt::transparent));
            // The radius is capped at half the height: 32 on a surface 40 high becomes 20, which
            // gives a pill with round ends.
            const qreal rr = qMin<qreal>(radius, r.height() / 2);
            p.drawRoundedRect(r, rr, rr);
        }
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

Look ZedeStyleParts::lookOf(const QWidget *w)
{
    return LookCache::i().of(w);
}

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
    // setColor() without a group writes all groups, so the Disabled colours have to come after the
    // general ones or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, color::muted);
    pal.setColor(QPalette::Disabled, QPalette::Base, color::page);
    return pal;
}

void ZedeStyle::paintSurface(QWidget *w, bool on)
{
    if (on) {
        // There is one shared filter for all surfaces, and installing it again on the same widget
        // does not make it paint twice.
        w->installEventFilter(SurfacePainter::instance());
        w->setAttribute(Qt::WA_StyledBackground, false);
    } else {
        w->removeEventFilter(SurfacePainter::instance());
    }
}

void ZedeStyle::polish(QWidget *w)
{
    // The base style goes first so that the settings below have the last word.
    QProxyStyle::polish(w);
    // With this attribute Qt repaints the widget when the pointer enters or leaves, which a hover
    // look depends on.
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QScrollBar *>(w) ||
        qobject_cast<QTabBar *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
        w->setAttribute(Qt::WA_Hover, true);
    // A font set by the screen is left alone. setFont() sets WA_SetFont itself, so polishing the
    // same button again skips this step.
    if (qobject_cast<QPushButton *>(w) && lookOf(w).role == Role::Text &&
        !w->testAttribute(Qt::WA_SetFont))
        w->setFont(Zede::font(type::small, Bold, type::buttonLetterSpacing));
    // A dialog without its own surface gets a white background in place of the page colour that
    // the palette gives to windows.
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
        // The area may have no content yet; content polished later is handled by the next block.
        if (QWidget *content = area->widget();
            content && !content->property("zedeSurface").isValid())
            content->setAutoFillBackground(false);
    }
    // The content's parent is the viewport and the viewport's parent is the area, hence the two
    // steps up. Both are tested, since top-level widgets and their direct children have no such
    // ancestor.
    if (w->parentWidget() && w->parentWidget()->parentWidget()) {
        // A scroll area's content is often polished after the area itself.
        if (auto *area = qobject_cast<QScrollArea *>(w->parentWidget()->parentWidget());
            area && area->widget() == w && !area->property("zedeSurface").isValid() &&
            !w->property("zedeSurface").isValid())
            w->setAutoFillBackground(false);
    }
    // Qt's tool tip label is a private class, so it can be recognised by name alone. The
    // translucent background lets the corners outside a rounded shape stay clear.
    if (w->inherits("QTipLabel")) {
        w->setAttribute(Qt::WA_TranslucentBackground, true);
        w->setContentsMargins(4, 0, 4, 0);
    }
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)) {
        // Both editors inherit QFrame, so the cast holds. An editor set to NoFrame keeps its
        // margins as they are.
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

QRect ZedeStyle::subElementRect(SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    switch (se) {
    case SE_LineEditContents:
        // A field inside another control uses the whole rectangle, with no padding of its own.
        if (isFieldInsideControl(w))
            return opt->rect;
        // sizeFromContents() adds the same fieldPaddingX - 2 on each side; change the two
        // together, or text will be cut or sit in too wide a field.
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
        // Text 20 pixels high with a minHeight of 36 gives max(20 + 12, 36) = 36; text 30 high
        // gives 42.
        return {size.width() + 2 * b.padding, qMax(size.height() + 12, b.minHeight)};
    }
    case CT_LineEdit: {
        // Leaving the switch hands the field to the base style, so neither an embedded field nor
        // one without a frame gets the extra padding.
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
        // The widget may be null, in which case the application's font for tab bars is used.
        QFont f = w ? w->font() : QApplication::font("QTabBar");
        // Measured in bold whatever the font's own weight, so a tab has room for bold text and its
        // width does not change with the weight.
        f.setWeight(QFont::Bold);
        const QFontMetrics fm(f);
        const int iconW = tab && !tab->icon.isNull() ? tab->iconSize.width() + 6 : 0;
        const int textW = tab ? fm.horizontalAdvance(tab->text) : size.width();
        // Text 50 wide with a 16-pixel icon gives 50 + (16 + 6) + 36 = 108; without an icon it is
        // 86.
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
    // With neither spacing nor overlap the scroll bar sits right beside the viewport and covers
    // none of it.
    case PM_ScrollView_ScrollBarSpacing:
    case PM_ScrollView_ScrollBarOverlap:
        return 0;
    case PM_ToolTipLabelFrameWidth:
        return 5;
    // Zero shifts keep the label of a button or tab in place when it is pressed or selected.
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
    // Scroll bars are not transient: they keep their own strip instead of fading in over the
    // content.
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
    // ret goes along for the hints that answer with more than an int, such as a mask.
    return QProxyStyle::styleHint(sh, opt, w, ret);
}
