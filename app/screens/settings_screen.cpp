/*
 * Shows a mart's settings in nine tabs and saves each change as it is made. fetch() brings the
 * server's values into m_settings, and render() picks the spinner, the error pane or the tabs.
 * Each tab builder makes its widgets once and adds closures to m_renderers; render() runs them all
 * again after a change of state or language. Server settings go through edit() and save(), which
 * shows a change before the answer and puts the confirmed values back on failure. Alert settings
 * live in the watcher and go through changeAlerts() instead, while the account form waits for its
 * button.
 */
#include "screens/settings_screen.h"

#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/preferences.h"
#include "screens/pos_tab.h"
#include "screens/printer_tab.h"
#include "screens/scale_tab.h"
#include "services/api_error.h"
#include "services/app_language.h"
#include "services/boss_api.h"
#include "services/pos_link.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Holds the index of the last chosen tab. buildMain() writes it on each tab change and the
// constructor reads it back, so reordering the tabs changes what a stored number means.
const QString kTabKey = u"settings_tab"_s;
const QColor kHintColor{0x55, 0x55, 0x5F};
const QColor kPillGrey{0xF4, 0xF4, 0xF6};

// The position in kTabEntries is the tab's identity: the pages in buildMain(), the device range 4
// to 6, kAccountTab and the stored preference count on the same order.
struct TabEntry
{
    // Kept as a key and translated in tabName() at each call, so that a language change needs no
    // new table.
    const char *name;
    const char *icon;
};
// "POS" is a name, not a word: it is shown as it is.
constexpr TabEntry kTabEntries[SettingsScreen::kTabs] = {
    {uiKey("알림"), "bell"},        {uiKey("주문 받기"), "shopping-bag"}, {uiKey("결제"), "payments"},
    {uiKey("정산 계좌"), "bank"},   {"POS", "cash-register"},             {uiKey("저울"), "scale"},
    {uiKey("영수증"), "print"},     {uiKey("가게"), "store"},             {uiKey("언어"), "language"},
};

// Index 4 skips the lookup in ui(). If the tabs are reordered, this number has to move with the
// POS entry.
QString tabName(int index)
{
    return index == 4 ? u"POS"_s : ui(kTabEntries[index].name);
}

// Labels wrap by default; a caller that needs a single line turns that off afterwards, as the
// volume figure does. The text is left empty here because the renderers fill it in the current
// language.
QLabel *text(qreal px, int weight, const QColor &color, const QString &name = {})
{
    auto *l = new QLabel;
    l->setFont(Zede::font(px, weight));
    l->setStyleSheet(u"color: %1;"_s.arg(Zede::css(color)));
    l->setWordWrap(true);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A row's label (18 bold) with an optional hint under it (15, grey).
struct LabelHint
{
    // Plain pointers, so the struct can be copied into a renderer; the labels are children of box
    // and go when it goes.
    QWidget *box;
    QLabel *label;
    QLabel *hint;
};
// Object names come from the base name: "sound" gives "soundLabel" and "soundHint". The box's
// layout must stay a QVBoxLayout, since the repeat and extra-time rows cast to it to put their
// pills under the hint.
LabelHint labelHint(const QString &name)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *label = text(18, Zede::Bold, Zede::color::ink, name + u"Label"_s);
    auto *hint = text(15, Zede::Regular, kHintColor, name + u"Hint"_s);
    column->addWidget(label);
    column->addWidget(hint);
    return {box, label, hint};
}

// An empty hint is hidden rather than left blank, so the layout gives it neither a line nor the
// spacing above it.
void setHint(QLabel *hint, const QString &value)
{
    hint->setText(value);
    hint->setVisible(!value.isEmpty());
}

// A label column that takes the free width and a control at the right.
QWidget *row(QWidget *left, QWidget *control)
{
    // The control may be null: the rows whose pills sit inside the label column pass nothing, and
    // the column then takes the whole width.
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 10, 0, 10);
    h->setSpacing(20);
    h->addWidget(left, 1);
    if (control)
        h->addWidget(control, 0, Qt::AlignVCenter);
    return w;
}

// Rows in a card, separated by thin lines.
Card *card(const QList<QWidget *> &rows)
{
    // A divider goes before every row but the first, so three rows get two lines and a single row
    // gets none.
    auto *c = new Card;
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            c->body()->addWidget(divider());
        c->body()->addWidget(rows[i]);
    }
    return c;
}

// A checkable button flips itself when clicked, even if it was the selected one. Setting the
// checked state again from the model on each render keeps a group of pills in step with the stored
// value. setChecked() does not emit clicked, so this does not start another save.
void stylePill(QPushButton *pill, bool selected)
{
    pill->setChecked(selected);
    pill->setStyleSheet(
        u"QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
        " min-height: 40px; min-width: 48px; padding: 0 14px; }"_s.arg(
            Zede::css(selected ? Zede::color::brand : kPillGrey),
            selected ? u"white"_s : Zede::css(Zede::color::secondary)));
}

// Only the fixed parts are set here. The colours and the checked state come from stylePill() when
// the renderers run.
QPushButton *pill(const QString &name)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Zede::font(15, Zede::Bold));
    return b;
}

// The whole look follows from one colour: full strength for the text, 45% for the border and 6%
// for the hover background, so a red button needs no style of its own.
QPushButton *outlined(const QString &name, const QColor &color)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Zede::font(16.5, Zede::Bold));
    b->setIconSize(QSize(22, 22));
    b->setStyleSheet(u"QPushButton { background: white; color: %1; border: 1px solid %2; border-radius: 10px;"
                     " min-height: 44px; padding: 0 16px; }"
                     " QPushButton:hover { background: %3; }"_s.arg(
                         Zede::css(color), Zede::css(Zede::alpha(color, 0.45)), Zede::css(Zede::alpha(color, 0.06))));
    return b;
}

// An ApiError already carries a message fit for showing; other exceptions are turned into text by
// LoadError. The cast is done on a pointer because that yields null for another type, where a
// reference cast would throw.
QString errorText(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&error))
        return api->message();
    return LoadError::textFor(QString::fromStdString(error.what()));
}

// Keeps the digits of what is typed or pasted ("110-123-456789" becomes "110123456789")
// rather than refusing the whole paste.
class DigitsOnly final : public QValidator
{
public:
    using QValidator::QValidator;
    // Returns Acceptable for whatever comes in, because the input has already been cut down to its
    // digits; a typed letter simply vanishes. The cursor moves back by the characters dropped
    // before it: "110-123-456789" with the cursor at 14 becomes twelve digits with the cursor at
    // 12, and a cursor at 4, just after the first dash, lands at 3. Only ASCII 0 to 9 count as
    // digits.
    State validate(QString &input, int &pos) const override
    {
        QString digits;
        int cursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c >= u'0' && c <= u'9') {
                digits.append(c);
                if (i < pos)
                    ++cursor;
            }
        }
        input = digits;
        pos = cursor;
        return Acceptable;
    }
};

