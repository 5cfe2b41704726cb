#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/flyer.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <optional>

class DiveVoz;
class QTimer;

// What the flyer section loads and writes, without widgets: the flyer list with its load
// state, the busy flags, and the rules that keep each write to one request whose outcome is
// the server's. The section draws it on changed() and shows told() in a snack bar.
class FlyerActions final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::minutes kRetryAfter{1};

    explicit FlyerActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                          QObject *parent = nullptr);

    const Loadable<QList<Flyer>> &state() const { return m_load; }
    // The list as received and edited since, in server order.
    const QList<Flyer> &flyers() const { return m_flyers; }
    // No list was ever received: the section says the server is being prepared.
    bool unavailable() const { return m_unavailable; }
    bool creating() const { return m_creating; }
    // A write to the flyer is under way; writes to one flyer go one at a time.
    bool busy(qint64 flyerId) const
    {
        return m_busy.contains(flyerId) || m_reordering.contains(flyerId);
    }

    // Never fails. A failure before any list came raises the unavailable flag; a later one
    // keeps the list. Either way it is tried again after kRetryAfter.
    QCoro::Task<void> load();
    QCoro::Task<void> create(QDate start, QDate end);
    QCoro::Task<void> upload(qint64 flyerId, QString path);
    // Shows the new order at once. While one order is on its way, only the newest order made
    // meanwhile is sent after it, so quick drags end in the last order on both sides.
    QCoro::Task<void> reorder(qint64 flyerId, int from, int to);
    QCoro::Task<void> dropImage(qint64 flyerId, qint64 imageId);
    QCoro::Task<void> dropFlyer(qint64 flyerId);

Q_SIGNALS:
    void changed();
    void told(const QString &text);

private:
    const Flyer *find(qint64 id) const;
    void replace(const Flyer &flyer);
    // After a write whose answer was lost: the server's list now, or none when that failed too.
    QCoro::Task<std::optional<QList<Flyer>>> fresh();
    // A create whose outcome is unknown: found on a later list, it is not made again.
    QCoro::Task<bool> madeBefore(QDate start, QDate end);

    struct Unsure
    {
        QDate start;
        QDate end;
        QSet<qint64> known;
    };

    DiveVoz &m_api;
    Loadable<QList<Flyer>> m_load;
    QTimer *m_retry;
    QList<Flyer> m_flyers;
    bool m_unavailable = false;
    bool m_creating = false;
    QSet<qint64> m_busy;
    QSet<qint64> m_reordering;
    QHash<qint64, QList<qint64>> m_nextOrder;
    std::optional<Unsure> m_unsureCreate;
};
