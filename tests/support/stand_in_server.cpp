/*
 * Starts the server program as a child process, learns its address and login from the first two
 * lines it prints, and then talks to it over blocking HTTP calls. The helpers for orders,
 * failures, the journal and tokens go through control(), which goes through request(); request()
 * spins a local event loop until the reply or a timeout. A bad answer marks the running test as
 * failed but still returns, so callers get empty values instead of an exception. The certificate
 * maker at the end is independent of the server object and must run before a TLS server is started
 * with its files.
 */
#include "stand_in_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Milliseconds, applied to each wait on its own: a constructor can use it twice, once for the
// process start and once for the printed lines.
constexpr int WaitMs = 10000;

// qFail records the failure and returns; it does not leave the test function. Code after a call to
// fail() therefore still runs and must cope with missing data.
void fail(const QString &message)
{
    QTest::qFail(qPrintable(u"stand-in server: "_s + message), __FILE__, __LINE__);
}

} // namespace

StandInServer::StandInServer() : StandInServer(Options()) {}

// A failed start only logs a warning and leaves m_baseUrl empty, so a test has to check
// isRunning() before it sends anything.
StandInServer::StandInServer(Options options)
{
    // Port 0 asks for a free port, so the real one is known only from the line the server prints.
    QStringList args{u"--port"_s, u"0"_s, u"--db"_s, u":memory:"_s, u"--control"_s};
    if (options.tls)
        args << u"--cert"_s << options.certPath << u"--key"_s << options.keyPath;
    args << options.extraArgs;
    m_process.setProgram(QStringLiteral(BOSS_SERVER_PATH));
    m_process.setArguments(args);
    // The server's complaints belong in the test's output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
    // A test that aborts (a sanitizer report) runs no destructor: the server goes with it
    // rather than living on and holding the test runner's output pipe.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process.start();
    if (!m_process.waitForStarted(WaitMs)) {
        qWarning("stand-in server did not start: %s", qPrintable(m_process.errorString()));
        return;
    }

    // One deadline covers all reads, because the two lines may arrive in separate pieces. The loop
    // also ends as soon as the process dies, so a crash at startup does not cost the full wait.
    const QDeadlineTimer deadline(WaitMs);
    QByteArray out;
    while (!deadline.hasExpired() && out.count('\n') < 2 &&
           m_process.state() == QProcess::Running) {
        if (m_process.waitForReadyRead(int(deadline.remainingTime())))
            out += m_process.readAllStandardOutput();
    }
    // value() gives an empty array for a line that never came. A missing second line thus leaves
    // the login fields empty without making the start fail.
    const QList<QByteArray> lines = out.split('\n');
    const QByteArray listening = lines.value(0).trimmed();
    if (!listening.startsWith("listening ")) {
        qWarning("stand-in server did not report its address; it wrote: %s", out.constData());
        return;
    }
    m_baseUrl = QUrl(QString::fromUtf8(listening.mid(int(qstrlen("listening ")))));
    // The order of the words does not matter and unknown ones are skipped: "id=a pw=b" gives a and
    // b. A value cannot contain a space.
    for (const QByteArray &part : lines.value(1).trimmed().split(' ')) {
        if (part.startsWith("id="))
            m_loginId = QString::fromUtf8(part.mid(3));
        else if (part.startsWith("pw="))
            m_password = QString::fromUtf8(part.mid(3));
    }
}

StandInServer::~StandInServer()
{
    // The process is killed outright and then waited for, so that it is gone before the QProcess
    // member is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(WaitMs);
    }
}

bool StandInServer::isRunning() const
{
    // A live process is not enough: it may have run without reporting an address.
    return m_process.state() == QProcess::Running && m_baseUrl.isValid();
}

QJsonObject StandInServer::Answer::json() const
{
    // A body that is not a JSON object, such as an array or cut-off text, gives an empty object
    // and no error.
    return QJsonDocument::fromJson(body).object();
}

StandInServer::Answer StandInServer::request(const QByteArray &method, const QString &pathAndQuery,
                                             const QByteArray &body, const QByteArray &bearer)
{
    QNetworkRequest request(m_baseUrl.resolved(QUrl(pathAndQuery)));
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer);
    if (m_baseUrl.scheme() == u"https") {
        // This manager only ever talks to the server this object started.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    // The nested loop keeps delivering events, so timers and slots of other objects in the test
    // can run while a request waits.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timeout that is still pending when this method
    // returns is dropped with it.
    QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished())
        reply->abort();
    Answer answer;
    // Without an HTTP answer the attribute is unset and toInt() turns it into 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    reply->deleteLater();
    return answer;
}