// Fire and forget: background work swallows its failures.
QCoro::Task<void> detached(QCoro::Task<void> task)
{
    // The task was taken by value, so it lives in this coroutine until it ends and the caller may
    // drop the returned one. An exception stops here instead of waiting in a result nobody reads.
    try {
        co_await task;
    } catch (...) {
    }
}

// A number field 150 wide with its unit inside. Enter passes the number even when it
// did not change; leaving the field passes it only when it differs from the shown value.
class NumberField final : public QLineEdit
{
public:
    NumberField(const QString &name, std::function<void(qint64)> changed)
        : m_changed(std::move(changed))
    {
        setObjectName(name);
        setFixedWidth(150);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFont(Zede::font(18, Zede::SemiBold));
        m_unit = new QLabel(this);
        m_unit->setObjectName(name + u"Unit"_s);
        m_unit->setFont(Zede::font(16.5, Zede::SemiBold));
        m_unit->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Zede::css(Zede::color::secondary)));
        connect(this, &QLineEdit::returnPressed, this, [this] {
            // The modified flag is cleared before the callback because the callback leads to
            // render() and so to setValue(), which leaves modified text alone while the field has
            // focus. With the flag down, the text is rewritten as the stored number.
            const qint64 n = digitsNumber(QLineEdit::text());
            setModified(false);
            m_changed(n);
        });
    }

    // The value the row is built with; the text follows unless the owner is typing.
    void setValue(qint64 value)
    {
        // m_value is updated even when the text is left alone, since focusOutEvent() compares the
        // typed number with it. A render caused by another row therefore does not wipe a
        // half-typed number.
        m_value = value;
        if (!(hasFocus() && isModified()))
            setText(QString::number(value));
    }
    qint64 value() const { return m_value; }

    void setUnit(const QString &unit)
    {
        // The label has to be resized before its width is read: that width sets the right text
        // margin, which keeps the digits from running under the unit, and the label's own
        // position.
        m_unit->setText(unit);
        m_unit->adjustSize();
        setTextMargins(0, 0, m_unit->width() + 10, 0);
        placeUnit();
    }

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        // Another window or a menu taking the focus is not the owner leaving the field.
        if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
            return;
        // After Enter the edit has normally been rendered already, so m_value equals the typed
        // number and leaving the field does not send it a second time.
        const qint64 n = digitsNumber(QLineEdit::text());
        if (n != m_value) {
            setModified(false);
            m_changed(n);
        } else {
            // Same number, perhaps typed differently: the text returns to its plain form without a
            // save. setText() also clears the modified flag, so later renders can update the field
            // again.
            setText(QString::number(m_value));
        }
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLineEdit::resizeEvent(event);
        placeUnit();
    }

private:
    // Puts the unit 12 pixels from the right edge and centres it vertically. In a field 150 wide,
    // a unit 16 wide starts at 150 - 16 - 12 = 122.
    void placeUnit() { m_unit->move(width() - m_unit->width() - 12, (height() - m_unit->height()) / 2); }

    std::function<void(qint64)> m_changed;
    QLabel *m_unit;
    qint64 m_value = 0;
};

// The language tab: one row per language, its own name shown as it is.
class LanguagePicker final : public QWidget
{
public:
    LanguagePicker()
    {
        setObjectName(u"languagePicker"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_title = text(20, Zede::Bold, Zede::color::ink, u"languageTitle"_s);
        m_lead = text(15, Zede::Regular, kHintColor, u"languageLead"_s);
        column->addWidget(m_title);
        column->addSpacing(4);
        column->addWidget(m_lead);
        column->addSpacing(8);
        // The rows are made once from the supported languages; render() later changes just their
        // font, icon and colours.
        for (const RidaVoruvuvoVaridu &option : supportedLanguages()) {
            auto *b = new QPushButton;
            b->setObjectName(u"language_"_s + option.code);
            b->setCursor(Qt::PointingHandCursor);
            b->setText(option.label);
            b->setLayoutDirection(Qt::RightToLeft); // the check mark at the end
            b->setIconSize(QSize(24, 24));
            // Copied because option refers into the list being looped over, and the click comes
            // long after the loop has ended.
            const QString code = option.code;
            // A click does not mark the row itself. The codeChanged signal runs render(), so the
            // check mark follows the language in force, wherever it was changed.
            connect(b, &QPushButton::clicked, this, [code] { AppLanguage::instance().setLanguage(code); });
            column->addWidget(divider());
            column->addWidget(b);
            m_rows.append({code, b});
        }
        connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
        render();
    }

    // Restyles all rows, not just the two that changed, so the result depends only on the current
    // code. If no row matches that code, none gets the check mark.
    void render()
    {
        m_title->setText(ui("언어"));
        m_lead->setText(ui("고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다."));
        const QString current = AppLanguage::instance().code();
        for (const auto &[code, b] : m_rows) {
            const bool on = code == current;
            b->setFont(Zede::font(18, on ? Zede::ExtraBold : Zede::Medium));
            b->setIcon(on ? Zede::icon(u"check"_s, Zede::color::brand, true) : QIcon());
            b->setProperty("current", on);
            b->setStyleSheet(u"QPushButton { text-align: left; background: transparent; border: none;"
                             " min-height: 52px; padding: 0 4px; color: %1; }"
                             " QPushButton:hover { background: %2; }"_s.arg(
                                 Zede::css(on ? Zede::color::brandText : Zede::color::ink),
                                 Zede::css(Zede::alpha(Zede::color::brand, 0.06))));
        }
    }

private:
    QLabel *m_title;
    QLabel *m_lead;
    QList<std::pair<QString, QPushButton *>> m_rows;
};

} // namespace

// These strings are more than labels: the chosen one is sent as bankName, and a saved name is
// looked up here by exact match. Changing a spelling makes accounts saved under the old one miss
// the list and fall back to the "chosen" property in accountTab().
QStringList SettingsScreen::banks()
{
    return {u"KB국민은행"_s,  u"신한은행"_s,   u"우리은행"_s,     u"하나은행"_s,   u"NH농협은행"_s, u"IBK기업은행"_s,
            u"카카오뱅크"_s,  u"토스뱅크"_s,   u"케이뱅크"_s,     u"SC제일은행"_s, u"한국씨티은행"_s, u"iM뱅크(대구)"_s,
            u"부산은행"_s,    u"경남은행"_s,   u"광주은행"_s,     u"전북은행"_s,   u"제주은행"_s,   u"KDB산업은행"_s,
            u"Sh수협은행"_s,  u"지역농축협"_s, u"새마을금고"_s,   u"신협"_s,       u"우체국"_s,     u"산림조합"_s};
}

