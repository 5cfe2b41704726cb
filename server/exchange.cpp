/*
 * Gives handlers lookups into a request and builders for the replies they return. The lookups scan
 * lists in arrival order and the first match wins; detail() goes through json(), so refusals share
 * its format.
 */
#include "exchange.h"

#include <QJsonDocument>
#include <QJsonParseError>

// Names are stored in lower case and compared exactly, so "Authorization" would find nothing.
QByteArray ApiRequest::header(const QByteArray &lowerName) const
{
    for (const auto &[name, value] : headers) {
        if (name == lowerName)
            return value;
    }
    return {};
}

// "a=1&a=2" gives "1"; a missing key and an empty value look the same.
QString ApiRequest::queryValue(const QString &key) const
{
    for (const auto &[name, value] : query) {
        if (name == key)
            return value;
    }
    return {};
}

// The pointer refers into parts and lasts only as long as that list is unchanged.
const UploadPart *ApiRequest::part(const QString &name) const
{
    for (const UploadPart &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::optional<QJsonObject> ApiRequest::jsonObject() const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // An empty body fails to parse, and a valid array is refused too.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

Reply Reply::json(const QJsonObject &object, int status)
{
    Reply r;
    r.status = status;
    r.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return r;
}

Reply Reply::detail(int status, const QString &text)
{
    return json(QJsonObject{{QStringLiteral("detail"), text}}, status);
}

Reply Reply::bytes(const QByteArray &contentType, const QByteArray &body)
{
    Reply r;
    r.contentType = contentType;
    r.body = body;
    return r;
}
