// The settings screen against the stand-in server, offscreen.
#include "core/app_language.h"
#include "platform/counter.h"
#include "platform/counter_os.h"
#include "platform/secret_store.h"
#include "root_app.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/pos_link.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/session.h"
#include "services/sewoo_printer.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "settings/devices/pos_tab.h"
#include "settings/devices/printer_tab.h"
#include "settings/devices/scale_tab.h"
#include "settings/settings_screen.h"
#include "settings/settings_store.h"
#include "shell/login_screen.h"
#include "shell/shell.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_device_queries.h"
#include "fake_launcher.h"
#include "gui_helpers.h"
#include "recording_alerts.h"
#include "recording_file_dialogs.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "test_profile.h"
#include "write_faults.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// The store as a test wants it: the seeded settings with these keys changed.
QJsonObject seeded(const QJsonObject &changes)
{
    // Day 2 is closed and day 6 has shorter hours, so a save that drops, reorders or evens out the
    // days is noticed.
    QJsonArray hours;
    for (int day = 0; day < 7; ++day)
        hours.append(QJsonObject{{"day", day},
                                 {"open", day == 6 ? "10:00" : "09:00"},
                                 {"close", day == 6 ? "20:00" : "22:00"},
                                 {"closed", day == 2}});
    QJsonObject s{{"min_order", 15000},
                  {"delivery_fee", 3000},
                  {"delivers", true},
                  {"order_hours", hours},
                  {"dongs", QJsonArray{"연남동"}},
                  {"prep_min", 20},
                  {"prep_extra_min", 0},
                  {"auto_accept", false},
                  {"bag_offer", true},
                  {"bag_price", 100},
                  {"ice_offer", true},
                  {"ice_price", 500},
                  {"free_ship_over", 40000},
                  {"price_public", true},
                  {"meet_local", false},
                  {"bank_pay", false},
                  {"bank_name", ""},
                  {"bank_holder", ""},
                  {"bank_account_masked", ""},
                  {"bank_account_set", false}};
    // A key already there is replaced, whatever its type: {"min_order", "15000"} puts a string
    // where the number was.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The screen's state as a page sees it, set by the test.
struct FixedHost final : SettingsHost
{
    // Both start empty, as before a first load; a test fills in what its page is to show.
    std::optional<MartSettings> shown;
    std::optional<MartInfo> info;

    std::optional<MartSettings> settings() const override { return shown; }
    std::optional<MartInfo> mart() const override { return info; }
    bool saving() const override { return false; }
    void edit(const MartSettings::Edit &) override {}
    QCoro::Task<bool> save(MartSettings::Edit) override { co_return false; }
    void setTab(int) override {}
};

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

    SignedIn m_in;
    RecordingAlerts m_alerts;
    std::unique_ptr<Watcher> m_watcher;
    // Becomes null when the window is deleted, so a case may delete it itself and makeScreen() or
    // cleanup() can delete again without harm.
    QPointer<ZudeRivivevAva> m_root;
    // What the root window needs besides the client and the watcher.
    std::unique_ptr<Session> m_session;
    AlertHistory m_rootHistory;
    FakeLauncher m_rootLauncher;
    Updater m_rootUpdater;
    // The device tabs asked for, in order; this shows when the screen builds them.
    QList<int> m_deviceTabsBuilt;

    // The screen in a root window, whose press-outside rule takes the cursor out of fields.
    SettingsScreen *makeScreen(BossClock::Wall now = BossClock::wallNow)
    {
        auto *screen = new SettingsScreen({m_in.api(),
                                           *m_watcher,
                                           m_in.profile().prefs(),
                                           [this](int index) -> QWidget * {
                                               m_deviceTabsBuilt << index;
                                               auto *stub = new QLabel(u"device %1"_s.arg(index));
                                               stub->setObjectName(u"deviceStub%1"_s.arg(index));
                                               return stub;
                                           },
                                           {},
                                           std::move(now)});
        delete m_root;
        m_session.reset();
        m_session = std::make_unique<Session>(Session::Parts{m_in.api(), *m_watcher});
        m_root = new ZudeRivivevAva({m_in.api(), *m_session, *m_watcher, m_in.profile().prefs(),
                                     m_rootHistory, m_rootUpdater, m_rootLauncher});
        m_root->push(screen);
        m_root->show();
        QApplication::setActiveWindow(m_root);
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, 10000))
            qFatal("the first load did not end");
        return screen;
    }

    void setServerSettings(const QJsonObject &changes)
    {
        QCOMPARE(m_in.server().control("PUT", u"/_control/settings"_s, seeded(changes)).status,
                 200);
    }

    // The bodies of the settings saves the server received.
    QList<QJsonObject> saves()
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : m_in.server().journal()) {
            const QJsonObject r = v.toObject();
            if (r.value("method"_L1).toString() == u"PUT" &&
                r.value("path"_L1).toString() == u"/marts/me/settings")
                out << QJsonDocument::fromJson(r.value("body"_L1).toString().toUtf8()).object();
        }
        return out;
    }

    QJsonObject serverSettings()
    {
        return m_in.server()
            .request("GET", u"/marts/me/settings"_s, {}, m_in.api().token().toUtf8())
            .json();
    }

    // Types into a number field as the owner would (it takes the cursor first).
    static void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        // With the old text selected, insert() replaces it. An empty text then just deletes the
        // selection, which is how the empty-field step clears the field.
        field->selectAll();
        field->insert(text); // insert() marks the text as the owner's
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_in.start());
    }

    void init()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_in.profile().prefs().remove(u"settings_tab"_s);
        QVERIFY(m_in.signIn());
        setServerSettings({});
        m_in.server().clearJournal();
        Watcher::Timing timing;
        timing.poll = 30ms;
        timing.ring = 40ms;
        timing.speechDelay = 10ms;
        m_alerts.setAudio(true);
        m_alerts.clear();
        m_watcher = std::make_unique<Watcher>(m_in.api(), m_in.profile().prefs(), m_alerts, nullptr,
                                              timing);
        m_deviceTabsBuilt.clear();
    }

    void cleanup()
    {
        if (auto *bar = m_root ? SnackBar::current(m_root) : nullptr)
            bar->dismiss();
        delete m_root;
        m_session.reset();
        awaitTask(m_watcher->stop());
        m_watcher.reset();
        QTest::qWait(20); // let dialogs scheduled for deletion go
    }

    // --- order-taking tab: number rows ---

    void numberRowsEnterAndLeaving()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        auto *minOrder = child<QLineEdit>(screen, u"minOrderField"_s);
        QCOMPARE(minOrder->text(), u"15000"_s);

        struct Step
        {
            const char *what;
            QString typed;
            bool enter;     // else a press outside the field
            int savesAfter; // saves the server has received so far
            qint64 saved;   // the "min_order" of the last save
        };
        // The journal is not cleared between steps, so the counts add up: 1, 2, 2, 3, 4. Enter
        // saves even an unchanged value, while leaving the field saves only a changed one.
        // "12,000원" is read as 12000 and an empty field as 0.
        const QList<Step> steps{
            {"comma and won sign, Enter", u"12,000원"_s, true, 1, 12000},
            {"Enter on the same value saves again", u"12000"_s, true, 2, 12000},
            {"leaving unchanged saves nothing", u"12000"_s, false, 2, 12000},
            {"leaving changed saves", u"9000"_s, false, 3, 9000},
            {"empty field, Enter", QString(), true, 4, 0},
        };
        for (const Step &step : steps) {
            typeInto(minOrder, step.typed);
            if (step.enter)
                QTest::keyClick(minOrder, Qt::Key_Return);
            else
                click(child<QLabel>(screen, u"deliveryFeeLabel"_s));
            QVERIFY2(QTest::qWaitFor([&] { return !screen->saving(); }, 5000), step.what);
            QTest::qWait(50); // a save that should not happen would have reached the server
            const QList<QJsonObject> bodies = saves();
            QVERIFY2(bodies.size() == step.savesAfter, step.what);
            QVERIFY2(bodies.last().value("min_order"_L1).toInteger() == step.saved, step.what);
            // The body sent, the screen's own settings and the server's store must agree, since a
            // mistake in one of them need not show in the others.
            QCOMPARE(screen->settings()->minOrder, step.saved);
            QCOMPARE(serverSettings().value("min_order"_L1).toInteger(), step.saved);
        }
        // The field was left empty, and the saved 0 is written back into it.
        QCOMPARE(minOrder->text(), u"0"_s);

        // Every save carries the seven days and the fields this screen does not edit.
        for (const QJsonObject &body : saves()) {
            const QJsonArray hours = body.value("order_hours"_L1).toArray();
            QCOMPARE(hours.size(), 7);
            // The two odd days of the seeded week, day 2 closed and day 6 opening at 10:00, show
            // that the order was kept.
            QCOMPARE(hours[2].toObject().value("closed"_L1).toBool(), true);
            QCOMPARE(hours[6].toObject().value("open"_L1).toString(), u"10:00"_s);
            QCOMPARE(body.value("bag_offer"_L1).toBool(), true);
            QCOMPARE(body.value("bag_price"_L1).toInteger(), 100);
            QCOMPARE(body.value("ice_price"_L1).toInteger(), 500);
            // No account number was typed, so the key is left out altogether rather than sent
            // empty.
            QVERIFY(!body.contains("bank_account"_L1));
        }
        QCOMPARE(serverSettings().value("order_hours"_L1).toArray(),
                 seeded({}).value("order_hours"_L1).toArray());
    }

    void freeDeliveryHintFollowsTheValue()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        auto *hint = child<QLabel>(screen, u"freeShipOverHint"_s);
        auto *field = child<QLineEdit>(screen, u"freeShipOverField"_s);
        typeInto(field, u"30000"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(hint->text(),
                 u"30,000원 이상 담으면 배달비를 안 받아요."_s); // at once, before the answer
        // The first save has to end before the next value is typed, or its answer could arrive in
        // the middle of the second edit.
        QTRY_VERIFY(!screen->saving());
        typeInto(field, u"0"_s);
        QTest::keyClick(field, Qt::Key_Return);
        // Zero has its own sentence; it must not read as "from 0원 delivery is free".
        QCOMPARE(hint->text(), u"0이면 늘 배달비를 받아요."_s);
        QTRY_VERIFY(!screen->saving());
    }

    void failedSaveShowsWhyAndRestoresTheServersValues()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        m_in.server().failNext(
            1, {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/settings"}});
        auto *fee = child<QLineEdit>(screen, u"deliveryFeeField"_s);
        typeInto(fee, u"5000"_s);
        QTest::keyClick(fee, Qt::Key_Return);
        QCOMPARE(screen->settings()->deliveryFee, 5000); // shown at once
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(snackText(screen), u"서버가 잠깐 쉬고 있어요(500)."_s);
        QTRY_COMPARE(screen->settings()->deliveryFee, 3000);
        QCOMPARE(fee->text(), u"3000"_s);
        QVERIFY(!screen->findChild<LoadError *>()); // the tabs stay

        // The server's own refusal reaches the owner in its words.
        auto *prep = child<QLineEdit>(screen, u"prepMinField"_s);
        typeInto(prep, u"999"_s);
        QTest::keyClick(prep, Qt::Key_Return);
        QTRY_COMPARE(snackText(screen), u"준비 시간은 0분부터 180분까지 적을 수 있어요."_s);
        QTRY_COMPARE(screen->settings()->prepMin, 20);
        QCOMPARE(prep->text(), u"20"_s);
    }

    // Offline, the save fails and so does the reload after it: the nine tabs stay (the alert,
    // device, language and logout tabs do not need the server), with the last values the
    // server gave and the failure in the snack bar.
    void failedReloadAfterFailedSaveKeepsTheTabs()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        m_in.server().failNext(
            2, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/settings"}});
        m_in.server().clearJournal();
        auto *fee = child<QLineEdit>(screen, u"deliveryFeeField"_s);
        typeInto(fee, u"5000"_s);
        QTest::keyClick(fee, Qt::Key_Return);
        QTRY_VERIFY(!screen->saving());
        QTest::qWait(50);
        QCOMPARE(saves().size(), 1);
        QCOMPARE(m_in.server().journal().size(), 2); // the save and the reload, both refused
        QVERIFY(!screen->findChild<LoadError *>());
        QVERIFY(child(screen, u"settingsTabs"_s)->isVisible());
        QCOMPARE(screen->settings()->deliveryFee, 3000);
        QCOMPARE(fee->text(), u"3000"_s);
        QVERIFY(SnackBar::current(screen));
        QCOMPARE(snackText(screen), u"서버가 잠깐 쉬고 있어요(503)."_s);
        screen->setTab(0);
        QVERIFY(child(screen, u"soundSwitch"_s)->isVisible());

        // The reload on its own (the tabs on screen) says so in the snack bar too.
        m_in.server().failNext(
            1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/settings"}});
        awaitTask(screen->load());
        QCOMPARE(screen->settings()->deliveryFee, 3000);
        QVERIFY(!screen->findChild<LoadError *>());
        QCOMPARE(snackText(screen),
                 u"설정을 다시 불러오지 못했어요. 서버가 잠깐 쉬고 있어요(503)."_s);
    }

    // A change made while a save is with the server goes after it: the answers cannot
    // cross, and the account number of the first is not sent again.
    void savesGoOneAfterAnother()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(SettingsScreen::kAccountTab);
        child<QComboBox>(screen, u"bankCombo"_s)->setCurrentIndex(0);
        child<QLineEdit>(screen, u"accountField"_s)->insert(u"110-123-456789"_s);
        m_in.server().failNext(
            1, {{"mode", "delay"}, {"delay_ms", 400}, {"path", "/marts/me/settings"}});
        click(child<QPushButton>(screen, u"saveAccountButton"_s));
        QTRY_COMPARE(saves().size(), 1);

        screen->setTab(1);
        click(child<Switch>(screen, u"deliversSwitch"_s)); // take no orders, meanwhile
        QVERIFY(!screen->settings()->delivers);            // shown at once
        QTest::qWait(100);
        QCOMPARE(saves().size(), 1); // waits for the first answer

        QTRY_COMPARE(saves().size(), 2);
        QTRY_VERIFY(!screen->saving());
        QCOMPARE(saves().at(0).value("bank_account"_L1).toString(), u"110123456789"_s);
        QCOMPARE(saves().at(1).value("delivers"_L1).toBool(), false);
        QVERIFY(!saves().at(1).contains("bank_account"_L1));
        QCOMPARE(serverSettings().value("delivers"_L1).toBool(), false);
        QVERIFY(!screen->settings()->delivers);
        QVERIFY(screen->settings()->bankAccountSet);
        QTRY_COMPARE(snackText(screen), u"정산 계좌를 저장했어요."_s);
    }

    void wrongTypedAnswerShowsTheErrorPane()
    {
        // A string instead of a number, put there before the screen is made because it is the
        // first load that has to fail.
        setServerSettings({{"min_order", "15000"}});
        SettingsScreen *screen = makeScreen();
        auto *pane = screen->findChild<LoadError *>();
        QVERIFY(pane && pane->isVisible());
        QCOMPARE(pane->text(), u"서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."_s);
        // With no earlier values to keep, the settings stay empty and the pane takes the place of
        // the tabs; a failed reload later on leaves the tabs alone.
        QVERIFY(!screen->settings());

        // The server is put right first, so the one press on retry succeeds.
        setServerSettings({});
        click(child<QPushButton>(pane, u"retryButton"_s));
        QTRY_VERIFY(screen->settings());
        QTRY_VERIFY(child(screen, u"settingsTabs"_s)->isVisible());
    }

    // --- alerts tab ---

    void ringPillsAndAlertSwitches()
    {
        m_watcher->repeat = 99;
        SettingsScreen *screen = makeScreen();
        QCOMPARE(screen->tab(), 0);
        QVERIFY(child<QPushButton>(screen, u"repeatPill99"_s)->isChecked());
        QCOMPARE(child<QPushButton>(screen, u"repeatPill99"_s)->text(), u"계속"_s);
        QVERIFY(!child<QPushButton>(screen, u"repeatPill10"_s)->isChecked());

        click(child<QPushButton>(screen, u"repeatPill5"_s));
        QCOMPARE(m_watcher->repeat, 5);
        QVERIFY(child<QPushButton>(screen, u"repeatPill5"_s)->isChecked());
        QCOMPARE(child<QPushButton>(screen, u"repeatPill5"_s)->text(), u"5번"_s);
        QVERIFY(!child<QPushButton>(screen, u"repeatPill99"_s)->isChecked());
        QTRY_COMPARE(m_in.profile().prefs().integer(u"watch.repeat"_s, 0), 5);

        // Turning the sound off silences a ringing alert and is kept.
        m_alerts.clear();
        click(child<Switch>(screen, u"soundSwitch"_s));
        QVERIFY(!m_watcher->sound);
        QTRY_VERIFY(m_alerts.count(u"stopChime"_s) >= 1);
        QTRY_COMPARE(m_in.profile().prefs().flag(u"watch.sound"_s, true), false);

        // A computer that cannot play sound says so here too, while the sound is on.
        auto *warning = child<QLabel>(screen, u"settingsSilentWarning"_s);
        m_alerts.setAudio(false);
        awaitTask(m_watcher->testSound()); // looks at the output again
        QVERIFY(!m_watcher->audible());
        QVERIFY(warning->isHidden()); // the sound is off: nothing to hear anyway
        click(child<Switch>(screen, u"soundSwitch"_s));
        QTRY_VERIFY(warning->isVisible());
        QCOMPARE(warning->text(), u"소리가 안 나요 — 스피커를 확인해 주세요"_s);

        // The top bar's sound button saves the same preference: the switch follows it.
        QVERIFY(child<Switch>(screen, u"soundSwitch"_s)->isChecked());
        m_watcher->sound = false;
        awaitTask(m_watcher->savePrefs());
        QTRY_VERIFY(!child<Switch>(screen, u"soundSwitch"_s)->isChecked());
        m_watcher->sound = true; // and back: the profile outlives this case
        awaitTask(m_watcher->savePrefs());
        QTRY_VERIFY(child<Switch>(screen, u"soundSwitch"_s)->isChecked());
    }

    // The switch shows the system's own entry and changes it; a refusal says so.
    void logonSwitchFollowsTheSystemsEntry()
    {
        const QString entry =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            u"/autostart/kelbo-boss.desktop"_s;
        QVERIFY(entry.contains(u".qttest"_s)); // the test's own folder, never the user's
        QFile::remove(entry);
        SettingsScreen *screen = makeScreen();
        auto *logon = child<Switch>(screen, u"logonSwitch"_s);
        QCOMPARE(child<QLabel>(screen, u"logonLabel"_s)->text(), u"컴퓨터를 켜면 바로 열기"_s);
        QVERIFY(!logon->isChecked());

        click(logon);
        QVERIFY(logon->isChecked());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        const QByteArray exec =
            "\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n";
        QVERIFY(text.contains(exec));
        QVERIFY(text.contains("\nType=Application\n"));

        click(logon);
        QVERIFY(!logon->isChecked());
        QVERIFY(!QFile::exists(entry));

        // Something the program cannot remove sits there: it stays on and the owner is told.
        QVERIFY(QDir().mkpath(entry + u"/inside"_s));
        click(child<Switch>(screen, u"soundSwitch"_s)); // any change redraws the tab
        click(child<Switch>(screen, u"soundSwitch"_s));
        QTRY_VERIFY(logon->isChecked());
        click(logon);
        QVERIFY(logon->isChecked());
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(snackText(screen),
                 u"컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 다시 눌러 주세요."_s);
        QDir(entry).removeRecursively();
    }

    // The first session turns it on; after that the owner's choice stands.
    void logonEntryIsOnAfterTheFirstSessionThenTheOwnersChoice()
    {
        const QString entry =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            u"/autostart/kelbo-boss.desktop"_s;
        QFile::remove(entry);
        m_in.profile().prefs().remove(QString::fromLatin1(counter::kLogonSetKey));
        counter::settleLogonEntry(m_in.profile().prefs());
        QVERIFY(os::opensAtLogon());
        QVERIFY(QFile::exists(entry));

        QVERIFY(os::setOpensAtLogon(false));
        m_in.profile().restart();
        counter::settleLogonEntry(m_in.profile().prefs());
        QVERIFY(!QFile::exists(entry));

        // An entry the owner kept follows the program to where it is now.
        QFile old(entry);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nType=Application\nExec=\"/old/place/kelbo-boss\"\n");
        old.close();
        counter::settleLogonEntry(m_in.profile().prefs());
        QFile now(entry);
        QVERIFY(now.open(QIODevice::ReadOnly));
        const QByteArray text = now.readAll();
        QVERIFY(!text.contains("/old/place"));
        QVERIFY(text.contains(QCoreApplication::applicationFilePath().toUtf8()));
        QFile::remove(entry);
    }

    // --- payment and account ---

    void bankTransferNeedsAnAccountFirst()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(2);
        auto *bankPay = child<Switch>(screen, u"bankPaySwitch"_s);
        click(bankPay);
        // The press is taken back at once, because the seeded store has no account; the switch
        // must not show a choice that was not saved.
        QVERIFY(!bankPay->isChecked());
        SnackBar *bar = SnackBar::current(screen);
        QVERIFY(bar);
        QCOMPARE(bar->text(), u"정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요."_s);
        // Gives a wrongly sent save time to arrive before the journal is checked for being empty.
        QTest::qWait(100);
        QVERIFY(saves().isEmpty());
        auto *action = child<QPushButton>(bar, u"snackAction"_s);
        QCOMPARE(action->text(), u"정산 계좌로"_s);
        click(action);
        QCOMPARE(screen->tab(), SettingsScreen::kAccountTab);
        QVERIFY(child(screen, u"accountField"_s)->isVisible());
    }

    void accountNumberIsSentOnceAndNeverShown()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(SettingsScreen::kAccountTab);
        auto *bank = child<QComboBox>(screen, u"bankCombo"_s);
        auto *account = child<QLineEdit>(screen, u"accountField"_s);
        auto *holder = child<QLineEdit>(screen, u"holderField"_s);
        QCOMPARE(bank->currentIndex(), -1);
        QCOMPARE(bank->placeholderText(), u"은행 고르기"_s);
        QCOMPARE(account->placeholderText(), u"숫자만 넣어 주세요"_s);

        bank->setCurrentIndex(SettingsScreen::banks().indexOf(u"카카오뱅크"_s));
        account->insert(u"3333-01-2345678"_s); // pasted as the bank writes it: the digits stay
        QCOMPARE(account->text(), u"3333012345678"_s);
        holder->setText(u"  행복마트  "_s);
        click(child<QPushButton>(screen, u"saveAccountButton"_s));
        QTRY_COMPARE(account->text(), QString());
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(snackText(screen), u"정산 계좌를 저장했어요."_s);

        QCOMPARE(saves().size(), 1);
        const QJsonObject sent = saves().first();
        QCOMPARE(sent.value("bank_account"_L1).toString(), u"3333012345678"_s);
        QCOMPARE(sent.value("bank_name"_L1).toString(), u"카카오뱅크"_s);
        QCOMPARE(sent.value("bank_holder"_L1).toString(), u"행복마트"_s);
        QVERIFY(screen->settings()->bankAccountSet);
        QVERIFY(!screen->settings()->bankAccount);
        const QString masked = screen->settings()->bankAccountMasked;
        QVERIFY(!masked.isEmpty());
        QVERIFY(!masked.contains(u"3333012345678"_s));
        QCOMPARE(account->placeholderText(), masked + u" (바꿀 때만 넣으세요)"_s);
        QVERIFY(!QJsonDocument(serverSettings()).toJson().contains("3333012345678"));

        // Saving again without a new number keeps the stored one; bank transfer may now go on.
        click(child<QPushButton>(screen, u"saveAccountButton"_s));
        QTRY_COMPARE(saves().size(), 2);
        QVERIFY(!saves().last().contains("bank_account"_L1));
        QTRY_VERIFY(!screen->saving());
        screen->setTab(2);
        click(child<Switch>(screen, u"bankPaySwitch"_s));
        QTRY_COMPARE(saves().size(), 3);
        QCOMPARE(saves().last().value("bank_pay"_L1).toBool(), true);
        QVERIFY(!saves().last().contains("bank_account"_L1));
        QTRY_COMPARE(serverSettings().value("bank_pay"_L1).toBool(), true);
    }

    void failedAccountSaveKeepsTheTypedNumber()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(SettingsScreen::kAccountTab);
        auto *account = child<QLineEdit>(screen, u"accountField"_s);
        child<QComboBox>(screen, u"bankCombo"_s)->setCurrentIndex(0);
        account->setText(u"123"_s); // too short: the server refuses it
        click(child<QPushButton>(screen, u"saveAccountButton"_s));
        QTRY_VERIFY(SnackBar::current(screen));
        QTRY_COMPARE(snackText(screen), u"계좌번호는 숫자 8~16자리로 적어 주세요."_s);
        QTRY_VERIFY(!screen->saving());
        QCOMPARE(account->text(), u"123"_s);
        QVERIFY(!screen->settings()->bankAccountSet);
    }

    // --- tabs, store, logout ---

    void selectedTabSurvivesARestart()
    {
        {
            SettingsScreen *screen = makeScreen();
            QVERIFY(m_deviceTabsBuilt.isEmpty()); // device tabs are built when first shown
            screen->setTab(5);
            QCOMPARE(m_deviceTabsBuilt, QList<int>{5});
            QVERIFY(child(screen, u"deviceStub5"_s)->isVisible());
            screen->setTab(7);
        }
        delete m_root;
        m_session.reset();
        m_watcher.reset();
        m_in.profile().restart(); // the services read the new store, as after a restart
        QVERIFY(m_in.signIn());
        m_watcher = std::make_unique<Watcher>(m_in.api(), m_in.profile().prefs(), m_alerts);
        SettingsScreen *screen = makeScreen();
        QCOMPARE(screen->tab(), 7);
        QVERIFY(child(screen, u"martInfoName"_s)->isVisible());
    }

    void storeTabShowsTheContract()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(7);
        const QJsonObject me =
            m_in.server().request("GET", u"/marts/me"_s, {}, m_in.api().token().toUtf8()).json();
        QCOMPARE(child<QLabel>(screen, u"martInfoName"_s)->text(), me.value("name"_L1).toString());
        QCOMPARE(child<QLabel>(screen, u"martInfoContract"_s)->text(),
                 me.value("contract_start"_L1).toString() + u" ~ "_s +
                     me.value("contract_end"_L1).toString() + u" · "_s +
                     u"%1일 남음"_s.arg(me.value("contract_days_left"_L1).toInteger()));
        QCOMPARE(child<QLabel>(screen, u"martInfoTel"_s)->isVisible(),
                 !me.value("tel"_L1).toString().isEmpty());
    }

    void logoutAsksThenStopsTheWatcherAndReturnsToLogin()
    {
        awaitTask(m_watcher->start());
        SettingsScreen *screen = makeScreen();
        QPointer<ZudeRivivevAva> root = m_root;
        m_in.api().onExpired = [root] {
            if (root)
                root->showLogin();
        };
        screen->setTab(7);

        QString asked;
        answerConfirmLater(u"confirmNo"_s, &asked, true);
        click(child<QPushButton>(screen, u"logoutButton"_s));
        QTRY_VERIFY(!asked.isEmpty());
        QCOMPARE(asked, u"로그아웃할까요? | 나가면 새 주문 알림도 멈춥니다."_s);
        QTest::qWait(50);
        QVERIFY(m_in.api().hasSession());
        QCOMPARE(m_alerts.count(u"hideTray"_s), 0);

        asked.clear();
        answerConfirmLater(u"confirmYes"_s, &asked, true);
        click(child<QPushButton>(screen, u"logoutButton"_s));
        QTRY_VERIFY(qobject_cast<LoginScreen *>(m_root->currentPage()));
        QVERIFY(!m_in.api().hasSession());
        QVERIFY(m_alerts.count(u"hideTray"_s) >= 1);
        QCOMPARE(m_alerts.count(u"letSleep"_s), 1);
        // No poll goes out any more.
        m_in.server().clearJournal();
        QTest::qWait(150);
        QCOMPARE(m_in.server().journal().size(), 0);
    }

    void languageRowsSwitchTheLanguage()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(8);
        click(child<QPushButton>(screen, u"language_vi"_s));
        // The language changes at once, and the tab titles on the same screen follow; the screen
        // is not made again.
        QCOMPARE(AppLanguage::instance().code(), u"vi"_s);
        QVERIFY(child<QPushButton>(screen, u"language_vi"_s)->property("current").toBool());
        QVERIFY(!child<QPushButton>(screen, u"language_ko"_s)->property("current").toBool());
        // "POS" reads the same in both languages, so tab 0 is the one that shows the change.
        QCOMPARE(child<QTabBar>(screen, u"settingsTabs"_s)->tabText(4), u"POS"_s);
        QVERIFY(child<QTabBar>(screen, u"settingsTabs"_s)->tabText(0) != u"알림"_s);
        click(child<QPushButton>(screen, u"language_ko"_s));
        QCOMPARE(child<QTabBar>(screen, u"settingsTabs"_s)->tabText(0), u"알림"_s);
    }

    // Bank names read in the owner's language; the server keeps the Korean name.
    void bankNamesAreShownTranslatedAndSavedInKorean()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(SettingsScreen::kAccountTab);
        // Switched after the screen was made, so the bank list has to be rewritten in place.
        AppLanguage::instance().setLanguage(u"en"_s);
        auto *bank = child<QComboBox>(screen, u"bankCombo"_s);
        QTRY_COMPARE(bank->itemText(0), u"KB Kookmin Bank"_s);
        bank->setCurrentIndex(0);
        child<QLineEdit>(screen, u"accountField"_s)->insert(u"110123456789"_s);
        click(child<QPushButton>(screen, u"saveAccountButton"_s));
        QTRY_COMPARE(saves().size(), 1);
        // The row's shown text is "KB Kookmin Bank", yet the Korean name is sent: what is saved
        // does not come from the words on screen.
        QCOMPARE(saves().at(0).value("bank_name"_L1).toString(), u"KB국민은행"_s);
        AppLanguage::instance().setLanguage(u"ko"_s);
        QTRY_COMPARE(bank->itemText(0), u"KB국민은행"_s);
    }

    // Words from the server, the POS folder, the scale and the system's device list are
    // shown as they are, never as markup.
    void outsideTextIsShownLiterally()
    {
        const QString mark = u"<b>x</b><img src=\"file:///etc/passwd\">"_s;
        QList<std::pair<QLabel *, QString>> shown; // label, its raw text
        const auto label = [](QObject *parent, const QString &name) {
            return child<QLabel>(parent, name);
        };

        // A save the server refuses in its own words.
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        m_in.server().failNext(1, {{"mode", "status"},
                                   {"status", 400},
                                   {"path", "/marts/me/settings"},
                                   {"detail", mark}});
        auto *fee = child<QLineEdit>(screen, u"deliveryFeeField"_s);
        typeInto(fee, u"5000"_s);
        QTest::keyClick(fee, Qt::Key_Return);
        QTRY_VERIFY(SnackBar::current(screen));
        QTRY_VERIFY(!screen->saving());
        shown << std::pair{label(SnackBar::current(screen), u"snackText"_s), mark};

        // The store's identity.
        FixedHost host;
        MartInfo info;
        info.name = mark;
        info.tel = mark;
        info.contractStart = mark;
        info.contractEnd = mark;
        info.contractDaysLeft = 3;
        host.info = info;
        StorePage store(host, m_in.api(), *m_watcher);
        store.render();
        shown << std::pair{label(&store, u"martInfoName"_s), mark}
              << std::pair{label(&store, u"martInfoTel"_s), mark}
              << std::pair{label(&store, u"martInfoContract"_s),
                           mark + u" ~ "_s + mark + u" · 3일 남음"_s};

        // The POS folder, the last file matched and the last failure, as the preferences keep them.
        RecordingFileDialogs dialogs;
        const QDateTime at = QDateTime::currentDateTime();
        m_in.profile().prefs().set(u"pos.folder"_s, mark);
        m_in.profile().prefs().set(
            u"pos.last"_s,
            QString::fromUtf8(
                QJsonDocument(QJsonObject{{"file", mark}, {"applied", false}}).toJson()));
        m_in.profile().prefs().set(u"pos.lastAt"_s, at.toString(Qt::ISODateWithMs));
        m_in.profile().prefs().set(u"pos.lastError"_s, mark);
        PosLink posLink;
        PosTab pos(posLink, dialogs);
        QTRY_VERIFY(pos.loaded());
        shown << std::pair{label(&pos, u"posFolderPath"_s), mark}
              << std::pair{label(&pos, u"posErrorLine"_s), mark}
              << std::pair{label(&pos, u"posLastLine"_s),
                           at.toString(u"M/d HH:mm"_s) + u" · 맞춰 보기만 했어요 · "_s + mark};

        // A record from the scale.
        ScaleLink scaleLink;
        ScaleTab scale(scaleLink, dialogs);
        QTRY_VERIFY(scale.loaded());
        scaleLink.addReceived(ScaleRecord{QDateTime(), mark, mark, 1000, mark, 0.5});
        shown << std::pair{label(&scale, u"scaleRecord0"_s),
                           QStringList{mark, mark, mark, u"1000원"_s, u"0.500kg"_s}.join(u" · "_s)};

        // The device file the system names for the USB printer.
        QTemporaryDir dir;
        FakeDeviceQueries devices;
        devices.usbDevice = mark;
        FakeLauncher launcher;
        PrinterLink printerLink;
        printerLink.setDevices(&devices);
        printerLink.setPlatform(PrinterLink::Platform::posix);
        SewooPrinter::setLibraryPath(dir.filePath(u"missing.so"_s).toStdString());
        {
            PrinterTab printer(printerLink, launcher);
            QTRY_VERIFY(printer.loaded() && !printer.scanning());
            shown << std::pair{label(&printer, u"usbDevice"_s), u"USB 로 보낼 장치: "_s + mark};
            for (const auto &[l, raw] : shown) {
                QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
                QCOMPARE(l->text(), raw);
            }
        }
        SewooPrinter::setLibraryPath({});
    }

    // --- in the shell ---

    // --- writes against a bad day ---

    void settingsWrites_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<WriteFault>("fault");
        // No save here runs in a dialog: the closed-dialog fault does not apply.
        const QList<WriteFault> faults{WriteFault::DroppedAfterWork, WriteFault::LateAfterTimeout,
                                       WriteFault::Refused409, WriteFault::Refused500,
                                       WriteFault::DoublePress};
        for (const QString &write : {u"fee"_s, u"switch"_s, u"account"_s})
            for (const WriteFault fault : faults)
                QTest::newRow(qPrintable(write + u": "_s + writeFaultName(fault)))
                    << write << fault;
    }

    // Each save against each fault: the server holds exactly what the owner asked for once,
    // the screen shows what the server holds, and the owner is told which it is.
    void settingsWrites()
    {
        QFETCH(QString, write);
        QFETCH(WriteFault, fault);
        SettingsScreen *screen = makeScreen();
        const bool carriedOut =
            fault == WriteFault::DroppedAfterWork || fault == WriteFault::LateAfterTimeout;
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        QLineEdit *fee = nullptr;
        Switch *delivers = nullptr;
        QLineEdit *account = nullptr;
        {
            ArmedWriteFault armed(m_in.server(), m_in.api(), fault, u"/marts/me/settings"_s, "PUT");
            if (write == u"fee") {
                screen->setTab(1);
                fee = child<QLineEdit>(screen, u"deliveryFeeField"_s);
                typeInto(fee, u"4500"_s);
                QTest::keyClick(fee, Qt::Key_Return);
                if (fault == WriteFault::DoublePress)
                    QTest::keyClick(fee, Qt::Key_Return); // held down: a second Enter
            } else if (write == u"switch") {
                screen->setTab(1);
                delivers = child<Switch>(screen, u"deliversSwitch"_s);
                QTest::mouseClick(delivers, Qt::LeftButton, {}, delivers->rect().center());
            } else {
                screen->setTab(SettingsScreen::kAccountTab);
                child<QComboBox>(screen, u"bankCombo"_s)->setCurrentIndex(0);
                account = child<QLineEdit>(screen, u"accountField"_s);
                account->insert(u"110123456789"_s);
                auto *button = child<QPushButton>(screen, u"saveAccountButton"_s);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                if (fault == WriteFault::DoublePress)
                    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            }
            QTRY_VERIFY_WITH_TIMEOUT(!screen->saving(), 8000);
        }
        QTRY_VERIFY(!screen->loading());
        QTest::qWait(50); // a second request that should not go would have reached the server
        QCOMPARE(saves().size(), 1);

        const QJsonObject held = serverSettings();
        const bool changed = !refused;
        const QString saidAfterLoss = u"연결이 잠깐 끊겼지만 저장됐어요."_s;
        const QString refusal = fault == WriteFault::Refused409 ? refusal409() : refusal500();
        if (write == u"fee") {
            QCOMPARE(held.value("delivery_fee"_L1).toInteger(), changed ? 4500 : 3000);
            QCOMPARE(fee->text(), changed ? u"4500"_s : u"3000"_s);
            QCOMPARE(screen->settings()->deliveryFee, changed ? 4500 : 3000);
        } else if (write == u"switch") {
            QCOMPARE(held.value("delivers"_L1).toBool(), !changed);
            QCOMPARE(delivers->isChecked(), !changed);
        } else {
            QCOMPARE(held.value("bank_account_set"_L1).toBool(), changed);
            QCOMPARE(screen->settings()->bankAccountSet, changed);
            QCOMPARE(account->text(), changed ? QString() : u"110123456789"_s); // kept to retry
        }
        const QString said = snackText(screen);
        if (refused)
            QCOMPARE(said, refusal);
        else if (write == u"account")
            QCOMPARE(said, u"정산 계좌를 저장했어요."_s);
        else if (carriedOut)
            QCOMPARE(said, saidAfterLoss);
        else
            QCOMPARE(said, QString());
    }

    // A connection cut before the server did anything: the reload shows the change is not
    // there, the owner is told so with a retry, and the retry saves it once.
    void cutBeforeTheWorkSaysNotSavedWithARetry()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        m_in.server().failNext(
            1, {{"mode", "cut"}, {"method", "PUT"}, {"path", "/marts/me/settings"}});
        auto *fee = child<QLineEdit>(screen, u"deliveryFeeField"_s);
        typeInto(fee, u"4500"_s);
        QTest::keyClick(fee, Qt::Key_Return);
        QTRY_VERIFY(!screen->saving());
        QTRY_VERIFY(snackText(screen).startsWith(u"저장하지 못했어요. "_s));
        QCOMPARE(serverSettings().value("delivery_fee"_L1).toInteger(), 3000);
        QCOMPARE(fee->text(), u"3000"_s);

        auto *retry = child<QPushButton>(SnackBar::current(screen), u"snackAction"_s);
        QCOMPARE(retry->text(), u"다시 시도"_s);
        QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
        QTRY_COMPARE(serverSettings().value("delivery_fee"_L1).toInteger(), 4500);
        QTRY_VERIFY(!screen->saving());
        QCOMPARE(fee->text(), u"4500"_s);
        QCOMPARE(saves().size(), 2); // the cut one, which did nothing, and the retry
    }

    // A switch pressed twice quickly is two changes: both go, one after the other, and the
    // server ends where the owner left it.
    void switchPressedTwiceEndsWhereTheOwnerLeftIt()
    {
        SettingsScreen *screen = makeScreen();
        screen->setTab(1);
        auto *delivers = child<Switch>(screen, u"deliversSwitch"_s);
        m_in.server().failNext(
            1, {{"mode", "delay"}, {"delay_ms", 300}, {"path", "/marts/me/settings"}});
        QTest::mouseClick(delivers, Qt::LeftButton, {}, delivers->rect().center());
        QTest::mouseClick(delivers, Qt::LeftButton, {}, delivers->rect().center());
        QVERIFY(delivers->isChecked());
        QTRY_VERIFY(!screen->saving());
        QCOMPARE(saves().size(), 2);
        QCOMPARE(saves().at(0).value("delivers"_L1).toBool(), false);
        QCOMPARE(saves().at(1).value("delivers"_L1).toBool(), true);
        QCOMPARE(serverSettings().value("delivers"_L1).toBool(), true);
        QVERIFY(delivers->isChecked());
    }

    // The screen stays open all day: a failed reload keeps the tabs with a dated bar, a
    // reload leaves the field the owner is typing in alone, and a save built on settings
    // older than five minutes reads them again first instead of putting back a value another
    // computer changed meanwhile.
    void staysFreshAllDay()
    {
        QDateTime now(QDate(2026, 5, 4), QTime(9, 0));
        SettingsScreen *screen = makeScreen([&now] { return now; });
        auto *page = child<LoadPage>(screen, u"settingsLoadPage"_s);
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QCOMPARE(screen->loadedAt(), now);
        QVERIFY(!page->bar()->isVisible());

        now = now.addSecs(3 * 60);
        m_in.server().failNext(
            1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/settings"}});
        screen->reload();
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QVERIFY(page->bar()->isVisible());
        QVERIFY2(page->bar()->text().contains(u"09:00"_s), qPrintable(page->bar()->text()));
        QCOMPARE(screen->loadedAt(), QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
        QVERIFY(child(screen, u"settingsTabs"_s)->isVisible());

        // The bar's retry reloads.
        setServerSettings({{"min_order", 11000}}); // changed on another computer
        auto *retry = child<QPushButton>(page->bar(), u"loadBarRetry"_s);
        QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
        QTRY_VERIFY(!screen->loading());
        QTRY_VERIFY(!page->bar()->isVisible());
        QCOMPARE(screen->settings()->minOrder, 11000);

        // A reload while the owner types keeps the half-typed number and the cursor.
        screen->setTab(1);
        auto *minOrder = child<QLineEdit>(screen, u"minOrderField"_s);
        QCOMPARE(minOrder->text(), u"11000"_s);
        typeInto(minOrder, u"17"_s);
        setServerSettings({{"min_order", 11500}});
        screen->reload();
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->settings()->minOrder, 11500);
        QCOMPARE(minOrder->text(), u"17"_s);
        QVERIFY(minOrder->hasFocus());
        minOrder->setText(u"11500"_s); // typed back: leaving it saves nothing
        minOrder->clearFocus();

        // Hours later another computer changes the minimum order; a switch here must not
        // send the old value back.
        setServerSettings({{"min_order", 12500}});
        now = now.addSecs(6 * 60);
        m_in.server().clearJournal();
        auto *delivers = child<Switch>(screen, u"deliversSwitch"_s);
        QTest::mouseClick(delivers, Qt::LeftButton, {}, delivers->rect().center());
        QTRY_VERIFY(!screen->saving());
        QCOMPARE(saves().size(), 1);
        QCOMPARE(saves().first().value("min_order"_L1).toInteger(), 12500);
        QCOMPARE(serverSettings().value("min_order"_L1).toInteger(), 12500);
        QCOMPARE(serverSettings().value("delivers"_L1).toBool(), false);
        QCOMPARE(screen->loadedAt(), now);
    }

    // In the shell: F5 asks the server again, and so does showing the screen again once
    // what it shows is more than five minutes old; within them nothing is asked.
    void shellReloadsTheSettingsOnF5AndWhenStale()
    {
        FakeLauncher launcher;
        AlertHistory history;
        Updater updater;
        QDateTime now(QDate::currentDate(), QTime(9, 0));
        const auto clock = [&now] { return now; };
        Shell shell(
            {m_in.api(), *m_watcher, m_in.profile().prefs(), history, updater, launcher, nullptr});
        shell.setNow(clock);
        auto *settings =
            new SettingsScreen({m_in.api(), *m_watcher, m_in.profile().prefs(), {}, {}, clock});
        shell.setScreen(Shell::kSettingsEntry, settings);
        shell.resize(1280, 820);
        shell.show();
        shell.select(Shell::kSettingsEntry);
        QTRY_VERIFY(settings->settings() && !settings->loading());
        const auto reads = [this] {
            int n = 0;
            for (const QJsonValue &v : m_in.server().journal())
                n += v.toObject().value("method"_L1).toString() == u"GET" &&
                     v.toObject().value("path"_L1).toString() == u"/marts/me/settings";
            return n;
        };
        m_in.server().clearJournal();

        setServerSettings({{"delivery_fee", 3500}}); // changed on another computer
        QTest::keyClick(child(&shell, u"rail"_s), Qt::Key_F5);
        QTRY_COMPARE(settings->settings()->deliveryFee, 3500);
        QCOMPARE(reads(), 1);

        shell.select(0);
        now = now.addSecs(4 * 60);
        shell.select(Shell::kSettingsEntry);
        QTest::qWait(50); // a reload that should not happen would have reached the server
        QCOMPARE(reads(), 1);

        setServerSettings({{"delivery_fee", 4000}});
        shell.select(0);
        now = now.addSecs(2 * 60);
        shell.select(Shell::kSettingsEntry);
        QTRY_COMPARE(settings->settings()->deliveryFee, 4000);
        QCOMPARE(reads(), 2);
        QCOMPARE(settings->loadedAt(), now);
    }

    void shellBuildsTheSettingsAfterTheFirstPaint()
    {
        FakeLauncher launcher;
        AlertHistory history;
        Updater updater;
        updater.setBaseUrl(m_in.server().baseUrl());
        updater.setPreferences(&m_in.profile().prefs());
        updater.setLauncher(&launcher);
        // The session (not the shell) starts the POS link's timer.
        Session session({m_in.api(), *m_watcher, nullptr, &PosLink::i()});
        session.begin();
        Shell shell(
            {m_in.api(), *m_watcher, m_in.profile().prefs(), history, updater, launcher, nullptr});
        QVERIFY(!qobject_cast<SettingsScreen *>(shell.screen(Shell::kSettingsEntry))); // not yet
        QVERIFY(PosLink::i().timerRunning());
        shell.resize(1280, 820);
        shell.show();
        QTRY_VERIFY(qobject_cast<SettingsScreen *>(shell.screen(Shell::kSettingsEntry)));
        auto *settings = qobject_cast<SettingsScreen *>(shell.screen(Shell::kSettingsEntry));
        QTRY_VERIFY(settings->settings());
        shell.select(Shell::kSettingsEntry);
        QVERIFY(settings->isVisible());

        // The top bar's sound button follows the switch here.
        auto *button = child<QPushButton>(&shell, u"soundButton"_s);
        QCOMPARE(button->text(), u"소리 켬"_s);
        click(child<Switch>(settings, u"soundSwitch"_s));
        QCOMPARE(button->text(), u"소리 끔"_s);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