SettingsScreen::SettingsScreen(Services services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_states(new QStackedWidget(this))
    , m_spinnerPage(new QWidget)
{
    setObjectName(u"settingsScreen"_s);
    // A caller can supply its own factory for the device tabs; this default uses the real links.
    // ensureDeviceTab() asks for 4, 5 or 6 only, so the last return stands for 6, the receipt
    // printer.
    if (!m_services.deviceTab) {
        m_services.deviceTab = [](int index) -> QWidget * {
            if (index == 4)
                return new PosTab(PosLink::i(), FileDialogs::i());
            if (index == 5)
                return new ScaleTab(ScaleLink::i(), FileDialogs::i());
            return new PrinterTab(PrinterLink::i(), Launcher::i());
        };
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_states);

    auto *spinnerColumn = new QVBoxLayout(m_spinnerPage);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(u"settingsSpinner"_s);
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);
    m_states->addWidget(m_spinnerPage);

    // The remembered tab; failures of the store are ignored.
    try {
        const qint64 remembered = m_services.prefs.integer(kTabKey, 0);
        // A stored number outside the table, such as 12, is ignored and m_pendingTab keeps its
        // initial value. The upper bound matters because the index is used on the page stack
        // without another check.
        if (remembered >= 1 && remembered < kTabs)
            m_pendingTab = int(remembered);
    } catch (...) {
    }

    // Audibility can change while the tab is open, and the silent-speaker warning in alertsTab()
    // depends on it.
    connect(&m_services.watcher, &Watcher::audibleChanged, this, [this] { render(); });
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
    render();
    // Not awaited: the coroutine runs on by itself and its result reaches the screen through
    // render().
    load();
}

SettingsScreen::~SettingsScreen() = default;

// Until buildMain() has made the tab bar, the answer is the tab that will be opened once the
// settings arrive.
int SettingsScreen::tab() const
{
    return m_tabBar ? m_tabBar->currentIndex() : m_pendingTab;
}

// Once the bar exists, its currentChanged handler switches the page and stores the choice. Before
// that the index is just kept for buildMain(), and nothing is written to the preferences. An index
// outside 0..kTabs-1 is ignored.
void SettingsScreen::setTab(int index)
{
    if (index < 0 || index >= kTabs)
        return;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    else
        m_pendingTab = index;
}

// fetch() hands back a failure text only when the tabs are already showing. A failed first load
// returns none, as the error pane tells it, so the snack bar does not say the same thing twice.
QCoro::Task<void> SettingsScreen::load()
{
    QPointer<SettingsScreen> self(this);
    auto fetching = fetch();
    const std::optional<QString> failure = co_await fetching;
    if (self && failure)
        SnackBar::show(this, ui("설정을 다시 불러오지 못했어요. {p0}", {*failure}));
}

