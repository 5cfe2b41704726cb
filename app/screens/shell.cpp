/*
 * Builds the main window's frame: a top bar, a hideable update bar, a navigation rail and a stack
 * of screens in which the stack position equals the menu index. The build methods create the
 * widgets once, and the render methods fill in texts, colours and icons from the member state, so
 * a change sets its member first and then calls the matching render. State arrives through the
 * callbacks given to the orders screen, through signals from the services and through a clock
 * timer. Slow work runs in coroutines that hold a guarded pointer and test it after waiting,
 * because the window may be gone by then.
 */
#include "screens/shell.h"

#include "screens/coupons_screen.h"
#include "screens/order_row.h"
#include "screens/orders_screen.h"
#include "screens/promotions_screen.h"
#include "screens/purchasing_screen.h"
#include "screens/products_screen.h"
#include "screens/settings_screen.h"
#include "screens/stats_screen.h"
#include "services/pos_link.h"

#include "platform/preferences.h"
#include "models/order.h"
#include "services/alert_history.h"
#include "services/app_language.h"
#include "services/api_error.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "platform/launcher.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The key under which the folded state is kept. The constructor reads it and toggleFold() writes
// it, so changing the text makes the remembered state fall back to unfolded.
const QString kRailFolded = u"rail_folded"_s;
constexpr int kTopBarHeight = 66;
// The two end widths of the rail in pixels. The constructor sets one of them directly, and
// toggleFold() animates between them.
constexpr int kRailWide = 196;
constexpr int kRailNarrow = 68;

struct MenuEntry
{
    // Holds the untranslated key. Shell::label() passes it through ui() on each call, which is why
    // a language change needs only a new render.
    const char *label;
    // An icon name in plain Latin-1, used by both the rail and the placeholder screen.
    const char *icon;
};
// The position in this table is the index used everywhere else: by the rail items, the stack,
// select(), setScreen() and the numbers tested in buildScreen(). Moving or inserting a row means
// changing those numbers too, and the orders entry has to stay first because the constructor adds
// its screen first and renderRail() gives the badge to index 0.
constexpr MenuEntry kMenu[Shell::kEntries] = {
    {uiKey("주문"), "orders"},      {uiKey("통계"), "stats"},     {uiKey("상품"), "products"},
    {uiKey("발주"), "purchasing"},  {uiKey("쿠폰"), "coupons"},   {uiKey("프로모션"), "promotions"},
    {uiKey("설정"), "settings"},
};

// With no parent given, the label belongs to nobody until a layout that is installed on a widget
// takes it in.
QLabel *makeLabel(const QString &objectName, const QFont &font, QWidget *parent = nullptr)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFont(font);
    return l;
}

} // namespace

// One entry of the navigation rail.
class RailItem final : public QAbstractButton
{
public:
    // The index must be a valid position in kMenu, since painting reads the icon from that table
    // without a bounds check.
    RailItem(int index, QWidget *parent)
        : QAbstractButton(parent)
        , m_index(index)
    {
        setObjectName(u"railItem%1"_s.arg(index));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(52);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Takes the whole visible state at once and is called again on every rail render. The text is
    // fetched anew here, so it follows the current language.
    void set(bool selected, bool folded, qint64 badge)
    {
        m_selected = selected;
        m_folded = folded;
        m_badge = badge;
        setText(Shell::label(m_index));
        QString tip;
        // A folded item paints only its icon, so the name moves to the tooltip, together with the
        // count when there is one. An unfolded item gets an empty tooltip, which clears the one
        // left from the folded state.
        if (folded) {
            tip = text();
            if (badge >= 1)
                tip += u" · "_s + ui("처리할 주문 {p0}", {badge});
        }
        setToolTip(tip);
        // Screen readers get the name in both states, even when no text is painted.
        setAccessibleName(text());
        update();
    }

    qint64 badge() const { return m_badge; }
    bool selected() const { return m_selected; }

protected:
    // Paints background, icon, text and badge by hand. The selected look wins over the hover look,
    // so a selected item does not change under the mouse.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // All painting stays inside this inset, which leaves a gap between neighbours. In a 196
        // pixel wide item it is 180 wide and starts at 8.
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
        const int iconSize = 26;
        // The pixmap is made for the screen's pixel ratio, so it stays sharp on scaled displays.
        const QPixmap icon = Zede::pixmap(QString::fromLatin1(kMenu[m_index].icon), tint, iconSize,
                                          m_selected, devicePixelRatioF());
        const QFont badgeFont = Zede::font(13, Zede::Bold);
        const QString badgeText = QString::number(m_badge);
        // Folded, the icon sits in the middle: at a width of 68 and a height of 52 it starts at
        // 21, 13. The badge overlaps its upper right corner, starting at 41, 7.
        if (m_folded) {
            const QPoint at((width() - iconSize) / 2, (height() - iconSize) / 2);
            p.drawPixmap(at, icon);
            if (m_badge > 0)
                drawBadge(p, QPoint(at.x() + iconSize - 6, at.y() - 6), badgeFont, badgeText, 18);
            return;
        }
        p.drawPixmap(r.left() + 16, (height() - iconSize) / 2, icon);
        p.setPen(m_selected ? Zede::color::brandText : Zede::color::secondary);
        p.setFont(Zede::font(18, m_selected ? Zede::Bold : Zede::SemiBold));
        // The last 44 pixels are kept free for the badge whether or not one is shown, so the text
        // does not shift when orders come and go. In an item 196 wide the text starts at 62 and
        // has 82 pixels, and a longer translation is cut with an ellipsis.
        const QRect textRect(r.left() + 16 + iconSize + 12, r.top(), r.width() - 16 - iconSize - 12 - 44,
                             r.height());
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
        if (m_badge > 0) {
            const QFontMetrics fm(badgeFont);
            // This width only places the badge from the right. drawBadge() works out its own
            // width, which for a single digit can be slightly less than the 24 reserved here.
            const int w = qMax(24, fm.horizontalAdvance(badgeText) + 14);
            drawBadge(p, QPoint(r.right() - 10 - w, (height() - 22) / 2), badgeFont, badgeText, 22);
        }
    }

