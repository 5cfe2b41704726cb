/*
 * Paints and lays out the navigation column. Clicks go out as signals and change nothing here; the
 * look changes when the owner calls render() with a new State, which is kept and passed down to
 * the entries and the sound control. After each render, resize or show, fit() compares the
 * column's preferred height with the scroll area's and picks the normal or the compact form. The
 * two painted buttons measure their text against the width they have while painting, and shrink or
 * cut it to suit. Width is set apart from render(), through setWidthFor().
 */
#include "shell/shell_rail.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kIconSize = 26;
// Shared by drawBadge() and badgeWidth(), so the room reserved for a badge is measured in the font
// it is drawn in. Built on first use and kept.
const QFont &badgeFont()
{
    static const QFont font = Zede::font(13, Zede::Bold);
    return font;
}

// The badge is never narrower than it is high, so a single digit gets a circle and longer numbers
// a pill: at h = 22 a text 20 px wide gives 32. The painter's pen, brush and font are left
// changed, which is why paintEvent() draws the badge last.
void drawBadge(QPainter &p, QPoint at, const QString &text, int h)
{
    const QFontMetrics fm(badgeFont());
    const int w = qMax(h, fm.horizontalAdvance(text) + 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::color::red);
    p.drawRoundedRect(QRect(at, QSize(w, h)), h / 2.0, h / 2.0);
    p.setPen(Qt::white);
    p.setFont(badgeFont());
    p.drawText(QRect(at, QSize(w, h)), Qt::AlignCenter, text);
}

} // namespace

// An index out of range is clamped, not refused: -1 gives the first entry and 9 the last. The text
// is looked up on each call, so nothing here holds on to an old language.
QString ShellMenu::label(int index)
{
    return ui(entries()[qBound(0, index, kEntries - 1)].label);
}

QString ShellMenu::icon(int index)
{
    return QString::fromLatin1(entries()[qBound(0, index, kEntries - 1)].icon);
}

