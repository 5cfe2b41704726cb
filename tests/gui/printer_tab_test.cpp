// The receipt tab driven with clicks against fake device lists, our substitute printer
// library and the fake network printer.
#include "core/app_language.h"
#include "gui_helpers.h"
#include "services/printer_link.h"
#include "settings/devices/printer_tab.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "await_task.h"
#include "fake_device_queries.h"
#include "fake_launcher.h"
#include "fake_printer.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;

namespace {

// Gives a local port where nothing listens. listen() without a port number takes a free one, and
// the server closes when it goes out of scope, so a later connection to that number is refused at
// once instead of running into a timeout.
quint16 refusingPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Fails each request, which brings out the tab's message for a link that could not be opened.
class RefusingLauncher final : public Launcher
{
public:
    bool startDetached(const QString &, const QStringList &) override { return false; }
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace

// Each test follows the same order: link() makes the settings, m_devices gets the fake hardware,
// then open() or openSettled() builds the tab, which starts its detection by itself. Checks then
// read widgets by object name, the link in memory, or a second link from reread() for what was
// really stored.
class PrinterTabTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // The links hold the address of this object, so a test can change its lists after link() and
    // the next search sees them. It is declared before m_links and therefore destroyed after them.
    FakeDeviceQueries m_devices;
    FakeLauncher m_launcher;
    // Stays empty for the whole run. It stands in for the USB device directory and also gives a
    // path to a library file that does not exist.
    QTemporaryDir m_usbDir;
    // The link of the running test, owned by m_links. It is null until link() has been called.
    PrinterLink *m_link = nullptr;
    // Kept for the whole run: a detection still under way when a test ends resumes into its link.
    std::vector<std::unique_ptr<PrinterLink>> m_links;

    // A loaded link with the given connection; nothing is saved yet.
    PrinterLink &link(const QString &conn, const QString &target = {},
                      PrinterLink::Platform platform = PrinterLink::Platform::posix)
    {
        // The raw pointer stays valid when the vector grows, because only the unique_ptr moves and
        // not the link it owns.
        m_link = m_links.emplace_back(std::make_unique<PrinterLink>()).get();
        m_link->setDevices(&m_devices);
        m_link->setPlatform(platform);
        // Loading has to finish before the setters below, so that the values passed in are the
        // ones in force, whatever an earlier test left in the profile.
        awaitTask(m_link->load());
        m_link->setConn(conn);
        m_link->setTarget(target);
        return *m_link;
    }

    // Needs link() first, since m_link is dereferenced here. The tab comes back with its first
    // detection possibly still running, which is what detectionStates() wants to look at. The
    // launcher must outlive the returned tab.
    std::unique_ptr<PrinterTab> open(Launcher &launcher)
    {
        auto tab = std::make_unique<PrinterTab>(*m_link, launcher);
        // This name is expected as the heading of the test page in
        // rulerAndTestPageReachThePrinter().
        tab->setMartName([] { return u"켈보 테스트마트"_s; });
        tab->resize(900, 1100);
        tab->show();
        return tab;
    }
    // Opens the tab and runs the event loop until the first detection is over, for at most five
    // seconds. A timeout only logs a warning and still returns the tab, so the failure itself
    // shows up in the checks of the calling test.
    std::unique_ptr<PrinterTab> openSettled()
    {
        auto tab = open(m_launcher);
        if (!QTest::qWaitFor([&] { return !tab->scanning(); }, 5000))
            qWarning("detection did not finish");
        return tab;
    }

    // Looks up a descendant by object name and type. If the name is unknown or the widget is not a
    // T, the result is null and the warning tells which name was asked for. The default QWidget is
    // enough for checks on enabled state, visibility or properties.
    template <typename T = QWidget> static T *find(QWidget *tab, const char *name)
    {
        T *w = tab->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qWarning("no widget named %s", name);
        return w;
    }
    // Asks whether the widget would be visible inside the tab, so the answer does not depend on
    // whether the tab's own window is on screen.
    static bool shown(QWidget *tab, const char *name) { return find(tab, name)->isVisibleTo(tab); }

