/*
 * Keeps the run's alerts newest first: both public adders build an entry and hand it to one
 * private insert, which trims the list, raises the unseen count and signals the change.
 */
#include "services/alert_history.h"

#include "core/service_slot.h"

AlertHistory::AlertHistory(QObject *parent) : QObject(parent) {}

namespace {
ServiceSlot<AlertHistory> g_alertHistory;
} // namespace

AlertHistory &AlertHistory::i()
{
    return g_alertHistory.get();
}

void AlertHistory::install(AlertHistory *instance)
{
    g_alertHistory.install(instance);
}

void AlertHistory::addArrival(const QList<qint64> &orderIds, const QDateTime &at)
{
    add({Arrival, at, orderIds});
}

void AlertHistory::addConnection(bool lost, const QDateTime &at)
{
    add({lost ? ConnectionLost : ConnectionBack, at, {}});
}

void AlertHistory::add(Entry entry)
{
    m_entries.prepend(std::move(entry));
    if (m_entries.size() > kLimit)
        m_entries.removeLast();
    // Capped at the list size, since a trimmed entry can no longer be looked at: with 200 unseen,
    // one more arrival leaves 200.
    m_unseen = qMin(m_unseen + 1, int(m_entries.size()));
    Q_EMIT changed();
}

void AlertHistory::markSeen()
{
    if (m_unseen == 0)
        return;
    m_unseen = 0;
    Q_EMIT changed();
}
