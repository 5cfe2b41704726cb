#pragma once

#include "models/order.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <set>

class DiveVoz;
class PrinterLink;

// What the order detail sends to the server, without any widget: status changes,
// packing ticks and the reprint. It owns the busy flag (one status change at a time,
// including the reload after it) and the packing ticks shown ahead of the server.
// Messages the owner must read come out through failed(); the pane shows them.
class OrderActions final : public QObject
{
    Q_OBJECT

public:
    using Changed = std::function<QCoro::Task<void>()>;

    // printer: null when this computer cannot print (reprinting says so).
    OrderActions(DiveVoz &api, PrinterLink *printer, Changed onChanged, QObject *parent = nullptr);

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
    // Ticks or unticks a line: shown at once (picksChanged), then sent; a failure puts
    // the previous ticks back.
    QCoro::Task<Result> togglePick(int position);

    // Prints the shown order again; returns the owner's message for the printer's
    // answer (empty when nothing was tried: no order, or busy).
    QCoro::Task<QString> reprint();

Q_SIGNALS:
    void busyChanged(bool busy);
    void picksChanged();
    void failed(const QString &message);

private:
    bool stillShows(const RazeVered &asked) const;
    void setBusy(bool busy);

    DiveVoz &m_api;
    PrinterLink *m_printer;
    Changed m_onChanged;
    std::optional<RazeVered> m_order;
    bool m_busy = false;
    // The ticks as last set from here, for one order; ignored for any other.
    std::optional<std::set<int>> m_pickedOverride;
    qint64 m_pickedOrderId = 0;
};