    // The hover background depends on underMouse() at paint time, so entering and leaving must
    // each ask for a repaint.
    void enterEvent(QEnterEvent *event) override
    {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    // Draws a pill whose width is never less than its height, so one digit gives a circle and
    // longer numbers stretch it sideways. The corner radius is half the height.
    static void drawBadge(QPainter &p, QPoint at, const QFont &font, const QString &text, int h)
    {
        const QFontMetrics fm(font);
        const int w = qMax(h, fm.horizontalAdvance(text) + 12);
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::color::red);
        p.drawRoundedRect(QRect(at, QSize(w, h)), h / 2.0, h / 2.0);
        p.setPen(Qt::white);
        p.setFont(font);
        p.drawText(QRect(at, QSize(w, h)), Qt::AlignCenter, text);
    }

    int m_index;
    bool m_selected = false;
    bool m_folded = false;
    // Zero means no badge. Only the orders entry is given another value, by renderRail().
    qint64 m_badge = 0;
};

// The rail's sound control.
class SoundState final : public QAbstractButton
{
public:
    explicit SoundState(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(u"soundState"_s);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The height follows the content: 52 for the icon alone, 56 for one line of text, and 68 when
    // sound is off and the warning needs a second line.
    void set(bool on, bool folded)
    {
        m_on = on;
        m_folded = folded;
        setText(on ? ui("소리 켜짐") : ui("소리 꺼짐"));
        // An empty hint also tells paintEvent() to use the one-line layout, so it has to be
        // cleared when sound is on.
        m_hint = on ? QString() : ui("주문을 놓칠 수 있어요");
        setToolTip(folded ? (on ? ui("소리 켜짐 — 누르면 끕니다") : ui("소리 꺼짐 — 주문을 놓칠 수 있어요"))
                          : QString());
        setFixedHeight(folded ? 52 : (on ? 56 : 68));
        update();
    }

    QString hint() const { return m_hint; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect().adjusted(8, 2, -8, -2);
        const QColor c = m_on ? Zede::color::brand : Zede::color::red;
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::alpha(c, m_on ? 0.10 : 0.12));
        p.drawRoundedRect(r, 12, 12);
        const int iconSize = 24;
        const QPixmap icon = Zede::pixmap(m_on ? u"sound-on"_s : u"sound-off"_s, c, iconSize, true,
                                          devicePixelRatioF());
        if (m_folded) {
            p.drawPixmap((width() - iconSize) / 2, (height() - iconSize) / 2, icon);
            return;
        }
        // With a hint the icon moves up to stand beside the first line, otherwise it is centred
        // vertically.
        p.drawPixmap(r.left() + 14, r.top() + (m_hint.isEmpty() ? (r.height() - iconSize) / 2 : 10), icon);
        const int textLeft = r.left() + 14 + iconSize + 10;
        p.setFont(Zede::font(16.5, Zede::Bold));
        p.setPen(m_on ? Zede::color::brandText : Zede::color::red);
        if (m_hint.isEmpty()) {
            p.drawText(QRect(textLeft, r.top(), r.right() - textLeft, r.height()), Qt::AlignVCenter, text());
            return;
        }
        // The two lines share the 64 pixels left of the 68 after the inset: the state takes 26
        // from offset 8, and the hint takes 22 from offset 34.
        p.drawText(QRect(textLeft, r.top() + 8, r.right() - textLeft, 26), Qt::AlignVCenter, text());
        p.setFont(Zede::font(13));
        p.drawText(QRect(textLeft, r.top() + 34, r.right() - textLeft - 4, 22), Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_hint, Qt::ElideRight, r.right() - textLeft - 4));
    }

private:
    bool m_on = true;
    bool m_folded = false;
    QString m_hint;
};

namespace {
// A placeholder for a screen that is not built yet: its title and a short note.
QWidget *placeholderScreen(int index)
{
    auto *page = new QWidget;
    page->setObjectName(u"placeholder%1"_s.arg(index));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new PaneHeader;
    header->setTitle(Shell::label(index));
    column->addWidget(header);
    column->addWidget(divider());
    column->addWidget(new EmptyState(QString::fromLatin1(kMenu[index].icon), ui("준비 중인 화면이에요.")), 1);
    return page;
}
} // namespace

