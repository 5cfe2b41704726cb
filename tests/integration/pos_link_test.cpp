// The POS price link: choosing the file, deciding when to upload, keeping the answer;
// against a recording uploader, and once against the stand-in server with the sample export.
#include "core/api_error.h"
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "services/pos_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>

#include <QCoroTimer>

#include "await_task.h"
#include "busy_pool.h"
#include "stand_in_server.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Stands in for the server: records each upload and answers as told.
struct Uploads
{
    // One upload as PosLink asked for it. With apply false the server only compares; with true it
    // also takes over the prices.
    struct Call
    {
        QString kind, path;
        bool apply;
    };
    // Grows together with sizes, one entry per upload, failed ones included; its length is how the
    // tests count uploads.
    QList<Call> calls;
    QList<qint64> sizes; // of the file, when it was handed over
    // Given to every upload until a test replaces it, unless failure is set.
    QJsonObject answer;
    // When set, thrown in place of the answer, after the call was recorded.
    std::optional<ApiError> failure;
    std::chrono::milliseconds delay{0};
};

// The strings are taken by value because the coroutine may still be waiting when the caller's own
// are gone. Uploads is only pointed to and must outlive the task.
QCoro::Task<QJsonObject> recordUpload(Uploads *uploads, QString kind, QString path, bool apply)
{
    // Recorded before the delay, so a test sees an upload while it is still under way.
    uploads->calls.append({kind, path, apply});
    uploads->sizes.append(QFileInfo(path).size());
    if (uploads->delay > 0ms)
        co_await QCoro::sleepFor(uploads->delay);
    if (uploads->failure)
        throw *uploads->failure;
    // A copy: GCC 12 moves from an lvalue named in co_return, which would empty the fake.
    QJsonObject reply = uploads->answer;
    co_return reply;
}

// Builds rows in the two shapes the server uses: unmatched rows have one price, all others an old
// and a new one.
QJsonArray entries(int count, const QString &kind)
{
    QJsonArray list;
    for (int n = 0; n < count; ++n) {
        // Thirteen digits that follow the row number: row 499 becomes 88 followed by 00000000499.
        // Tests can tell from the barcode which rows were kept.
        const QString barcode = u"88%1"_s.arg(n, 11, 10, QChar(u'0'));
        if (kind == u"unmatched")
            list.append(QJsonObject{
                {u"barcode"_s, barcode}, {u"name"_s, u"상품%1"_s.arg(n)}, {u"price"_s, 1000 + n}});
        else
            list.append(QJsonObject{{u"barcode"_s, barcode},
                                    {u"name"_s, u"상품%1"_s.arg(n)},
                                    {u"old"_s, 1000},
                                    {u"new"_s, 1100}});
    }
    return list;
}

// A server answer whose counts fit its lists, plus five matched rows that appear in no list. For 2
// changes, 1 held and 800 unmatched, matched is 8 and total 808.
QJsonObject answer(bool applied, int changes, int held, int unmatched)
{
    return {{u"applied"_s, applied},
            {u"file"_s, u"prices.csv"_s},
            {u"total"_s, changes + held + unmatched + 5},
            {u"matched"_s, changes + held + 5},
            {u"unmatched_count"_s, unmatched},
            {u"products"_s, 102},
            {u"with_barcode"_s, 102},
            {u"changes"_s, entries(changes, u"changes"_s)},
            {u"held"_s, entries(held, u"held"_s)},
            {u"unmatched"_s, entries(unmatched, u"unmatched"_s)}};
}

// A fixed moment in UTC, so file times and signatures do not depend on the machine's clock or time
// zone.
const QDateTime kBase = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// A file in dir, last modified at base + seconds.
void writeFile(const QString &dir, const QString &name, int seconds,
               const QByteArray &content = "x")
{
    QFile f(QDir(dir).filePath(name));
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(name));
    f.write(content);
    QVERIFY(f.flush()); // a later flush would stamp the file with the real time again
    QVERIFY(f.setFileTime(kBase.addSecs(seconds), QFileDevice::FileModificationTime));
}

