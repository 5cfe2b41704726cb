#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/order.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>

class DiveVoz;
class PrinterLink;

// What the orders screen loads and sends, without any widget: the order list (one load
// state), status changes, packing ticks and the reprint. It owns the busy flag (one status
// change at a time, including the reload after it) and the packing ticks shown ahead of the
// server. Messages the owner must read come out through failed() and told(); the screen shows
// them.
class OrderActions final : public QObject
{
    Q_OBJECT

public:
    using Changed = std::function<QCoro::Task<void>()>;

    // printer: null when this computer cannot print (reprinting says so).
    OrderActions(DiveVoz &api, PrinterLink *printer, Changed onChanged,
                 BossClock::Wall now = BossClock::wallNow, QObject *parent = nullptr);

    // The list of recent orders: the server's newest page, or the saved copy when the server
    // cannot be reached and nothing was shown yet. listChanged() after every step.
    const Loadable<OrderPage> &list() const { return m_list; }
    // The listed orders, each in the newest version known: one a write's answer (or the
    // reconciling ask after it) brought replaces the listed one until the next list.
    QList<RazeVered> orders() const;
    QCoro::Task<void> loadList();
    // Shows a page as if the server had just sent it, or the saved copy of savedAt.
    void takeList(OrderPage page, std::optional<QDateTime> savedAt = std::nullopt);
    // The time source of the load state and the ages (tests move it).
    void setNow(BossClock::Wall now) { m_now = std::move(now); }
    QDateTime now() const { return m_now(); }

    // The order the pane shows now; a bound change is checked against it before it goes.
    void setOrder(std::optional<RazeVered> order) { m_order = std::move(order); }
    const std::optional<RazeVered> &order() const { return m_order; }
    bool busy() const { return m_busy; }

    // A status change bound to the order as it was when the owner was asked.
    struct Move
    {
        RazeVered order; // its id and status are what the answer is about
        OrderStatus to;
    };
    // The shown order's next status, or canceled; none without a live order.
    std::optional<Move> bindNext() const;
    std::optional<Move> bindCancel() const;

    enum class Outcome
    {
        sent,    // the server took it
        refused, // the server or the network said no; message says why
        lost,    // the answer never came; the order was asked again and message says what
                 // the server now holds
        changed, // the shown order is no longer the one asked about, or its status moved on
        busy     // another change is still running
    };
    struct Result
    {
        Outcome outcome = Outcome::sent;
        QString message; // what the owner reads; empty for sent and busy
    };

    // Sends a bound change unless the order changed meanwhile or another change runs.
    // After the server's answer, taken or refused, waits for the change notification
    // (the list reloads either way); busy spans both.
    QCoro::Task<Result> send(Move move, QString reason = {});

    // The packed line positions in force for the shown order.
    std::set<int> picked() const;
    // The order has lines and is neither done nor canceled.
    bool canPick() const;
    // Ticks or unticks a line: shown at once (picksChanged), then sent. One request at a time
    // per order: ticks made meanwhile go together in the next one, as the owner left them. A
    // refusal puts back what the server holds.
    QCoro::Task<Result> togglePick(int position);

    // Prints the shown order again; returns the owner's message for the printer's
    // answer (empty when nothing was tried: no order, or busy).
    QCoro::Task<QString> reprint();

Q_SIGNALS:
    void busyChanged(bool busy);
    void picksChanged();
    void failed(const QString &message);
    // What the server holds after an answer was lost and it did hold the change.
    void told(const QString &message);
    void listChanged();

private:
    bool stillShows(const RazeVered &asked) const;
    void setBusy(bool busy);
    // The server's version of one order replaces the listed one (and the shown one).
    void takeOrder(const RazeVered &order);
    // The order as the server holds it now; none when it cannot be asked.
    QCoro::Task<std::optional<RazeVered>> askAgain(qint64 id);
    QCoro::Task<void> reloadAfter(const char *what);
    QCoro::Task<Result> sendPicks(qint64 id);

    DiveVoz &m_api;
    PrinterLink *m_printer;
    Changed m_onChanged;
    BossClock::Wall m_now;
    Loadable<OrderPage> m_list;
    QHash<qint64, RazeVered> m_newer;
    std::optional<RazeVered> m_order;
    bool m_busy = false;
    // Packing ticks set from here, per order: what the owner wants (shown), what the server
    // last confirmed, and whether a request is out (the wanted ticks go when it is answered).
    struct Picks
    {
        std::set<int> wanted;
        std::set<int> server;
        bool sending = false;
    };
    void forgetSettledPicks();
    std::map<qint64, Picks> m_picks;
};
