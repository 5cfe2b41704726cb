#include "services/send_once.h"

#include <QNetworkReply>
#include <QUuid>

#include <cstring>

SendOnceBody::SendOnceBody(QByteArray bytes, QObject *parent)
    : QIODevice(parent), m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SendOnceBody::watch(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::requestSent, this, [this] { m_sent = true; });
}

bool SendOnceBody::seek(qint64 pos)
{
    // Any byte taken may be on the wire already. An empty body tells nothing of that (no byte
    // is taken, and the stack reports no sending before it rewinds), so it never rewinds: a
    // connection found closed then ends the request as a cut rather than risk a second one.
    if (m_sent || m_bytes.isEmpty() || (QIODevice::pos() > 0 && pos < QIODevice::pos()))
        return false;
    return QIODevice::seek(pos);
}

qint64 SendOnceBody::readData(char *data, qint64 maxSize)
{
    const qint64 at = pos();
    const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - at);
    if (n <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + at, size_t(n));
    return n;
}

FormBody formBody(const QList<FormField> &fields)
{
    const QByteArray boundary = "boss-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    FormBody out;
    out.contentType = "multipart/form-data; boundary=" + boundary;
    for (const FormField &field : fields) {
        out.bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                     field.name.toUtf8() + '"';
        if (!field.fileName.isEmpty()) {
            QString fileName = field.fileName;
            fileName.replace(u'"', u'_');
            out.bytes += "; filename=\"" + fileName.toUtf8() +
                         "\"\r\nContent-Type: " + field.mimeType.toUtf8();
        }
        out.bytes += "\r\n\r\n" + field.value + "\r\n";
    }
    out.bytes += "--" + boundary + "--\r\n";
    return out;
}
