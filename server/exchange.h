#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

// One part of a multipart/form-data body.
struct UploadPart
{
    QString name;
    QString fileName;
    QString contentType;
    QByteArray data;
};

// A request as the handlers see it, copied out of the HTTP library so that it can
// cross from the library's worker threads to the Qt thread.
struct ApiRequest
{
    QByteArray method;
    QString path;
    QByteArray rawQuery;
    QList<QPair<QString, QString>> query;         // decoded keys and values, in order
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case, in arrival order
    QByteArray body;
    QList<UploadPart> parts;
    bool fromLoopback = false;
    bool tls = false;

    QByteArray header(const QByteArray &lowerName) const;
    QString queryValue(const QString &key) const;
    const UploadPart *part(const QString &name) const;
    // The body as a JSON object; nullopt when it is not one.
    std::optional<QJsonObject> jsonObject() const;
};

struct Reply
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool chunked = false; // sent in chunks, without a Content-Length

    static Reply json(const QJsonObject &object, int status = 200);
    // Every refusal carries a Korean "detail" the client shows as is.
    static Reply detail(int status, const QString &text);
    static Reply bytes(const QByteArray &contentType, const QByteArray &body);
};

// What the fault injector decided for one request.
struct Fault
{
    enum class Mode
    {
        None,
        Status,
        Delay,
        Cut,
        Garbage,
        Truncate,
        // Carried out as usual, and then the answer is lost: the connection is dropped, or the
        // answer waits delayMs (longer than the client waits).
        DoneCut,
        DoneLate
    };
    Mode mode = Mode::None;
    int status = 500;
    std::optional<QString> detail;
    int delayMs = 0;
};