// The order matters. All bars are built before the orders screen, because its callbacks lead to
// the render methods, which use those widgets without testing them for null.
Shell::Shell(Services services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_nowSource([] { return QDateTime::currentDateTime(); })
    , m_clock(new QTimer(this))
    , m_content(new QStackedWidget(this))
    , m_updateTimer(new QTimer(this))
{
    setObjectName(u"shell"_s);
    m_versionText = u"v"_s + QStringLiteral(BOSS_VERSION) + u"("_s + QStringLiteral(BOSS_BUILD_NUMBER) + u")"_s;
    // Gives the clock a value for the first render, as the timer does not fire until its first
    // interval has passed.
    m_now = m_nowSource();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(divider());
    column->addWidget(buildUpdateBar());
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(buildRail());
    row->addWidget(divider(Qt::Vertical));
    row->addWidget(m_content, 1);
    column->addLayout(row, 1);

    // The shown screen is built now; the others right after the first paint, so the
    // window appears sooner. All seven then live for the whole session.
    auto *orders = new OrdersScreen(
        {m_services.api, m_services.watcher, m_services.launcher, m_services.printer},
        [this](qint64 live) { onLive(live); }, [this](qint64 count, qint64 amount) { onToday(count, amount); });
    // The first widget in the stack, so orders is index 0, as in kMenu.
    m_content->addWidget(orders);
    // Runs from the event loop and is dropped if the window is destroyed first. The loop starts at
    // the current count rather than at 1, because select() may already have built some screens by
    // then.
    QTimer::singleShot(0, this, [this] {
        for (int i = m_content->count(); i < kEntries; ++i)
            m_content->addWidget(buildScreen(i));
        // Adding screens must not change what is shown, so the chosen entry is set again at the
        // end.
        m_content->setCurrentIndex(m_index);
    });

    connect(&m_services.watcher, &Watcher::offlineChanged, this, &Shell::renderTopBar);
    connect(&m_services.watcher, &Watcher::audibleChanged, this, &Shell::renderTopBar);
    connect(&m_services.api, &DiveVoz::sessionChanged, this, &Shell::renderTopBar);
    connect(&m_services.history, &AlertHistory::changed, this, &Shell::renderTopBar);
    // Without a desktop tray the arrival notice shows in the window.
    connect(&m_services.watcher, &Watcher::notice, this, [this](const QString &title, const QString &body) {
        SnackBar::show(this, title + u"\n"_s + body);
    });

    // Set-up: the clock, then the folded state remembered from the last run.
    connect(m_clock, &QTimer::timeout, this, &Shell::tick);
    // The label shows only hours and minutes, so with a 20 second beat it turns over at most about
    // 20 seconds late.
    m_clock->start(std::chrono::seconds(20));
    m_railFolded = m_services.prefs.flag(kRailFolded, false);
    // No animation at start: the fixed width sets minimum and maximum together, the same pair that
    // the fold animation moves later.
    m_rail->setFixedWidth(m_railFolded ? kRailNarrow : kRailWide);
    // An update check now and every 6 hours.
    lookForUpdate();
    // The POS link's 30-minute timer and its first run.
    PosLink::i().start();
    connect(m_updateTimer, &QTimer::timeout, this, [this] { lookForUpdate(); });
    m_updateTimer->start(std::chrono::hours(6));
    render();
}

Shell::~Shell()
{
    // Screens handed over early and not yet taken into the stack have not been given to it, so
    // they are deleted here.
    qDeleteAll(m_pendingScreens);
}

// A hidden entry's screen: the one given earlier, else its own, else a placeholder.
QWidget *Shell::buildScreen(int index)
{
    if (m_pendingScreens.contains(index))
        return m_pendingScreens.take(index);
    if (index == 2) // "상품"
        return new ProductsScreen(m_services.api);
    if (index == kSettingsEntry) {
        auto *settings = new SettingsScreen({m_services.api, m_services.watcher, m_services.prefs});
        // The settings page can change how alerts sound, and the top bar shows that state.
        connect(settings, &SettingsScreen::alertsChanged, this, &Shell::renderTopBar);
        return settings;
    }
    if (index == 4) // 쿠폰
        return new CouponsScreen(m_services.api);
    if (index == 5) // 프로모션
        return new PromotionsScreen({m_services.api});
    if (index == 3) // "발주"
        return new PurchasingScreen(m_services.api);
    if (index == 1)
        return new StatsScreen({m_services.api});
    return placeholderScreen(index);
}

QString Shell::label(int index)
{
    // An index outside the menu is clamped instead of failing: -1 gives the first label, and
    // anything past the end gives the last one.
    return ui(kMenu[qBound(0, index, kEntries - 1)].label);
}

void Shell::setClockInterval(std::chrono::milliseconds interval)
{
    // Starting a running timer restarts it with the new interval, so the old beat ends at once.
    m_clock->start(interval);
}

void Shell::tick()
{
    // The time is read through m_nowSource and stored. Renders between two ticks repeat the stored
    // time and do not read the clock again.
    m_now = m_nowSource();
    renderTopBar();
}

// Creates the widgets without any text or state colours. renderTopBar() supplies those, so this
// runs once and must come before the first render.
QWidget *Shell::buildTopBar()
{
    m_topBar = new QFrame(this);
    m_topBar->setObjectName(u"topBar"_s);
    m_topBar->setAttribute(Qt::WA_StyledBackground, true);
    m_topBar->setFixedHeight(kTopBarHeight);
    auto *row = new QHBoxLayout(m_topBar);
    row->setContentsMargins(20, 0, 16, 0);
    row->setSpacing(0);

    m_storeIcon = new QLabel;
    m_storeIcon->setObjectName(u"storeIcon"_s);
    row->addWidget(m_storeIcon);
    row->addSpacing(10);
    m_martName = makeLabel(u"martName"_s, Zede::font(20, Zede::ExtraBold));
    row->addWidget(m_martName);
    row->addSpacing(14);
    m_pendingChip = makeLabel(u"pendingChip"_s, Zede::font(15, Zede::Bold));
    m_pendingChip->setAttribute(Qt::WA_StyledBackground, true);
    row->addWidget(m_pendingChip, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    m_silentWarning = makeLabel(u"silentWarning"_s, Zede::font(15, Zede::Bold));
    m_silentWarning->setAttribute(Qt::WA_StyledBackground, true);
    row->addWidget(m_silentWarning, 0, Qt::AlignVCenter);
    row->addStretch(1);

    // Builds one caption over one value. The label pointers are passed by reference, so the call
    // fills in the members that renderTopBar() uses later.
    const auto stat = [&](QLabel *&caption, QLabel *&value, const QString &name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        caption = makeLabel(name + u"Caption"_s, Zede::font(15, Zede::SemiBold));
        value = makeLabel(name, Zede::font(18, Zede::ExtraBold));
        caption->setAlignment(Qt::AlignRight);
        value->setAlignment(Qt::AlignRight);
        box->addStretch(1);
        box->addWidget(caption);
        box->addWidget(value);
        box->addStretch(1);
        row->addLayout(box);
    };
    const auto separator = [&] {
        row->addSpacing(16);
        auto *bar = new QFrame;
        bar->setFixedSize(1, 18);
        bar->setAttribute(Qt::WA_StyledBackground, true);
        // Kept in a list because the lines change colour with the bar when the connection is lost.
        m_separators << bar;
        row->addWidget(bar);
        row->addSpacing(16);
    };
    stat(m_todayCountCaption, m_todayCountValue, u"todayCount"_s);
    separator();
    stat(m_todayAmountCaption, m_todayAmountValue, u"todayAmount"_s);
    separator();
    m_clockLabel = makeLabel(u"clock"_s, Zede::font(20, Zede::ExtraBold));
    // Qt 6.4 cannot ask the font for tabular digits; a reserved width keeps the bar still.
    m_clockLabel->setMinimumWidth(QFontMetrics(m_clockLabel->font()).horizontalAdvance(u"00:00"_s) + 4);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_clockLabel);
    row->addSpacing(14);

    m_soundButton = new QPushButton;
    m_soundButton->setObjectName(u"soundButton"_s);
    m_soundButton->setFont(Zede::font(16.5, Zede::Bold));
    m_soundButton->setCursor(Qt::PointingHandCursor);
    m_soundButton->setIconSize(QSize(22, 22));
    connect(m_soundButton, &QPushButton::clicked, this, &Shell::toggleSound);
    row->addWidget(m_soundButton, 0, Qt::AlignVCenter);
    row->addSpacing(6);

    m_bell = new QToolButton;
    m_bell->setObjectName(u"bellButton"_s);
    m_bell->setIconSize(QSize(24, 24));
    m_bell->setCursor(Qt::PointingHandCursor);
    connect(m_bell, &QToolButton::clicked, this, &Shell::showHistory);
    row->addWidget(m_bell);
    return m_topBar;
}

// Builds the rail once, from the menu items at the top to the version at the bottom. Its content
// depends on the folded state, which renderRail() applies.
QWidget *Shell::buildRail()
{
    m_rail = new QFrame(this);
    m_rail->setObjectName(u"rail"_s);
    m_rail->setAttribute(Qt::WA_StyledBackground, true);
    m_rail->setStyleSheet(u"#rail { background: white; }"_s);
    auto *outer = new QVBoxLayout(m_rail);
    outer->setContentsMargins(0, 0, 0, 0);
    // In a low window the rail scrolls, so the lower entries and the fold button can still be
    // reached.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *body = new QWidget;
    body->setObjectName(u"railBody"_s);
    body->setStyleSheet(u"#railBody { background: white; }"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(4);
    for (int i = 0; i < kEntries; ++i) {
        auto *item = new RailItem(i, body);
        // The index is captured by value. A reference to the loop variable would be dangling by
        // the time of the click.
        connect(item, &RailItem::clicked, this, [this, i] { select(i); });
        m_railItems << item;
        column->addWidget(item);
    }
    column->addStretch(1);

    m_soundState = new SoundState(body);
    connect(m_soundState, &SoundState::clicked, this, &Shell::toggleSound);
    column->addWidget(m_soundState);
    column->addSpacing(8);
    auto *line = divider(Qt::Horizontal, body);
    column->addWidget(line);
    column->addSpacing(8);

    auto *hint = new QHBoxLayout;
    hint->setContentsMargins(22, 0, 12, 0);
    m_keyboardIcon = new QLabel;
    m_keyboardIcon->setObjectName(u"keyboardHint"_s);
    m_keyboardIcon->setPixmap(Zede::pixmap(u"keyboard"_s, Zede::color::muted, 22, false, devicePixelRatioF()));
    hint->addWidget(m_keyboardIcon, 0, Qt::AlignTop);
    m_keyboardText = makeLabel(u"keyboardText"_s, Zede::font(13));
    m_keyboardText->setStyleSheet(u"color: %1;"_s.arg(Zede::css(Zede::color::muted)));
    hint->addWidget(m_keyboardText, 1);
    column->addLayout(hint);
    column->addSpacing(6);

    m_foldButton = new QPushButton;
    m_foldButton->setObjectName(u"foldButton"_s);
    m_foldButton->setProperty("role", u"text"_s);
    m_foldButton->setStyleSheet(u"QPushButton { color: %1; text-align: left; padding-left: 20px; }"_s
                                    .arg(Zede::css(Zede::color::secondary)));
    m_foldButton->setIconSize(QSize(22, 22));
    connect(m_foldButton, &QPushButton::clicked, this, &Shell::toggleFold);
    column->addWidget(m_foldButton);

    m_version = makeLabel(u"versionText"_s, Zede::font(13));
    m_version->setStyleSheet(u"color: %1; padding-left: 22px;"_s.arg(Zede::css(Zede::color::muted)));
    column->addWidget(m_version);
    scroll->setWidget(body);

    // Only the minimum width is animated, and the handler below copies each step to the maximum.
    // With both equal the layout has no freedom and the rail takes exactly that width.
    m_railAnimation = new QPropertyAnimation(m_rail, "minimumWidth", this);
    m_railAnimation->setDuration(160);
    m_railAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_railAnimation, &QPropertyAnimation::valueChanged, this,
            [this](const QVariant &v) { m_rail->setMaximumWidth(v.toInt()); });
    return m_rail;
}

void Shell::select(int index)
{
    // An index outside the menu is ignored and the current screen stays.
    if (index < 0 || index >= kEntries)
        return;
    // Screens are added strictly in order, so that stack position and menu index stay equal.
    // Choosing entry 3 while only orders exists builds 1, 2 and 3, and the deferred loop in the
    // constructor then goes on from 4.
    while (m_content->count() <= index) // chosen before the rest were built
        m_content->addWidget(buildScreen(int(m_content->count())));
    m_index = index;
    m_content->setCurrentIndex(index);
    renderRail();
}

// Takes ownership of the given screen. It can be called before or after the screens are built, and
// the new one ends up at the same index either way.
void Shell::setScreen(int index, QWidget *screen)
{
    if (index >= m_content->count()) { // not built yet
        // A second call for the same index replaces the first. If nothing was waiting, take()
        // gives null and the delete does nothing.
        delete m_pendingScreens.take(index);
        m_pendingScreens.insert(index, screen);
        return;
    }
    QWidget *old = m_content->widget(index);
    // The new widget goes in first and pushes the old one to index + 1, so removing the old one
    // puts all later screens back at their own index.
    m_content->insertWidget(index, screen);
    m_content->removeWidget(old);
    // removeWidget() only takes the widget out of the stack. Deletion waits for the event loop, so
    // a call that came from the old screen itself can still return into it.
    old->deleteLater();
    // Inserting and removing can move the stack's current index, so the chosen entry is restored.
    m_content->setCurrentIndex(m_index);
}

QWidget *Shell::screen(int index) const
{
    // Before the screen is built this gives the one waiting for that index, or null if there is
    // none, so callers must be ready for null.
    if (index >= m_content->count())
        return m_pendingScreens.value(index);
    return m_content->widget(index);
}

void Shell::onLive(qint64 count)
{
    // An unchanged count is dropped, which saves a full render. A changed one needs both the top
    // bar's chip and the rail's badge redrawn.
    if (count == m_pending)
        return;
    m_pending = count;
    render();
}

void Shell::onToday(qint64 count, qint64 amount)
{
    // These two figures appear only in the top bar, so the rest is left alone.
    if (count == m_todayCount && amount == m_todayAmount)
        return;
    m_todayCount = count;
    m_todayAmount = amount;
    renderTopBar();
}

void Shell::toggleFold()
{
    m_railFolded = !m_railFolded;
    m_railAnimation->stop();
    // Starts from the present width, not from an end width, so folding again in mid-animation
    // turns round without a jump.
    m_railAnimation->setStartValue(m_rail->width());
    m_railAnimation->setEndValue(m_railFolded ? kRailNarrow : kRailWide);
    m_railAnimation->start();
    // Items switch to their folded or unfolded look at once, while the width is still sliding.
    renderRail();
    m_services.prefs.set(kRailFolded, m_railFolded);
}

void Shell::toggleSound()
{
    Watcher &watcher = m_services.watcher;
    // The flag is flipped and drawn first, so the button answers immediately. Silencing and saving
    // follow in the coroutine.
    watcher.sound = !watcher.sound;
    render();
    QPointer<Shell> self(this);
    const bool off = !watcher.sound;
    // The values are passed as parameters because a coroutine keeps copies of its parameters but
    // not of a lambda's captures, which would die with the temporary lambda. The watcher goes in
    // by reference and has to outlive the save. The window need not, which is why self is tested
    // before the last render.
    [](QPointer<Shell> self, Watcher &watcher, bool off) -> QCoro::Task<void> {
        if (off)
            co_await watcher.quiet();
        co_await watcher.savePrefs();
        if (self)
            self->render();
    }(self, watcher, off);
}

void Shell::changeEvent(QEvent *event)
{
    // The texts are looked up while rendering, so rendering again is enough to show the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void Shell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // State may have changed while the window was hidden, and the pixmaps depend on the pixel
    // ratio it has now.
    render();
}

void Shell::render()
{
    renderTopBar();
    renderRail();
    renderUpdateBar();
}

QWidget *Shell::buildUpdateBar()
{
    m_updateBar = new QFrame(this);
    m_updateBar->setObjectName(u"updateBar"_s);
    m_updateBar->setAttribute(Qt::WA_StyledBackground, true);
    m_updateBar->setStyleSheet(u"#updateBar { background: %1; }"_s.arg(Zede::css(Zede::alpha(Zede::color::brand, 0.12))));
    auto *row = new QHBoxLayout(m_updateBar);
    row->setContentsMargins(20, 6, 16, 6);
    row->setSpacing(10);
    auto *icon = new QLabel;
    icon->setPixmap(Zede::pixmap(u"update"_s, Zede::color::brandText, 22, false, devicePixelRatioF()));
    row->addWidget(icon);
    m_updateText = makeLabel(u"updateText"_s, Zede::font(16.5, Zede::SemiBold));
    m_updateText->setStyleSheet(u"color: %1;"_s.arg(Zede::css(Zede::color::brandText)));
    // Release notes can be long. Ignoring the text's own width lets the label take what is left
    // and keeps it from widening the window.
    m_updateText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_updateText, 1);
    m_updateProgress = new QProgressBar;
    m_updateProgress->setObjectName(u"updateProgress"_s);
    m_updateProgress->setFixedSize(120, 6);
    m_updateProgress->setTextVisible(false);
    m_updateProgress->setStyleSheet(u"QProgressBar { background: white; border: none; border-radius: 3px; }"
                                    " QProgressBar::chunk { background: %1; border-radius: 3px; }"_s
                                        .arg(Zede::css(Zede::color::brand)));
    row->addWidget(m_updateProgress);
    m_updateProgressText = makeLabel(u"updateProgressText"_s, Zede::font(16.5, Zede::SemiBold));
    m_updateProgressText->setStyleSheet(u"color: %1;"_s.arg(Zede::css(Zede::color::brandText)));
    row->addWidget(m_updateProgressText);
    m_updateGet = new QPushButton;
    m_updateGet->setObjectName(u"updateGet"_s);
    m_updateGet->setProperty("role", u"filled"_s);
    m_updateGet->setStyleSheet(u"QPushButton { min-height: 34px; }"_s);
    connect(m_updateGet, &QPushButton::clicked, this, [this] { getUpdate(); });
    row->addWidget(m_updateGet);
    m_updateLater = new QPushButton;
    m_updateLater->setObjectName(u"updateLater"_s);
    m_updateLater->setProperty("role", u"text"_s);
    connect(m_updateLater, &QPushButton::clicked, this, &Shell::skipUpdate);
    row->addWidget(m_updateLater);
    m_updateCancel = new QPushButton;
    m_updateCancel->setObjectName(u"updateCancel"_s);
    m_updateCancel->setProperty("role", u"text"_s);
    connect(m_updateCancel, &QPushButton::clicked, this, &Shell::cancelUpdate);
    row->addWidget(m_updateCancel);
    // Runs once per installation. getUpdate() starts it after the installer has been handed over,
    // and it fires only if the application is still running then.
    m_installWatch = new QTimer(this);
    m_installWatch->setSingleShot(true);
    connect(m_installWatch, &QTimer::timeout, this, [this] {
        // Still running: the installer did not close us (cancelled at the system's prompt,
        // or it stopped). Offer the update again instead of staying busy until a restart.
        m_installing = false;
        m_downloading = false;
        renderUpdateBar();
        SnackBar::show(this, ui("설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요."));
    });
    m_updateBar->hide();
    return m_updateBar;
}

