// The POS and scale tabs driven with clicks against a recording uploader and recording
// file dialogs; checked by their texts, enabled states and what they saved.
#include "core/api_error.h"
#include "core/app_language.h"
#include "core/preferences.h"
#include "gui_helpers.h"
#include "services/pos_link.h"
#include "services/scale_link.h"
#include "settings/devices/pos_tab.h"
#include "settings/devices/scale_tab.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/snack_bar.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTimer>

#include "await_task.h"
#include "recording_file_dialogs.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Shared state between a test and the fake uploader. A test sets answer, failure or delay before a
// click, and recordUpload reads them while the run is under way.
struct Uploads
{
    // One entry for each upload that was started: false for a compare-only run, true for one that
    // applies prices. An empty list proves the uploader was not reached.
    QList<bool> applies;
    QJsonObject answer;
    // Once set, it wins over answer on every later upload until init() resets the struct.
    std::optional<ApiError> failure;
    std::chrono::milliseconds delay{0};
};

// Takes a pointer, not a copy, so the coroutine reads what the test has set at the moment of the
// call. The pointed-to object must outlive the task, since it is read again after the sleep.
QCoro::Task<QJsonObject> recordUpload(Uploads *uploads, bool apply)
{
    // Logged before the sleep and the throw, so an upload that fails is still counted.
    uploads->applies.append(apply);
    if (uploads->delay > 0ms)
        co_await QCoro::sleepFor(uploads->delay);
    // Looked at after the delay, so a failing upload also keeps the tab busy for that long first.
    if (uploads->failure)
        throw *uploads->failure;
    // A copy: GCC 12 moves from an lvalue named in co_return, which would empty the fake.
    QJsonObject reply = uploads->answer;
    co_return reply;
}

// Gives null when the name is missing or belongs to a widget of another type. Callers use the
// result directly, so the warning tells which name it was.
template <typename T = QWidget> T *find(QWidget *tab, const QString &name)
{
    T *w = tab->findChild<T *>(name);
    if (!w)
        qWarning("no widget named %s", qPrintable(name));
    return w;
}

// Tries a label first, then a button, so that one call reads both kinds. A missing name gives an
// empty string and a warning, and a comparison with real text then fails in the normal way.
QString text(QWidget *tab, const QString &name)
{
    if (auto *l = tab->findChild<QLabel *>(name))
        return l->text();
    if (auto *b = tab->findChild<QPushButton *>(name))
        return b->text();
    qWarning("no label or button named %s", qPrintable(name));
    return {};
}

// Asks whether the widget would be visible if the tab itself were shown. A hidden parent between
// the two counts as hidden, while the state of the tab's own window does not matter.
bool shown(QWidget *tab, const QString &name)
{
    return find(tab, name)->isVisibleTo(tab);
}

// Sends a real mouse click instead of calling a slot, so a disabled button does not react and the
// checks after it fail.
void click(QWidget *tab, const QString &name)
{
    QTest::mouseClick(find<QAbstractButton>(tab, name), Qt::LeftButton);
}

} // namespace

