/*
 * Shows the store, the order figures, the clock and the sound and history buttons in one row, and
 * keeps that row usable when space is short. render() reads the services and the given figures,
 * sets texts and colours, then calls fit(). fit() compares the bar's width with what the normal
 * form needs and switches chips and gaps together between normal and compact. m_compact records
 * which form the row is in, and widthNeeded() relies on it to work out the other form without
 * laying it out. The store's name gives way separately, by cutting itself to the width it gets.
 */
#include "shell/shell_top_bar.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A chip that can fold its text onto two lines, for a bar short of room.
class FoldingChip final : public QLabel
{
public:
    FoldingChip(const QString &objectName, const QFont &font)
    {
        setObjectName(objectName);
        setFont(font);
        setAlignment(Qt::AlignCenter);
    }
    // Both forms are prepared here, so folding is only a swap of texts and either width can be
    // measured at any time. The same text again costs nothing, which matters because render() sets
    // it on every call.
    void setChipText(const QString &text)
    {
        if (text == m_full)
            return;
        m_full = text;
        m_foldedText = fold(text);
        apply();
    }
    void setFolded(bool folded)
    {
        if (folded == m_folded)
            return;
        m_folded = folded;
        apply();
    }
    // Both widths are available whichever form is showing; widthNeeded() takes their difference as
    // what folding saves.
    int fullWidth() const { return boxFor(m_full).width(); }
    int foldedWidth() const { return boxFor(m_foldedText).width(); }
    QSize sizeHint() const override { return boxFor(m_folded ? m_foldedText : m_full); }
    // The minimum equals the preferred size, so the layout has no leave to squeeze a chip; it gets
    // narrower only by folding.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize boxFor(const QString &text) const
    {
        const QMargins m = contentsMargins();
        // size() respects the line break, so a folded text is as wide as its longer line and two
        // lines high.
        const QSize inner = fontMetrics().size(0, text);
        return {inner.width() + m.left() + m.right() + 2, inner.height() + m.top() + m.bottom()};
    }
    void apply()
    {
        setText(m_folded ? m_foldedText : m_full);
        updateGeometry();
    }
    // Broken where a line may break nearest the middle; as it is when it cannot break.
    static QString fold(const QString &text)
    {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype best = -1;
        // The end of the text is a boundary too, but breaking there would leave an empty second
        // line, so the loop stops before it. "no pending orders" has 17 characters and may break
        // at 3 or 11; 11 is nearer the middle, 8, and gives "no pending" over "orders". On a tie
        // the earlier break stays.
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
             at = breaks.toNextBoundary()) {
            if (best < 0 || qAbs(at - text.size() / 2) < qAbs(best - text.size() / 2))
                best = at;
        }
        // Both forms are then the same text, and folding saves no width.
        if (best < 0)
            return text;
        return text.first(best).trimmed() + u'\n' + text.sliced(best).trimmed();
    }

    QString m_full;
    QString m_foldedText;
    bool m_folded = false;
};

// The store's name (the server's text): cut with an ellipsis when the bar is short of room.
class StoreName final : public QLabel
{
public:
    StoreName()
    {
        setObjectName(u"martName"_s);
        setFont(Zede::font(20, Zede::ExtraBold));
        // The name comes from outside, so it is shown literally and never read as rich text.
        setTextFormat(Qt::PlainText);
        Zede::setElides(this);
    }
    void setName(const QString &name)
    {
        if (name == m_name)
            return;
        m_name = name;
        updateGeometry();
        apply();
    }
    QString name() const { return m_name; }
    // Based on the whole name, not on the cut text being shown. Otherwise each cut would lower the
    // preferred width and the name could not grow back.
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(m_name) + 2, fontMetrics().height()};
    }
    QSize minimumSizeHint() const override
    {
        // About four characters and the ellipsis.
        const int room = fontMetrics().horizontalAdvance(m_name.left(4) + u'…') + 2;
        // A short name needs less than four characters and an ellipsis would, so the minimum never
        // exceeds the preferred width.
        return {qMin(room, sizeHint().width()), fontMetrics().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        apply();
    }

private:
    void apply()
    {
        // Cut afresh from the full name each time, so letters return when the bar widens. The
        // tooltip gives the full name only while some of it is missing.
        const QString shown = fontMetrics().elidedText(m_name, Qt::ElideRight, width());
        setText(shown);
        setToolTip(shown == m_name ? QString() : plainToolTip(m_name));
    }

    QString m_name;
};
} // namespace