// Shows one of four states: hidden without an offer, the offer with its two buttons, downloading
// with a cancel button, or installing with no button. Installing counts as downloading too, so
// both flags are set and the offer buttons stay hidden.
void Shell::renderUpdateBar()
{
    m_updateBar->setVisible(m_update.has_value());
    if (!m_update)
        return;
    m_updateText->setText(m_update->notes.isEmpty()
                              ? ui("새 판이 나왔어요 — {p0} → v{p1}", {m_versionText, m_update->version})
                              : ui("새 판이 나왔어요 (v{p0}) · {p1}", {m_update->version, m_update->notes}));
    m_updateText->setToolTip(plainToolTip(m_update->notes)); // the server's text, never markup
    m_updateProgress->setVisible(m_downloading);
    m_updateProgressText->setVisible(m_downloading);
    m_updateGet->setVisible(!m_downloading);
    m_updateLater->setVisible(!m_downloading);
    m_updateCancel->setVisible(m_downloading && !m_installing);
    m_updateCancel->setText(ui("취소"));
    if (m_installing) {
        m_updateProgress->setRange(0, 0);
        m_updateProgressText->setText(ui("설치 준비 중…"));
    } else if (m_downloading) {
        if (m_progress > 0) {
            m_updateProgress->setRange(0, 1000);
            // The fraction is scaled to a range of 1000 for a smooth bar, while the text is
            // rounded to whole percent: 0.374 gives 374 and 37%.
            m_updateProgress->setValue(int(m_progress * 1000));
            m_updateProgressText->setText(ui("내려받는 중 {p0}%", {qRound(m_progress * 100)}));
        } else {
            m_updateProgress->setRange(0, 0); // endless until the size is known
            m_updateProgressText->setText(ui("설치 준비 중…"));
        }
    }
    m_updateGet->setText(ui("받기"));
    m_updateLater->setText(ui("나중에"));
}

