#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>

// What the alerts said during this run, newest first: arrivals and the losses and
// returns of the connection. Shown behind the bell in the top bar.
class AlertHistory final : public QObject
{
    Q_OBJECT

public:
    enum Kind
    {
        Arrival,
        ConnectionLost,
        ConnectionBack
    };
    struct Entry
    {
        Kind kind;
        QDateTime at;
        QList<qint64> orderIds; // arrivals only
    };

    explicit AlertHistory(QObject *parent = nullptr);
    // The application's history.
    // The application's instance (see ServiceSlot); the composition root installs its own.
    static AlertHistory &i();
    static void install(AlertHistory *instance);

    void addArrival(const QList<qint64> &orderIds, const QDateTime &at);
    void addConnection(bool lost, const QDateTime &at);
    const QList<Entry> &entries() const { return m_entries; }
    // Entries not yet looked at (the bell's dot).
    int unseen() const { return m_unseen; }
    void markSeen();

    static constexpr int kLimit = 200;

Q_SIGNALS:
    void changed();

private:
    void add(Entry entry);

    QList<Entry> m_entries;
    int m_unseen = 0;
};
