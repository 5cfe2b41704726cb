/*
 * Building blocks of a screen: a header bar, a scrolling column of limited width and a placeholder
 * for empty lists. PaneHeader keeps the full subtitle apart from what its label shows; a new
 * subtitle, a resize or the switch to wrapping runs elide, which works out the shown text and tool
 * tip again and, when wrapping, the label's place and the row's bottom margin. ReadableList
 * likewise derives its side margins from the viewport on each resize. EmptyState builds its column
 * once, and setTexts then changes the words and hides an empty subtitle.
 */
#include "widgets/pane.h"

#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Escaping makes a typed <b> show as those three characters, and pre-wrap keeps line breaks and
// repeated spaces. Empty text stays empty, because the markup around it would count as a tool tip.
QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    return u"<p style='white-space:pre-wrap'>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

PaneHeader::PaneHeader(QWidget *parent)
    : QFrame(parent), m_title(new QLabel(this)), m_subtitle(new QLabel(this)),
      m_row(new QHBoxLayout(this))
{
    setObjectName(u"paneHeader"_s);
    Zede::surface(this, Zede::color::white);
    setMinimumHeight(64);
    m_row->setContentsMargins(24, 12, 24, 12);
    m_row->setSpacing(0);
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_title->setFont(Zede::font(24, Zede::ExtraBold));
    Zede::tone(m_subtitle, Zede::color::secondary, 15, Zede::Medium);
    Zede::setElides(m_subtitle); // one line, cut with an ellipsis
    // The label's own text width is ignored, so a long subtitle cannot push the header wider; it
    // gets what the title and the actions leave.
    m_subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_row->addWidget(m_title);
    m_row->addSpacing(12);
    m_row->addWidget(m_subtitle, 1);
}

void PaneHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

void PaneHeader::setSubtitle(const QString &subtitle)
{
    // The label may hold a shortened or wrapped text, so elide and subtitle() work from this copy.
    m_subtitleText = subtitle;
    elide();
}

QString PaneHeader::title() const
{
    return m_title->text();
}

QString PaneHeader::subtitle() const
{
    return m_subtitleText;
}

void PaneHeader::addAction(QWidget *action)
{
    m_row->addSpacing(8);
    m_row->addWidget(action);
}

void PaneHeader::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    elide();
}

namespace {

// The lines a text takes at this width: at word boundaries, inside a word only when it must.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set first: it decides how many characters the line takes, which
        // textStart and textLength then report.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

void PaneHeader::setSubtitleWraps()
{
    if (m_slot)
        return;
    // The label leaves the layout but stays a child of the header, so elide can place it by hand.
    // The empty slot takes over its index and stretch, which keeps the title in place and tells
    // elide how much room there is beside it.
    const int at = m_row->indexOf(m_subtitle);
    m_row->removeWidget(m_subtitle);
    m_slot = new QWidget(this);
    m_slot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_row->insertWidget(at, m_slot, 1);
    elide();
}

void PaneHeader::elide()
{
    const QFontMetrics fm(m_subtitle->font());
    if (m_slot) {
        const QRect beside = m_slot->geometry();
        const QMargins margins = m_row->contentsMargins();
        int below = 0;
        // Fits on one line: the label is laid over the slot, centred in height, and below stays 0
        // so the bottom margin returns to 12.
        if (fm.horizontalAdvance(m_subtitleText) <= beside.width()) {
            m_subtitle->setText(m_subtitleText);
            const int height = m_subtitle->sizeHint().height();
            m_subtitle->setGeometry(beside.left(), beside.center().y() - height / 2, beside.width(),
                                    height);
        } else {
            // Whole parts per line; a part wider than a line on its own wraps inside.
            const int room = qMax(1, width() - margins.left() - margins.right());
            const QString gap = u" · "_s;
            QStringList lines;
            for (const QString &part : m_subtitleText.split(gap)) {
                // Fills each line greedily. With room for 300, a gap of 15 and parts of 120, 150
                // and 200, the first two share a line (285) and the third starts the next.
                if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + gap + part) <= room)
                    lines.last() += gap + part;
                else if (fm.horizontalAdvance(part) <= room)
                    lines << part;
                else
                    lines << wrapped(part, m_subtitle->font(), room);
            }
            m_subtitle->setText(lines.join(u'\n'));
            const int height =
                qMax(int(lines.size()) * fm.lineSpacing() + 2, m_subtitle->sizeHint().height());
            // With two lines of 20 the height is 42 (unless the label asks for more), below is 46
            // and the bottom margin 58. A header that grows because of this comes back here
            // through resizeEvent and places the label by its new height; the margin is then
            // already right and is not set again.
            below = height + 4;
            m_subtitle->setGeometry(margins.left(), this->height() - 12 - height, room, height);
        }
        // The row keeps the top; the lines below take the room its bottom margin makes.
        if (margins.bottom() != 12 + below)
            m_row->setContentsMargins(margins.left(), margins.top(), margins.right(), 12 + below);
    } else {
        m_subtitle->setText(
            fm.elidedText(m_subtitleText, Qt::ElideRight, qMax(0, m_subtitle->width())));
    }
    // Tool tips guess their format; escaped inside <p> the full text reads literally.
    const bool whole =
        m_subtitle->text() == m_subtitleText || (m_slot && !m_subtitle->text().contains(u'…'));
    // Wrapped text differs from the original by its line breaks, so when wrapping, a text without
    // an ellipsis also counts as whole and needs no tip.
    m_subtitle->setToolTip(whole ? QString() : plainToolTip(m_subtitleText));
}

