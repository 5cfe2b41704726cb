#include "await_task.h"
#include "canned_http.h"
#include "fake_launcher.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "platform/installer_check.h"
#include "services/updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Compared word for word with UpdateError::message(), so new wording in the updater has to be
// repeated here. This text covers a wrong hash, a refused signature, and a missing hash where
// signatures cannot be checked.
const QString kNotVerified =
    u"받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요."_s;
// Expected both for the address in the offer itself and for one a redirect leads to.
const QString kUnsafe = u"설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요."_s;
// Shared by two different waits: the one for the response headers and the one for more bytes of a
// stalled body.
const QString kSlow = u"인터넷이 느려요. 신호를 확인하고 다시 해 주세요."_s;
// Expected when the body ends before its announced size, even if the transfer itself looks
// complete.
const QString kCut = u"연결이 끊겼어요. 다시 해 주세요."_s;

// A signature check that answers as told and remembers what it was asked.
class FakeSignatures final : public SignatureCheck
{
public:
    // When false, the published hash is the only evidence left, and an installer without one must
    // be refused.
    bool available() const override { return present; }
    bool signedBy(const InstallerFile &file, const QString &publisher) const override
    {
        // Noted before the verdict, so a test can see which file and publisher were asked about
        // even when the answer is no.
        asked.append({file.path(), publisher});
        return valid;
    }
    bool present = true;
    bool valid = true;
    // Mutable because signedBy() is const in the interface but still has to record the call.
    mutable QList<std::pair<QString, QString>> asked;
};

// Lets requests reach this machine only; anything else goes to a closed local port, so that
// a refusal that fails sends nothing out.
class LoopbackOnly final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QHostAddress address(query.peerHostName());
        if (query.peerHostName() == u"localhost" || (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, 9)};
    }
};

