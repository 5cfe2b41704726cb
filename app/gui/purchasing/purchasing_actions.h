#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/supply.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <optional>
#include <utility>

class DiveVoz;

// What the purchasing screen lists: the linked suppliers and the orders paged so far.
struct PurchasingLists
{
    QList<Supplier> suppliers;
    QList<SupplyOrder> orders;
    bool moreToLoad = false;
};

// What a purchase order was sent with, as the list shows it again.
struct PlacedOrder
{
    QString supplierName;
    QString memo;
    QList<std::pair<QString, double>> lines; // product name, quantity
};

// How a write ended, in the owner's words. done: the server holds the change (also when
// its answer was lost and the reload found it).
struct SupplyOutcome
{
    bool done = false;
    QString message;
    // The order as the server now holds it, when the write was a step on one.
    std::optional<SupplyOrder> order;
};

// The purchasing feature without widgets: the lists and their paging, and every write
// (linking a supplier, placing, cancelling and receiving an order). A write is sent once per
// owner action, a lost answer is settled by asking the server what it now holds, and every
// write that may have changed something reloads the lists. A write outlives the dialog that
// started it: a dialog gone by its end hands the outcome to told().
class PurchasingActions final : public QObject
{
    Q_OBJECT

public:
    explicit PurchasingActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                               QObject *parent = nullptr);

    const Loadable<PurchasingLists> &lists() const { return m_lists; }
    bool loadingMore() const { return m_loadingMore; }

    // Suppliers and the newest page of orders, together; what is shown stays meanwhile.
    QCoro::Task<void> loadAll();
    // The page before the last listed order.
    QCoro::Task<void> loadMore();

    // A supplier's product list; throws ApiError.
    QCoro::Task<QList<SupplyProduct>> products(qint64 supplierId);
    // The server's copy of one order; none when it could not be had (or was another order).
    QCoro::Task<std::optional<SupplyOrder>> order(qint64 id);

    bool joining() const { return m_joining; }
    bool placing() const { return m_placing; }
    bool stepping(qint64 orderId) const { return m_stepping.contains(orderId); }

    // Each of these returns at once with done false and an empty message while the same
    // write is under way.
    QCoro::Task<SupplyOutcome> join(QString code);
    QCoro::Task<SupplyOutcome> place(qint64 supplierId, QList<std::pair<qint64, double>> quantities,
                                     PlacedOrder sent);
    QCoro::Task<SupplyOutcome> cancel(SupplyOrder order);
    QCoro::Task<SupplyOutcome> receive(SupplyOrder order);

    // The outcome of a write whose dialog was closed before it ended.
    void tell(const QString &message) { Q_EMIT told(message); }

Q_SIGNALS:
    void changed();
    // A page of "더 보기" failed; the list stays.
    void moreFailed(const QString &text);
    // What the owner is told in the screen's snack bar: a write that landed, or one whose
    // dialog is gone.
    void told(const QString &message);

private:
    enum class Step
    {
        cancel,
        receive
    };
    QCoro::Task<SupplyOutcome> step(SupplyOrder order, Step kind);
    // After a lost answer: the order that a placed order made, found by its content.
    QCoro::Task<std::optional<qint64>> placedOrder(const PlacedOrder &sent);
    // After a lost answer: a supplier that was not linked before.
    QCoro::Task<bool> newSupplier();
    void reloadLater();
    QSet<qint64> listedOrderIds() const;

    DiveVoz &m_api;
    Loadable<PurchasingLists> m_lists;
    bool m_loadingMore = false;
    bool m_joining = false;
    bool m_placing = false;
    QSet<qint64> m_stepping;
    // A write whose answer was lost and not yet settled: the next press looks first.
    bool m_placeUnsure = false;
    bool m_joinUnsure = false;
    // Told apart from what a write with a lost answer made.
    QSet<qint64> m_knownOrders;
    std::optional<QSet<qint64>> m_knownSuppliers;
};
