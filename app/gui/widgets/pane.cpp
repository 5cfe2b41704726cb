/*
 * Provides the frame parts of a screen: a header bar, a centred scrolling column and a placeholder
 * for empty lists. The header and the column both recompute on resize, the header cutting its
 * subtitle to the label's width and the column splitting the free width into side margins. The
 * placeholder centres its content and hides the subtitle together with the gap above it when there
 * is none.
 */
#include "widgets/pane.h"

#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString plainToolTip(const QString &text)
{
    // An empty text must stay empty: wrapped in the paragraph it would count as a tool tip and
    // show an empty box.
    if (text.isEmpty())
        return {};
    // Escaping makes markup literal, and pre-wrap keeps the line breaks and runs of spaces that
    // HTML would fold.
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
    // With Ignored the label's text does not count towards the row's width, so a long subtitle
    // cannot widen the header; it gets the space that is left.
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
    // The full text is kept apart because the label holds just the cut form; subtitle() returns
    // this one.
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

void PaneHeader::elide()
{
    const QFontMetrics fm(m_subtitle->font());
    // Cutting starts from the full text each time, so words come back when the header grows. The
    // tool tip is set when something was cut and cleared otherwise.
    m_subtitle->setText(
        fm.elidedText(m_subtitleText, Qt::ElideRight, qMax(0, m_subtitle->width())));
    // Tool tips guess their format; escaped inside <p> the full text reads literally.
    m_subtitle->setToolTip(m_subtitle->text() == m_subtitleText ? QString()
                                                                : plainToolTip(m_subtitleText));
}

// m_rows is built on m_body, so m_body must stay declared before it in the class.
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
    // With maxWidth 760, an available width of 1000 gives (1000 - 760) / 2 = 120 on each side. At
    // 780 the half is 10, so the minimum of 24 applies and the rows get 732.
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
    // The viewport's width leaves out the vertical scroll bar, so the rows are centred in the
    // space they can really use.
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
    // This stretch and the equal one at the end of the column keep the content in the vertical
    // middle.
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

    // The gap is a widget rather than layout spacing so that it can be hidden along with the
    // subtitle.
    m_gap->setFixedHeight(4);
    column->addWidget(m_gap);
    m_subtitle->setObjectName(u"emptySubtitle"_s);
    Zede::tone(m_subtitle, Zede::color::muted, 15);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    column->addStretch(1);
    setWidget(body);
    // Called after the layout has given the labels a parent; setVisible(true) on a parentless
    // widget would open it as a window of its own.
    setTexts(title, subtitle);
}

void EmptyState::setTexts(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_gap->setVisible(!subtitle.isEmpty());
}

bool EmptyState::hasSubtitle() const
{
    // isHidden() reports an explicit hide, so the answer is right even before the window is shown,
    // when isVisible() would be false.
    return !m_subtitle->isHidden() && !m_gap->isHidden();
}
