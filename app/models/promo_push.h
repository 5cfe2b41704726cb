#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One sent promotion push as the server lists it.
struct PromoPushLog
{
    QString title;
    QString body;
    QString at; // shown as the server wrote it

    // Each field is the first non-empty text among its candidate keys; never fails.
    static PromoPushLog fromJson(const QJsonObject &o);
};

// The push overview: who it reaches, whether one can be sent now, and the log.
// The server's key names vary, so each field is read from a list of candidate keys.
struct PromoPush
{
    std::optional<qint64> audience;
    bool canSend = true;
    bool sentToday = false; // the one push of the day has gone
    bool night = false;     // the server's clock says it is night
    QString reason;         // the server's words, for a refusal the client does not know
    QList<PromoPushLog> history;

    // Why nothing can be sent now, in the owner's language where the answer says which
    // rule it is; otherwise the server's reason. Empty when a push can go.
    QString blockText() const;

    static PromoPush fromJson(const QJsonObject &o);
};

// The mark customers see before every push title. It is what they get, so it stays
// Korean whatever the owner's language (the hint beside it explains it).
QString promoAdMark();

// Ads may not go out from 21:00 to 08:00 by the local hour.
bool isPromoNight(const QDateTime &localNow);

// The length of a push text in characters (code points): an emoji counts once, not as the
// two UTF-16 units it takes.
qsizetype promoLength(QStringView text);
// The text cut to at most max characters, never inside a character as the owner sees it
// (a surrogate pair, an emoji with its modifiers or joiners, a flag).
QString promoCut(const QString &text, qsizetype max);
