/*
 * Turns the server's loosely named promotion push answer into a PromoPush, and holds the rules for
 * push texts: the ad mark, the night hours, the length and the cut. PromoPush::fromJson starts
 * from "can send" and lets later keys overrule earlier ones, so the order of its loops is part of
 * the result. blockText() then words the refusal from the flags that parsing left behind.
 */
#include "models/promo_push.h"

#include "core/app_language.h"
#include "models/json_read.h"

#include <QJsonArray>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

QString firstText(const QJsonObject &o, std::initializer_list<QLatin1StringView> keys)
{
    for (const QLatin1StringView key : keys) {
        const QString text = json::textOf(o.value(key));
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

PromoPushLog PromoPushLog::fromJson(const QJsonObject &o)
{
    return {
        firstText(o, {"title"_L1}), firstText(o, {"body"_L1, "message"_L1, "text"_L1}),
        firstText(o, {"at"_L1, "sent_at"_L1, "created_at"_L1, "time"_L1, "date"_L1, "when"_L1})};
}

PromoPush PromoPush::fromJson(const QJsonObject &o)
{
    PromoPush p;
    // The order of the keys is their priority: the first that yields an integer wins, and with
    // none of them audience stays empty.
    for (const auto key : {"audience"_L1, "audience_count"_L1, "recipients"_L1, "targets"_L1,
                           "receivers"_L1, "members"_L1, "reachable"_L1, "count"_L1, "n"_L1}) {
        if (const auto n = json::toInteger(o.value(key))) {
            p.audience = *n;
            break;
        }
    }
    // Every bool key counts, so the last one present decides.
    for (const auto key : {"can_send"_L1, "can_send_now"_L1, "sendable"_L1, "can_send_today"_L1}) {
        if (o.value(key).isBool())
            p.canSend = o.value(key).toBool();
    }
    // Runs after the permission keys so that a block wins: "can_send": true with "night": true
    // ends as false. Nothing but a JSON true blocks.
    for (const auto key : {"blocked"_L1, "sent_today"_L1, "today_sent"_L1, "night"_L1}) {
        if (o.value(key) == QJsonValue(true))
            p.canSend = false;
    }
    p.sentToday = o.value("sent_today"_L1) == QJsonValue(true) ||
                  o.value("today_sent"_L1) == QJsonValue(true);
    p.night = o.value("night"_L1) == QJsonValue(true);
    // There is no break, so the last non-empty text wins: with both "reason" and "detail" filled,
    // "detail" is kept.
    for (const auto key : {"block_reason"_L1, "reason"_L1, "message"_L1, "detail"_L1}) {
        const QJsonValue v = o.value(key);
        if (v.isString() && !v.toString().isEmpty())
            p.reason = v.toString();
    }
    // The first key holding a list ends the search, even when that list is empty.
    for (const auto key : {"history"_L1, "items"_L1, "sent"_L1, "logs"_L1, "pushes"_L1}) {
        if (!o.value(key).isArray())
            continue;
        for (const QJsonValue &entry : o.value(key).toArray()) {
            if (entry.isObject())
                p.history.append(PromoPushLog::fromJson(entry.toObject()));
        }
        break;
    }
    return p;
}

QString PromoPush::blockText() const
{
    if (canSend)
        return {};
    // Checked before night: when both hold, the owner is told to wait until tomorrow, not just
    // until morning.
    if (sentToday)
        return ui("오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.");
    if (night)
        return ui("밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.");
    return reason;
}

QString promoAdMark()
{
    return u"(광고)"_s;
}

bool isPromoNight(const QDateTime &localNow)
{
    const int hour = localNow.time().hour();
    // The range wraps over midnight, hence "or": 21 to 23 and 0 to 7 are night. An invalid time
    // has hour -1 and counts as night too.
    return hour >= 21 || hour < 8;
}

qsizetype promoLength(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a surrogate pair is skipped; a surrogate without its partner counts
        // as one character.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++n;
    }
    return n;
}

QString promoCut(const QString &text, qsizetype max)
{
    if (promoLength(text) <= max)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype length = 0;
    // toNextBoundary() gives -1 past the end, which stops the loop. kept is an offset in UTF-16
    // units while length counts code points. With max 2, "a👍🏽" keeps just "a": the thumb and its
    // skin tone are two code points, making 3. A first cluster longer than max leaves an empty
    // text.
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        length += promoLength(QStringView(text).sliced(kept, at - kept));
        if (length > max)
            break;
        kept = at;
    }
    return text.first(kept);
}