ReadableList::ReadableList(qreal maxWidth, qreal top, qreal bottom, QWidget *parent)
    : QScrollArea(parent), m_maxWidth(maxWidth), m_top(top), m_bottom(bottom), m_body(new QWidget),
      m_rows(new QVBoxLayout(m_body))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setSpacing(12);
    setWidget(m_body);
    relayout();
}

int ReadableList::sidePaddingFor(int available, qreal maxWidth)
{
    // For a maximum of 760, 1000 available pixels give 120 a side. At 800 the share would be 20
    // and is raised to 24, so the rows get 752.
    return qMax(24, int((available - maxWidth) / 2));
}

void ReadableList::addRow(QWidget *row)
{
    m_rows->addWidget(row);
}

void ReadableList::addStretch()
{
    m_rows->addStretch(1);
}

void ReadableList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void ReadableList::relayout()
{
    // The viewport's width leaves out a vertical scroll bar that takes up room, so the rows are
    // centred in what is really visible.
    m_side = sidePaddingFor(viewport()->width(), m_maxWidth);
    m_rows->setContentsMargins(m_side, int(m_top), m_side, int(m_bottom));
}

EmptyState::EmptyState(const QString &icon, const QString &title, const QString &subtitle,
                       QWidget *parent)
    : QScrollArea(parent), m_title(new QLabel), m_subtitle(new QLabel), m_gap(new QWidget)
{
    setObjectName(u"emptyState"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    // Equal stretches here and at the end of the column keep the content in the middle of the
    // height.
    column->addStretch(1);

    auto *circle = new QLabel;
    circle->setFixedSize(64, 64);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(Zede::pixmap(icon, Zede::color::muted, 30, false, devicePixelRatioF()));
    Zede::surface(circle, {Zede::color::white, 32});
    column->addWidget(circle, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    m_title->setObjectName(u"emptyTitle"_s);
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle->setTextFormat(Qt::PlainText);
    Zede::tone(m_title, Zede::color::secondary, 18, Zede::Bold);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);

    m_gap->setFixedHeight(4);
    column->addWidget(m_gap);
    m_subtitle->setObjectName(u"emptySubtitle"_s);
    Zede::tone(m_subtitle, Zede::color::muted, 15);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    column->addStretch(1);
    setWidget(body);
    // Runs last, when the labels already belong to the body: making a widget visible without a
    // parent would open it as a window of its own.
    setTexts(title, subtitle);
}

void EmptyState::setTexts(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // The gap goes with the subtitle, or a lone title would sit slightly above the middle.
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_gap->setVisible(!subtitle.isEmpty());
}

bool EmptyState::hasSubtitle() const
{
    // isHidden tells what setTexts chose even before the screen is shown; isVisible would be false
    // until then.
    return !m_subtitle->isHidden() && !m_gap->isHidden();
}