StandInServer::Answer StandInServer::control(const QByteArray &method, const QString &path,
                                             const QJsonObject &body)
{
    // GET and DELETE ignore the body argument. Other methods send at least "{}", even when the
    // caller passed nothing.
    const QByteArray text = method == "GET" || method == "DELETE"
                                ? QByteArray()
                                : QJsonDocument(body).toJson(QJsonDocument::Compact);
    const Answer answer = request(method, path, text);
    // Exactly 200 counts as success; a 201 or 204 would fail the test too.
    if (answer.status != 200)
        fail(u"%1 %2 answered %3: %4"_s.arg(QString::fromLatin1(method), path)
                 .arg(answer.status)
                 .arg(QString::fromUtf8(answer.body)));
    return answer;
}

QJsonObject StandInServer::addOrder(const QJsonObject &overrides)
{
    return control("POST", u"/_control/orders"_s, overrides).json().value(u"order").toObject();
}

void StandInServer::clearOrders()
{
    control("DELETE", u"/_control/orders"_s);
}

QJsonObject StandInServer::patchOrder(qint64 id, const QJsonObject &fields)
{
    return control("PATCH", u"/_control/orders/%1"_s.arg(id), fields)
        .json()
        .value(u"order")
        .toObject();
}

void StandInServer::failNext(int count, const QJsonObject &how)
{
    QJsonObject body = how;
    // Inserted after the copy, so the argument wins over a "count" already in how.
    body.insert(u"count"_s, count);
    control("POST", u"/_control/fail"_s, body);
}

QJsonArray StandInServer::journal()
{
    return control("GET", u"/_control/journal"_s).json().value(u"items").toArray();
}

void StandInServer::clearJournal()
{
    control("DELETE", u"/_control/journal"_s);
}

void StandInServer::revokeTokens()
{
    control("POST", u"/_control/revoke"_s);
}

QString StandInServer::loginToken()
{
    const QJsonObject credentials{{u"login_id"_s, m_loginId}, {u"login_pw"_s, m_password}};
    const Answer answer = request("POST", u"/marts/auth/login"_s,
                                  QJsonDocument(credentials).toJson(QJsonDocument::Compact));
    if (answer.status != 200)
        fail(u"login answered %1: %2"_s.arg(answer.status).arg(QString::fromUtf8(answer.body)));
    return answer.json().value(u"token").toString();
}

// The paths are returned even when a step fails, so they do not prove that the files exist. The CA
// key, signing request and extension file stay in dir as well.
TestCerts makeTestCerts(const QString &dir)
{
    const QDir folder(dir);
    const TestCerts certs{folder.filePath(u"ca.pem"_s), folder.filePath(u"server.pem"_s),
                          folder.filePath(u"server.key"_s)};
    const QString caKey = folder.filePath(u"ca.key"_s);
    const QString request = folder.filePath(u"server.csr"_s);
    const QString extensions = folder.filePath(u"server.ext"_s);

    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly)) {
        fail(u"cannot write "_s + extensions);
        return certs;
    }
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
              "basicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n");
    // Closing flushes the text before openssl reads the file by name.
    ext.close();

    // -nodes leaves the keys unencrypted, so no step stops to ask for a passphrase.
    const QStringList ecKey{u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                            u"-nodes"_s};
    // The order matters: the last step signs the request from the second with the CA certificate
    // and key from the first.
    const QList<QStringList> steps{
        QStringList{u"req"_s, u"-x509"_s} + ecKey +
            QStringList{u"-keyout"_s, caKey, u"-out"_s, certs.caCert, u"-days"_s, u"2"_s,
                        u"-subj"_s, u"/CN=Boss Test CA"_s, u"-addext"_s,
                        u"basicConstraints=critical,CA:TRUE"_s, u"-addext"_s,
                        u"keyUsage=critical,keyCertSign,cRLSign"_s},
        QStringList{u"req"_s} + ecKey +
            QStringList{u"-keyout"_s, certs.serverKey, u"-out"_s, request, u"-subj"_s,
                        u"/CN=127.0.0.1"_s},
        QStringList{u"x509"_s, u"-req"_s, u"-in"_s, request, u"-CA"_s, certs.caCert, u"-CAkey"_s,
                    caKey, u"-CAcreateserial"_s, u"-out"_s, certs.serverCert, u"-days"_s, u"2"_s,
                    u"-extfile"_s, extensions},
    };
    for (const QStringList &args : steps) {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.setWorkingDirectory(dir);
        openssl.start(u"openssl"_s, args);
        // waitForFinished() is also false when openssl cannot be started, in which case the output
        // in the message is empty.
        if (!openssl.waitForFinished(WaitMs) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0) {
            fail(u"openssl %1 failed: %2"_s.arg(args.join(u' '),
                                                QString::fromLocal8Bit(openssl.readAll())));
            return certs;
        }
    }
    return certs;
}