// Sends the headers and the first bytes of an installer at once and the rest a little
// later: longer than the updater's wait for headers.
class SlowBodyServer final : public QObject
{
public:
    // The pause is captured by value because the handlers run long after the constructor has
    // returned.
    SlowBodyServer(QByteArray body, std::chrono::milliseconds pause) : m_body(std::move(body))
    {
        // Port 0 lets the system choose a free port, and url() reads the chosen one back.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this, pause] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pause] {
                // The blank line ends the request headers. Nothing is answered before it has come.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                const qsizetype half = m_body.size() / 2;
                // The full length is announced up front, so the updater can report the first half
                // as a fraction of the whole.
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                    "\r\nConnection: close\r\n\r\n" + m_body.left(half));
                // The socket is the timer's context, so if it is destroyed during the pause the
                // second half is simply not sent.
                QTimer::singleShot(pause, socket, [this, socket, half] {
                    socket->write(m_body.mid(half));
                    // Closes only after the bytes still waiting in the socket have been written.
                    socket->disconnectFromHost();
                });
            });
        });
    }
    QString url() const { return u"http://127.0.0.1:%1/setup.exe"_s.arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

// Announces a whole installer but sends only its first half.
class HalfBodyServer final : public QObject
{
public:
    enum Ending
    {
        stalls, // the rest never comes
        closes, // the connection closes after the half
        // A chunked body that ends cleanly after the half while Content-Length announces
        // the whole: Qt reports no error, only the count against the announced size tells.
        endsCleanly,
    };
    // All three endings announce the full size and send the same half. They differ only in what
    // follows it.
    HalfBodyServer(QByteArray body, Ending ending) : m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this, ending] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, ending] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                const QByteArray length = QByteArray::number(m_body.size());
                if (ending == endsCleanly) {
                    // Chunk sizes are hexadecimal. A body of 65536 bytes is announced as 65536,
                    // its half of 32768 bytes goes out as one chunk of size 8000, and the chunk of
                    // size 0 then ends the body properly.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + length +
                                  "\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                  QByteArray::number(half().size(), 16) + "\r\n" + half() +
                                  "\r\n0\r\n\r\n");
                    return;
                }
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + length +
                              "\r\nConnection: close\r\n\r\n" + half());
                // For a stall the socket stays open with nothing more written, so the client sees
                // neither an end nor an error and only its own time-out can finish the download.
                if (ending == closes)
                    socket->disconnectFromHost();
            });
        });
    }
    // Public so that a test can publish the hash of exactly the bytes that arrive. An odd size is
    // rounded down.
    QByteArray half() const { return m_body.left(m_body.size() / 2); }
    QString url() const { return u"http://127.0.0.1:%1/setup.exe"_s.arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

// Runs the task to its end and gives the text of its UpdateError, or an empty string if none was
// thrown. The cause is written only on failure, so a caller's empty optional stays empty on
// success. Exceptions of other types pass through to the test.
QString failureOf(QCoro::Task<void> task, std::optional<UpdateError::Cause> *cause = nullptr)
{
    try {
        awaitTask(std::move(task));
    } catch (const UpdateError &e) {
        if (cause)
            *cause = e.cause();
        return e.message();
    }
    return {};
}

#ifndef Q_OS_WIN
// Gives the permission bits, or 0 if the file cannot be examined, so a missing file never passes
// for one with the expected mode. The mask also keeps the setuid, setgid and sticky bits, so a
// comparison with 0500 rules those out too.
mode_t modeOf(const QString &path)
{
    // The word struct is needed here, because the function stat hides the type of the same name.
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
#endif

// The arguments the launcher must receive. Lists compare element by element, so their order counts
// as well.
QStringList expectedSwitches()
{
#ifdef Q_OS_WIN
    return {u"/SILENT"_s, u"/NOCANCEL"_s, u"/SUPPRESSMSGBOXES"_s, u"/CLOSEAPPLICATIONS"_s,
            u"/RESTARTAPPLICATIONS"_s};
#else
    return {};
#endif
}

} // namespace

// Each test function, and each of its data rows, starts from the state that init() sets up. The
// server and the profile are shared by all of them, so whatever a test changes there has to be
// undone in init().
class UpdaterTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<QTemporaryDir> m_downloads;
    // Declared before the updater, so at destruction the updater goes first while the manager it
    // was given still exists.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<Updater> m_updater;
    FakeLauncher m_launcher;
    // The stand-in's installer is not signed: the published hash vouches for it on every system.
    FakeSignatures m_signatures;

    Updater &updater() { return *m_updater; }

    void release(const QJsonObject &fields)
    {
        QCOMPARE(m_server->control("POST", u"/_control/release"_s, fields).status, 200);
    }

    // The offer for a release newer than the running 2.0.0, with its defaults changed by `fields`.
    AppUpdate offer(QJsonObject fields = {})
    {
        // Filled in only when absent, so a caller can publish another version.
        if (!fields.contains(u"version"))
            fields.insert(u"version"_s, u"2.0.1"_s);
        release(fields);
        // The offer comes from a real check, so the download tests work with an address and hash
        // that the updater has parsed itself.
        const std::optional<AppUpdate> found = awaitTask(updater().check());
        // QVERIFY leaves with a plain return, which a function with a result cannot use. qFail()
        // only records the failure, and an empty update is handed on.
        if (!found)
            QTest::qFail("the stand-in server offered no update", __FILE__, __LINE__);
        return found.value_or(AppUpdate());
    }

    // Tied to 2.0.1, the version offer() fills in. A test that installs another version would look
    // at the wrong file here.
    QString installerPath() const { return m_updater->installerPath(u"2.0.1"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        // The expected texts in this class are Korean, and the query of the check is expected to
        // carry lang=ko.
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_server = std::make_unique<StandInServer>();
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
        // without a server.
        QVERIFY(m_server->isRunning());
    }

    void init()
    {
        // A version skipped in an earlier row would otherwise still suppress the offer in the next
        // one.
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
        // Puts the release back to the server's defaults, so a hash or download status from an
        // earlier test does not carry over.
        release({});
        // A scripted failure that no request has used up would otherwise hit the first request of
        // this test.
        m_server->control("DELETE", u"/_control/fail"_s);
        m_server->clearJournal();
        m_downloads = std::make_unique<QTemporaryDir>();
        m_launcher = FakeLauncher();
        // Replacing the updater before the network manager destroys the old updater while its old
        // manager still exists.
        m_updater = std::make_unique<Updater>();
        m_network = std::make_unique<QNetworkAccessManager>();
        // The manager takes ownership of the factory, hence the bare new.
        m_network->setProxyFactory(new LoopbackOnly);
        m_updater->setNetwork(m_network.get());
        m_updater->setBaseUrl(m_server->baseUrl());
        m_updater->setRunningVersion(u"2.0.0"_s);
        m_updater->setDownloadFolder(m_downloads->path());
        m_updater->setLauncher(&m_launcher);
        m_signatures = FakeSignatures();
        // Without a signature check the hash alone decides, which is what the tests assume unless
        // they set this themselves.
        m_signatures.present = false;
        m_updater->setSignatureCheck(&m_signatures);
        // The first value limits the check, the second the wait for a download's headers. Tests
        // that provoke one of them shorten only that one.
        m_updater->setTimeouts(2s, 2s);
    }

    // --- the check -----------------------------------------------------------------------

    void offers_data()
    {
        QTest::addColumn<QJsonObject>("latest");
        QTest::addColumn<QString>("skipped"); // empty: nothing skipped
        QTest::addColumn<QString>("offered"); // empty: no offer
        const auto v = [](const char *version) {
            return QJsonObject{{u"version"_s, QString::fromUtf8(version)}};
        };
        QTest::newRow("same version") << v("2.0.0") << QString() << QString();
        QTest::newRow("older") << v("1.9.12") << QString() << QString();
        QTest::newRow("newer") << v("2.0.1") << QString() << u"2.0.1"_s;
        QTest::newRow("newer in the fourth place") << v("2.0.0.1") << QString() << u"2.0.0.1"_s;
        // Only four places are compared, so 2.0.0.0.1 equals the running version and is not
        // offered.
        QTest::newRow("newer only in the fifth place") << v("2.0.0.0.1") << QString() << QString();
        QTest::newRow("skipped") << v("2.0.1") << u"2.0.1"_s << QString();
        // Skipping holds for the skipped release only. With 2.0.1 skipped, 2.0.2 is offered again.
        QTest::newRow("newer than the skipped") << v("2.0.2") << u"2.0.1"_s << u"2.0.2"_s;
        QTest::newRow("empty version") << v("") << QString() << QString();
        // Spaces are trimmed first, so this ends up the same as an empty version.
        QTest::newRow("blank version") << v("   ") << QString() << QString();
        QTest::newRow("no url") << QJsonObject{{u"version"_s, u"2.0.1"_s}, {u"url"_s, u""_s}}
                                << QString() << QString();
        // Only an https address is offered (plain http only to this machine, in development).
        const auto at = [](const char *url) {
            return QJsonObject{{u"version"_s, u"2.0.1"_s}, {u"url"_s, QString::fromUtf8(url)}};
        };
        // The address is only judged here and never fetched, so nothing has to exist behind it.
        QTest::newRow("https") << at("https://downloads.kelbo.example/setup.exe") << QString()
                               << u"2.0.1"_s;
        QTest::newRow("plain http elsewhere")
            << at("http://downloads.kelbo.example/setup.exe") << QString() << QString();
        QTest::newRow("local file")
            << at("file:///C:/Windows/System32/calc.exe") << QString() << QString();
        QTest::newRow("settings page") << at("ms-settings:windowsupdate") << QString() << QString();
        QTest::newRow("network share")
            << at("\\\\attacker\\share\\setup.exe") << QString() << QString();
        QTest::newRow("javascript") << at("javascript:alert(1)") << QString() << QString();
    }

    void offers()
    {
        QFETCH(QJsonObject, latest);
        QFETCH(QString, skipped);
        QFETCH(QString, offered);
        release(latest);
        if (!skipped.isEmpty()) {
            // Skipped before the check, which then has to find the choice in the reopened
            // preferences.
            awaitTask(updater().skip(skipped));
            m_profile.restart(); // the choice outlives the process
        }
        const std::optional<AppUpdate> found = awaitTask(updater().check());
        // Compares presence first, so an unwanted or a missing offer fails here before the version
        // is read.
        QCOMPARE(found.has_value(), !offered.isEmpty());
        if (found)
            QCOMPARE(found->version, offered);
    }

    void offerIsReadTrimmedWithoutTheSession()
    {
        // Each field is padded with white space and the hash is in capitals. " ABCDEF0123 " has to
        // come out as "abcdef0123", the lower case that toHex() produces too. The hash has only
        // ten digits, so the check does not judge its length.
        release({{u"version"_s, u" 2.0.1 "_s},
                 {u"notes"_s, u"  인쇄가 빨라졌어요 \n"_s},
                 {u"url"_s, u" https://downloads.kelbo.example/setup.exe "_s},
                 {u"sha256"_s, u" ABCDEF0123 "_s}});
        const std::optional<AppUpdate> found = awaitTask(updater().check());
        QVERIFY(found);
        QCOMPARE(*found,
                 (AppUpdate{u"2.0.1"_s, u"인쇄가 빨라졌어요"_s,
                            u"https://downloads.kelbo.example/setup.exe"_s, u"abcdef0123"_s}));

        const QJsonArray journal = m_server->journal();
        // Exactly one entry: the check sends a single request, and the control calls made by
        // release() are not in the journal.
        QCOMPARE(journal.size(), 1);
        const QJsonObject sent = journal.first().toObject();
        QCOMPARE(sent[u"method"].toString(), u"GET"_s);
        QCOMPARE(sent[u"path"].toString(), u"/marts/app/latest"_s);
        // The platform is windows whatever system the test runs on.
        QCOMPARE(sent[u"query"].toString(), u"platform=windows&lang=ko"_s);
        QVERIFY(!sent[u"headers"].toObject().contains(u"authorization"));
    }

    void checkGivesNoneOnAnyProblem_data()
    {
        QTest::addColumn<QJsonObject>("fault"); // scripted on the stand-in server
        QTest::addColumn<QByteArray>("canned"); // or an answer of a peer of our own
        const auto fault = [](QJsonObject how) {
            // Bound to the path of the check, so no other request can use the fault up.
            how.insert(u"path"_s, u"/marts/app/latest"_s);
            return how;
        };
        QTest::newRow("status 500")
            << fault({{u"mode"_s, u"status"_s}, {u"status"_s, 500}}) << QByteArray();
        QTest::newRow("not JSON") << fault({{u"mode"_s, u"garbage"_s}}) << QByteArray();
        QTest::newRow("cut") << fault({{u"mode"_s, u"cut"_s}}) << QByteArray();
        QTest::newRow("truncated") << fault({{u"mode"_s, u"truncate"_s}}) << QByteArray();
        // The answer takes 1500 ms while the test waits 150 ms, which leaves a wide margin on a
        // slow machine.
        QTest::newRow("time-out") << fault({{u"mode"_s, u"delay"_s}, {u"delay_ms"_s, 1500}})
                                  << QByteArray();
        QTest::newRow("not an object") << QJsonObject() << QByteArray("[\"9.0.0\"]");
        // The number 9 would be newer than 2.0.0 if it were converted to text, so this row shows
        // that it is not.
        QTest::newRow("version not text")
            << QJsonObject()
            << QByteArray("{\"version\": 9, \"url\": \"https://x.example/s.exe\"}");
        // Version and address are fine here. One field of the wrong type is enough to drop the
        // whole offer.
        QTest::newRow("notes not text")
            << QJsonObject()
            << QByteArray(
                   "{\"version\": \"9.0\", \"url\": \"https://x.example/s.exe\", \"notes\": []}");
    }

    void checkGivesNoneOnAnyProblem()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QByteArray, canned);
        // A far newer release is published, so finding none can only come from the problem in this
        // row.
        release({{u"version"_s, u"9.0.0"_s}});
        CannedHttp peer;
        if (canned.isEmpty()) {
            // Fails one request only, so the second check below gets a sound answer.
            m_server->failNext(1, fault);
        } else {
            peer.setJson(canned);
            updater().setBaseUrl(peer.baseUrl());
        }
        updater().setTimeouts(150ms, 2s);
        // The task must also finish without throwing, since problems in a check are not reported
        // as errors.
        QCOMPARE(awaitTask(updater().check()), std::nullopt);
        // The same updater finds the offer once the answer is sound again.
        updater().setBaseUrl(m_server->baseUrl());
        QVERIFY(awaitTask(updater().check()).has_value());
    }

    // --- download and start --------------------------------------------------------------

    void installs_data()
    {
        // A chunked answer carries no announced size, so there is no whole to measure progress
        // against.
        QTest::addColumn<bool>("chunked");
        QTest::newRow("with a content length") << false;
        QTest::newRow("without a content length") << true;
    }

    void installs()
    {
        QFETCH(bool, chunked);
        const AppUpdate update = offer({{u"chunked"_s, chunked}});
        // Without a hash the download would be refused later for another reason, so this stops the
        // test at the real cause.
        QVERIFY(!update.sha256.isEmpty());
        const QString path = installerPath();
        bool heldAtStart = false;
        // Looks at the file at the very moment of the start, which a look after
        // downloadAndInstall() could not do. The flag begins as false, so a launcher that is never
        // called fails the test as well.
        m_launcher.onStart = [&](const QString &) {
            QFile file(path);
            heldAtStart =
                file.open(QIODevice::ReadOnly) &&
                QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() ==
                    update.sha256.toLatin1();
#ifndef Q_OS_WIN
            // 0500 lets the owner read and execute and lets nobody write.
            heldAtStart = heldAtStart && modeOf(path) == 0500;
#endif
        };
        QList<double> reports;
        awaitTask(updater().downloadAndInstall(update, [&](double f) { reports.append(f); }));

        QCOMPARE(m_launcher.started.size(), 1);
        QCOMPARE(m_launcher.started[0].program, QDir::toNativeSeparators(path));
        QCOMPARE(m_launcher.started[0].arguments, expectedSwitches());
        QVERIFY2(heldAtStart, "the installer was not complete and locked when it was started");
        if (chunked) {
            QVERIFY(reports.isEmpty());
        } else {
            QVERIFY(!reports.isEmpty());
            // Reports must rise strictly from above 0 up to 1. For example 0.5, 1.0 passes, while
            // 0.5, 0.5, 1.0 fails on the repeated value.
            for (qsizetype k = 0; k < reports.size(); ++k) {
                QVERIFY(reports[k] > 0 && reports[k] <= 1.0);
                QVERIFY(k == 0 || reports[k] > reports[k - 1]);
            }
            QCOMPARE(reports.last(), 1.0);
        }
    }

    void changesDuringTheDownloadAreCaught()
    {
        const AppUpdate update = offer();
        bool changed = false;
        // Runs as the progress callback, so it strikes while the download is under way. It keeps
        // trying at each report until one write has succeeded.
        const auto meddle = [&](double) {
            QFile file(installerPath());
            // ReadWrite does not truncate, so the write goes over the first bytes and leaves the
            // rest of the file in place.
            if (!changed && file.open(QIODevice::ReadWrite))
                changed = file.write("#!/bin/sh\necho swapped\n") > 0;
        };
        const QString failure = failureOf(updater().downloadAndInstall(update, meddle));
        // Where the system lets another writer in at all, what it wrote must not be started.
        if (changed) {
            QCOMPARE(failure, kNotVerified);
            QVERIFY(m_launcher.started.isEmpty());
            QVERIFY(!QFile::exists(installerPath()));
        } else {
            // The system refused the second writer, so the file is intact and the installation has
            // to go through as usual.
            QCOMPARE(failure, QString());
            QCOMPARE(m_launcher.started.size(), 1);
        }
    }

    void refusedInstallers_data()
    {
        QTest::addColumn<QJsonObject>("latest");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("browserMayHelp");
        // The owner's words only: no programmer's "Exception: " in front.
        QTest::newRow("404") << QJsonObject{{u"download_status"_s, 404}} << u"다운로드 실패(404)"_s
                             << true;
        QTest::newRow("503") << QJsonObject{{u"download_status"_s, 503}} << u"다운로드 실패(503)"_s
                             << true;
        // The hash has the proper 64 digits but the wrong value, so it is the comparison that
        // fails and not the format.
        QTest::newRow("wrong hash")
            << QJsonObject{{u"sha256"_s, QString(64, u'0')}} << kNotVerified << false;
        QTest::newRow("no hash") << QJsonObject{{u"sha256"_s, u""_s}} << kNotVerified << false;
    }

    void refusedInstallers()
    {
        QFETCH(QJsonObject, latest);
        QFETCH(QString, message);
        QFETCH(bool, browserMayHelp);
        const AppUpdate update = offer(latest);
        std::optional<UpdateError::Cause> cause;
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {}), &cause), message);
        // Guards the dereference below, because the cause stays empty if nothing was thrown.
        QVERIFY(cause);
        // failureOf() keeps only the text and the cause, so an error is built again from the cause
        // to ask whether a browser may help.
        QCOMPARE(UpdateError(*cause, ApiError::Refused, {}).browserMayHelp(), browserMayHelp);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
    }

    void signaturePolicy_data()
    {
        // Where signatures can be checked, a valid one is required. A hash may then be missing,
        // but a published one must still match. Where they cannot be checked, a matching hash is
        // required.
        QTest::addColumn<bool>("checked");     // the system can tell who signed
        QTest::addColumn<bool>("signedRight"); // valid and by the expected publisher
        QTest::addColumn<QString>("hash");     // "right", "wrong" or "none" published
        QTest::addColumn<bool>("started");
        QTest::newRow("signed, no hash") << true << true << u"none"_s << true;
        QTest::newRow("signed, right hash") << true << true << u"right"_s << true;
        QTest::newRow("signed, wrong hash") << true << true << u"wrong"_s << false;
        QTest::newRow("not signed by them, right hash") << true << false << u"right"_s << false;
        QTest::newRow("no signatures, right hash") << false << false << u"right"_s << true;
        QTest::newRow("no signatures, no hash") << false << false << u"none"_s << false;
    }

    void signaturePolicy()
    {
        QFETCH(bool, checked);
        QFETCH(bool, signedRight);
        QFETCH(QString, hash);
        QFETCH(bool, started);
        m_signatures.present = checked;
        m_signatures.valid = signedRight;
        // The expected publisher comes from the preferences, which init() has emptied.
        m_profile.prefs().set(u"update.publisher"_s, u"켈보로드 주식회사"_s);

        // For "right" nothing is inserted, and the server's default hash belongs to the installer
        // it serves.
        QJsonObject latest;
        if (hash == u"none")
            latest.insert(u"sha256"_s, u""_s);
        else if (hash == u"wrong")
            latest.insert(u"sha256"_s, QString(64, u'f'));
        const AppUpdate update = offer(latest);
        const QString failure = failureOf(updater().downloadAndInstall(update, {}));

        QCOMPARE(failure, started ? QString() : kNotVerified);
        QCOMPARE(m_launcher.started.size(), started ? 1 : 0);
        // A started installer still needs its file, while a refused one must not stay on disk.
        QCOMPARE(QFile::exists(installerPath()), started);
        // With a wrong hash it is left open whether the signature is asked at all, since the file
        // is refused either way.
        if (checked && hash != u"wrong") {
            QCOMPARE(m_signatures.asked.size(), 1);
            QCOMPARE(m_signatures.asked[0].first, installerPath());
            QCOMPARE(m_signatures.asked[0].second, u"켈보로드 주식회사"_s);
        }
    }

    void unsafeAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("plain http elsewhere") << u"http://downloads.kelbo.example/setup.exe"_s;
        // The exception for this machine covers plain http only, so another scheme is refused even
        // on loopback.
        QTest::newRow("ftp") << u"ftp://127.0.0.1/setup.exe"_s;
        QTest::newRow("local file") << u"file:///tmp/setup.exe"_s;
        QTest::newRow("no host") << u"https:///setup.exe"_s;
        QTest::newRow("empty") << QString();
    }

    void unsafeAddressesAreRefused()
    {
        QFETCH(QString, url);
        AppUpdate update = offer();
        // Changed after the check, because check() makes no offer with such an address. This way
        // the download's own test of the address is reached.
        update.url = url;
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {})), kUnsafe);
        QVERIFY(m_launcher.started.isEmpty());
    }

    void redirectMustStaySafe()
    {
        CannedHttp peer;
        // The first address passes, being plain http on this machine, but it redirects to plain
        // http elsewhere.
        peer.setRaw("HTTP/1.1 302 Found\r\nLocation: http://downloads.kelbo.example/setup.exe\r\n"
                    "Content-Length: 0\r\nConnection: close\r\n\r\n");
        AppUpdate update = offer();
        update.url = peer.baseUrl().toString() + u"/setup.exe"_s;
        // This text, and not a connection error, shows that the redirect was turned down by rule
        // and not tried at the closed port.
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {})), kUnsafe);
        QCOMPARE(peer.requests(), 1);
        QVERIFY(m_launcher.started.isEmpty());
    }

    void headersTimeOut()
    {
        const AppUpdate update = offer();
        // Scripted after offer() and bound to the download path, so only the download is delayed.
        m_server->failNext(
            1, {{u"mode"_s, u"delay"_s}, {u"delay_ms"_s, 1500}, {u"path"_s, u"/downloads/"_s}});
        updater().setTimeouts(2s, 100ms);
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {})), kSlow);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
    }

    void slowBodyIsNotCutOff()
    {
        const QByteArray body = QByteArray(64 * 1024, 'x');
        SlowBodyServer peer(body, 400ms);
        AppUpdate update = offer();
        update.url = peer.url();
        // The default hash belongs to the server's installer, so the one for this body has to be
        // published instead.
        update.sha256 =
            QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
        // The wait of 150 ms is shorter than the pause of 400 ms in the body. A limit that ran on
        // after the headers would cut this download off.
        updater().setTimeouts(2s, 150ms);
        QList<double> reports;
        awaitTask(updater().downloadAndInstall(update, [&](double f) { reports.append(f); }));
        QCOMPARE(m_launcher.started.size(), 1);
        // The first half arrived before the pause: reported as a part, then the whole.
        QVERIFY(reports.size() >= 2);
        // At most 32768 of 65536 bytes can have come before the pause, which is 0.5.
        QVERIFY(reports.first() <= 0.5);
        QCOMPARE(reports.last(), 1.0);
    }

    void startFailureLeavesNoFile()
    {
        // Also a cancel at the system's "allow changes?" prompt: the file is fine, so no
        // browser; the owner may simply try again.
        m_launcher.startSucceeds = false;
        const AppUpdate update = offer();
        std::optional<UpdateError::Cause> cause;
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {}), &cause),
                 u"설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요."_s);
        QCOMPARE(cause, UpdateError::start);
        // The file goes even though it passed verification, so a failed start leaves nothing
        // behind.
        QVERIFY(!QFile::exists(installerPath()));
    }

    void downloadCutShortFails_data()
    {
        // An int column, because the enum is not registered as a type for test data. The test
        // converts it back.
        QTest::addColumn<int>("ending");
        QTest::newRow("the connection closes") << int(HalfBodyServer::closes);
        QTest::newRow("a clean end short of the announced size")
            << int(HalfBodyServer::endsCleanly);
    }
    void downloadCutShortFails()
    {
        QFETCH(int, ending);
        // The half that arrives is published as the installer: its hash holds.
        HalfBodyServer peer(QByteArray(64 * 1024, 'x'), HalfBodyServer::Ending(ending));
        AppUpdate update = offer();
        update.url = peer.url();
        // The hash check would accept this half, so only the count against the announced size can
        // refuse it.
        update.sha256 = QString::fromLatin1(
            QCryptographicHash::hash(peer.half(), QCryptographicHash::Sha256).toHex());
        std::optional<UpdateError::Cause> cause;
        QCOMPARE(failureOf(updater().downloadAndInstall(update, {}), &cause), kCut);
        QCOMPARE(cause, UpdateError::download);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
    }

    void stalledDownloadTimesOut()
    {
        HalfBodyServer peer(QByteArray(64 * 1024, 'x'), HalfBodyServer::stalls);
        AppUpdate update = offer();
        update.url = peer.url();
        // Limits the silence between bytes and not the whole download. The headers come at once,
        // so the wait for headers plays no part.
        updater().setIdleTimeout(200ms);
        QList<double> reports;
        std::optional<UpdateError::Cause> cause;
        QCOMPARE(
            failureOf(updater().downloadAndInstall(update, [&](double f) { reports.append(f); }),
                      &cause),
            kSlow);
        QCOMPARE(cause, UpdateError::download);
        // At least one report proves that the first half arrived, so the time-out struck in the
        // body.
        QVERIFY(!reports.isEmpty());
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
    }

    void downloadCanBeCancelled()
    {
        HalfBodyServer peer(QByteArray(64 * 1024, 'x'), HalfBodyServer::stalls);
        AppUpdate update = offer();
        update.url = peer.url();
        // Cancelled once the first bytes are in; the idle time-out alone would take a minute.
        std::optional<UpdateError::Cause> cause;
        const QString failure = failureOf(
            updater().downloadAndInstall(update,
                                         [this](double) {
                                             // The cancel waits for the next turn of the event
                                             // loop, so it does not run inside the updater's own
                                             // progress callback. With the updater as context it
                                             // is dropped if the updater is gone by then.
                                             QTimer::singleShot(0, m_updater.get(), [this] {
                                                 m_updater->cancelDownload();
                                             });
                                         }),
            &cause);
        QCOMPARE(failure, u"새 판 받기를 멈췄어요."_s);
        QCOMPARE(cause, UpdateError::cancelled);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installerPath()));
        updater().cancelDownload(); // nothing under way: nothing happens
    }

    // Quitting mid-download: the download ends inside the updater's own destructor, while
    // what it clears on the way out still exists, whoever owns the network manager.
    void quittingDuringADownloadEndsIt_data()
    {
        QTest::addColumn<bool>("ownNetwork");
        QTest::newRow("its own network manager, as in the application") << true;
        QTest::newRow("a shared network manager") << false;
    }
    void quittingDuringADownloadEndsIt()
    {
        QFETCH(bool, ownNetwork);
        HalfBodyServer peer(QByteArray(64 * 1024, 'x'), HalfBodyServer::stalls);
        AppUpdate update = offer();
        update.url = peer.url();
        // No body here matches this hash, so the installer could not be started even if the
        // download went on.
        update.sha256 = QString(64, u'0');
        if (ownNetwork) {
            // Left without setNetwork(), so this updater uses a manager of its own. It needs no
            // base URL or running version, because the offer has already been made.
            auto own = std::make_unique<Updater>();
            own->setDownloadFolder(m_downloads->path());
            own->setLauncher(&m_launcher);
            own->setSignatureCheck(&m_signatures);
            m_updater = std::move(own);
        }
        // Read now, because the updater is gone by the time the path is checked.
        const QString installer = installerPath();
        bool destroyed = false;
        // QObject emits destroyed from its own destructor, after the destructor of Updater has
        // finished. A download that ends while the flag is still false therefore ended inside the
        // updater.
        connect(m_updater.get(), &QObject::destroyed, this, [&destroyed] { destroyed = true; });
        std::optional<UpdateError::Cause> cause;
        // Three states: empty if the download never ended, false if it ended too late, true if it
        // ended in time.
        std::optional<bool> endedBeforeDestroyed;
        // Takes everything as parameters and captures nothing, because captures live in the lambda
        // object while parameters are kept in the coroutine's frame. The references point to
        // locals of this test, which awaits the task before it returns.
        auto download = [](Updater &u, AppUpdate offer, std::optional<UpdateError::Cause> &cause,
                           std::optional<bool> &ended, const bool &destroyed,
                           std::function<void()> onBytes) -> QCoro::Task<void> {
            try {
                co_await u.downloadAndInstall(std::move(offer), [onBytes](double) { onBytes(); });
            } catch (const UpdateError &e) {
                cause = e.cause();
            }
            // Reached after success and after an UpdateError alike, so an end of either kind is
            // recorded.
            ended = !destroyed;
        };
        // A QCoro task starts when it is called, so the download is already running before
        // anything awaits it.
        auto running = download(*m_updater, update, cause, endedBeforeDestroyed, destroyed, [this] {
            // Posted with the test as context, so the updater is not deleted inside its own
            // callback. A second report would only reset an empty pointer.
            QTimer::singleShot(0, this, [this] { m_updater.reset(); });
        });
        QTRY_VERIFY(!m_updater);
        // Checked before the task is awaited, so the await below cannot be what ended the
        // download.
        QVERIFY(endedBeforeDestroyed.has_value());
        QVERIFY(*endedBeforeDestroyed);
        QCOMPARE(cause, UpdateError::cancelled);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(!QFile::exists(installer));
        awaitTask(std::move(running));
    }
};

// Runs the tests with a QCoreApplication, which gives the event loop that sockets and timers need
// without a display.
QTEST_GUILESS_MAIN(UpdaterTest)
#include "updater_test.moc"