RailItem::RailItem(int index, QWidget *parent) : QAbstractButton(parent), m_index(index)
{
    setObjectName(u"railItem%1"_s.arg(index));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The label is looked up again on each call, so a render after a language change renews it. The
// tooltip exists only while folded, when no label is painted, and carries the count only from 1
// up; unfolding clears it. The explicit update() covers changes that leave the text alone, such as
// a new badge.
void RailItem::set(bool selected, bool folded, qint64 badge)
{
    m_selected = selected;
    m_folded = folded;
    m_badge = badge;
    setText(ShellMenu::label(m_index));
    QString tip;
    if (folded) {
        tip = text();
        if (badge >= 1)
            tip += u" · "_s + ui("처리할 주문 {p0}", {badge});
    }
    setToolTip(tip);
    setAccessibleName(text());
    update();
}

// The slot kept free for a badge at the row's end. It is at least 2 px wider than the 22 px high
// badge drawn there: a text 8 px wide reserves 24, one of 20 px reserves 34 for a pill of 32.
int RailItem::badgeWidth() const
{
    const QFontMetrics fm(badgeFont());
    return qMax(24, fm.horizontalAdvance(QString::number(m_badge)) + 14);
}

// The label's room between the icon and the row's end, less the badge slot when asked. In a row
// 196 wide it starts at 62 and is 121 px wide, or 85 with a 24 px badge. At the folded width of 68
// the sum would be negative, so it is held at 0.
QRect RailItem::textRect(bool roomForBadge) const
{
    const QRect r = rect().adjusted(8, 2, -8, -2);
    const int left = r.left() + 16 + kIconSize + 12;
    const int right = roomForBadge ? r.right() - 10 - badgeWidth() - 6 : r.right() - 4;
    return QRect(left, r.top(), qMax(0, right - left), r.height());
}

bool RailItem::badgeAtEnd() const
{
    // A long label keeps its room; its badge then sits on the icon, as in the folded rail.
    if (m_badge <= 0)
        return false;
    // Measured at the full 18 px only: a label that would have to shrink to leave room for the
    // badge gives up the end slot instead.
    const QFontMetrics fm(Zede::font(18, m_selected ? Zede::Bold : Zede::SemiBold));
    return fm.elidedText(text(), Qt::ElideRight, textRect(true).width()) == text();
}

QFont RailItem::labelFont(bool roomForBadge) const
{
    // 18 px; a label a little too long (Thai, Vietnamese) steps down to 16 before it is cut.
    const QRect room = textRect(roomForBadge);
    for (double px : {18.0, 17.0}) {
        const QFont font = Zede::font(px, m_selected ? Zede::Bold : Zede::SemiBold);
        if (QFontMetrics(font).horizontalAdvance(text()) <= room.width())
            return font;
    }
    // The smallest size is returned without measuring. A label that is too long even at 16 is cut
    // by shownText().
    return Zede::font(16, m_selected ? Zede::Bold : Zede::SemiBold);
}

QString RailItem::shownText() const
{
    if (m_folded)
        return QString();
    // The same answer must choose both the font and the width; mixing them would cut a label that
    // fits or let it run under the badge.
    const bool atEnd = badgeAtEnd();
    const QFontMetrics fm(labelFont(atEnd));
    return fm.elidedText(text(), Qt::ElideRight, textRect(atEnd).width());
}

// Order matters: background first, then icon and label, and the badge on top. The folded form
// returns early, so the label and end-slot code below runs only for the wide rail.
void RailItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(8, 2, -8, -2);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::alpha(Zede::color::brand, 0.12));
        p.drawRoundedRect(r, 10, 10);
        p.setBrush(Zede::color::brand);
        p.drawRoundedRect(QRect(r.left(), r.top() + 8, 3, r.height() - 16), 1.5, 1.5);
    } else if (underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::alpha(Zede::color::brand, 0.06));
        p.drawRoundedRect(r, 10, 10);
    }
    const QColor tint = m_selected ? Zede::color::brand : Zede::color::secondary;
    const QPixmap icon =
        Zede::pixmap(ShellMenu::icon(m_index), tint, kIconSize, m_selected, devicePixelRatioF());
    const QString badgeText = QString::number(m_badge);
    if (m_folded) {
        const QPoint at((width() - kIconSize) / 2, (height() - kIconSize) / 2);
        p.drawPixmap(at, icon);
        // Hung over the icon's top right corner: it starts 20 px in from the icon's left edge and
        // 6 px above its top. The unfolded row uses the same offsets when the label leaves no room
        // at the end.
        if (m_badge > 0)
            drawBadge(p, QPoint(at.x() + kIconSize - 6, at.y() - 6), badgeText, 18);
        return;
    }
    const QPoint iconAt(r.left() + 16, (height() - kIconSize) / 2);
    p.drawPixmap(iconAt, icon);
    const bool atEnd = badgeAtEnd();
    p.setPen(m_selected ? Zede::color::brandText : Zede::color::secondary);
    p.setFont(labelFont(atEnd));
    p.drawText(textRect(atEnd), Qt::AlignVCenter | Qt::AlignLeft, shownText());
    // The start point mirrors textRect(), which ends the label 6 px before it; change the 10 px
    // inset in both places or they overlap.
    if (atEnd)
        drawBadge(p, QPoint(r.right() - 10 - badgeWidth(), (height() - 22) / 2), badgeText, 22);
    else if (m_badge > 0)
        drawBadge(p, QPoint(iconAt.x() + kIconSize - 6, iconAt.y() - 6), badgeText, 18);
}