// Changes the time and leaves the content alone. ReadWrite matters here: WriteOnly would empty the
// file and so change its size as well.
void touch(const QString &path, int seconds)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(kBase.addSecs(seconds), QFileDevice::FileModificationTime));
}

} // namespace

// Tests the link with its uploader, login check and clock replaced, so that nearly all of it runs
// without a server or a session. Results are read from the link itself, from the recorded uploads
// and, through reread(), from the settings a later start would load. The settings in m_profile are
// shared and emptied before each test. Waiting for a file to settle still takes real time, hence
// the intervals of a few milliseconds.
class PosLinkTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // The link's clock reads this member, so moving it forward moves the link's time. It is not
    // reset between tests; they compare with it or with an earlier reading, never with a fixed
    // date.
    QDateTime m_now = kBase.addDays(1);

    // A loaded link using the recording uploader and the test clock, set to "POS ON" on dir.
    std::unique_ptr<PosLink> link(Uploads &uploads, const QString &folder,
                                  const QString &kind = u"POS ON"_s)
    {
        auto l = std::make_unique<PosLink>();
        // The uploader keeps only this address, so the Uploads must outlive the link; the tests
        // declare it first.
        Uploads *u = &uploads;
        l->setUploader([u](QString k, QString p, bool a) {
            return recordUpload(u, std::move(k), std::move(p), a);
        });
        l->setLoggedIn([] { return true; });
        l->setClock([this] { return m_now; });
        l->setSettleInterval(5ms);
        // load() fills name and folder from the settings, so the test's own values have to be set
        // after it.
        awaitTask(l->load());
        l->setName(kind);
        l->setFolder(folder);
        return l;
    }

    // The link as the next start of the application reads it.
    std::unique_ptr<PosLink> reread()
    {
        m_profile.restart();
        // Gets none of the replacements from link(): no recording uploader, no test clock. What it
        // knows comes from the settings alone.
        auto fresh = std::make_unique<PosLink>();
        awaitTask(fresh->load());
        return fresh;
    }