// The three services are held by reference and must outlive the bar. The chips and the name are
// stored as plain labels and cast back to their own classes later, so the types created here must
// match those casts.
ShellTopBar::ShellTopBar(DiveVoz &api, Watcher &watcher, AlertHistory &history, QWidget *parent)
    : QFrame(parent), m_api(api), m_watcher(watcher), m_history(history)
{
    setObjectName(u"topBar"_s);
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 16, 0);
    row->setSpacing(0);
    // The bar chooses its own smallest width (folded chips, tighter gaps, a cut name).
    row->setSizeConstraint(QLayout::SetNoConstraint);
    m_row = row;

    // Space between the parts; halved while the bar is short of room.
    const auto gap = [&](int normal) {
        auto *space = new QSpacerItem(normal, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_gaps.append({space, normal});
        row->addSpacerItem(space);
    };

    m_storeIcon = new QLabel;
    m_storeIcon->setObjectName(u"storeIcon"_s);
    row->addWidget(m_storeIcon);
    row->addSpacing(10);
    m_martName = new StoreName;
    row->addWidget(m_martName);
    gap(14);
    m_pendingChip = new FoldingChip(u"pendingChip"_s, Zede::font(15, Zede::Bold));
    row->addWidget(m_pendingChip, 0, Qt::AlignVCenter);
    gap(10);
    m_silentWarning = new FoldingChip(u"silentWarning"_s, Zede::font(15, Zede::Bold));
    row->addWidget(m_silentWarning, 0, Qt::AlignVCenter);
    // Splits the row: the name and chips keep to the left, the figures, clock and buttons to the
    // right.
    row->addStretch(1);

    // The labels are taken by reference to the member pointers, so each call fills in two members
    // as well as adding a column to the row.
    const auto stat = [&](QLabel *&caption, QLabel *&value, const QString &name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        caption = namedLabel(name + u"Caption"_s, Zede::font(15, Zede::SemiBold));
        value = namedLabel(name, Zede::font(18, Zede::ExtraBold));
        caption->setAlignment(Qt::AlignRight);
        value->setAlignment(Qt::AlignRight);
        box->addStretch(1);
        box->addWidget(caption);
        box->addWidget(value);
        box->addStretch(1);
        row->addLayout(box);
    };
    const auto separator = [&] {
        gap(16);
        auto *bar = new QFrame;
        bar->setFixedSize(1, 18);
        m_separators << bar;
        row->addWidget(bar);
        gap(16);
    };
    stat(m_todayCountCaption, m_todayCountValue, u"todayCount"_s);
    separator();
    stat(m_todayAmountCaption, m_todayAmountValue, u"todayAmount"_s);
    separator();
    m_clockLabel = namedLabel(u"clock"_s, Zede::font(20, Zede::ExtraBold));
    // Qt 6.4 cannot ask the font for tabular digits; a reserved width keeps the bar still.
    m_clockLabel->setMinimumWidth(QFontMetrics(m_clockLabel->font()).horizontalAdvance(u"00:00"_s) +
                                  4);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_clockLabel);
    gap(14);

    m_soundButton = new QPushButton;
    m_soundButton->setObjectName(u"soundButton"_s);
    m_soundButton->setFont(Zede::font(16.5, Zede::Bold));
    m_soundButton->setCursor(Qt::PointingHandCursor);
    m_soundButton->setIconSize(QSize(22, 22));
    connect(m_soundButton, &QPushButton::clicked, this, &ShellTopBar::soundClicked);
    row->addWidget(m_soundButton, 0, Qt::AlignVCenter);
    row->addSpacing(6);

    m_bell = new QToolButton;
    m_bell->setObjectName(u"bellButton"_s);
    m_bell->setIconSize(QSize(24, 24));
    m_bell->setCursor(Qt::PointingHandCursor);
    connect(m_bell, &QToolButton::clicked, this, &ShellTopBar::historyClicked);
    row->addWidget(m_bell);

    // These signals cover what render() reads from the services. The order counts, the amount and
    // the time arrive only with the figures passed to it.
    connect(&m_watcher, &Watcher::offlineChanged, this, [this] { render(); });
    connect(&m_watcher, &Watcher::audibleChanged, this, [this] { render(); });
    connect(&m_api, &DiveVoz::sessionChanged, this, [this] { render(); });
    connect(&m_history, &AlertHistory::changed, this, [this] { render(); });
}