// The hover tint is read from underMouse() while painting, so entering and leaving each have to
// ask for a repaint.
void RailItem::enterEvent(QEnterEvent *event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void RailItem::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

SoundState::SoundState(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(u"soundState"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Also decides the control's height, so it must run again whenever the compact form changes, not
// only when the sound does. The hint is kept while folded but not painted.
void SoundState::set(bool on, bool folded, bool compact)
{
    m_on = on;
    m_folded = folded;
    setText(on ? ui("소리 켜짐") : ui("소리 꺼짐"));
    m_hint = on ? QString() : ui("주문을 놓칠 수 있어요");
    setToolTip(
        folded ? (on ? ui("소리 켜짐 — 누르면 끕니다") : ui("소리 꺼짐 — 주문을 놓칠 수 있어요"))
               : QString());
    // The control closes up by as much as one entry does, 52 - 44 = 8: folded 52 or 44, sound on
    // 56 or 48, sound off 68 or 60 because of its second line.
    const int closeUp = compact ? RailItem::kHeight - RailItem::kCompactHeight : 0;
    setFixedHeight((folded ? 52 : (on ? 56 : 68)) - closeUp);
    update();
}

void SoundState::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(8, 2, -8, -2);
    const QColor c = m_on ? Zede::color::brand : Zede::color::red;
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::alpha(c, m_on ? 0.10 : 0.12));
    p.drawRoundedRect(r, 12, 12);
    const int iconSize = 24;
    const QPixmap icon =
        Zede::pixmap(m_on ? u"sound-on"_s : u"sound-off"_s, c, iconSize, true, devicePixelRatioF());
    if (m_folded) {
        p.drawPixmap((width() - iconSize) / 2, (height() - iconSize) / 2, icon);
        return;
    }
    // The two text lines take 26 + 22 = 48 px and are centred as a block. At a height of 68 the
    // inner box is 64 and they start 8 px down; in the compact 60 they start at 4, the least
    // allowed.
    const int hintTop = qMax(4, (r.height() - 48) / 2);
    p.drawPixmap(r.left() + 14,
                 r.top() + (m_hint.isEmpty() ? (r.height() - iconSize) / 2 : hintTop + 2), icon);
    const int textLeft = r.left() + 14 + iconSize + 10;
    // A longer word (Vietnamese) steps down a size or two before it is cut.
    const int room = r.right() - 12 - textLeft; // clear of the rounded end
    QFont font = Zede::font(16.5, Zede::Bold);
    // Each turn tests the present font and only then steps down, so 14.5 is taken unmeasured and
    // the elision below handles what is still too long.
    for (double px : {15.5, 14.5}) {
        if (QFontMetrics(font).horizontalAdvance(text()) <= room)
            break;
        font = Zede::font(px, Zede::Bold);
    }
    p.setFont(font);
    const QString shown = p.fontMetrics().elidedText(text(), Qt::ElideRight, room);
    setProperty("zedeTextCut", shown != text()); // read by the fit test
    p.setPen(m_on ? Zede::color::brandText : Zede::color::red);
    if (m_hint.isEmpty()) {
        p.drawText(QRect(textLeft, r.top(), room, r.height()), Qt::AlignVCenter, shown);
        return;
    }
    p.drawText(QRect(textLeft, r.top() + hintTop, room, 26), Qt::AlignVCenter, shown);
    p.setFont(Zede::font(13));
    p.drawText(QRect(textLeft, r.top() + hintTop + 26, r.right() - textLeft - 4, 22),
               Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_hint, Qt::ElideRight, r.right() - textLeft - 4));
}

ShellRail::ShellRail(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"rail"_s);
    Zede::surface(this, Zede::color::white);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(u"railScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_scroll);
    m_body = new QWidget;
    m_body->setObjectName(u"railBody"_s);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(4);
    // Each handler captures its own index. It only emits chosen(); the selection moves when
    // render() brings a new State.
    for (int i = 0; i < ShellMenu::kEntries; ++i) {
        auto *item = new RailItem(i, m_body);
        connect(item, &RailItem::clicked, this, [this, i] { Q_EMIT chosen(i); });
        m_items << item;
        column->addWidget(item);
    }
    // Takes up the spare height, so the entries stay at the top and everything added after this
    // sits at the bottom.
    column->addStretch(1);

    m_soundState = new SoundState(m_body);
    connect(m_soundState, &SoundState::clicked, this, &ShellRail::soundClicked);
    column->addWidget(m_soundState);
    // The layout owns the spacer; m_gaps only remembers it with its usual height, so that
    // setCompact() can halve it and later restore the exact value.
    const auto gap = [this, column](int height) {
        auto *item = new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_gaps.append({item, height});
        column->addSpacerItem(item);
    };
    gap(8);
    column->addWidget(divider(Qt::Horizontal, m_body));
    gap(8);

    auto *hint = new QHBoxLayout;
    hint->setContentsMargins(22, 0, 12, 0);
    m_keyboardIcon = new QLabel;
    m_keyboardIcon->setObjectName(u"keyboardHint"_s);
    m_keyboardIcon->setPixmap(
        Zede::pixmap(u"keyboard"_s, Zede::color::muted, 22, false, devicePixelRatioF()));
    hint->addWidget(m_keyboardIcon, 0, Qt::AlignTop);
    m_keyboardText = namedLabel(u"keyboardText"_s, Zede::font(13));
    Zede::tone(m_keyboardText, Zede::color::muted);
    hint->addWidget(m_keyboardText, 1);
    column->addLayout(hint);
    gap(6);

    m_foldButton = new QPushButton;
    m_foldButton->setObjectName(u"foldButton"_s);
    Zede::ButtonLook foldLook;
    foldLook.accent = Zede::color::secondary;
    foldLook.padding = 20;
    foldLook.align = Qt::AlignLeft;
    Zede::button(m_foldButton, Zede::Role::Text, foldLook);
    m_foldButton->setIconSize(QSize(22, 22));
    connect(m_foldButton, &QPushButton::clicked, this, &ShellRail::foldClicked);
    column->addWidget(m_foldButton);

    m_version = namedLabel(u"versionText"_s, Zede::font(13));
    Zede::tone(m_version, Zede::color::muted);
    m_version->setContentsMargins(22, 0, 0, 0);
    column->addWidget(m_version);
    m_scroll->setWidget(m_body);

    m_animation = new QPropertyAnimation(this, "minimumWidth", this);
    m_animation->setDuration(160);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // The animation drives the minimum width and this makes the maximum follow, which pins the
    // rail to the animated width at every step.
    connect(m_animation, &QPropertyAnimation::valueChanged, this,
            [this](const QVariant &v) { setMaximumWidth(v.toInt()); });
}

