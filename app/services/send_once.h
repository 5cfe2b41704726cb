#pragma once
// The body of a write, handed to the network stack so that the stack cannot send it twice.

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QNetworkReply;

// Qt's HTTP/1 stack sends a request again by itself when the connection drops before the
// answer, whatever the method; a POST the server already carried out then happens twice. Before
// a resend the stack rewinds the body, and a body that cannot rewind ends the request with
// ContentReSendError instead. This body rewinds only until the request has started going out (a
// connection found closed before anything was written is still replaced).
class SendOnceBody final : public QIODevice
{
    Q_OBJECT

public:
    explicit SendOnceBody(QByteArray bytes, QObject *parent = nullptr);

    // Ends rewinding as soon as the reply reports its request sent.
    void watch(QNetworkReply *reply);
    bool sent() const { return m_sent; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 pos) override;
    bool reset() override { return seek(0); }
    bool atEnd() const override { return pos() >= m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_sent = false;
};

// A multipart/form-data body built in one piece, so that it too goes out as a SendOnceBody.
struct FormBody
{
    QByteArray contentType; // with its boundary
    QByteArray bytes;
};
struct FormField
{
    QString name;
    QByteArray value;
    QString fileName = {}; // empty: a text field
    QString mimeType = {};
};
FormBody formBody(const QList<FormField> &fields);