void ShellTopBar::render(const Figures &figures)
{
    m_figures = figures;
    const bool offline = m_watcher.offline();
    const bool soundOn = m_watcher.sound;
    const QColor ink = offline ? QColor(Qt::white) : Zede::color::ink;
    const QColor captionColor = offline ? Zede::alpha(Qt::white, 0.85) : Zede::color::secondary;
    setProperty("offline", offline);
    Zede::surface(this, offline ? Zede::color::red : Zede::color::white);
    const qreal dpr = devicePixelRatioF();
    m_storeIcon->setPixmap(offline ? Zede::pixmap(u"no-network"_s, Qt::white, 28, false, dpr)
                                   : Zede::pixmap(u"store"_s, Zede::color::brand, 28, true, dpr));
    const QString name = m_api.martName();
    static_cast<StoreName *>(m_martName)->setName(name.isEmpty() ? ui("우리 마트") : name);
    Zede::tone(m_martName, ink);

    QString chipText;
    QColor chipBg;
    QColor chipFg;
    // Being offline wins over the count: with three orders pending the chip still says that no new
    // ones are coming in. Its colours are inverted, since the whole bar is red by then.
    if (offline) {
        chipText = ui("새 주문을 못 받고 있어요");
        chipBg = Qt::white;
        chipFg = Zede::color::red;
    } else if (figures.pending < 1) {
        chipText = ui("밀린 주문 없음");
        chipBg = Zede::alpha(Zede::color::brand, 0.10);
        chipFg = Zede::color::brandText;
    } else {
        chipText = ui("처리할 주문 {p0}", {figures.pending});
        chipBg = Zede::color::red;
        chipFg = Qt::white;
    }
    static_cast<FoldingChip *>(m_pendingChip)->setChipText(chipText);
    Zede::pill(m_pendingChip, chipBg, chipFg);

    // The counter must know when an alert cannot be heard.
    const bool silent = !m_watcher.audible() && soundOn;
    // The visibility has to be settled before fit(), because a hidden chip takes no room and is
    // left out of the width.
    m_silentWarning->setVisible(silent);
    if (silent) {
        static_cast<FoldingChip *>(m_silentWarning)
            ->setChipText(ui("소리가 안 나요 — 스피커를 확인해 주세요"));
        Zede::pill(m_silentWarning,
                   offline ? Zede::color::white : Zede::alpha(Zede::color::red, 0.12),
                   Zede::color::red);
    }

    for (QLabel *caption : {m_todayCountCaption, m_todayAmountCaption})
        Zede::tone(caption, captionColor);
    for (QLabel *value : {m_todayCountValue, m_todayAmountValue, m_clockLabel})
        Zede::tone(value, ink);
    m_todayCountCaption->setText(ui("오늘 주문"));
    m_todayCountValue->setText(ui("{p0}건", {figures.todayCount}));
    m_todayAmountCaption->setText(ui("오늘 금액"));
    m_todayAmountValue->setText(won(figures.todayAmount));
    for (QWidget *bar : std::as_const(m_separators))
        Zede::surface(bar, offline ? Zede::alpha(Qt::white, 0.30) : Zede::color::line);
    m_clockLabel->setText(figures.now.toString(u"HH:mm"_s));

    const QColor soundColor =
        offline ? QColor(Qt::white) : (soundOn ? Zede::color::brandText : Zede::color::red);
    const QColor soundBg = offline
                               ? Zede::alpha(Qt::white, 0.18)
                               : Zede::alpha(soundOn ? Zede::color::brand : Zede::color::red, 0.08);
    m_soundButton->setText(soundOn ? ui("소리 켬") : ui("소리 끔"));
    m_soundButton->setIcon(Zede::icon(soundOn ? u"sound-on"_s : u"sound-off"_s, soundColor, true));
    m_soundButton->setToolTip(soundOn ? ui("새 주문 소리 켜짐 — 누르면 끕니다")
                                      : ui("소리 꺼짐 — 주문을 놓칠 수 있어요"));
    Zede::ButtonLook soundLook;
    soundLook.accent = soundColor;
    soundLook.fill = soundBg;
    Zede::button(m_soundButton, Zede::Role::Tonal, soundLook);
    // The count only picks between two looks of the icon; the number itself is not shown.
    const int unseen = m_history.unseen();
    m_bell->setIcon(
        Zede::icon(u"bell"_s, offline ? QColor(Qt::white) : Zede::color::secondary, unseen > 0));
    m_bell->setToolTip(ui("알림 내역"));
    updateGeometry(); // the texts set the smallest width
    fit();
}