// Loads the settings, then the mart's details, and renders the outcome. The result is a text only
// for a failure with the tabs on screen; none means success, a failure already shown in the error
// pane, or a screen that is gone.
QCoro::Task<std::optional<QString>> SettingsScreen::fetch()
{
    // The screen can be destroyed while a request is out. The pointer is tested after each wait,
    // before any member is touched.
    QPointer<SettingsScreen> self(this);
    DiveVoz &api = m_services.api;
    std::optional<QString> failure;
    bool noNetwork = false;
    std::optional<MartSettings> settings;
    try {
        auto loading = martsettings::load(api);
        MartSettings answer = co_await loading;
        settings = answer;
    } catch (const ApiError &e) {
        failure = e.message();
        noNetwork = e.isNoNetwork();
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    // Nothing below may run without the screen, and there is nobody left to tell about a failure.
    if (!self)
        co_return std::nullopt;
    if (failure) {
        m_loading = false;
        if (m_settings) {
            // The tabs are on screen (a reload after a failed save): they stay, with the
            // local alert, device, language and logout tabs in reach.
            qWarning("settings: reload failed");
            render();
            co_return failure;
        }
        // render() reuses an existing pane as it is, so the old one has to be dropped for the new
        // text to appear.
        if (m_errorPane) {
            // A new failure gets a pane with its own text.
            m_states->removeWidget(m_errorPane);
            // Deleted later rather than at once, because this may run under the pane's own retry
            // signal.
            m_errorPane->deleteLater();
            m_errorPane = nullptr;
        }
        m_error = failure;
        m_errorNoNetwork = noNetwork;
        render();
        co_return std::nullopt;
    }
    // Optional on purpose: a failure here leaves mart empty but does not fail the load, and the
    // settings fetched above are still shown.
    std::optional<MartInfo> mart;
    try {
        auto asking = martsettings::me(api);
        MartInfo info = co_await asking;
        mart = info;
    } catch (...) {
        // Without it the store tab shows the name of the session.
    }
    if (!self)
        co_return std::nullopt;
    // m_confirmed holds the last values the server gave and m_settings the ones on screen. They
    // are equal here and part as soon as save() shows a change ahead of its answer.
    m_confirmed = settings;
    m_settings = settings;
    m_mart = mart;
    // Both flags must be down before render(), which tests loading first and the error second and
    // would otherwise stop at the spinner or the error pane.
    m_error.reset();
    m_loading = false;
    render();
    co_return std::nullopt;
}

// Sends one complete set of settings. True means the server accepted it, even if the screen closed
// meanwhile; false means it was refused, was dropped because an earlier save failed, or the screen
// went before it was sent. All of it up to the first wait runs inside the caller's call, so the
// new value is on screen when edit() returns.
QCoro::Task<bool> SettingsScreen::save(MartSettings next)
{
    QPointer<SettingsScreen> self(this);
    DiveVoz &api = m_services.api;
    // Shown at once, without the account number: a later edit copies what is shown and
    // must not send the number again.
    MartSettings shown = next;
    shown.bankAccount.reset();
    m_settings = shown;
    // Counts this change until its finish(), including the time it waits in line. While the count
    // is above zero the header says it is saving and the account button is disabled.
    ++m_pendingSaves;
    m_saving = true;
    render();

    // One at a time, in order: answers then arrive in the order the changes were made.
    const int generation = m_saveGeneration;
    // A loop, not a single wait, since one saveFinished wakes all the waiters. With A running and
    // B and C waiting, B resumes and sets m_saveRunning before its own request, so C finds it true
    // and waits again.
    while (m_saveRunning) {
        co_await qCoro(this, &SettingsScreen::saveFinished);
        if (!self)
            co_return false;
    }
    // Has to run once on every way out while the screen lives. A missed call would leave
    // m_pendingSaves above zero, and with it the saving notice and the disabled account button.
    const auto finish = [this] {
        --m_pendingSaves;
        m_saving = m_pendingSaves > 0;
        render();
    };
    if (generation != m_saveGeneration) {
        // An earlier save failed and the server's values were shown again; this change
        // was made on top of the refused one.
        finish();
        co_return false;
    }

    // Stays set until the answer has been dealt with, and after a failure until the reload has
    // ended too, so no second request overlaps this one.
    m_saveRunning = true;
    QString failure;
    try {
        auto saving = martsettings::save(api, next);
        MartSettings answer = co_await saving;
        if (!self)
            co_return true;
        // Recorded even when a later change is on screen: if that one is refused, this is the
        // state to go back to.
        m_confirmed = answer;
        // A later change waiting in line stays shown until its own answer.
        if (m_pendingSaves == 1)
            m_settings = answer;
        // Cleared before the signal. A waiter that woke with the flag still up would go back to
        // waiting with nothing left to wake it.
        m_saveRunning = false;
        finish();
        Q_EMIT saveFinished();
        co_return true;
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (!self)
        co_return false;
    // Cancels the changes already in line. If A and B were both made at generation 0 and A fails,
    // the number becomes 1 and B gives up when it wakes; a change made from now on records 1 and
    // is sent.
    ++m_saveGeneration;
    if (m_confirmed)
        m_settings = m_confirmed; // the values shown too early go back
    // Shows the old values straight away, without waiting for the reload below.
    render();
    SnackBar::show(this, failure);
    // The server's values replace the ones shown too early. When that fails too, the
    // tabs stay with the last values the server gave, and the snack bar keeps saying why.
    auto reloading = fetch();
    // The text fetch() may return is not used, because the snack bar already shows why the save
    // failed. On success fetch() has replaced both m_confirmed and m_settings.
    co_await reloading;
    if (!self)
        co_return false;
    // Released only now, so the changes in line wake after the reload has put its values in place.
    m_saveRunning = false;
    finish();
    Q_EMIT saveFinished();
    co_return false;
}

// Applies the change to the values on screen, which already include earlier changes still on their
// way. Turning on autoAccept and then setting prepMin to 30 makes the second save carry both.
// Before the first load there is nothing to copy, so the call does nothing.
void SettingsScreen::edit(const MartSettings::Edit &change)
{
    if (!m_settings)
        return;
    // The returned task is dropped; save() runs on and reports a failure in the snack bar itself.
    save(m_settings->copyWith(change));
}

// Bank transfer can be switched on only when an account number is on record; otherwise no save is
// made and the snack bar offers a way to the account tab. Switching it off has no such condition.
void SettingsScreen::setBankPay(bool on)
{
    if (!m_settings)
        return;
    if (on && !m_settings->bankAccountSet) {
        render(); // the switch goes back off
        // The snack bar's button may be pressed after this screen is gone, so the action checks
        // the pointer before it uses the screen.
        QPointer<SettingsScreen> self(this);
        SnackBar::show(this, ui("정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요."),
                       SnackBar::Action{ui("정산 계좌로"),
                                        [self] {
                                            if (self)
                                                self->setTab(kAccountTab);
                                        }},
                       std::chrono::milliseconds(0));
        return;
    }
    MartSettings::Edit change;
    change.bankPay = on;
    edit(change);
}

// Alert settings take effect in the watcher at once and are then stored with savePrefs(), outside
// the save() line. If storing fails, the new value stays in force and no message appears.
QCoro::Task<void> SettingsScreen::changeAlerts(std::function<void()> change, bool quietFirst, bool testVoiceAfter)
{
    QPointer<SettingsScreen> self(this);
    // Taken before the first wait, so that the steps after it do not need the screen, which may
    // have closed by then.
    Watcher &watcher = m_services.watcher;
    change();
    // Rendering and the signal come before the waits, so the switch and any listener follow the
    // click even if stopping the sound or storing takes time.
    render();
    Q_EMIT alertsChanged();
    try {
        // Turning the sound off waits for quiet() before the setting is stored.
        if (quietFirst) {
            auto quieting = watcher.quiet();
            co_await quieting;
        }
        auto saving = watcher.savePrefs();
        co_await saving;
    } catch (...) {
    }
    if (self)
        render();
    // Runs after the store attempt whether or not it worked, and without a check of self, since it
    // needs only the watcher.
    if (testVoiceAfter)
        watcher.testVoice();
}

// Brings the whole screen in line with the members, so a caller changes state first and then calls
// this. The states are tested in a fixed order: loading, error, tabs.
void SettingsScreen::render()
{
    if (m_loading) {
        m_states->setCurrentWidget(m_spinnerPage);
        return;
    }
    if (m_error) {
        if (!m_errorPane) {
            m_errorPane = new LoadError(*m_error, m_errorNoNetwork);
            m_errorPane->setObjectName(u"settingsLoadError"_s);
            connect(m_errorPane, &LoadError::retry, this, [this] { load(); });
            m_states->addWidget(m_errorPane);
        }
        m_states->setCurrentWidget(m_errorPane);
        return;
    }
    if (m_errorPane) {
        m_states->removeWidget(m_errorPane);
        m_errorPane->deleteLater();
        m_errorPane = nullptr;
    }
    // The tabs are built at the first render with neither loading nor error, and kept from then
    // on. A later failed reload does not set m_error, so it leaves them in place.
    if (!m_main) {
        m_main = buildMain();
        m_states->addWidget(m_main);
    }
    m_states->setCurrentWidget(m_main);

    m_header->setTitle(ui("설정"));
    m_header->setSubtitle(m_saving ? ui("저장하는 중…") : ui("바꾸면 바로 저장됩니다"));
    for (int i = 0; i < kTabs; ++i) {
        // The icons are made anew each time because the selected tab's icon has its own colour.
        const bool selected = i == m_tabBar->currentIndex();
        m_tabBar->setTabText(i, tabName(i));
        m_tabBar->setTabIcon(i, Zede::icon(QString::fromLatin1(kTabEntries[i].icon),
                                           selected ? Zede::color::brand : Zede::color::secondary, selected));
    }
    // A renderer may only write to its widgets: it must not raise a signal that ends in render()
    // again, and it must not add to this list while it is being walked.
    for (const auto &renderer : std::as_const(m_renderers))
        renderer();
}

// Called by render() the first time the tabs are needed. A second call would add the builders'
// closures to m_renderers again, next to those of the first page.
QWidget *SettingsScreen::buildMain()
{
    auto *page = new QWidget;
    page->setObjectName(u"settingsMain"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new PaneHeader;
    m_header->setObjectName(u"settingsHeader"_s);
    column->addWidget(m_header);
    column->addWidget(divider());

    m_tabBar = new QTabBar;
    m_tabBar->setObjectName(u"settingsTabs"_s);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    m_tabBar->setIconSize(QSize(22, 22));
    m_tabBar->setFont(Zede::font(16.5, Zede::SemiBold));
    // The arrows that appear when long names do not fit must be seen and pressed.
    m_tabBar->setStyleSheet(u"QTabBar::scroller { width: 72px; }"
                            " QTabBar QToolButton { background: white; border: none; border-radius: 0;"
                            " padding: 0; width: 36px; }"_s);
    auto *bar = new QWidget;
    bar->setObjectName(u"settingsTabStrip"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"#settingsTabStrip { background: white; }"_s);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->addWidget(m_tabBar);
    column->addWidget(bar);
    column->addWidget(divider());

    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"settingsPages"_s);
    column->addWidget(m_pages, 1);
    // The order must match kTabEntries. Places 4 to 6 start as empty widgets, which
    // ensureDeviceTab() fills when they are first opened.
    const QList<QWidget *> pages{alertsTab(),  ordersTab(),  paymentTab(), accountTab(), new QWidget,
                                 new QWidget, new QWidget, storeTab(),   languageTab()};
    for (int i = 0; i < kTabs; ++i) {
        m_tabBar->addTab(tabName(i));
        // The layout is made here because ensureDeviceTab() looks into page->layout() to see
        // whether the tab has been built.
        if (i >= 4 && i <= 6) {
            pages[i]->setObjectName(u"deviceTab%1"_s.arg(i));
            auto *holder = new QVBoxLayout(pages[i]);
            holder->setContentsMargins(0, 0, 0, 0);
        }
        m_pages->addWidget(pages[i]);
    }
    // The tab is chosen before the signal is connected. Otherwise adding and selecting tabs would
    // call render() while m_main is still null, which would start building a second page, and
    // would write the preference without a choice by the user.
    m_tabBar->setCurrentIndex(m_pendingTab);
    ensureDeviceTab(m_pendingTab);
    m_pages->setCurrentIndex(m_pendingTab);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        // Filled before the page is switched to, so a device tab does not appear empty.
        ensureDeviceTab(index);
        m_pages->setCurrentIndex(index);
        render();
        // A store that fails costs just the remembered tab; the switch itself has already
        // happened.
        try {
            m_services.prefs.set(kTabKey, index);
        } catch (...) {
        }
    });
    return page;
}

