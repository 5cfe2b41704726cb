// The scale link's frame: settings kept across a restart, connect's "notset"/"notready",
// the port field's reading, clearing and exporting received records.
#include "core/app_language.h"
#include "services/export.h"
#include "services/scale_link.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "await_task.h"
#include "recording_file_dialogs.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;

// Settings go through the shared profile into ScaleLink objects, and connect() is judged by the
// status it leaves behind, as no row here reaches a connected scale.
class ScaleLinkTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;

    // A new ScaleLink holds nothing from the old one, so what the caller reads must come from
    // storage. It is returned through a unique_ptr because a QObject can be neither copied nor
    // moved.
    std::unique_ptr<ScaleLink> reread()
    {
        m_profile.restart();
        auto link = std::make_unique<ScaleLink>();
        awaitTask(link->load());
        return link;
    }

private Q_SLOTS:
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

    // Runs before every test and every data row, so settings saved by one cannot turn up in
    // another.
    void init()
    {
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
    }

    // The whole text must be a number once the spaces are trimmed. "80a" is not read as 80 but
    // gives the default port 20304, as empty text does.
    void parsePort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("number") << u"9100"_s << 9100;
        QTest::newRow("spaces trimmed") << u"  4001 "_s << 4001;
        QTest::newRow("letters") << u"abc"_s << 20304;
        QTest::newRow("digits then letters") << u"80a"_s << 20304;
        QTest::newRow("empty") << QString() << 20304;
    }
    void parsePort()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QCOMPARE(ScaleLink::parsePort(text), port);
    }

    // Model, connection and target must all be filled in, otherwise the status is "notset". With
    // all three it becomes "notready".
    void connectReports_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("status");
        const QString dongle = QString::fromUtf8(ScaleLink::connDongle);
        const QString network = QString::fromUtf8(ScaleLink::connNetwork);
        QTest::newRow("nothing chosen") << QString() << QString() << QString() << u"notset"_s;
        QTest::newRow("no model") << QString() << dongle << u"COM5"_s << u"notset"_s;
        QTest::newRow("no connection") << u"CL5200"_s << QString() << u"COM5"_s << u"notset"_s;
        // An address of spaces only counts as missing, because it is trimmed before the check.
        QTest::newRow("blank address") << u"CL5500"_s << network << u"   "_s << u"notset"_s;
        QTest::newRow("dongle") << u"CL5200"_s << dongle << u"COM5"_s << u"notready"_s;
        QTest::newRow("network") << u"CL7200"_s << network << u" 192.168.0.50 "_s << u"notready"_s;
    }
    void connectReports()
    {
        QFETCH(QString, model);
        QFETCH(QString, conn);
        QFETCH(QString, target);
        QFETCH(QString, status);
        ScaleLink link;
        // Loading comes before the setters, since settings read afterwards could replace the
        // values set here.
        awaitTask(link.load());
        link.setModel(model);
        link.setConn(conn);
        link.setTarget(target);
        QSignalSpy revisions(&link, &ScaleLink::revisionChanged);
        // The second attempt leaves the same status but still has to signal: two calls, two
        // revisions. Listeners thus hear of each attempt, even when nothing changed.
        for (int n = 0; n < 2; ++n) {
            awaitTask(link.connect());
            QCOMPARE(link.status(), status);
            QVERIFY(!link.connected());
        }
        QCOMPARE(revisions.size(), 2);
    }

    void settingsSurviveRestart()
    {
        ScaleLink link;
        awaitTask(link.load());
        // init() has emptied the preferences, so this is the default port.
        QCOMPARE(link.port(), 20304);
        link.setModel(u"CL5500"_s);
        link.setConn(QString::fromUtf8(ScaleLink::connNetwork));
        link.setTarget(u" 192.168.0.77 "_s);
        link.setPort(ScaleLink::parsePort(u"9100"_s));
        awaitTask(link.save());

        const auto again = reread();
        QCOMPARE(again->model(), u"CL5500"_s);
        // The literal pins the text behind connNetwork. This text is what gets stored, so changing
        // the constant would no longer match settings already saved.
        QCOMPARE(again->conn(), u"네트워크(TCP/IP)"_s);
        QCOMPARE(again->target(), u"192.168.0.77"_s);
        QCOMPARE(again->port(), 9100);
        // Connecting reads the settings first.
        awaitTask(again->connect());
        QCOMPARE(again->status(), u"notready"_s);
    }

    void clearAndExportReceived()
    {
        ScaleLink link;
        awaitTask(link.load());
        QVERIFY(link.received().isEmpty());
        const QDateTime at(QDate(2026, 3, 2), QTime(10, 15, 30));
        link.addReceived({at, u"002012345678"_s, u"한우 등심"_s, 32400, u"2812345032400"_s, 0.432});
        // The name tests two rules of the export at once: it starts with "=", which a spreadsheet
        // would take for a formula, and it contains a comma. The time is 40 seconds on, so
        // 10:15:30 becomes 10:16:10 in the file.
        link.addReceived({at.addSecs(40), u"L02203150012"_s, u"=돼지, 앞다리"_s, 8980,
                          u"2800001008980"_s, 1.25});

        QTemporaryDir dir;
        RecordingFileDialogs dialogs;
        // The chosen name has no extension, so the returned path shows that the export adds ".csv"
        // itself.
        dialogs.answer(dir.filePath(u"저울"_s));
        const auto path = awaitTask(link.exportReceived(dialogs));
        QCOMPARE(path, std::optional<QString>(dir.filePath(u"저울.csv"_s)));
        QCOMPARE(dialogs.saves.first().suggestedName, u"scale_received.csv"_s);
        QFile file(*path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared exactly: a UTF-8 byte order mark, CRLF between the lines and none
        // after the last. The second name gets an apostrophe before the "=" and quotes around the
        // field because of its comma.
        QCOMPARE(file.readAll(),
                 QByteArray("\xEF\xBB\xBF") +
                     u"시각,이력번호,상품명,가격,바코드,무게\r\n"
                     "2026-03-02 10:15:30,002012345678,한우 등심,32400,2812345032400,0.432\r\n"
                     "2026-03-02 10:16:10,L02203150012,\"'=돼지, 앞다리\",8980,2800001008980,1.25"_s
                         .toUtf8());

        // Attached after the records were added, so it counts only the signal from clear().
        QSignalSpy revisions(&link, &ScaleLink::revisionChanged);
        link.clear();
        QVERIFY(link.received().isEmpty());
        QCOMPARE(revisions.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ScaleLinkTest)
#include "scale_link_test.moc"