int ShellTopBar::widthNeeded(bool compact) const
{
    // The row's preferred width as laid out now, moved to the other form when asked for it.
    int width = m_row->sizeHint().width();
    // The row's hint describes only the present form, so the other one is reached by adding or
    // taking off what folding saves. The seven gaps give 51 px in all; with a chip going from 180
    // to 100 the saving is 131, so a row of 900 px becomes 769.
    if (compact != m_compact) {
        int saved = 0;
        // Written this way to match the normal / 2 that fit() sets, so that an odd gap would not
        // throw the sum off by a pixel.
        for (const auto &[space, normal] : m_gaps)
            saved += normal - normal / 2;
        for (const QLabel *label : {m_pendingChip, m_silentWarning}) {
            const auto *chip = static_cast<const FoldingChip *>(label);
            // Asks about the chip itself; isVisible() would also be false whenever the window is
            // not on screen.
            if (!chip->isHidden())
                saved += chip->fullWidth() - chip->foldedWidth();
        }
        width += compact ? -saved : saved;
    }
    return width;
}

void ShellTopBar::fit()
{
    // Compared with the normal form even while compact, so the switch comes at one width in both
    // directions: if 900 is needed, 899 is compact and 900 is normal again.
    const bool compact = width() < widthNeeded(false);
    if (compact != m_compact) {
        // The flag, the chips and the gaps must change together, since widthNeeded() takes the
        // flag as the form the row is laid out in.
        m_compact = compact;
        for (QLabel *chip : {m_pendingChip, m_silentWarning})
            static_cast<FoldingChip *>(chip)->setFolded(compact);
        for (const auto &[space, normal] : std::as_const(m_gaps))
            space->changeSize(compact ? normal / 2 : normal, 0, QSizePolicy::Fixed,
                              QSizePolicy::Minimum);
        // The layout is not told when a spacer changes size, so its cached sizes have to be
        // dropped here.
        m_row->invalidate();
        updateGeometry();
    }
}

QSize ShellTopBar::minimumSizeHint() const
{
    // Compact, with the store's name cut to its shortest.
    const int name = m_martName->sizeHint().width() - m_martName->minimumSizeHint().width();
    return {widthNeeded(true) - name, kHeight};
}

void ShellTopBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fit();
}

// Works from the children's present geometry, so it is right only once the row has been laid out.
// The area runs from the last chip showing to the sound button and covers the figures and the
// clock.
QRect ShellTopBar::quietArea() const
{
    constexpr int kNarrowest = 300;
    constexpr int kInset = 6;
    const QWidget *last = m_silentWarning->isHidden() ? m_pendingChip : m_silentWarning;
    const int right = m_soundButton->geometry().left() - kInset;
    int left = last->geometry().right() + kInset;
    // Too narrow, so it starts at the bar's left edge and covers the name and chips as well. With
    // a chip ending at 500 and the button at 760 there are only 248 px; the area then runs from 6
    // to 754.
    if (right - left < kNarrowest)
        left = kInset;
    return {left, kInset, right - left, height() - 2 * kInset};
}
