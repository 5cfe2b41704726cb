#include "services/alert_history.h"

AlertHistory::AlertHistory(QObject *parent)
    : QObject(parent)
{
}

AlertHistory &AlertHistory::i()
{
    static AlertHistory history;
    return history;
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