private Q_SLOTS:
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

    // link() loads the settings, so an answer or signature stored by one test would otherwise turn
    // up in the next.
    void init()
    {
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
    }

    void newestFile_data()
    {
        QTest::addColumn<QStringList>("files"); // "name@seconds"; a trailing "/" makes a folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("newer lock file skipped")
            << QStringList{u"prices.xlsx@0"_s, u"~$prices.xlsx@60"_s} << u"prices.xlsx"_s;
        QTest::newRow("newest of the three kinds")
            << QStringList{u"a.csv@10"_s, u"b.xlsx@30"_s, u"c.xls@20"_s} << u"b.xlsx"_s;
        QTest::newRow("extension in capitals")
            << QStringList{u"a.csv@10"_s, u"B.XLSX@30"_s} << u"B.XLSX"_s;
        QTest::newRow("other files ignored")
            << QStringList{u"a.csv@10"_s, u"notes.txt@50"_s, u"a.csv.bak@60"_s} << u"a.csv"_s;
        QTest::newRow("only text files")
            << QStringList{u"notes.txt@0"_s, u"readme.txt@5"_s} << QString();
        // Two newer folders, one of them named like an export: neither the folder nor the file
        // inside it may win over a.csv.
        QTest::newRow("subfolders not searched")
            << QStringList{u"a.csv@0"_s, u"new.csv/@90"_s, u"sub/@90"_s} << u"a.csv"_s;
        // b.csv is written first, yet a.csv is expected: a tie goes by the order of the listing,
        // not by which file was created first.
        QTest::newRow("same time: first listed")
            << QStringList{u"b.csv@10"_s, u"a.csv@10"_s} << u"a.csv"_s;
        QTest::newRow("empty folder") << QStringList{} << QString();
    }
    void newestFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &spec : std::as_const(files)) {
            const QString name = spec.section(u'@', 0, 0);
            const int seconds = spec.section(u'@', 1).toInt();
            if (name.endsWith(u'/')) {
                QVERIFY(QDir(dir.path()).mkpath(name));
                // Made newer than anything beside the folder: "new.csv/@90" gets an inner file at
                // 190 seconds, which a search going into subfolders would pick.
                writeFile(dir.filePath(name), u"inner.csv"_s, seconds + 100);
            } else {
                writeFile(dir.path(), name, seconds);
            }
        }
        Uploads uploads;
        auto l = link(uploads, dir.path());
        const std::optional<QString> found = l->newestFile();
        QCOMPARE(found ? QFileInfo(*found).fileName() : QString(), expected);
        // Finding nothing must be an empty optional, not an empty path; the comparison above
        // cannot tell the two apart.
        QCOMPARE(found.has_value(), !expected.isEmpty());
    }

    // The signature joins path, size in bytes and modification time in milliseconds, so a change
    // in any of them makes the file count as new. Here "12345" gives the 5.
    void signature()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"p.csv"_s, 0, "12345");
        const QString path = dir.filePath(u"p.csv"_s);
        QCOMPARE(PosLink::signature(QFileInfo(path)),
                 path + u"|5|"_s + QString::number(kBase.toMSecsSinceEpoch()));
    }

    // Outcomes that upload nothing: the code or message, and the previous answer kept.
    void refusedRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setup"); // what the folder holds
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("stamped"); // lastAt set
        // The folder is missing as well, but the kind is checked first, so the error is not
        // "nofolder".
        QTest::newRow("other POS, before the folder is looked at")
            << u"OKPOS"_s << u"gone"_s << u"unsupported"_s << false;
        QTest::newRow("only text files") << u"POS ON"_s << u"txt"_s << u"nofile"_s << false;
        QTest::newRow("folder vanished") << u"POS ON"_s << u"gone"_s << u"nofolder"_s << false;
        // The only row that moves lastAt. Here a file was found and turned down for its size; in
        // the others the time of the previous answer stays.
        QTest::newRow("50 MB export") << u"POS ON"_s << u"huge"_s << u"toolarge"_s << true;
    }
    void refusedRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, setup);
        QFETCH(QString, error);
        QFETCH(bool, stamped);
        QTemporaryDir good;
        writeFile(good.path(), u"prices.csv"_s, 0);
        QTemporaryDir dir;
        QString folder = dir.path();
        // A path inside dir that is never created, as if the folder had been deleted or its drive
        // unplugged.
        if (setup == u"gone")
            folder = dir.filePath(u"pos-export"_s);
        else if (setup == u"txt")
            writeFile(folder, u"prices.txt"_s, 0);
        else if (setup == u"huge") {
            QFile big(dir.filePath(u"prices.xlsx"_s));
            QVERIFY(big.open(QIODevice::WriteOnly));
            // Exactly 52,428,800 bytes, so a file of this very size is already too large.
            QVERIFY(big.resize(50LL * 1024 * 1024)); // sparse: no real 50 MB written
        }
        Uploads uploads;
        uploads.answer = answer(false, 1, 0, 0);
        auto l = link(uploads, good.path());
        // Leaves an answer with one change behind, so the refused run has something it could
        // wrongly overwrite.
        awaitTask(l->run(false)); // a first, good answer
        QVERIFY(l->last());
        const QDateTime firstAt = *l->lastAt();
        // From here on the list counts only what the refused run sends.
        uploads.calls.clear();

        l->setName(kind);
        l->setFolder(folder);
        // Moves the clock, so that a new lastAt differs from firstAt.
        m_now = m_now.addSecs(60);
        QSignalSpy revisions(l.get(), &PosLink::revisionChanged);
        // Forced, so the missing upload cannot be put down to an unchanged file.
        awaitTask(l->run(true, true));
        QCOMPARE(uploads.calls.size(), 0);
        QCOMPARE(l->lastError(), error);
        QCOMPARE(l->lastAt(), stamped ? m_now : firstAt);
        QCOMPARE(PosLink::entries(*l->last(), u"changes"_s).size(), 1);
        // A refused run also counts as a revision, which is how a view learns that there is an
        // error to show.
        QCOMPARE(revisions.size(), 1);
        QVERIFY(!l->busy());
        // The error is stored too and is still there after a restart.
        QCOMPARE(reread()->lastError(), error);
    }

    // The folder is looked at by a worker, never the caller's (the window's) thread: a
    // network drive that hangs must not freeze the window. With every worker busy, a run
    // hands back to its caller before anything was looked at.
    void folderIsLookedAtByAWorker()
    {
        QTemporaryDir dir;
        Uploads uploads;
        auto l = link(uploads, dir.filePath(u"pos-export"_s)); // not there
        {
            // Takes up every worker until free(), which holds the run at the point where it hands
            // the folder to one of them.
            BusyPool busy;
            auto running = l->run(true);
            QVERIFY(l->busy());
            // Had the folder been looked at on this thread, "nofolder" would already be set.
            QVERIFY(l->lastError().isEmpty());
            busy.free();
            awaitTask(std::move(running));
        }
        QVERIFY(!l->busy());
        QCOMPARE(l->lastError(), u"nofolder"_s);
        QCOMPARE(uploads.calls.size(), 0);
    }

    void failedUploadKeepsPreviousAnswer_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("no network") << true << QJsonObject() << u"인터넷 연결을 확인해 주세요."_s;
        // A proper JSON object that says "applied" but has no lists is treated as a failure,
        // because it would replace the previous lists with nothing.
        QTest::newRow("answer without lists")
            << false << QJsonObject{{u"applied"_s, true}, {u"total"_s, 3}}
            << u"서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요."_s;
        // The keys are there but hold a number and a text; they must be arrays to count as lists.
        QTest::newRow("lists of the wrong shape")
            << false << QJsonObject{{u"changes"_s, 4}, {u"held"_s, u"none"_s}}
            << u"서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요."_s;
    }
    void failedUploadKeepsPreviousAnswer()
    {
        QFETCH(bool, network);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, error);
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(true, 2, 1, 0);
        auto l = link(uploads, dir.path());
        awaitTask(l->run(true));
        // Set by the applied run; it must come through the failed one unchanged.
        const QString sig = l->lastSig();
        QVERIFY(!sig.isEmpty());

        if (network)
            uploads.failure = ApiError(ApiError::NoNetwork, u"인터넷 연결을 확인해 주세요."_s);
        uploads.answer = reply;
        m_now = m_now.addSecs(90);
        // Forced, because the file has not changed since the applied run and an automatic run
        // would skip it.
        awaitTask(l->run(true, true));
        QCOMPARE(uploads.calls.size(), 2);
        QCOMPARE(l->lastError(), error);
        // Unlike a run refused for its folder or kind, a failed upload does move lastAt: the
        // server was tried at this time.
        QCOMPARE(l->lastAt(), m_now);
        // Still the two changes of the first answer.
        QCOMPARE(PosLink::entries(*l->last(), u"changes"_s).size(), 2);
        QCOMPARE(l->lastSig(), sig);
    }

    // The automatic run uploads only a changed file; the buttons' forced run always does.
    void unchangedFileNotUploadedAgain()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        const QString path = dir.filePath(u"prices.csv"_s);
        Uploads uploads;
        uploads.answer = answer(true, 1, 0, 0);
        auto l = link(uploads, dir.path());

        // No signature is stored yet, so even an unforced run uploads.
        awaitTask(l->run(true));
        QCOMPARE(uploads.calls.size(), 1);
        QCOMPARE(uploads.calls.first().path, path);
        QCOMPARE(uploads.calls.first().kind, u"POS ON"_s);
        QVERIFY(uploads.calls.first().apply);
        QCOMPARE(l->lastSig(), PosLink::signature(QFileInfo(path)));
        const QDateTime firstAt = *l->lastAt();

        // Half an hour passes on the link's clock only. Time alone is no reason to upload, and a
        // skipped run leaves lastAt where it was.
        m_now = m_now.addSecs(1800);
        awaitTask(l->run(true));
        QCOMPARE(uploads.calls.size(), 1);
        QCOMPARE(l->lastAt(), firstAt);
        QVERIFY(l->lastError().isEmpty());

        awaitTask(l->run(true, true));
        QCOMPARE(uploads.calls.size(), 2);

        // Same content, new time: from 0 to 5 seconds. The signature looks at size and time, not
        // at the content, so this counts as a changed file.
        touch(path, 5);
        awaitTask(l->run(true));
        QCOMPARE(uploads.calls.size(), 3);
        QCOMPARE(l->lastSig(), PosLink::signature(QFileInfo(path)));

        // The signature survives a restart, so the next start does not upload again.
        auto again = reread();
        again->setUploader([u = &uploads](QString k, QString p, bool a) {
            return recordUpload(u, std::move(k), std::move(p), a);
        });
        awaitTask(again->run(true));
        QCOMPARE(uploads.calls.size(), 3);
    }

    // A comparison must not store the signature. If it did, the run that applies would find the
    // file unchanged and skip it, and the prices would never be taken over.
    void compareOnlyKeepsSignature()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(false, 3, 0, 0);
        auto l = link(uploads, dir.path());
        awaitTask(l->run(false));
        // Neither forced nor changed, and still uploaded, since the first comparison left no
        // signature.
        awaitTask(l->run(false));
        QCOMPARE(uploads.calls.size(), 2);
        QVERIFY(!uploads.calls.at(1).apply);
        QVERIFY(l->lastSig().isEmpty());
        QVERIFY(!l->last()->value(u"applied"_s).toBool());

        uploads.answer = answer(true, 3, 0, 0);
        // Not forced either: it goes out only because the comparisons stored nothing.
        awaitTask(l->run(true));
        QCOMPARE(uploads.calls.size(), 3);
        QVERIFY(uploads.calls.at(2).apply);
        QVERIFY(!l->lastSig().isEmpty());
    }

    void oneRunAtATime()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(true, 1, 0, 0);
        // Keeps the first upload under way while the second run is tried.
        uploads.delay = 50ms;
        auto l = link(uploads, dir.path());
        QSignalSpy busy(l.get(), &PosLink::busyChanged);
        auto first = l->run(true);
        QVERIFY(l->busy());
        // Forcing overrides the check for an unchanged file, not the rule of one run at a time.
        awaitTask(l->run(true, true)); // returns at once
        QVERIFY(l->busy());
        awaitTask(std::move(first));
        QCOMPARE(uploads.calls.size(), 1);
        QVERIFY(!l->busy());
        QCOMPARE(l->revision(), 1);
        // Once on and once off, both from the first run; the one turned away sends no signal.
        QCOMPARE(busy.size(), 2);

        // Nothing happens before a kind and a folder are chosen.
        l->setFolder({});
        awaitTask(l->run(true, true));
        // A choice not yet made is no error: the revision stays at 1, whereas a chosen folder that
        // is missing raises it in refusedRuns().
        QCOMPARE(l->revision(), 1);
    }

    void storedAnswerKeepsFirst500Unmatched()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(false, 2, 1, 800);
        auto l = link(uploads, dir.path());
        awaitTask(l->run(false));
        // The running link keeps the whole list; only the copy written to the settings is cut.
        QCOMPARE(PosLink::entries(*l->last(), u"unmatched"_s).size(), 800);

        auto restarted = reread();
        QVERIFY(restarted->last());
        const QList<QJsonObject> kept = PosLink::entries(*restarted->last(), u"unmatched"_s);
        QCOMPARE(kept.size(), 500);
        QCOMPARE(kept.first().value(u"barcode"_s).toString(), u"8800000000000"_s);
        // Counted from 0, the 500th row is number 499, so the first rows are kept and in their
        // order.
        QCOMPARE(kept.last().value(u"barcode"_s).toString(), u"8800000000499"_s);
        // The server's own count is stored untouched, so the true number can be shown although the
        // list is shorter.
        QCOMPARE(PosLink::figure(*restarted->last(), u"unmatched_count"_s), 800);
        QCOMPARE(PosLink::entries(*restarted->last(), u"changes"_s).size(), 2);
        QCOMPARE(restarted->lastAt(), m_now);
        QCOMPARE(restarted->name(), QString()); // run() stores only the result keys

        // Without "unmatched" the stored copy has an empty list.
        QJsonObject bare = answer(false, 1, 0, 0);
        bare.remove(u"unmatched"_s);
        // An empty array rather than a missing key, so the stored copy always has this list.
        QCOMPARE(PosLink::storedCopy(bare).value(u"unmatched"_s), QJsonValue(QJsonArray()));
    }

    void loadDropsWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("lastAt");
        QTest::addColumn<bool>("hasLast");
        QTest::addColumn<bool>("hasAt");
        QTest::newRow("good") << u"{\"total\":3}"_s << u"2026-03-02T09:00:00.000Z"_s << true
                              << true;
        // Cut-off JSON and a word in place of a date: both become "no value" instead of an error.
        QTest::newRow("not JSON") << u"{\"total\":"_s << u"yesterday"_s << false << false;
        // Readable JSON, but an array has no fields to look up, so it is dropped like broken text.
        QTest::newRow("JSON but not an object") << u"[1,2]"_s << QString() << false << false;
    }
    void loadDropsWhatItCannotRead()
    {
        QFETCH(QString, last);
        QFETCH(QString, lastAt);
        QFETCH(bool, hasLast);
        QFETCH(bool, hasAt);
        m_profile.prefs().set(u"pos.name"_s, u"POS ON"_s);
        // load() hands the folder back as text, so it need not exist on the machine running the
        // test.
        m_profile.prefs().set(u"pos.folder"_s, u"C:\\POS\\export"_s);
        m_profile.prefs().set(u"pos.auto"_s, true);
        m_profile.prefs().set(u"pos.last"_s, last);
        m_profile.prefs().set(u"pos.lastAt"_s, lastAt);
        auto l = reread();
        QCOMPARE(l->last().has_value(), hasLast);
        QCOMPARE(l->lastAt().has_value(), hasAt);
        QCOMPARE(l->name(), u"POS ON"_s);
        QCOMPARE(l->folder(), u"C:\\POS\\export"_s);
        QVERIFY(l->autoMatch());
        // A broken answer or time costs only itself: the other settings arrive and loading still
        // completes.
        QVERIFY(l->loaded());
    }

    // Ticks run only with matching on and a session; a tick without a session does nothing.
    void timerNeedsSession()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(true, 1, 0, 0);
        auto l = link(uploads, dir.path());
        l->setAutoMatch(true);
        int checks = 0;
        bool session = false;
        // The login check doubles as a tick counter, since a tick without a session leaves no
        // other trace.
        l->setLoggedIn([&] {
            ++checks;
            return session;
        });
        l->setInterval(10ms);
        l->start();
        QVERIFY(l->timerRunning());
        // Waits for several checks rather than a fixed time, so the zero uploads below come from
        // ticks that really ran.
        QTRY_VERIFY_WITH_TIMEOUT(checks >= 4, 5000);
        QCOMPARE(uploads.calls.size(), 0);
        QCOMPARE(l->revision(), 0);

        session = true;
        QTRY_COMPARE_WITH_TIMEOUT(uploads.calls.size(), 1, 5000);
        QVERIFY(uploads.calls.first().apply);
        // Later ticks find the same file and upload nothing more.
        const int seen = checks;
        // Three more checks after the upload show that the timer goes on and the stored signature
        // holds the file back.
        QTRY_VERIFY_WITH_TIMEOUT(checks >= seen + 3, 5000);
        QCOMPARE(uploads.calls.size(), 1);

        l->setAutoMatch(false);
        // The new time would make the file due for upload again, so only the switched-off matching
        // can prevent it.
        touch(dir.filePath(u"prices.csv"_s), 9);
        // Six timer intervals, and several times the settle interval: long enough for an upload to
        // show up if ticks still ran.
        QTest::qWait(60);
        QCOMPARE(uploads.calls.size(), 1);
    }

    // Automatic matching switched off while a timer's run waits for the file to settle: that
    // run sends nothing.
    void automaticRunEndsWhenSwitchedOff()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0);
        Uploads uploads;
        uploads.answer = answer(true, 1, 0, 0);
        auto l = link(uploads, dir.path());
        l->setAutoMatch(true);
        l->setLoggedIn([] { return true; });
        // Long enough that matching can be switched off in the middle of the wait.
        l->setSettleInterval(200ms);
        // Called directly, without start(), so exactly one automatic run is in play.
        auto ticking = l->tick();
        QTRY_VERIFY(l->busy()); // waiting for the file to hold still
        // The run has already passed the check made when the tick began. It has to look at the
        // setting again after the wait.
        l->setAutoMatch(false);
        awaitTask(std::move(ticking));
        QVERIFY(!l->busy());
        QCOMPARE(uploads.calls.size(), 0);
    }

    // A file the POS is still writing is uploaded whole once its size and time hold still;
    // one that never does is not uploaded at all.
    void waitsUntilTheFileHoldsStill_data()
    {
        QTest::addColumn<int>("writes"); // lines the POS appends, one every 10 ms; -1: on and on
        QTest::newRow("written on for a while") << 12;
        QTest::newRow("never finished") << -1;
    }
    void waitsUntilTheFileHoldsStill()
    {
        QFETCH(int, writes);
        QTemporaryDir dir;
        writeFile(dir.path(), u"prices.csv"_s, 0, "바코드,상품명,판매가\n");
        const QString path = dir.filePath(u"prices.csv"_s);
        Uploads uploads;
        uploads.answer = answer(true, 1, 0, 0);
        auto l = link(uploads, dir.path());
        // Four times the writer's pace, so the file grows between two looks for as long as the
        // writer goes on. Twelve lines take about 120 ms, or roughly three waits.
        l->setSettleInterval(40ms);
        int written = 0;
        QTimer writer;
        writer.setInterval(10ms);
        connect(&writer, &QTimer::timeout, this, [&] {
            QFile f(path);
            if (f.open(QIODevice::Append))
                f.write("8801234567890,두부,1000\n");
            // With writes at -1 the count never matches and the writer goes on until the test
            // stops it.
            if (++written == writes)
                writer.stop();
        });
        writer.start();
        // The wait runs the event loop, which lets the writer's timer fire on this same thread
        // while the run is waiting.
        awaitTask(l->run(true, true));
        writer.stop();
        if (writes > 0) {
            QCOMPARE(written, writes); // the POS had finished before anything went up
            QCOMPARE(uploads.calls.size(), 1);
            // The size noted at the upload equals the final size, so no line was added after the
            // file was handed over.
            QCOMPARE(uploads.sizes.first(), QFileInfo(path).size());
            QVERIFY(l->lastError().isEmpty());
        } else {
            QCOMPARE(uploads.calls.size(), 0);
            // The wait has a limit: a file that keeps changing ends the run with this message
            // instead of holding it forever.
            QCOMPARE(l->lastError(), u"POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요."_s);
            QCOMPARE(l->lastAt(), m_now);
            // With no signature stored, a later automatic run does not take the unfinished file
            // for one already sent.
            QVERIFY(l->lastSig().isEmpty());
        }
        QVERIFY(!l->busy());
    }

    // Counts in the answer that no integer holds saturate (they were cast unchecked).
    void figuresSaturate_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("figure");
        QTest::newRow("plain") << QJsonValue(1234) << qint64(1234);
        // Cut off toward zero, not rounded to 13.
        QTest::newRow("fraction") << QJsonValue(12.9) << qint64(12);
        // Far above the largest qint64. Casting such a double directly is undefined in C++, so the
        // limits have to be checked first.
        QTest::newRow("huge") << QJsonValue(1e300) << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << QJsonValue(-1e300) << std::numeric_limits<qint64>::min();
        // Digits in a text are not read as a number; a value of the wrong type counts as 0.
        QTest::newRow("text") << QJsonValue(u"12"_s) << qint64(0);
    }
    void figuresSaturate()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, figure);
        QCOMPARE(PosLink::figure(QJsonObject{{u"total"_s, value}}, u"total"_s), figure);
    }

    // The sample export of the demo store against the stand-in server.
    void sampleAgainstStandInServer()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        // Keeps the login in memory, so the test leaves nothing in the machine's credential store.
        MemorySecretStore secrets;
        DiveVoz api(m_profile.prefs(), secrets, server.baseUrl());
        awaitTask(api.login(server.loginId(), server.password()));

        QTemporaryDir dir;
        // Copied into an empty folder, so the newest-file search can find nothing else and the
        // sample itself stays untouched.
        QVERIFY(QFile::copy(QStringLiteral(BOSS_SOURCE_DIR "/server/samples/pos_on_demo.csv"),
                            dir.filePath(u"pos_on_demo.csv"_s)));
        PosLink l;
        l.setSettleInterval(5ms);
        // The link calls through this pointer; api is declared before the link and so is destroyed
        // after it.
        DiveVoz *client = &api;
        l.setUploader(
            [client](QString k, QString p, bool a) { return client->posImport(k, p, a); });
        awaitTask(l.load());
        l.setName(u"POS ON"_s);
        l.setFolder(dir.path());

        awaitTask(l.run(false));
        QVERIFY2(l.lastError().isEmpty(), qPrintable(l.lastError()));
        QJsonObject last = *l.last();
        QCOMPARE(last.value(u"applied"_s).toBool(), false);
        QCOMPARE(last.value(u"file"_s).toString(), u"pos_on_demo.csv"_s);
        // The 15 rows split into 12 matched and 3 unmatched. Of the 12, four would change and two
        // are held, so six appear in neither list.
        QCOMPARE(PosLink::figure(last, u"total"_s), 15);
        QCOMPARE(PosLink::figure(last, u"matched"_s), 12);
        QCOMPARE(PosLink::figure(last, u"unmatched_count"_s), 3);
        QCOMPARE(PosLink::entries(last, u"changes"_s).size(), 4);
        QCOMPARE(PosLink::entries(last, u"held"_s).size(), 2);
        // The name has a comma in it, so getting it back whole shows that the row was not simply
        // split at commas.
        QCOMPARE(PosLink::entries(last, u"unmatched"_s).at(1).value(u"name"_s).toString(),
                 u"즉석 커피, 12개입"_s);
        // This run only compared, so the file still counts as not sent.
        QVERIFY(l.lastSig().isEmpty());

        awaitTask(l.run(true, true));
        QVERIFY(l.last()->value(u"applied"_s).toBool());
        QVERIFY(!l.lastSig().isEmpty());
        // Applied: comparing again finds nothing left to change, the held ones still held.
        awaitTask(l.run(false));
        QCOMPARE(PosLink::entries(*l.last(), u"changes"_s).size(), 0);
        QCOMPARE(PosLink::entries(*l.last(), u"held"_s).size(), 2);
    }
};

// The event loop of a QCoreApplication is enough for the timers and coroutines here; no window is
// opened.
QTEST_GUILESS_MAIN(PosLinkTest)
#include "pos_link_test.moc"
