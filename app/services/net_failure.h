#pragma once
// What the owner is told when a request to a server fails on the way, and the bound on how
// long a reply may take: the same words and the same rule for every client of this system.

#include <QNetworkReply>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace NetFailure {

QString slowText();   // the time-out ran out
QString socketText(); // no way to the server at all
QString cutText();    // the connection ended before the answer did
QString tlsText();    // the connection is not a safe one

// The words for a reply that failed with no answer from the server to tell.
QString text(QNetworkReply::NetworkError error);

} // namespace NetFailure

// Aborts a reply that is not finished when the time set by start() runs out, after calling
// onTimeout; timedOut() then tells the abort from a failure of the connection.
class ReplyDeadline
{
public:
    explicit ReplyDeadline(QNetworkReply *reply, std::function<void()> onTimeout = {})
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, reply,
                         [this, reply, onTimeout = std::move(onTimeout)] {
                             m_timedOut = true;
                             if (onTimeout)
                                 onTimeout();
                             reply->abort();
                         });
    }
    ReplyDeadline(const ReplyDeadline &) = delete;
    ReplyDeadline &operator=(const ReplyDeadline &) = delete;

    void start(std::chrono::milliseconds limit) { m_timer.start(limit); }
    void stop() { m_timer.stop(); }
    bool timedOut() const { return m_timedOut; }

private:
    QTimer m_timer;
    bool m_timedOut = false;
};