// Builds a device tab the first time it is opened, so its link is not asked for by users who stay
// on other tabs. The widget then remains in its page and keeps its state when the user comes back.
void SettingsScreen::ensureDeviceTab(int index)
{
    if (index < 4 || index > 6)
        return;
    QWidget *page = m_pages->widget(index);
    if (!page->layout()->isEmpty())
        return;
    page->layout()->addWidget(m_services.deviceTab(index));
}

namespace {
ReadableList *tabList(const QString &name)
{
    auto *list = new ReadableList(760, 16, 32);
    list->setObjectName(name);
    list->rows()->setSpacing(12);
    return list;
}
} // namespace

// The rows read and write the watcher's fields directly, not m_settings. They capture the watcher
// by reference, which holds because the services outlive the screen.
QWidget *SettingsScreen::alertsTab()
{
    Watcher &w = m_services.watcher;
    auto *list = tabList(u"alertsTab"_s);

    auto *warning = text(16.5, Zede::Bold, Zede::color::red, u"settingsSilentWarning"_s);
    warning->setAttribute(Qt::WA_StyledBackground, true);
    warning->setStyleSheet(u"#settingsSilentWarning { color: %1; background: %2; border-radius: 10px;"
                           " padding: 12px 16px; }"_s.arg(Zede::css(Zede::color::red),
                                                          Zede::css(Zede::alpha(Zede::color::red, 0.10))));
    list->addRow(warning);
    m_renderers << [this, warning] {
        warning->setText(ui("소리가 안 나요 — 스피커를 확인해 주세요"));
        // Shown only when sound is switched on and yet cannot be heard; with the sound switched
        // off on purpose the warning stays hidden.
        warning->setVisible(m_services.watcher.sound && !m_services.watcher.audible());
    };

    // Takes functions rather than values, because the renderer asks again for the state and the
    // texts on each render. That is how a row follows a language change or a change made
    // elsewhere.
    const auto switchRow = [this](const QString &name, std::function<bool()> value, std::function<void(bool)> changed,
                                  std::function<QString()> label, std::function<QString()> hint) {
        const LabelHint lh = labelHint(name);
        auto *sw = new Switch;
        sw->setObjectName(name + u"Switch"_s);
        connect(sw, &Switch::clicked, this, [changed](bool on) { changed(on); });
        m_renderers << [lh, sw, value, label, hint] {
            lh.label->setText(label());
            // The hint function may be empty, and calling an empty std::function throws, so it is
            // tested first. No function and an empty text both hide the hint.
            setHint(lh.hint, hint ? hint() : QString());
            sw->setChecked(value());
            sw->setAccessibleName(lh.label->text());
        };
        return row(lh.box, sw);
    };

    QList<QWidget *> rows;
    // Switching off passes quietFirst as !on, so a ring still playing is stopped before the
    // setting is stored.
    rows << switchRow(
        u"sound"_s, [&w] { return w.sound; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.sound = on; }, !on, false); },
        [] { return ui("새 주문 소리"); },
        [] { return ui("주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요."); });

    // The volume: set while dragging, saved and played when the drag ends.
    {
        auto *box = new QWidget;
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 10, 0, 10);
        h->setSpacing(16);
        auto *label = text(18, Zede::Bold, Zede::color::ink, u"volumeLabel"_s);
        label->setFixedWidth(160);
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(u"volumeSlider"_s);
        slider->setRange(0, 100);
        auto *percent = text(18, Zede::SemiBold, Zede::color::ink, u"volumePercent"_s);
        percent->setWordWrap(false);
        // Reserves room for the widest figure, "100%", so the slider does not change length as the
        // number goes from one digit to three.
        percent->setMinimumWidth(QFontMetrics(percent->font()).horizontalAdvance(u"100%"_s) + 4);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(label);
        h->addWidget(slider, 1);
        h->addWidget(percent);
        const auto settle = [&w] {
            // The watcher is a parameter, not a capture: a coroutine copies its parameters into
            // its frame, while captures stay in the lambda object, which is gone after this
            // statement although the coroutine still runs.
            [](Watcher &watcher) -> QCoro::Task<void> {
                try {
                    auto saving = watcher.savePrefs();
                    co_await saving;
                    auto playing = watcher.testSound();
                    co_await playing;
                } catch (...) {
                }
            }(w);
        };
        // During a drag this sets the volume at each step but does not store it or play;
        // sliderReleased does that once at the end.
        connect(slider, &QSlider::valueChanged, this, [this, &w, slider, settle](int value) {
            w.volume = value / 100.0;
            render();
            if (!slider->isSliderDown())
                settle(); // a click on the track or a key: no drag to wait for
        });
        connect(slider, &QSlider::sliderReleased, this, settle);
        m_renderers << [&w, label, slider, percent] {
            label->setText(ui("소리 크기"));
            // Rounded, not cut off: 29 on the slider is kept as 0.29, and 0.29 * 100 comes out
            // just under 29, which truncation would turn into 28 and push the handle back. A
            // stored volume outside 0..1 is clamped.
            const int value = qRound(qBound(0.0, w.volume, 1.0) * 100);
            // The handle is left alone while it is held, so that a render in the middle of a drag
            // cannot pull it away from the mouse.
            if (!slider->isSliderDown() && slider->value() != value) {
                // Without the blocker, setValue() would emit valueChanged, whose handler would
                // store the volume and play the test sound though nobody touched the slider.
                const QSignalBlocker block(slider);
                slider->setValue(value);
            }
            percent->setText(QString::number(value) + u"%"_s);
        };
        rows << box;
    }

    // How many rings: 1, 3, 5, 10 or "계속" (99).
    {
        const LabelHint lh = labelHint(u"repeat"_s);
        auto *pills = new QWidget;
        auto *h = new QHBoxLayout(pills);
        h->setContentsMargins(0, 6, 0, 0);
        h->setSpacing(8);
        QList<std::pair<int, QPushButton *>> buttons;
        for (int n : {1, 3, 5, 10, 99}) {
            auto *b = pill(u"repeatPill%1"_s.arg(n));
            connect(b, &QPushButton::clicked, this,
                    [this, &w, n] { changeAlerts([&w, n] { w.repeat = n; }, false, false); });
            h->addWidget(b);
            buttons.append({n, b});
        }
        h->addStretch(1);
        // The cast holds because labelHint() gives its box a QVBoxLayout. The pills go under the
        // hint, and the row gets no control at the right.
        static_cast<QVBoxLayout *>(lh.box->layout())->addWidget(pills);
        m_renderers << [&w, lh, buttons] {
            lh.label->setText(ui("몇 번 울릴까요"));
            setHint(lh.hint, ui("접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요."));
            for (const auto &[n, b] : buttons) {
                b->setText(n == 99 ? ui("계속") : ui("{p0}번", {n}));
                // A stored count above 98 lights the last pill, so 99 and 120 look the same. A
                // count with no pill of its own, such as 7, lights none.
                stylePill(b, n == 99 ? w.repeat > 98 : w.repeat == n);
            }
        };
        rows << row(lh.box, nullptr);
    }

    // Turning speech on passes on as testVoiceAfter, so the owner hears a sample at once; turning
    // it off is silent.
    rows << switchRow(
        u"speak"_s, [&w] { return w.speak; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.speak = on; }, false, on); },
        [] { return ui("말로도 알리기"); },
        [] {
            return ui("「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.");
        });
    rows << switchRow(
        u"pop"_s, [&w] { return w.pop; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.pop = on; }, false, false); },
        [] { return ui("창을 앞으로 꺼내기"); },
        [] { return ui("주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다."); });

    // A check for computers without a speaker or with the sound muted.
    {
        auto *note = text(16.5, Zede::SemiBold, Zede::color::secondary, u"testNote"_s);
        auto *sound = outlined(u"testSoundButton"_s, Zede::color::brandText);
        auto *voice = outlined(u"testVoiceButton"_s, Zede::color::brandText);
        sound->setIcon(Zede::icon(u"sound-on"_s, Zede::color::brandText));
        voice->setIcon(Zede::icon(u"voice"_s, Zede::color::brandText));
        // testSound() returns a task, so it goes through detached(), which swallows a failure to
        // play.
        connect(sound, &QPushButton::clicked, this, [&w] { detached(w.testSound()); });
        connect(voice, &QPushButton::clicked, this, [&w] { w.testVoice(); });
        auto *buttons = new QWidget;
        auto *h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(sound);
        h->addWidget(voice);
        m_renderers << [note, sound, voice] {
            note->setText(ui("스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요."));
            sound->setText(ui("소리"));
            voice->setText(ui("말"));
        };
        rows << row(note, buttons);
    }

    list->addRow(card(rows));
    list->addStretch();
    return list;
}