    // The preferences as the next start of the application would read them.
    std::unique_ptr<PrinterLink> reread()
    {
        m_profile.restart();
        auto fresh = std::make_unique<PrinterLink>();
        // This link is only read for its stored values and gets no device queries.
        fresh->setPlatform(PrinterLink::Platform::none);
        awaitTask(fresh->load());
        return fresh;
    }

private Q_SLOTS:
    // Runs once before the first test, so the environment is in place before any tab probes a
    // printer. The short timeouts keep unreachable printers well within the five seconds that
    // openSettled() waits.
    void initTestCase()
    {
        Zede::apply(*qApp);
        AppLanguage::instance().setInstallTranslators(false);
        qputenv("PRINTER_SDK_WRITE_TIMEOUT_MS", "300");
        qputenv("PRINTER_SDK_CONNECT_TIMEOUT_MS", "1000");
        // No USB printer device here, whatever the machine has plugged in.
        qputenv("PRINTER_SDK_USB_DIR", m_usbDir.path().toLocal8Bit());
    }
    // Runs before each test and also before each row of a data-driven one, undoing what the
    // previous one changed: the language, the library path and the fakes.
    void init()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        // The build's substitute library, found by default.
        SewooPrinter::setLibraryPath({});
        // Assigned in place rather than replaced, because links from earlier tests are still alive
        // and point to this object.
        m_devices = {};
        m_launcher = {};
    }

    // Each row pairs a setup (connection, platform, library, system printers) with the full look
    // of the status area. The platform travels as an int and is cast back in the test.
    void detectionStates_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("sdkPresent");
        QTest::addColumn<QStringList>("usbPrinters");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("driverButton");