// Each test builds a link, opens a tab on it and clicks widgets by object name. It then compares
// three places that must agree: the tab's text, the link's value and the saved preference.
class DeviceTabsTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // An answer is queued before the click that opens the dialog. With none queued the dialog acts
    // as cancelled, as the first click on posFolderButton shows.
    RecordingFileDialogs m_dialogs;
    Uploads m_uploads;

    // Builds a link whose uploads end in recordUpload. The first two uploader arguments are
    // dropped, as only the apply flag is checked. The lambda holds a plain pointer to m_uploads,
    // which is a member and so outlives the link local to a test.
    std::unique_ptr<PosLink> posLink()
    {
        auto link = std::make_unique<PosLink>();
        Uploads *u = &m_uploads;
        link->setUploader([u](QString, QString, bool apply) { return recordUpload(u, apply); });
        link->setLoggedIn([] { return true; });
        // Kept short because the QTRY checks give up after five seconds by default.
        link->setSettleInterval(5ms);
        return link;
    }

    // The tab works on the caller's link, so the link must be declared before the tab and is then
    // destroyed after it. A load that times out only warns, because QVERIFY cannot be used in a
    // function that returns a value.
    template <typename Tab, typename Link> std::unique_ptr<Tab> open(Link &link)
    {
        auto tab = std::make_unique<Tab>(link, m_dialogs);
        tab->resize(900, 1400);
        tab->show();
        if (!QTest::qWaitFor([&] { return tab->loaded(); }, 5000))
            qWarning("the tab did not load");
        return tab;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Zede::apply(*qApp);
        AppLanguage::instance().setInstallTranslators(false);
    }

    // Qt Test runs this before every test function and before every data row, so both rows of
    // posErrorCodes start clean too.
    void init()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        // Values such as pos.name or scale.port saved by one test would otherwise still be in the
        // profile when the next one opens its tab.
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
        m_dialogs = {};
        // Also drops the failure and the delay that posSettingsAndMatch leaves set at its end.
        m_uploads = {};
    }

    // One long session whose steps build on each other: the folder enables matching, the compare
    // run fills the figures, and the failed run must leave those figures in place. Moving a step
    // changes what the later ones see.
    void posSettingsAndMatch()
    {
        QTemporaryDir dir;
        // The folder needs a spreadsheet file, or the run stops before the uploader, as the nofile
        // row below shows. Its content does not matter, since the fake returns a prepared answer.
        QFile csv(dir.filePath(u"prices.csv"_s));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("x");
        csv.close();

        auto link = posLink();
        auto tab = open<PosTab>(*link);
        QWidget *w = tab.get();
        // Nothing chosen: no matching yet.
        QCOMPARE(text(w, u"posFolderPath"_s), u"아직 안 골랐어요"_s);
        QCOMPARE(text(w, u"posFolderButton"_s), u"폴더 고르기"_s);
        QVERIFY(!find(w, u"posCompareButton"_s)->isEnabled());
        QVERIFY(!find(w, u"posApplyButton"_s)->isEnabled());
        QVERIFY(!find(w, u"posAutoSwitch"_s)->isEnabled());
        QCOMPARE(
            text(w, u"posLastLine"_s),
            u"아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요."_s);
        QVERIFY(!shown(w, u"posErrorLine"_s));
        QVERIFY(!shown(w, u"posFigures"_s));

        click(w, u"posKind0"_s);
        QCOMPARE(link->name(), u"POS ON"_s);
        QVERIFY(find<QPushButton>(w, u"posKind0"_s)->isChecked());
        QCOMPARE(m_profile.prefs().text(u"pos.name"_s), u"POS ON"_s);

        // A cancelled folder dialog changes nothing; a chosen folder is shown and saved.
        click(w, u"posFolderButton"_s);
        QTRY_COMPARE(m_dialogs.folders.size(), 1);
        QCOMPARE(m_dialogs.folders.first().acceptLabel, u"이 폴더로"_s);
        // No answer was queued for this first dialog, so the link must still have no folder.
        QCOMPARE(link->folder(), QString());
        m_dialogs.answer(dir.path());
        click(w, u"posFolderButton"_s);
        // The link keeps the path with the platform's own separators, so the expected value is
        // converted the same way. On Windows the slashes of dir.path() become backslashes.
        QTRY_COMPARE(link->folder(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(text(w, u"posFolderPath"_s), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(text(w, u"posFolderButton"_s), u"바꾸기"_s);
        QCOMPARE(m_profile.prefs().text(u"pos.folder"_s), QDir::toNativeSeparators(dir.path()));
        // The switch was disabled when the tab opened and is usable now that a kind and a folder
        // are set.
        QVERIFY(find(w, u"posAutoSwitch"_s)->isEnabled());
        click(w, u"posAutoSwitch"_s);
        QVERIFY(link->autoMatch());
        QVERIFY(m_profile.prefs().flag(u"pos.auto"_s, false));

        // Only compare.
        QJsonArray changes;
        // Gives three rows with barcodes ending in 0, 1 and 2 and new prices 2080, 2081 and 2082.
        // The count of 3 must appear in posFigure2, and the first row is looked for in the
        // exported file.
        for (int n = 0; n < 3; ++n)
            changes.append(QJsonObject{{u"barcode"_s, u"880000000000%1"_s.arg(n)},
                                       {u"name"_s, u"두부"_s},
                                       {u"old"_s, 1980},
                                       {u"new"_s, 2080 + n}});
        // The unmatched list has one row while unmatched_count is 11145 (12345 less 1200). As
        // posFigure4 must read 11,145, the figure has to come from the count and not from the
        // length of the list.
        m_uploads.answer = {{u"applied"_s, false},
                            {u"file"_s, u"prices.csv"_s},
                            {u"total"_s, 12345},
                            {u"matched"_s, 1200},
                            {u"unmatched_count"_s, 11145},
                            {u"products"_s, 1502},
                            {u"with_barcode"_s, 1498},
                            {u"changes"_s, changes},
                            {u"held"_s, QJsonArray()},
                            {u"unmatched"_s, QJsonArray{QJsonObject{{u"barcode"_s, u"1"_s}}}}};
        QVERIFY(find(w, u"posCompareButton"_s)->isEnabled());
        click(w, u"posCompareButton"_s);
        // The revision goes up once for each finished run, failed ones included: 1 here and 2
        // after the failing apply. That makes it the signal to wait for before reading the
        // results.
        QTRY_COMPARE(link->revision(), 1);
        QCOMPARE(m_uploads.applies, QList<bool>{false});
        QVERIFY(text(w, u"posLastLine"_s).endsWith(u" · 맞춰 보기만 했어요 · prices.csv"_s));
        QVERIFY(shown(w, u"posFigures"_s));
        QCOMPARE(text(w, u"posFigure0"_s), u"12,345"_s);
        QCOMPARE(text(w, u"posFigure1"_s), u"1,200"_s);
        QCOMPARE(text(w, u"posFigure2"_s), u"3"_s);
        QCOMPARE(text(w, u"posFigure3"_s), u"0"_s);
        QCOMPARE(text(w, u"posFigure4"_s), u"11,145"_s);
        QVERIFY(text(w, u"posFigureNote"_s)
                    .startsWith(u"켈보로드 상품 1,502개 중 바코드가 있는 것 1,498개와"_s));
        // A download button shows only when its list has rows: three changes and one unmatched row
        // here, but an empty held list.
        QVERIFY(shown(w, u"posDownloadChanges"_s));
        QVERIFY(!shown(w, u"posDownloadHeld"_s));
        QVERIFY(shown(w, u"posDownloadUnmatched"_s));

        // The changed list as a file.
        m_dialogs.answer(dir.filePath(u"바뀔값"_s));
        click(w, u"posDownloadChanges"_s);
        const QString saved = dir.filePath(u"바뀔값.csv"_s);
        QTRY_COMPARE(snackText(w), u"저장했어요: "_s + QDir::toNativeSeparators(saved));
        QCOMPARE(m_dialogs.saves.last().suggestedName, u"POS_바뀔 값.csv"_s);
        QFile out(saved);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        // The file starts with the UTF-8 byte order mark, by which Excel recognises the encoding,
        // and its lines end in CRLF. Only the beginning is compared, as two more rows follow.
        const QByteArray expected =
            QByteArray("\xEF\xBB\xBF") +
            u"바코드,상품명,이전 값,새 값\r\n8800000000000,두부,1980,2080\r\n"_s.toUtf8();
        QVERIFY(bytes.startsWith(expected));

        // A failed run: the red line, the previous figures still shown, the button busy meanwhile.
        m_uploads.failure = ApiError(ApiError::NoNetwork, u"인터넷 연결을 확인해 주세요."_s);
        // Without a delay the fake would throw at once, and the busy state checked next could
        // already be over.
        m_uploads.delay = 80ms;
        click(w, u"posApplyButton"_s);
        // Checked straight after the click without waiting, so the click handler itself must set
        // the busy text and disable both buttons.
        QCOMPARE(text(w, u"posApplyButton"_s), u"맞추는 중…"_s);
        QVERIFY(!find(w, u"posApplyButton"_s)->isEnabled());
        QVERIFY(!find(w, u"posCompareButton"_s)->isEnabled());
        QTRY_COMPARE(link->revision(), 2);
        QCOMPARE(m_uploads.applies, (QList<bool>{false, true}));
        QCOMPARE(text(w, u"posApplyButton"_s), u"지금 가격 맞추기"_s);
        QVERIFY(shown(w, u"posErrorLine"_s));
        QCOMPARE(text(w, u"posErrorLine"_s), u"인터넷 연결을 확인해 주세요."_s);
        QCOMPARE(text(w, u"posFigure0"_s), u"12,345"_s);
    }

    // Both rows use an empty folder, yet the first expects the message about the kind. The kind
    // must therefore be checked before the files are looked for.
    void posErrorCodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("unsupported")
            << u"토마토"_s
            << u"이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다."_s;
        QTest::newRow("nofile") << u"POS ON"_s << u"폴더에 엑셀(.xls·.xlsx·.csv)이 없어요."_s;
    }
    void posErrorCodes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QTemporaryDir dir;
        auto link = posLink();
        // Loading comes first, so the name and folder set below are not replaced by values read
        // from the profile.
        awaitTask(link->load());
        link->setName(kind);
        link->setFolder(dir.path());
        auto tab = open<PosTab>(*link);
        click(tab.get(), u"posApplyButton"_s);
        QTRY_COMPARE(text(tab.get(), u"posErrorLine"_s), line);
        QVERIFY(shown(tab.get(), u"posErrorLine"_s));
        // Both errors have to be found on this side, before anything is uploaded.
        QVERIFY(m_uploads.applies.isEmpty());
    }

    void scaleTab()
    {
        ScaleLink link;
        auto tab = open<ScaleTab>(link);
        QWidget *w = tab.get();
        QCOMPARE(text(w, u"scaleReceivedTitle"_s), u"받은 데이터 0건"_s);
        QVERIFY(!shown(w, u"scaleClearButton"_s));
        QVERIFY(!shown(w, u"scaleExportButton"_s));
        QCOMPARE(text(w, u"scaleEmpty"_s), u"아직 받은 데이터가 없어요."_s);
        QVERIFY(!shown(w, u"scaleTargetField"_s));

        // Nothing is chosen yet, so connecting must stop at a message.
        click(w, u"scaleConnectButton"_s);
        QTRY_COMPARE(snackText(w), u"기종·연결 방법·주소를 먼저 골라 주세요."_s);

        click(w, u"scaleModelCL7200"_s);
        click(w, u"scaleConnNetwork"_s);
        QCOMPARE(link.model(), u"CL7200"_s);
        QCOMPARE(link.conn(), u"네트워크(TCP/IP)"_s);
        QVERIFY(shown(w, u"scaleTargetField"_s));
        QVERIFY(shown(w, u"scalePortField"_s));
        QCOMPARE(find<QLineEdit>(w, u"scaleTargetField"_s)->placeholderText(), u"192.168.0.50"_s);
        QCOMPARE(find<QLineEdit>(w, u"scalePortField"_s)->text(), u"20304"_s);
        // The blanks around the address are typed on purpose: the link must hold it without them.
        QTest::keyClicks(find(w, u"scaleTargetField"_s), u" 192.168.0.9 "_s);
        QCOMPARE(link.target(), u"192.168.0.9"_s);
        auto *port = find<QLineEdit>(w, u"scalePortField"_s);
        // Selecting everything first makes the typed text replace the old port instead of adding
        // to it.
        port->selectAll();
        QTest::keyClicks(port, u"9100"_s);
        QCOMPARE(link.port(), 9100);
        port->selectAll();
        QTest::keyClicks(port, u"abc"_s);
        // Text that is not a number puts the link back to the default port, and that default is
        // also what gets saved.
        QCOMPARE(link.port(), 20304);
        QCOMPARE(port->text(), u"abc"_s); // the owner's typing stays in the field
        QCOMPARE(m_profile.prefs().integer(u"scale.port"_s, 0), 20304);
        QCOMPARE(m_profile.prefs().text(u"scale.target"_s), u"192.168.0.9"_s);

        // The same target field now takes a COM port, so its hint changes and the network port
        // disappears.
        click(w, u"scaleConnDongle"_s);
        QVERIFY(!shown(w, u"scalePortField"_s));
        QCOMPARE(find<QLineEdit>(w, u"scaleTargetField"_s)->placeholderText(), u"COM5"_s);
        click(w, u"scaleConnectButton"_s);
        QTRY_COMPARE(snackText(w), u"아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다."_s);

        // Records (when the scale's protocol fills them) show with clear and export.
        link.addReceived({QDateTime::currentDateTime(), u"002012345678"_s, u"한우 등심"_s, 32400,
                          u"2812345"_s, 0.432});
        // Read without waiting: the tab has to update during addReceived itself.
        QCOMPARE(text(w, u"scaleReceivedTitle"_s), u"받은 데이터 1건"_s);
        QVERIFY(shown(w, u"scaleExportButton"_s));
        QVERIFY(!shown(w, u"scaleEmpty"_s));
        QTemporaryDir dir;
        // The folder "gone" is never created, so the file cannot be opened for writing and the tab
        // must say so.
        m_dialogs.answer(dir.filePath(u"gone/x.csv"_s));
        click(w, u"scaleExportButton"_s);
        QTRY_COMPARE(snackText(w),
                     u"여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요."_s);
        click(w, u"scaleClearButton"_s);
        QCOMPARE(text(w, u"scaleReceivedTitle"_s), u"받은 데이터 0건"_s);
        QVERIFY(!shown(w, u"scaleClearButton"_s));
    }
};

// The class with Q_OBJECT lives in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(DeviceTabsTest)
#include "device_tabs_test.moc"