QWidget *SettingsScreen::ordersTab()
{
    auto *list = tabList(u"ordersTab"_s);
    // Reads m_settings at each call, since save() and fetch() replace it; a copy captured at build
    // time would go stale. Before the first load it gives default values.
    const auto s = [this] { return m_settings.value_or(MartSettings{}); };

    const auto switchRow = [this](const QString &name, std::function<bool()> value, std::function<void(bool)> changed,
                                  std::function<QString()> label, std::function<QString()> hint) {
        const LabelHint lh = labelHint(name);
        auto *sw = new Switch;
        sw->setObjectName(name + u"Switch"_s);
        connect(sw, &Switch::clicked, this, [changed](bool on) { changed(on); });
        m_renderers << [lh, sw, value, label, hint] {
            lh.label->setText(label());
            setHint(lh.hint, hint ? hint() : QString());
            sw->setChecked(value());
            sw->setAccessibleName(lh.label->text());
        };
        return row(lh.box, sw);
    };
    // The number counterpart of switchRow. The unit is a function as well, because it is
    // translated and its width moves the text margin.
    const auto numRow = [this](const QString &name, std::function<qint64()> value,
                               std::function<void(qint64)> changed, std::function<QString()> label,
                               std::function<QString()> unit, std::function<QString()> hint) {
        const LabelHint lh = labelHint(name);
        auto *field = new NumberField(name + u"Field"_s, std::move(changed));
        m_renderers << [lh, field, value, label, unit, hint] {
            lh.label->setText(label());
            setHint(lh.hint, hint ? hint() : QString());
            field->setUnit(unit());
            field->setValue(value());
            field->setAccessibleName(lh.label->text());
        };
        return row(lh.box, field);
    };
    // Turns a one-field setter into a change handler. The Edit it builds has just that field set,
    // so the other settings keep the values on screen. The inner lambda is generic so that it
    // serves both bool switches and qint64 fields.
    const auto onEdit = [this](auto apply) {
        return [this, apply](auto v) {
            MartSettings::Edit change;
            apply(change, v);
            edit(change);
        };
    };
    const auto won = [] { return ui("원"); };

    QList<QWidget *> rows;
    rows << switchRow(
        u"delivers"_s, [s] { return s().delivers; }, onEdit([](MartSettings::Edit &e, bool v) { e.delivers = v; }),
        [] { return ui("지금 주문 받기"); }, [] { return ui("끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요."); });
    rows << switchRow(
        u"autoAccept"_s, [s] { return s().autoAccept; },
        onEdit([](MartSettings::Edit &e, bool v) { e.autoAccept = v; }), [] { return ui("새 주문 바로 받기"); },
        [] { return ui("새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요."); });
    rows << numRow(
        u"minOrder"_s, [s] { return s().minOrder; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.minOrder = v; }), [] { return ui("최소 주문 금액"); }, won, {});
    rows << numRow(
        u"deliveryFee"_s, [s] { return s().deliveryFee; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.deliveryFee = v; }), [] { return ui("배달비"); }, won, {});
    // The hint depends on the value: below 1 it says the fee is always charged, otherwise it names
    // the threshold. Since edit() renders at once, the hint changes together with the number.
    rows << numRow(
        u"freeShipOver"_s, [s] { return s().freeShipOver; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.freeShipOver = v; }), [] { return ui("배달비 무료 기준"); },
        won, [s] {
            const qint64 over = s().freeShipOver;
            return over < 1 ? ui("0이면 늘 배달비를 받아요.")
                            : ui("{p0}원 이상 담으면 배달비를 안 받아요.", {groupedNumber(over)});
        });
    rows << numRow(
        u"prepMin"_s, [s] { return s().prepMin; }, onEdit([](MartSettings::Edit &e, qint64 v) { e.prepMin = v; }),
        [] { return ui("준비 시간"); }, [] { return ui("분"); },
        [] { return ui("손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요."); });
    rows << switchRow(
        u"pricePublic"_s, [s] { return s().pricePublic; },
        onEdit([](MartSettings::Edit &e, bool v) { e.pricePublic = v; }),
        [] { return ui("가격 비교에 우리 가게 보이기"); },
        [s] {
            return s().pricePublic ? ui("손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.")
                                   : ui("손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.");
        });
    list->addRow(card(rows));

    // Today only: extra preparation time on busy days.
    auto *head = text(18, Zede::Bold, Zede::color::secondary, u"todayHead"_s);
    list->addRow(head);
    const LabelHint lh = labelHint(u"prepExtra"_s);
    auto *pills = new QWidget;
    auto *h = new QHBoxLayout(pills);
    h->setContentsMargins(0, 6, 0, 0);
    h->setSpacing(8);
    QList<std::pair<int, QPushButton *>> buttons;
    // The extra minutes are saved like any other server setting. The pill for 0 sends an explicit
    // 0, which is how an extra time set earlier is taken back.
    for (int n : {0, 10, 20, 30}) {
        auto *b = pill(u"prepExtraPill%1"_s.arg(n));
        connect(b, &QPushButton::clicked, this, [this, n] {
            MartSettings::Edit change;
            change.prepExtraMin = n;
            edit(change);
        });
        h->addWidget(b);
        buttons.append({n, b});
    }
    h->addStretch(1);
    static_cast<QVBoxLayout *>(lh.box->layout())->addWidget(pills);
    m_renderers << [s, head, lh, buttons] {
        head->setText(ui("오늘만"));
        lh.label->setText(ui("오늘 더 걸려요"));
        setHint(lh.hint, ui("바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다."));
        for (const auto &[n, b] : buttons) {
            b->setText(n == 0 ? ui("안 함") : ui("+{p0}분", {n}));
            // The lit pill comes from the saved value, not from the click, so a refused save moves
            // the highlight back. A value such as 15 lights none.
            stylePill(b, s().prepExtraMin == n);
        }
    };
    list->addRow(card({row(lh.box, nullptr)}));
    list->addStretch();
    return list;
}