QCoro::Task<void> Shell::lookForUpdate()
{
    QPointer<Shell> self(this);
    const std::optional<AppUpdate> found = co_await m_services.updater.check();
    // A check that finds nothing leaves an offer already shown in place.
    if (!self || !found || m_downloading)
        co_return;
    m_update = found;
    renderUpdateBar();
}

// Sets the bar's state directly, without asking the updater. Clearing m_installing makes the
// downloading flag alone decide which buttons show.
void Shell::setUpdateState(std::optional<AppUpdate> update, bool downloading, double progress)
{
    m_installing = false;
    m_update = std::move(update);
    m_downloading = downloading;
    m_progress = progress;
    renderUpdateBar();
}

void Shell::skipUpdate()
{
    if (!m_update)
        return;
    // The version is read from the offer, so the updater must be told before the offer is cleared.
    m_services.updater.skip(m_update->version);
    m_update.reset();
    renderUpdateBar();
}

// Runs one update from click to installer. The busy flag is set before the first wait, so a second
// click finds it set and returns.
QCoro::Task<void> Shell::getUpdate()
{
    if (!m_update || m_downloading)
        co_return;
    // A copy, because the offer may be replaced or cleared while the download is waiting, and the
    // address is still needed at the end.
    const AppUpdate update = *m_update;
    m_downloading = true;
    m_progress = 0;
    renderUpdateBar();
    QPointer<Shell> self(this);
    // Reports can come in after the window is gone, so the callback holds the guarded pointer and
    // not this. The function object lives in the coroutine and stays valid for the whole download.
    std::function<void(double)> progress = [self](double fraction) {
        if (!self)
            return;
        self->m_progress = fraction;
        self->renderUpdateBar();
    };
    QString failure;
    bool browser = false;
    try {
        co_await m_services.updater.downloadAndInstall(update, progress);
    } catch (const UpdateError &e) {
        failure = e.message();
        // Only a plain download failure sends the owner to the browser; never after an
        // unsafe address or a file that failed its check.
        browser = e.browserMayHelp() && Updater::isSafeAddress(update.url);
    } catch (const ApiError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        // The technical text goes only to the log, and the owner sees a general message.
        qWarning("update: %s", e.what());
        failure = ui("새 판을 받지 못했어요. 고객센터에 알려 주세요.");
    }
    if (!self)
        co_return;
    // An empty text stands for success here, as each handler above stores a message. m_downloading
    // stays set on this path, which keeps the offer buttons hidden during the installation.
    if (failure.isEmpty()) {
        // The installer closes and restarts the application; until then the bar is busy.
        m_installing = true;
        renderUpdateBar();
        m_installWatch->start(m_installWait);
        SnackBar::show(this, ui("새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다."));
        co_return;
    }
    // The offer itself is kept, so the bar goes back to its buttons and the owner can try again.
    m_downloading = false;
    renderUpdateBar();
    SnackBar::show(this, failure);
    if (browser)
        m_services.launcher.openUrl(QUrl(update.url.trimmed(), QUrl::StrictMode));
}

