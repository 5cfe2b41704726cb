#pragma once
// A network reply awaited and owned by a coroutine frame.

#include "core/signal_wait.h"

#include <QNetworkReply>
#include <QPointer>

// `co_await replyFinished(reply)`: true when the reply finished, false when it was deleted
// unfinished with its network manager (the client torn down with a request in flight). The
// frame then ends at once and must touch neither the reply nor the client.
inline SignalWait<QNetworkReply, void (QNetworkReply::*)()> replyFinished(QNetworkReply *reply)
{
    return {reply, &QNetworkReply::finished, reply && reply->isFinished(), WhenGone::GoneNow};
}

// Releases the frame's reply when the frame ends, unless the network manager deleted it first.
class ReplyOwner
{
public:
    using Release = void (*)(QNetworkReply *);
    explicit ReplyOwner(QNetworkReply *reply, Release release = &ReplyOwner::deleteLater)
        : m_reply(reply), m_release(release)
    {
    }
    ReplyOwner(const ReplyOwner &) = delete;
    ReplyOwner &operator=(const ReplyOwner &) = delete;
    ~ReplyOwner()
    {
        if (m_reply)
            m_release(m_reply);
    }

    static void deleteLater(QNetworkReply *reply) { reply->deleteLater(); }

private:
    QPointer<QNetworkReply> m_reply;
    Release m_release;
};
