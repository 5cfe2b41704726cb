#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// A boss-server process on a free loopback port with an empty in-memory database and the
// control interface on, for one test (or one test case) to talk to.
class StandInServer
{
public:
    struct Options
    {
        bool tls = false;
        QString certPath, keyPath;
        QStringList extraArgs;
    };

    // Starts the server and waits (at most 10 s) for its "listening" line.
    StandInServer();
    explicit StandInServer(Options options);
    ~StandInServer(); // kills the process
    StandInServer(const StandInServer &) = delete;
    StandInServer &operator=(const StandInServer &) = delete;

    bool isRunning() const;
    QUrl baseUrl() const { return m_baseUrl; }
    quint16 port() const { return quint16(m_baseUrl.port()); }
    QString loginId() const { return m_loginId; }
    QString password() const { return m_password; }
    qint64 processId() const { return m_process.processId(); }

    // Control helpers; each waits for its answer (at most 10 s) on its own network manager.
    // A customer order arrives now; overrides are order keys ({"pickup": true}, {"items": […]}).
    // Returns the new order (its "id" among the keys).
    QJsonObject addOrder(const QJsonObject &overrides = {});
    // Removes every order of the store.
    void clearOrders();
    // Changes an order's fields directly, bypassing the status rules; returns the order.
    QJsonObject patchOrder(qint64 id, const QJsonObject &fields);
    // The next `count` requests (matching how["path"] as a prefix and how["method"], if given)
    // fail as `how` says: {"mode": "status"|"delay"|"cut"|"garbage"|"truncate", "status", "detail",
    // "delay_ms"}. "done_cut" and "done_late" carry the request out first, then drop the connection
    // or answer only after delay_ms.
    void failNext(int count, const QJsonObject &how);
    QJsonArray journal();
    void clearJournal();
    void revokeTokens();
    // Logs in with the store's account and returns the token.
    QString loginToken();

    struct Answer
    {
        int status = 0; // 0: no HTTP answer
        QByteArray body;
        QJsonObject json() const;
    };
    // Any request to the server, e.g. control("POST", "/_control/config", {...}).
    Answer request(const QByteArray &method, const QString &pathAndQuery,
                   const QByteArray &body = {}, const QByteArray &bearer = {});
    Answer control(const QByteArray &method, const QString &path, const QJsonObject &body = {});

private:
    QProcess m_process;
    QNetworkAccessManager m_network;
    QUrl m_baseUrl;
    QString m_loginId;
    QString m_password;
};

// A throw-away CA and a server certificate for 127.0.0.1 and localhost signed by it, written
// into dir with the openssl command; for testing trusted and untrusted TLS.
struct TestCerts
{
    QString caCert, serverCert, serverKey;
};
TestCerts makeTestCerts(const QString &dir);