void Shell::cancelUpdate()
{
    // Only asks the updater to stop. The bar changes back in getUpdate() once the wait for the
    // download ends. After the installer has been handed over there is no download left to cancel.
    if (m_downloading && !m_installing)
        m_services.updater.cancelDownload();
}

// Redraws the whole bar from current state, whichever signal called it. Offline turns the bar red,
// so each text and icon colour below has a white or light variant for that case.
void Shell::renderTopBar()
{
    const bool offline = m_services.watcher.offline();
    const bool soundOn = m_services.watcher.sound;
    const QColor ink = offline ? QColor(Qt::white) : Zede::color::ink;
    const QColor captionColor = offline ? Zede::alpha(Qt::white, 0.85) : Zede::color::secondary;
    m_topBar->setProperty("offline", offline);
    m_topBar->setStyleSheet(u"#topBar { background: %1; }"_s.arg(offline ? Zede::css(Zede::color::red)
                                                                         : u"white"_s));
    const qreal dpr = devicePixelRatioF();
    m_storeIcon->setPixmap(offline ? Zede::pixmap(u"no-network"_s, Qt::white, 28, false, dpr)
                                   : Zede::pixmap(u"store"_s, Zede::color::brand, 28, true, dpr));
    const QString name = m_services.api.martName();
    m_martName->setText(name.isEmpty() ? ui("우리 마트") : name);
    m_martName->setStyleSheet(u"color: %1;"_s.arg(Zede::css(ink)));

    QString chipText;
    QColor chipBg;
    QColor chipFg;
    // Being offline comes before the count, since a number of pending orders would look current
    // while no new ones arrive. After that, anything below 1 reads as nothing pending.
    if (offline) {
        chipText = ui("새 주문을 못 받고 있어요");
        chipBg = Qt::white;
        chipFg = Zede::color::red;
    } else if (m_pending < 1) {
        chipText = ui("밀린 주문 없음");
        chipBg = Zede::alpha(Zede::color::brand, 0.10);
        chipFg = Zede::color::brandText;
    } else {
        chipText = ui("처리할 주문 {p0}", {m_pending});
        chipBg = Zede::color::red;
        chipFg = Qt::white;
    }
    m_pendingChip->setText(chipText);
    m_pendingChip->setStyleSheet(u"#pendingChip { background: %1; color: %2; border-radius: 8px;"
                                 " padding: 5px 10px; }"_s.arg(Zede::css(chipBg), Zede::css(chipFg)));

    // The counter must know when an alert cannot be heard.
    const bool silent = !m_services.watcher.audible() && soundOn;
    m_silentWarning->setVisible(silent);
    if (silent) {
        m_silentWarning->setText(ui("소리가 안 나요 — 스피커를 확인해 주세요"));
        m_silentWarning->setStyleSheet(
            u"#silentWarning { background: %1; color: %2; border-radius: 8px; padding: 5px 10px; }"_s.arg(
                offline ? u"white"_s : Zede::css(Zede::alpha(Zede::color::red, 0.12)), Zede::css(Zede::color::red)));
    }

    for (QLabel *caption : {m_todayCountCaption, m_todayAmountCaption})
        caption->setStyleSheet(u"color: %1;"_s.arg(Zede::css(captionColor)));
    for (QLabel *value : {m_todayCountValue, m_todayAmountValue, m_clockLabel})
        value->setStyleSheet(u"color: %1;"_s.arg(Zede::css(ink)));
    m_todayCountCaption->setText(ui("오늘 주문"));
    m_todayCountValue->setText(ui("{p0}건", {m_todayCount}));
    m_todayAmountCaption->setText(ui("오늘 금액"));
    m_todayAmountValue->setText(OrderRow::won(m_todayAmount));
    // Also recoloured on each render, since grey lines would not suit the red bar.
    for (QWidget *bar : m_separators)
        bar->setStyleSheet(u"background: %1;"_s.arg(offline ? Zede::css(Zede::alpha(Qt::white, 0.30))
                                                             : Zede::css(Zede::color::line)));
    m_clockLabel->setText(m_now.toString(u"HH:mm"_s));

    const QColor soundColor = offline ? QColor(Qt::white) : (soundOn ? Zede::color::brandText : Zede::color::red);
    const QColor soundBg = offline ? Zede::alpha(Qt::white, 0.18)
                                   : Zede::alpha(soundOn ? Zede::color::brand : Zede::color::red, 0.08);
    m_soundButton->setText(soundOn ? ui("소리 켬") : ui("소리 끔"));
    m_soundButton->setIcon(Zede::icon(soundOn ? u"sound-on"_s : u"sound-off"_s, soundColor, true));
    m_soundButton->setToolTip(soundOn ? ui("새 주문 소리 켜짐 — 누르면 끕니다") : ui("소리 꺼짐 — 주문을 놓칠 수 있어요"));
    m_soundButton->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 10px;"
                                 " min-height: 40px; padding: 0 14px; }"_s.arg(Zede::css(soundColor), Zede::css(soundBg)));
    // The bell is drawn filled while there are unseen entries. showHistory() marks them as seen.
    const int unseen = m_services.history.unseen();
    m_bell->setIcon(Zede::icon(u"bell"_s, offline ? QColor(Qt::white) : Zede::color::secondary, unseen > 0));
    m_bell->setToolTip(ui("알림 내역"));
}