// One renderer serves all three rows. The first row has no switch because meeting payment has no
// setting here; it is there for its text.
QWidget *SettingsScreen::paymentTab()
{
    auto *list = tabList(u"paymentTab"_s);
    const LabelHint meet = labelHint(u"meetPay"_s);

    const LabelHint local = labelHint(u"meetLocal"_s);
    auto *localSwitch = new Switch;
    localSwitch->setObjectName(u"meetLocalSwitch"_s);
    connect(localSwitch, &Switch::clicked, this, [this](bool on) {
        MartSettings::Edit change;
        change.meetLocal = on;
        edit(change);
    });

    const LabelHint bank = labelHint(u"bankPay"_s);
    auto *bankSwitch = new Switch;
    bankSwitch->setObjectName(u"bankPaySwitch"_s);
    // Goes through setBankPay() rather than edit() because of its account check. When that
    // refuses, the renderer below puts the switch back to the stored value.
    connect(bankSwitch, &Switch::clicked, this, [this](bool on) { setBankPay(on); });

    m_renderers << [this, meet, local, localSwitch, bank, bankSwitch] {
        const MartSettings s = m_settings.value_or(MartSettings{});
        meet.label->setText(ui("만나서 결제"));
        setHint(meet.hint, ui("현금과 카드는 늘 받아요."));
        local.label->setText(ui("지역화폐도 받기"));
        setHint(local.hint, ui("손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게."));
        localSwitch->setChecked(s.meetLocal);
        bank.label->setText(ui("무통장입금 받기"));
        setHint(bank.hint, ui("손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다."));
        bankSwitch->setChecked(s.bankPay);
    };
    list->addRow(card({row(meet.box, nullptr), row(local.box, localSwitch), row(bank.box, bankSwitch)}));
    list->addStretch();
    return list;
}

