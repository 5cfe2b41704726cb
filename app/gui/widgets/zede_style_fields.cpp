// The style's text fields and complex controls: the label inside a field, field frames,
// combo boxes and the thin scroll bars.
#include "widgets/zede_style.h"
#include "widgets/zede_style_parts.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

using namespace Qt::StringLiterals;
using namespace Zede;

namespace {

// The label drawn over a line edit. It is a child widget covering the whole field and follows the
// field through an event filter and textChanged, so the field itself needs no subclass. Being a
// child, it is deleted with the field.
class FieldLabel final : public QWidget
{
public:
    explicit FieldLabel(QLineEdit *field) : QWidget(field), m_field(field)
    {
        setObjectName(u"fieldLabel"_s);
        // The overlay covers the field, so without this it would take the clicks meant for placing
        // the cursor or selecting text.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field->installEventFilter(this);
        // Text can also be set from code while the field has no focus; the label must then rise or
        // fall without a focus event.
        connect(field, &QLineEdit::textChanged, this, [this] {
            syncHint();
            update();
        });
        // The filter only reports later resizes, so the current size is taken over here.
        setGeometry(field->rect());
    }
    QString text;

    // Raised while the field has focus or holds text. Only an empty field without focus shows the
    // label at full size in the middle.
    bool raised() const { return m_field->hasFocus() || !m_field->text().isEmpty(); }

    // The hint shows under the raised label; lowered, the label stands where it would be.
    // A hint that only repeats the label is never shown.
    void syncHint()
    {
        // Spaces at either end are ignored: a hint "Name " under the label "Name" counts as a
        // repeat and stays hidden.
        const bool says = m_field->placeholderText().trimmed() != text.trimmed();
        const QColor hint = raised() && says ? QColor(color::muted) : QColor(Qt::transparent);
        QPalette pal = m_field->palette();
        // Setting a palette sends a change event and repaints the field, so it is skipped when the
        // hint already has the wanted colour. The placeholder text is never altered, only its
        // colour.
        if (pal.color(QPalette::PlaceholderText) == hint)
            return;
        pal.setColor(QPalette::PlaceholderText, hint);
        m_field->setPalette(pal);
    }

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
                syncHint();
                update();
                break;
            case QEvent::EnabledChange:
                update();
                break;
            default:
                break;
            }
        }
        // The filter only watches; returning false lets the field handle its own focus, resize and
        // enable events.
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
            // The raised label sits in a band starting 7 pixels from the top, one line high. The
            // extra top margin set in setFieldLabel keeps the typed text below it, so the two
            // numbers belong together.
            const QRect box(x, 7, width() - 2 * x, QFontMetrics(p.font()).height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
        } else {
            p.setFont(Zede::font(type::small, Regular));
            p.setPen(m_field->isEnabled() ? color::secondary : color::muted);
            // Lowered, the box has the full height of the field, so the label is centred
            // vertically.
            const QRect box(x, 0, width() - 2 * x, height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
        }
    }

private:
    QLineEdit *m_field;
};

} // namespace

namespace ZedeStyleParts {

// Looks at the direct parent only, and gives false for null or a widget without a parent. The
// inherits test matches subclasses too, such as QSpinBox and QDateEdit.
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
    // A pen is centred on its path, so the outline moves inwards by half its width: 1 pixel when
    // focused, 0.5 otherwise. Without this the outer half of the border would fall outside rect
    // and could be clipped.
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
    // The chevron is 10 pixels wide and 5 high whatever the size of the box, which only decides
    // its centre.
    p->drawPolyline(QPolygonF{m + QPointF(-5, -2.5), m + QPointF(0, 2.5), m + QPointF(5, -2.5)});
    p->restore();
}

} // namespace ZedeStyleParts

using namespace ZedeStyleParts;

void ZedeStyle::setFieldLabel(QLineEdit *field, const QString &label)
{
    field->setProperty("zedeFieldLabel", label);
    auto *overlay = field->findChild<FieldLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new FieldLabel(field);
        // Room above the text for the raised label.
        const QMargins m = field->textMargins();
        // Done only when the overlay is created. Repeating it for each new label text would push
        // the typed text down another 9 pixels every time.
        field->setTextMargins(m.left(), m.top() + 9, m.right(), m.bottom() - 3);
        field->setMinimumHeight(qMax(field->minimumHeight(), 58));
        // A child created after its parent is already visible stays hidden until it is shown.
        overlay->show();
    }
    // The text must be set before syncHint, which compares the placeholder with it.
    overlay->text = label;
    overlay->syncHint();
    overlay->update();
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
        // During a drag the pointer may leave the bar and the hover state end; this keeps the bar
        // wide until the button is released.
        const bool dragged =
            (opt->state & State_Sunken) && bar->activeSubControls == SC_ScrollBarSlider;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        const int m = space::scrollBarMargin;
        if (hovered || dragged) {
            // The track is inset at both ends and on its inner side, but reaches the outer edge,
            // where the thumb is anchored as well.
            const QRectF track = horizontal ? QRectF(opt->rect).adjusted(m, m, -m, 0)
                                            : QRectF(opt->rect).adjusted(m, m, 0, -m);
            p->setBrush(alpha(color::line, 0.6));
            p->drawRoundedRect(track, radius::scrollBar, radius::scrollBar);
        }
        // With nothing to scroll no thumb is drawn, although subControlRect would report one
        // filling the groove.
        if (bar->maximum > bar->minimum) {
            // Only position and length come from subControlRect; the thickness is replaced below.
            // QRect's right() and bottom() name the last pixel inside, hence the + 1: in a bar
            // spanning x 0 to 11, a thumb 4 thick starts at 8 and ends at the outer edge.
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

// The scroll bar geometry shared by painting and hit testing. There are no arrow buttons, so the
// groove takes the whole length apart from a margin at each end.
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
        // The thumb takes the share of the groove that one page has of the whole content. With a
        // length of 200, a range of 300 and a page step of 100 it is 200 * 100 / 400 = 50 pixels.
        // The product is formed in 64 bits because large documents could overflow an int.
        int thumbLen =
            range > 0 ? int(qint64(length) * bar->pageStep / (range + bar->pageStep)) : length;
        // The inner qMin keeps the lower bound from passing the upper one, which qBound requires:
        // a groove shorter than the minimum thumb gets a thumb of its own length.
        thumbLen =
            qBound(qMin(length, pixelMetric(PM_ScrollBarSliderMin, opt, w)), thumbLen, length);
        // The thumb travels over the groove minus its own length. In the example above, value 150
        // of 0 to 300 gives 75 of 150 pixels.
        const int pos = QStyle::sliderPositionFromValue(
            bar->minimum, bar->maximum, bar->sliderPosition, length - thumbLen, bar->upsideDown);
        const QRect thumb =
            horizontal ? QRect(groove.left() + pos, groove.top(), thumbLen, groove.height())
                       : QRect(groove.left(), groove.top() + pos, groove.width(), thumbLen);
        // Sub-page, thumb and add-page tile the groove without gaps: for that example, in a groove
        // from 0 to 199, they cover 0 to 74, 75 to 124 and 125 to 199.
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
        // The thumb rectangle tested here has the full depth of the bar, so a thumb drawn thin can
        // still be grabbed beside its visible strip. The margins at the ends belong to no part and
        // give SC_None.
        for (SubControl sc : {SC_ScrollBarSlider, SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
            if (subControlRect(cc, opt, sc, w).contains(pos))
                return sc;
        }
        return SC_None;
    }
    return QProxyStyle::hitTestComplexControl(cc, opt, pos, w);
}
