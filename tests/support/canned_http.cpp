/*
 * Collects each connection's bytes until a whole request has arrived, counts it, writes the
 * prepared response and closes the connection. The request's method and path are not looked at.
 * The response has to be set before the client sends its request.
 */
#include "canned_http.h"

#include <QTcpSocket>

CannedHttp::CannedHttp(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system choose a free port, which baseUrl() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // A request can arrive in several pieces, so each connection keeps its own buffer
            // between readyRead signals.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Requests of these tests carry small bodies; wait for them in full.
                const QByteArray head = buffer->left(end).toLower();
                const qsizetype at = head.indexOf("content-length:");
                const qsizetype length = at < 0
                                             ? 0
                                             : head.mid(at + 15, head.indexOf('\r', at) - at - 15)
                                                   .trimmed()
                                                   .toLongLong();
                // The 4 is the blank-line separator: with headers ending at 100 and a 12-byte
                // body, 116 bytes are needed.
                if (buffer->size() < end + 4 + length)
                    return;
                buffer->clear();
                ++m_requests;
                socket->write(m_response);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void CannedHttp::setJson(const QByteArray &body, int status)
{
    m_response = "HTTP/1.1 " + QByteArray::number(status) +
                 " X\r\nContent-Type: application/json\r\n"
                 "Content-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QUrl CannedHttp::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}