// Unlike the other tabs, this one does not save as fields change: bank, number and holder go
// together when the button is pressed. The fields are members because submitAccount() reads them.
QWidget *SettingsScreen::accountTab()
{
    auto *list = tabList(u"accountTab"_s);
    auto *form = new QWidget;
    form->setObjectName(u"bankForm"_s);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const auto labelled = [column](const QString &name, QWidget *field) {
        auto *h = new QHBoxLayout;
        h->setSpacing(12);
        auto *label = text(18, Zede::Bold, Zede::color::ink, name);
        label->setFixedWidth(110);
        h->addWidget(label);
        h->addWidget(field, 1);
        column->addLayout(h);
        return label;
    };

    m_bank = new QComboBox;
    m_bank->setObjectName(u"bankCombo"_s);
    m_bank->setFont(Zede::font(17, Zede::Medium));
    m_bank->addItems(banks());
    m_bank->setMaxVisibleItems(12);
    // Adding items to an empty combo box selects the first one. Clearing the selection keeps a
    // bank nobody chose from being shown and saved.
    m_bank->setCurrentIndex(-1);
    m_bank->setStyleSheet(u"QComboBox::drop-down { border: none; width: 40px; subcontrol-origin: padding;"
                          " subcontrol-position: center right; }"
                          " QComboBox::down-arrow { image: url(:/assets/icons/drop-down.svg); width: 24px;"
                          " height: 24px; }"_s);
    m_account = new QLineEdit;
    m_account->setObjectName(u"accountField"_s);
    m_account->setFont(Zede::font(17, Zede::Medium));
    m_account->setValidator(new DigitsOnly(m_account));
    m_account->setMaxLength(32);
    m_holder = new QLineEdit;
    m_holder->setObjectName(u"holderField"_s);
    m_holder->setFont(Zede::font(17, Zede::Medium));
    m_holder->setMaxLength(40);
    QLabel *bankLabel = labelled(u"bankLabel"_s, m_bank);
    QLabel *accountLabel = labelled(u"accountLabel"_s, m_account);
    QLabel *holderLabel = labelled(u"holderLabel"_s, m_holder);

    m_saveAccount = new QPushButton;
    m_saveAccount->setObjectName(u"saveAccountButton"_s);
    m_saveAccount->setProperty("role", "filled");
    m_saveAccount->setCursor(Qt::PointingHandCursor);
    m_saveAccount->setFont(Zede::font(17, Zede::Bold));
    m_saveAccount->setMinimumHeight(46);
    connect(m_saveAccount, &QPushButton::clicked, this, [this] { submitAccount(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveAccount);
    column->addLayout(buttons);

    m_renderers << [this, bankLabel, accountLabel, holderLabel] {
        // The form is filled once, from the first settings that arrive. Later renders, which any
        // other edit causes, must not overwrite what is being typed here.
        if (m_settings && !m_formFilled) {
            m_formFilled = true;
            const int index = banks().indexOf(m_settings->bankName);
            m_bank->setCurrentIndex(index);
            // A saved bank that is not in banks() cannot be selected, so its name is kept in the
            // "chosen" property, shown as the placeholder and sent back unchanged by
            // submitAccount(). As soon as a listed bank is picked, that one wins.
            if (index < 0)
                m_bank->setProperty("chosen", m_settings->bankName);
            m_holder->setText(m_settings->bankHolder);
        }
        const QString chosen = m_bank->currentIndex() >= 0 ? m_bank->currentText()
                                                            : m_bank->property("chosen").toString();
        m_bank->setPlaceholderText(chosen.isEmpty() ? ui("은행 고르기") : chosen);
        const bool set = m_settings && m_settings->bankAccountSet;
        // The stored number appears only masked and only as a placeholder. The field itself stays
        // empty, which submitAccount() takes to mean that the number is not being changed.
        m_account->setPlaceholderText(set ? ui("{p0} (바꿀 때만 넣으세요)", {m_settings->bankAccountMasked})
                                          : ui("숫자만 넣어 주세요"));
        bankLabel->setText(ui("은행"));
        accountLabel->setText(ui("계좌번호"));
        holderLabel->setText(ui("예금주"));
        m_saveAccount->setText(ui("계좌 저장"));
        // Disabled while any save is pending, including one from another tab, so that the form is
        // not sent twice by a double click.
        m_saveAccount->setEnabled(!m_saving);
    };
    list->addRow(card({form}));
    list->addStretch();
    return list;
}

QCoro::Task<void> SettingsScreen::submitAccount()
{
    if (!m_settings)
        co_return;
    QPointer<SettingsScreen> self(this);
    const QString typed = m_account->text().trimmed();
    const QString chosen =
        m_bank->currentIndex() >= 0 ? m_bank->currentText() : m_bank->property("chosen").toString();
    MartSettings::Edit change;
    change.bankName = chosen;
    change.bankHolder = m_holder->text().trimmed();
    // With an empty field bankAccount stays unset in the change, so bank and holder can be
    // corrected without typing the number again.
    if (!typed.isEmpty())
        change.bankAccount = typed;
    // save() drops the number from the copy kept on screen, so a later edit of another setting
    // does not carry it along.
    auto saving = save(m_settings->copyWith(change));
    const bool saved = co_await saving;
    if (!self || !saved)
        co_return; // a failed save keeps the typed number for another try
    // Cleared after success so that the next press does not send the number again; the placeholder
    // then shows the masked form from the server's answer.
    m_account->clear();
    SnackBar::show(this, ui("정산 계좌를 저장했어요."));
}

// Shows what is known about the mart without letting it be edited here; the one action is logging
// out.
QWidget *SettingsScreen::storeTab()
{
    auto *list = tabList(u"storeTab"_s);
    // Returns the row widget along with its labels, because the phone and contract rows are hidden
    // as a whole when there is nothing to show.
    const auto info = [](const QString &name) {
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 6, 0, 6);
        h->setSpacing(12);
        auto *label = text(16.5, Zede::SemiBold, Zede::color::secondary, name + u"Label"_s);
        label->setWordWrap(false);
        label->setMinimumWidth(64);
        auto *value = text(18, Zede::SemiBold, Zede::color::ink, name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(label, 0, Qt::AlignTop);
        h->addWidget(value, 1);
        return std::tuple<QWidget *, QLabel *, QLabel *>{w, label, value};
    };
    QWidget *nameRow, *telRow, *contractRow;
    QLabel *nameLabel, *nameValue, *telLabel, *telValue, *contractLabel, *contractValue;
    std::tie(nameRow, nameLabel, nameValue) = info(u"martInfoName"_s);
    std::tie(telRow, telLabel, telValue) = info(u"martInfoTel"_s);
    std::tie(contractRow, contractLabel, contractValue) = info(u"martInfoContract"_s);
    auto *note = text(15, Zede::Regular, kHintColor, u"storeNote"_s);

    auto *c = new Card;
    for (QWidget *w : {nameRow, telRow, contractRow})
        c->body()->addWidget(w);
    c->body()->addWidget(divider());
    c->body()->addSpacing(4);
    c->body()->addWidget(note);
    list->addRow(c);

    auto *logoutButton = outlined(u"logoutButton"_s, Zede::color::red);
    logoutButton->setIcon(Zede::icon(u"logout"_s, Zede::color::red));
    connect(logoutButton, &QPushButton::clicked, this, [this] { logout(); });
    auto *buttonRow = new QWidget;
    auto *h = new QHBoxLayout(buttonRow);
    h->setContentsMargins(0, 4, 0, 0);
    h->addWidget(logoutButton);
    h->addStretch(1);
    list->addRow(buttonRow);
    list->addStretch();

    m_renderers << [this, nameLabel, nameValue, telRow, telLabel, telValue, contractRow, contractLabel,
                    contractValue, note, logoutButton] {
        const auto orDash = [](const QString &v) { return v.isEmpty() ? u"—"_s : v; };
        nameLabel->setText(ui("마트"));
        // Prefers the fetched details and falls back to the name held by the session, so the row
        // has something to show when the request for the details failed. An empty name becomes a
        // dash.
        nameValue->setText(orDash(m_mart ? m_mart->name : m_services.api.martName()));
        telLabel->setText(ui("전화"));
        telValue->setText(m_mart ? m_mart->tel : QString());
        telRow->setVisible(m_mart && !m_mart->tel.isEmpty());
        contractLabel->setText(ui("계약"));
        QString contract;
        if (m_mart && m_mart->hasContract()) {
            contract = m_mart->contractStart + u" ~ "_s + m_mart->contractEnd;
            // Tests whether a number is present, not whether it is above zero, so a contract with
            // 0 days left still says so.
            if (m_mart->contractDaysLeft)
                contract += u" · "_s + ui("{p0}일 남음", {*m_mart->contractDaysLeft});
        }
        contractValue->setText(contract);
        contractRow->setVisible(!contract.isEmpty());
        note->setText(ui("가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.\n사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다."));
        logoutButton->setText(ui("로그아웃"));
    };
    return list;
}

// Needs no renderer of its own, since the picker listens to codeChanged and redraws itself.
QWidget *SettingsScreen::languageTab()
{
    auto *list = tabList(u"languageTab"_s);
    list->addRow(card({new LanguagePicker}));
    list->addStretch();
    return list;
}

// Asks first, then stops the watcher, ends the session and calls onExpired. A failure in either of
// the middle steps does not stop the ones after it.
QCoro::Task<void> SettingsScreen::logout()
{
    // The services outlive this screen, which goes with the session.
    DiveVoz &api = m_services.api;
    Watcher &watcher = m_services.watcher;
    auto asking = ConfirmDialog::ask(this, ui("로그아웃할까요?"), ui("나가면 새 주문 알림도 멈춥니다."),
                                     ui("로그아웃"), ConfirmDialog::Danger, ui("닫기"));
    const bool yes = co_await asking;
    if (!yes)
        co_return;
    try {
        // Stopped while the session still exists, so the watcher is not left running on one that
        // has ended.
        auto stopping = watcher.stop();
        co_await stopping;
    } catch (...) {
    }
    QString failure;
    try {
        auto ending = api.logout();
        co_await ending;
    } catch (const ApiError &e) {
        // The session in memory is gone already; only the stored token could not be removed.
        failure = e.message();
    } catch (...) {
    }
    if (!failure.isEmpty())
        co_await ConfirmDialog::ask(this, ui("로그아웃"), failure, ui("닫기"));
    // Reached after a failed logout as well, once the message has been closed. The check matters
    // because calling an empty std::function throws.
    if (api.onExpired)
        api.onExpired();
}

void SettingsScreen::changeEvent(QEvent *event)
{
    // The renderers fetch their texts through ui() on each run, so one render() is all the
    // translation the built tabs need.
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void SettingsScreen::showEvent(QShowEvent *event)
{
    // The shell's sound button changes the watcher too.
    render();
    QWidget::showEvent(event);
}