void ShellRail::setWidthFor(bool folded, bool animate)
{
    // A running animation would go on writing widths over the one set here. The new one starts
    // from the present width, so reversing a fold halfway does not jump.
    m_animation->stop();
    const int width = folded ? kNarrow : kWide;
    if (!animate) {
        setFixedWidth(width);
        return;
    }
    m_animation->setStartValue(this->width());
    m_animation->setEndValue(width);
    m_animation->start();
}

void ShellRail::render(const State &state)
{
    // Kept because setCompact() has to set the sound control again later, without a State at hand.
    m_state = state;
    for (int i = 0; i < ShellMenu::kEntries; ++i)
        m_items[i]->set(i == state.index, state.folded, i == 0 ? state.pending : 0);
    m_soundState->set(state.soundOn, state.folded, m_compact);
    m_keyboardText->setText(ui("↑ ↓ 고르기\nF5 새로고침"));
    m_keyboardText->setVisible(!state.folded);
    m_keyboardIcon->setToolTip(state.folded ? ui("↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤")
                                            : QString());
    m_foldButton->setIcon(
        Zede::icon(state.folded ? u"unfold"_s : u"fold"_s, Zede::color::secondary));
    m_foldButton->setText(state.folded ? QString() : ui("메뉴 접기"));
    m_foldButton->setToolTip(state.folded ? ui("메뉴 펴기") : QString());
    m_version->setText(state.versionText);
    m_version->setVisible(!state.folded);
    // Last, because the folded form and the sound state both change the heights that are measured.
    fit();
}

void ShellRail::setCompact(bool compact)
{
    if (m_compact == compact)
        return;
    m_compact = compact;
    // The entries alone give back 7 x 8 = 56 px; spacing, margins, gaps and the sound control add
    // to that.
    for (RailItem *item : std::as_const(m_items))
        item->setFixedHeight(compact ? RailItem::kCompactHeight : RailItem::kHeight);
    m_body->layout()->setSpacing(compact ? 2 : 4);
    // Scripts with tall lines (Thai) still need a little more height: the gaps close up too.
    m_body->layout()->setContentsMargins(0, compact ? 6 : 12, 0, compact ? 6 : 12);
    for (const auto &[item, height] : std::as_const(m_gaps))
        item->changeSize(0, compact ? height / 2 : height, QSizePolicy::Minimum,
                         QSizePolicy::Fixed);
    // Changing a spacer's size does not tell the layout, which would go on using its cached sizes.
    m_body->layout()->invalidate();
    m_soundState->set(m_state.soundOn, m_state.folded, compact);
}

void ShellRail::fit()
{
    // A short window (the minimum size with the update bar shown) would need a scroll bar
    // that eats into the narrow rail; closing up the entries makes the rail fit instead.
    const int room = m_scroll->viewport()->height();
    if (room <= 0)
        return;
    // Always measured in the normal form. Measuring the compact form would find that it fits, open
    // it up, and switch back and forth at each call. activate() applies the new sizes before the
    // height is read.
    setCompact(false);
    m_body->layout()->activate();
    if (m_body->sizeHint().height() > room)
        setCompact(true);
}

void ShellRail::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fit();
}

void ShellRail::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    fit();
}