        const int posix = int(PrinterLink::Platform::posix);
        // The printer's address cannot stand in the table, since its port is only known once the
        // fake printer runs. The test fills it in for NET rows.
        QTest::newRow("network printer answers")
            << "NET" << posix << true << QStringList() << "check-circle"
            << "#0b8f55"
            << "프린터 연결됨 — 바로 쓸 수 있어요."
            << "" << false;
        // The listed name has spaces around it and a second printer follows, yet the expected info
        // is only the trimmed "SEWOO SLK-TS100".
        QTest::newRow("plugged in, not opened")
            << "USB" << posix << true << QStringList{u" SEWOO SLK-TS100 "_s, u"Other"_s}
            << "warning"
            << "#e8590c"
            << "프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요."
            << "SEWOO SLK-TS100" << true;
        QTest::newRow("nothing plugged in")
            << "USB" << posix << true << QStringList() << "usb-off"
            << "#55555f"
            << "프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요."
            << "" << true;
        // A printer is listed here on purpose: the missing library takes precedence, so neither
        // its name nor the driver button may appear.
        QTest::newRow("library missing")
            << "USB" << posix << false << QStringList{u"SEWOO"_s} << "error"
            << "#e03131"
            << "프린터 SDK(printer.sdk.dll)를 못 불렀어요."
            << "" << false;
        QTest::newRow("no printing on this system")
            << "USB" << int(PrinterLink::Platform::none) << true << QStringList() << "desktop"
            << "#55555f"
            << "Windows 에서만 영수증을 뽑을 수 있어요."
            << "" << false;
    }
    void detectionStates()
    {
        QFETCH(QString, conn);
        QFETCH(int, platform);
        QFETCH(bool, sdkPresent);
        QFETCH(QStringList, usbPrinters);
        QFETCH(QString, icon);
        QFETCH(QString, colour);
        QFETCH(QString, text);
        QFETCH(QString, info);
        QFETCH(bool, driverButton);

        // Created for all rows, although only the NET row is pointed at it, so the last check on
        // receipts can run everywhere.
        FakePrinter printer;
        link(conn, conn == u"NET"_s ? u"127.0.0.1:%1"_s.arg(printer.port()) : QString(),
             static_cast<PrinterLink::Platform>(platform));
        // Must be set before open(), because opening the tab starts the search that reads this
        // list.
        m_devices.printers = usbPrinters;
        if (!sdkPresent)
            SewooPrinter::setLibraryPath(m_usbDir.filePath(u"missing.so"_s).toStdString());

        auto tab = open(m_launcher);
        QVERIFY(tab->loaded());
        // The in-between state is only checked if the search is still running at this point; a row
        // that is already settled goes straight to the final checks.
        if (tab->scanning()) {
            // The probe runs on a worker: until it answers the tab says it is looking.
            QCOMPARE(find<QLabel>(tab.get(), "statusText")->text(), u"프린터를 찾는 중…"_s);
            QVERIFY(!find(tab.get(), "rescanButton")->isEnabled());
            QVERIFY(shown(tab.get(), "statusSpinner"));
            QVERIFY(!shown(tab.get(), "statusIcon"));
        }
        QTRY_VERIFY(!tab->scanning());

        auto *status = find<TintedLabel>(tab.get(), "statusText");
        QCOMPARE(status->text(), text);
        // Both colours go through the same formatting, so the comparison is between equal kinds of
        // text and a failure prints readable values.
        QCOMPARE(Zede::css(status->color()), Zede::css(QColor::fromString(colour)));
        QCOMPARE(find(tab.get(), "statusIcon")->property("iconName").toString(), icon);
        QVERIFY(shown(tab.get(), "statusIcon"));
        QVERIFY(!shown(tab.get(), "statusSpinner"));
        QVERIFY(find(tab.get(), "rescanButton")->isEnabled());
        QCOMPARE(shown(tab.get(), "statusInfo"), !info.isEmpty());
        // The text is compared even when the label is hidden, so a row without info also requires
        // that the label is empty.
        QCOMPARE(find<QLabel>(tab.get(), "statusInfo")->text(), info);
        QCOMPARE(shown(tab.get(), "driverButton"), driverButton);
        // Detection never prints anything.
        QCOMPARE(printer.receipts().size(), 0);
    }

    void linuxShowsTheUsbDeviceAndAMissingPermission()
    {
        // Our library answers -4 for a device this user may not open.
        qputenv("RECORDING_SDK_OPEN", "-4");
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        link(u"USB"_s);
        m_devices.printers = {u"SEWOO SLK-TS100"_s};
        m_devices.usbDevice = u"/dev/usb/lp0"_s;
        auto tab = openSettled();
        // Cleared before the first check, because a failing check returns from the test at once
        // and would leave the variable set for the tests that follow.
        qunsetenv("RECORDING_SDK_OPEN");

        QCOMPARE(tab->found(), PrinterFound::noPermission);
        const QString status = find<QLabel>(tab.get(), "statusText")->text();
        QVERIFY2(status.contains(u"권한"_s) && status.contains(u"usermod -aG lp "_s),
                 qPrintable(status));
        QCOMPARE(find(tab.get(), "statusIcon")->property("iconName").toString(), u"warning"_s);
        // No Windows driver to offer for a permission.
        QVERIFY(!shown(tab.get(), "driverButton"));
        QVERIFY(shown(tab.get(), "usbDevice"));
        QCOMPARE(find<QLabel>(tab.get(), "usbDevice")->text(), u"USB 로 보낼 장치: /dev/usb/lp0"_s);
        // Plain text keeps a device name from being interpreted as markup.
        QCOMPARE(find<QLabel>(tab.get(), "usbDevice")->textFormat(), Qt::PlainText);

        // Another kind of connection has no USB device to name.
        find<QPushButton>(tab.get(), "connNet")->click();
        QVERIFY(!shown(tab.get(), "usbDevice"));
        // The click on the other connection started a new search; waiting for it keeps it from
        // running on past the end of the test.
        QTRY_VERIFY(!tab->scanning());
    }

    // The tab first settles on an empty printer list. Changing the fake list and pressing the
    // button must then replace the old result, which shows that the system is asked anew and not
    // answered from memory.
    void rescanAsksAgain()
    {
        link(u"USB"_s);
        auto tab = openSettled();
        QCOMPARE(tab->found(), PrinterFound::notFound);
        m_devices.printers = {u"SEWOO SLK-TS100"_s};
        find<QPushButton>(tab.get(), "rescanButton")->click();
        QTRY_COMPARE(tab->found(), PrinterFound::needsDriver);
        QCOMPARE(tab->info(), u"SEWOO SLK-TS100"_s);
    }

    // Walks one tab from USB to network and follows which widgets show, what the link holds in
    // memory and when a search starts. The stored preferences are read only at the end.
    void connectionKindsSwitchAndSave()
    {
        FakePrinter printer;
        PrinterLink &l = link(u"USB"_s);
        auto tab = openSettled();
        QVERIFY(find<QPushButton>(tab.get(), "connUsb")->isChecked());
        QVERIFY(shown(tab.get(), "usbNote"));
        QVERIFY(!shown(tab.get(), "ipField"));
        QVERIFY(!shown(tab.get(), "portCombo"));
        QVERIFY(!shown(tab.get(), "noPortsNote"));
        // USB needs no address, so a test page can be requested even though detection found
        // nothing.
        QVERIFY(find(tab.get(), "testButton")->isEnabled());

        // Without a device the system names, no device line.
        QVERIFY(!shown(tab.get(), "usbDevice"));

        // Network without an address: not ready, so no test page; detection falls back to USB.
        find<QPushButton>(tab.get(), "connNet")->click();
        QCOMPARE(l.conn(), u"NET"_s);
        QVERIFY(find<QPushButton>(tab.get(), "connNet")->isChecked());
        QVERIFY(!find<QPushButton>(tab.get(), "connUsb")->isChecked());
        QVERIFY(shown(tab.get(), "ipField"));
        QVERIFY(!shown(tab.get(), "usbNote"));
        QVERIFY(!find(tab.get(), "testButton")->isEnabled());
        QTRY_VERIFY(!tab->scanning());
        QCOMPARE(tab->found(), PrinterFound::notFound);
        // With an empty address the fake printer must not have been contacted, so any later
        // connection comes from the address typed below.
        QCOMPARE(printer.connections(), 0);

        // Typing the address stores it trimmed and saves, without searching again.
        auto *ip = find<QLineEdit>(tab.get(), "ipField");
        QCOMPARE(ip->placeholderText(), u"192.168.0.50"_s);
        QTest::keyClicks(ip, u" 127.0.0.1:%1 "_s.arg(printer.port()));
        QCOMPARE(l.target(), u"127.0.0.1:%1"_s.arg(printer.port()));
        QCOMPARE(ip->text(), u" 127.0.0.1:%1 "_s.arg(printer.port()));
        QVERIFY(!tab->scanning());
        QVERIFY(find(tab.get(), "testButton")->isEnabled());

        // The selected chip again: saves what is in memory and searches again, now reaching the
        // printer.
        find<QPushButton>(tab.get(), "connNet")->click();
        // Clicking the chip that is already selected must not deselect it.
        QVERIFY(find<QPushButton>(tab.get(), "connNet")->isChecked());
        QTRY_COMPARE(tab->found(), PrinterFound::connected);
        QVERIFY(printer.connections() >= 1);

        tab.reset();
        const auto saved = reread();
        QCOMPARE(saved->conn(), u"NET"_s);
        QCOMPARE(saved->target(), u"127.0.0.1:%1"_s.arg(printer.port()));
    }

    // Rows give the saved port, the ports present and the port expected after opening the tab.
    void serialPortChoiceAndCorrection_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("saved port still there")
            << "ttyFAKE10" << QStringList{u"ttyFAKE10"_s, u"ttyFAKE3"_s} << "ttyFAKE10";
        // The saved port 7 is gone. Ordered by number, 3 comes before 10, so ttyFAKE3 is expected;
        // both the order of the list and a plain text sort would give ttyFAKE10.
        QTest::newRow("saved port unplugged: first found")
            << "ttyFAKE7" << QStringList{u"ttyFAKE10"_s, u"ttyFAKE3"_s} << "ttyFAKE3";
        QTest::newRow("none chosen yet: first found")
            << "" << QStringList{u"ttyFAKE3"_s} << "ttyFAKE3";
        // A saved port does not survive an empty list: the target becomes empty and the link is no
        // longer ready.
        QTest::newRow("no port at all") << "ttyFAKE3" << QStringList() << "";
    }
    void serialPortChoiceAndCorrection()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, ports);
        QFETCH(QString, chosen);
        PrinterLink &l = link(u"COM"_s, saved);
        m_devices.ports = ports;
        auto tab = openSettled();

        // No widget was touched, so the correction comes from opening the tab and its detection
        // alone.
        QCOMPARE(l.target(), chosen);
        QCOMPARE(l.ready(), !chosen.isEmpty());
        QCOMPARE(find(tab.get(), "testButton")->isEnabled(), !chosen.isEmpty());
        QCOMPARE(shown(tab.get(), "noPortsNote"), ports.isEmpty());
        QCOMPARE(shown(tab.get(), "portCombo"), !ports.isEmpty());
        QVERIFY(!shown(tab.get(), "usbNote"));
        if (ports.isEmpty())
            return;
        auto *combo = find<QComboBox>(tab.get(), "portCombo");
        QCOMPARE(combo->count(), ports.size());
        QCOMPARE(combo->itemText(0), u"ttyFAKE3"_s); // by number, not by text
        QCOMPARE(combo->currentText(), chosen);
    }

    void choosingPortAndSpeedSaves()
    {
        PrinterLink &l = link(u"COM"_s, u"ttyFAKE3"_s);
        m_devices.ports = {u"ttyFAKE3"_s, u"ttyFAKE4"_s};
        m_devices.printers = {u"SEWOO SLK-TS100"_s};
        auto tab = openSettled();
        auto *baud = find<QComboBox>(tab.get(), "baudCombo");
        QCOMPARE(baud->currentText(), u"9600"_s);
        QCOMPARE(baud->width(), 140);

        auto *port = find<QComboBox>(tab.get(), "portCombo");
        // Setting the index from code does not emit activated(), which Qt sends only for a choice
        // made by the user. The test emits it by hand, here and for the speed below.
        port->setCurrentIndex(1);
        Q_EMIT port->activated(1);
        baud->setCurrentIndex(baud->findText(u"115200"_s));
        Q_EMIT baud->activated(baud->currentIndex());
        // The setting string is the port and the speed joined by a comma.
        QCOMPARE(l.setting(), u"ttyFAKE4,115200"_s);

        // Optional: saves a picture of the tab to the file named in the variable, and does nothing
        // when it is unset.
        if (!qEnvironmentVariableIsEmpty("PRINTER_TAB_PNG"))
            QVERIFY(tab->grab().save(qEnvironmentVariable("PRINTER_TAB_PNG")));

        tab.reset();
        const auto saved = reread();
        QCOMPARE(saved->target(), u"ttyFAKE4"_s);
        QCOMPARE(saved->baud(), 115200);
    }

    // The width runs from 24 to 64. The test starts one step inside each end (25, then 63), steps
    // onto the limit and clicks once more to show that the disabled button changes nothing.
    void widthStepsStopAtTheLimits()
    {
        PrinterLink &l = link(u"USB"_s);
        awaitTask(l.setCols(25));
        auto tab = openSettled();
        auto *minus = find<QPushButton>(tab.get(), "colsMinus");
        auto *plus = find<QPushButton>(tab.get(), "colsPlus");
        auto *cols = find<QLabel>(tab.get(), "colsLabel");
        QCOMPARE(cols->text(), u"25칸"_s);

        minus->click();
        // The label is polled because saving the width runs as a task, so the new text may come
        // only after the event loop has run.
        QTRY_COMPARE(cols->text(), u"24칸"_s);
        QVERIFY(!minus->isEnabled());
        QVERIFY(plus->isEnabled());
        QTest::mouseClick(minus, Qt::LeftButton);
        QCOMPARE(l.cols(), 24);

        awaitTask(l.setCols(63)); // redrawn through the revision, not by the tab
        QCOMPARE(cols->text(), u"63칸"_s);
        QVERIFY(minus->isEnabled());
        plus->click();
        QTRY_COMPARE(cols->text(), u"64칸"_s);
        QVERIFY(!plus->isEnabled());
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(l.cols(), 64);

        tab.reset();
        QCOMPARE(reread()->cols(), 64);
    }

    // Counts connections at the fake printer to tell printing from searching, which otherwise look
    // alike from outside.
    void rulerAndTestPageReachThePrinter()
    {
        FakePrinter printer;
        link(u"NET"_s, u"127.0.0.1:%1"_s.arg(printer.port()));
        auto tab = openSettled();
        auto *ruler = find<QPushButton>(tab.get(), "rulerButton");
        auto *test = find<QPushButton>(tab.get(), "testButton");
        QCOMPARE(test->text(), u"테스트 출력"_s);
        const int probed = printer.connections(); // the first detection

        // The checks right after the click run before control returns to the event loop, so they
        // see the job while it is still under way.
        ruler->click();
        // While the ruler prints, neither job can start again.
        QVERIFY(!ruler->isEnabled());
        QVERIFY(!test->isEnabled());
        QCOMPARE(test->text(), u"출력하는 중…"_s);
        QTRY_COMPARE(snackText(tab.get()), u"눈금을 출력했어요."_s);
        QVERIFY(ruler->isEnabled());
        QVERIFY(test->isEnabled());
        QCOMPARE(test->text(), u"테스트 출력"_s);
        // The ruler does not search again (a search would start with the message).
        QVERIFY(!tab->scanning());
        QCOMPARE(printer.connections(), probed + 1);
        QCOMPARE(printer.receipts().size(), 1);
        QVERIFY(printer.receipts().at(0).render().contains(u"C **폭 맞추기 눈금**"_s));

        test->click();
        QCOMPARE(test->text(), u"출력하는 중…"_s);
        QTRY_COMPARE(snackText(tab.get()), u"테스트 출력을 보냈어요."_s);
        QTRY_COMPARE(printer.receipts().size(), 2);
        const QStringList page = printer.receipts().at(1).render();
        QVERIFY2(page.contains(u"C **켈보 테스트마트**"_s), qPrintable(page.join(u'\n')));
        QVERIFY(page.contains(u"C 영수증 프린터 테스트"_s));
        // After a test page the tab looks for the printer again: one more connection.
        QTRY_COMPARE(printer.connections(), probed + 3);
        QTRY_VERIFY(!tab->scanning());
        QCOMPARE(tab->found(), PrinterFound::connected);
    }

    void printFailuresShowTheirMessage_data()
    {
        QTest::addColumn<bool>("sdkPresent");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("test, printer unreachable")
            << true << "testButton"
            << "프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.";
        QTest::newRow("ruler, printer unreachable")
            << true << "rulerButton"
            << "프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.";
        QTest::newRow("test, library missing") << false << "testButton"
                                               << "프린터 SDK(printer.sdk.dll)를 못 불렀어요.";
    }
    // The address is well formed but nothing answers there, so the link is ready and the buttons
    // work although detection failed. Pressing one must show the reason and leave the settings and
    // the tab usable.
    void printFailuresShowTheirMessage()
    {
        QFETCH(bool, sdkPresent);
        QFETCH(QString, button);
        QFETCH(QString, message);
        PrinterLink &l = link(u"NET"_s, u"127.0.0.1:%1"_s.arg(refusingPort()));
        if (!sdkPresent)
            SewooPrinter::setLibraryPath(m_usbDir.filePath(u"missing.so"_s).toStdString());
        auto tab = openSettled();
        QVERIFY(tab->found() != PrinterFound::connected);

        // The temporary byte array lives until the end of the whole statement, so the pointer
        // stays valid during the lookup.
        find<QPushButton>(tab.get(), button.toLatin1().constData())->click();
        QTRY_COMPARE(snackText(tab.get()), message);
        QTRY_VERIFY(!l.busy());
        QCOMPARE(l.conn(), u"NET"_s); // the settings are left as they were
        QVERIFY(find(tab.get(), "testButton")->isEnabled());
        QTRY_VERIFY(!tab->scanning());
    }

    // Both directions are checked in memory and in the store. The tab stays open while reread()
    // runs, so the switch has to save when it is clicked and not when the tab closes.
    void autoPrintSwitchIsSaved()
    {
        PrinterLink &l = link(u"USB"_s);
        auto tab = openSettled();
        auto *sw = find<Switch>(tab.get(), "autoPrintSwitch");
        QVERIFY(!sw->isChecked());
        QTest::mouseClick(sw, Qt::LeftButton);
        QVERIFY(l.autoPrint());
        QVERIFY(sw->isChecked());
        QVERIFY(reread()->autoPrint());

        QTest::mouseClick(sw, Qt::LeftButton);
        QVERIFY(!l.autoPrint());
        QVERIFY(!reread()->autoPrint());
    }

    void driverLinkOpensThroughTheLauncher()
    {
        link(u"USB"_s);
        auto tab = openSettled();
        QCOMPARE(tab->found(), PrinterFound::notFound);
        find<QPushButton>(tab.get(), "driverButton")->click();
        QCOMPARE(m_launcher.opened.size(), 1);
        const QUrl url = m_launcher.opened.first();
        // The address is checked piece by piece, so the order of the query items does not matter.
        QCOMPARE(url.scheme(), u"https"_s);
        QCOMPARE(url.path(), u"/eng/page/"_s);
        QCOMPARE(QUrlQuery(url).queryItemValue(u"pid"_s), u"product_view"_s);
        QCOMPARE(QUrlQuery(url).queryItemValue(u"pr_id"_s), u"8"_s);
        QCOMPARE(snackText(tab.get()), QString());

        // Declared before the second tab, so it is destroyed after it; the tab uses this launcher
        // by reference.
        RefusingLauncher refusing;
        auto second = open(refusing);
        QTRY_VERIFY(!second->scanning());
        find<QPushButton>(second.get(), "driverButton")->click();
        QCOMPARE(snackText(second.get()), u"받는 곳을 열 수 없어요."_s);
    }

    // Platform none gives a fixed status text without any printer, which leaves the language as
    // the only thing that changes.
    void textsFollowTheLanguage()
    {
        link(u"USB"_s, {}, PrinterLink::Platform::none);
        auto tab = openSettled();
        auto *status = find<QLabel>(tab.get(), "statusText");
        QCOMPARE(status->text(), u"Windows 에서만 영수증을 뽑을 수 있어요."_s);
        AppLanguage::instance().setLanguage(u"en"_s);
        // The event is delivered directly and handled before sendEvent() returns, so the texts can
        // be compared without waiting.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(tab.get(), &change);
        QCOMPARE(status->text(), ui("Windows 에서만 영수증을 뽑을 수 있어요."));
        // The comparison above would also hold if ui() returned the Korean text unchanged. This
        // one requires that a translation really took its place.
        QVERIFY(status->text() != u"Windows 에서만 영수증을 뽑을 수 있어요."_s);
        QCOMPARE(find<QPushButton>(tab.get(), "rescanButton")->text(), ui("다시 찾기"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrinterTabTest)
#include "printer_tab_test.moc"
