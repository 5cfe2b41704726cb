#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

// A loopback HTTP peer that answers every request with the same bytes, for
// answers the stand-in server would never give (huge, wrong-shaped bodies).
class CannedHttp final : public QObject
{
    Q_OBJECT

public:
    explicit CannedHttp(QObject *parent = nullptr);
    // A full answer: status line, headers and body, sent as given.
    void setRaw(QByteArray response) { m_response = std::move(response); }
    // A 200 (or other) answer with a JSON body and a correct Content-Length.
    void setJson(const QByteArray &body, int status = 200);
    QUrl baseUrl() const;
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QByteArray m_response;
    int m_requests = 0;
};
