#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/promo_push.h"

#include <QCoroTask>
#include <QObject>

class DiveVoz;

// What the push card loads and sends, without widgets: the push overview with its load
// state, the sending flag and the send, whose outcome is the server's even when its answer
// was lost. The screen draws it on changed().
class PromotionsActions final : public QObject
{
    Q_OBJECT

public:
    explicit PromotionsActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                               QObject *parent = nullptr);

    const Loadable<PromoPush> &overview() const { return m_overview; }
    bool sending() const { return m_sending; }
    // By the local clock, read at each call.
    bool night() const;
    // Whether these texts may go now: not at night, not forbidden by the overview (none
    // forbids nothing: the server still decides), nothing on its way, both filled.
    bool canSend(const QString &title, const QString &body) const;

    // A failure keeps the overview shown (none before the first answer).
    QCoro::Task<void> loadOverview();

    struct Sent
    {
        bool went = false; // the push went out: the owner's texts may go
        QString message;   // what to tell the owner
    };
    // The trimmed texts, at most once while one is on its way (then nothing is sent).
    QCoro::Task<Sent> send(QString title, QString body);

Q_SIGNALS:
    void changed();

private:
    // After a push whose answer was lost: whether it went out, from a fresh overview (today's
    // push is gone and the log holds this title). A failed reload fails.
    QCoro::Task<bool> wentOut(QString title);

    DiveVoz &m_api;
    BossClock::Wall m_now;
    Loadable<PromoPush> m_overview;
    bool m_sending = false;
};