void Shell::renderRail()
{
    for (int i = 0; i < kEntries; ++i)
        m_railItems[i]->set(i == m_index, m_railFolded, i == 0 ? m_pending : 0);
    m_soundState->set(m_services.watcher.sound, m_railFolded);
    m_keyboardText->setText(ui("↑ ↓ 고르기\nF5 새로고침"));
    m_keyboardText->setVisible(!m_railFolded);
    // Folded, the keyboard text is hidden and its icon carries the help as a tooltip, with one key
    // more than the text has room for.
    m_keyboardIcon->setToolTip(m_railFolded ? ui("↑ ↓ 주문 고르기 · F5 새로고침 · Esc 소리 멈춤") : QString());
    m_foldButton->setIcon(Zede::icon(m_railFolded ? u"unfold"_s : u"fold"_s, Zede::color::secondary));
    m_foldButton->setText(m_railFolded ? QString() : ui("메뉴 접기"));
    m_foldButton->setToolTip(m_railFolded ? ui("메뉴 펴기") : QString());
    m_version->setText(m_versionText);
    m_version->setVisible(!m_railFolded);
}

void Shell::showHistory()
{
    // A popup under the bell: this run's arrivals and connection changes, newest first.
    auto *popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(u"historyPopup"_s);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setStyleSheet(u"#historyPopup { background: white; border: 1px solid %1; border-radius: 12px; }"_s
                             .arg(Zede::css(Zede::color::line)));
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    auto *title = makeLabel(u"historyTitle"_s, Zede::font(18, Zede::ExtraBold), popup);
    title->setText(ui("알림 내역"));
    column->addWidget(title);

    const auto &entries = m_services.history.entries();
    if (entries.isEmpty()) {
        auto *none = makeLabel(u"historyEmpty"_s, Zede::font(16.5), popup);
        none->setStyleSheet(u"color: %1;"_s.arg(Zede::css(Zede::color::muted)));
        none->setText(ui("아직 알림이 없어요."));
        column->addWidget(none);
    }
    auto *scroll = new QScrollArea(popup);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const AlertHistory::Entry &entry : entries) {
        auto *row = new QHBoxLayout;
        auto *time = makeLabel(u"historyTime"_s, Zede::font(15, Zede::SemiBold));
        time->setStyleSheet(u"color: %1;"_s.arg(Zede::css(Zede::color::muted)));
        time->setText(entry.at.toString(u"HH:mm:ss"_s));
        row->addWidget(time, 0, Qt::AlignTop);
        auto *text = makeLabel(u"historyText"_s, Zede::font(16.5, Zede::SemiBold));
        text->setWordWrap(true);
        QColor color = Zede::color::ink;
        switch (entry.kind) {
        case AlertHistory::Arrival: {
            QStringList numbers;
            // At most five order numbers are listed. For seven orders the line above still says 7,
            // and the list shows five numbers and an ellipsis.
            for (qint64 id : entry.orderIds.mid(0, 5))
                numbers << RazeVered::numberFor(id);
            if (entry.orderIds.size() > 5)
                numbers << u"…"_s;
            text->setText(ui("새 주문 {p0}건", {qint64(entry.orderIds.size())}) + u"\n"_s + numbers.join(u", "_s));
            break;
        }
        case AlertHistory::ConnectionLost:
            text->setText(ui("인터넷이 끊겼어요"));
            color = Zede::color::red;
            break;
        case AlertHistory::ConnectionBack:
            text->setText(ui("인터넷이 다시 연결됐어요"));
            color = Zede::color::brandText;
            break;
        }
        text->setStyleSheet(u"color: %1;"_s.arg(Zede::css(color)));
        row->addSpacing(10);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    // Hidden when empty, so only the title and the short note share the small popup.
    scroll->setVisible(!entries.isEmpty());
    column->addWidget(scroll, 1);

    // Allows about 60 pixels per entry plus 80 for title and margins, up to 460: three entries
    // give 260, while seven would need 500 and scroll instead.
    popup->resize(360, entries.isEmpty() ? 110 : qMin(460, 80 + int(entries.size()) * 60));
    const QPoint below = m_bell->mapToGlobal(QPoint(m_bell->width(), m_bell->height() + 6));
    // Lines up the popup's right edge with the bell's and leaves 6 pixels between them. It must
    // follow the resize, because it uses the final width.
    popup->move(below.x() - popup->width(), below.y());
    popup->show();
    // Comes last, after the entries have been read into the rows and the popup is on screen.
    m_services.history.markSeen();
}
