/*
 * Loads the suppliers and purchase orders and carries out the writes on them, as coroutines.
 * loadAll() replaces both lists together, loadMore() appends older orders by id, and changed()
 * tells listeners to read the state again. join(), place() and step() set a busy mark, send their
 * request and, when the answer may be lost, ask the server what it holds before returning a
 * SupplyOutcome. For join() and place(), the unsure flags and the known ids carry an open question
 * over to the next press, so those ids have to be taken before the first request goes out.
 */
#include "purchasing/purchasing_actions.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>

#include <algorithm>

PurchasingActions::PurchasingActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_lists(std::move(now))
{
}

// Covers only the pages loaded so far, and gives an empty set while the lists hold no value.
QSet<qint64> PurchasingActions::listedOrderIds() const
{
    QSet<qint64> ids;
    if (m_lists.hasValue())
        for (const SupplyOrder &o : m_lists.value()->orders)
            ids.insert(o.id);
    return ids;
}

void PurchasingActions::reloadLater()
{
    // The load is not awaited, so a write returns its outcome without waiting for the fresh lists.
    detached(loadAll(), lcPurchasing());
}

QCoro::Task<void> PurchasingActions::loadAll()
{
    // A QPointer turns null when its object is destroyed, so the code after the awaits can tell
    // whether members may still be touched.
    QPointer<PurchasingActions> self(this);
    // The ticket ties the answers to this load: it goes back into fail() or succeed(), and the
    // closing changed() is sent only when they return true.
    const auto ticket = m_lists.begin();
    Q_EMIT changed();
    // Both requests go out together; each is awaited so neither is left behind.
    auto suppliersTask = m_api.supplySuppliers();
    auto ordersTask = m_api.supplyOrders();
    std::optional<QList<Supplier>> suppliers;
    std::optional<SupplyOrderPage> page;
    std::optional<LoadFailure> failure;
    try {
        auto rows = co_await std::move(suppliersTask);
        suppliers = std::move(rows);
    } catch (...) {
        failure = LoadFailure::current();
    }
    try {
        auto first = co_await std::move(ordersTask);
        page = std::move(first);
    } catch (...) {
        // When both requests fail, the suppliers' error is kept and reported.
        if (!failure)
            failure = LoadFailure::current();
    }
    if (!self)
        co_return;
    // One failed request fails the pair: suppliers that did arrive are dropped instead of being
    // shown beside orders from another load.
    if (failure) {
        if (m_lists.fail(ticket, *failure)) {
            qCWarning(lcPurchasing, "the lists did not load: %s", qUtf8Printable(failure->text));
            Q_EMIT changed();
        }
        co_return;
    }
    // Without a failure both awaits have filled their optionals, so both can be dereferenced here.
    if (m_lists.succeed(ticket, {std::move(*suppliers), std::move(page->items), page->hasMore}))
        Q_EMIT changed();
}

QCoro::Task<void> PurchasingActions::loadMore()
{
    // Paging needs a last order to start from, and one page is fetched at a time.
    if (!m_lists.hasValue() || m_lists.value()->orders.isEmpty() || m_loadingMore)
        co_return;
    QPointer<PurchasingActions> self(this);
    // This id says where the next page starts and later shows whether the list still ends there.
    // With 90, 85 and 80 listed, the page before 80 is requested and appended only if 80 is still
    // last.
    const qint64 before = m_lists.value()->orders.last().id;
    m_loadingMore = true;
    Q_EMIT changed();
    std::optional<SupplyOrderPage> page;
    QString failure;
    try {
        auto next = co_await m_api.supplyOrders(before);
        page = std::move(next);
    } catch (...) {
        failure = LoadFailure::current().text;
    }
    if (!self)
        co_return;
    m_loadingMore = false;
    // A full reload that started meanwhile owns the list now; so does one that ended since.
    if (page && !m_lists.loading() && m_lists.hasValue() && !m_lists.value()->orders.isEmpty() &&
        m_lists.value()->orders.last().id == before) {
        // The older orders join the list; its date stays the first page's, so a screen shown
        // again after five minutes still asks again.
        PurchasingLists *shown = m_lists.amend();
        shown->orders.append(page->items);
        // Only an empty page ends the paging: a page of three orders leaves this true, and the
        // next request, coming back empty, turns it false.
        shown->moreToLoad = !page->items.isEmpty();
    }
    // Sent also when the page failed or was dropped, because loadingMore() has changed.
    Q_EMIT changed();
    if (!failure.isEmpty())
        Q_EMIT moreFailed(failure);
}

QCoro::Task<QList<SupplyProduct>> PurchasingActions::products(qint64 supplierId)
{
    co_return co_await m_api.supplyProducts(supplierId);
}

QCoro::Task<std::optional<SupplyOrder>> PurchasingActions::order(qint64 id)
{
    // A failed request and a wrong id both end as nullopt, so step() can await this outside a try
    // block.
    try {
        SupplyOrder fresh = co_await m_api.supplyOrder(id);
        // An answer that is not this order (an empty or foreign body) is no fresher copy.
        if (fresh.id == id)
            co_return fresh;
        qCWarning(lcPurchasing, "purchase order %lld: the answer was another order",
                  static_cast<long long>(id));
    } catch (...) {
        qCWarning(lcPurchasing, "purchase order %lld: no fresh copy: %s",
                  static_cast<long long>(id), qUtf8Printable(BossLog::currentError()));
    }
    co_return std::nullopt;
}

QCoro::Task<bool> PurchasingActions::newSupplier()
{
    // A failure here is passed on to join(), which must not read it as "no new supplier". With 3
    // and 5 known, an answer of 3, 5 and 8 gives true; without a known set the result is false.
    const QList<Supplier> now = co_await m_api.supplySuppliers();
    co_return m_knownSuppliers &&std::any_of(now.cbegin(), now.cend(), [this](const Supplier &s) {
        return !m_knownSuppliers->contains(s.id);
    });
}

QCoro::Task<SupplyOutcome> PurchasingActions::join(QString code)
{
    code = code.trimmed();
    if (code.isEmpty() || m_joining)
        co_return SupplyOutcome{};
    QPointer<PurchasingActions> self(this);
    m_joining = true;
    Q_EMIT changed();
    SupplyOutcome out;
    bool lost = false;
    bool asked = m_joinUnsure; // the server may have linked a supplier for this press
    try {
        // The suppliers linked now, told apart from one a join with a lost answer made.
        if (!m_joinUnsure) {
            // Skipped while a join is unsure: a fresh set could already hold the supplier that
            // join linked, and newSupplier() would then miss it.
            const QList<Supplier> linked = co_await m_api.supplySuppliers();
            QSet<qint64> known;
            for (const Supplier &s : linked)
                known.insert(s.id);
            m_knownSuppliers = known;
        }
        // After a join whose outcome is unknown, a press first looks whether it landed.
        bool landed = false;
        if (m_joinUnsure)
            landed = co_await newSupplier();
        if (!landed) {
            // Set before the await, since an exception leaves the block there. If fetching the
            // linked suppliers fails on a first press, asked is still false and the failure is a
            // plain one, not a lost join.
            asked = true;
            co_await m_api.supplyJoin(code);
        }
        out.done = true;
    } catch (const std::exception &e) {
        out.message = LoadFailure::current().text;
        lost = asked && answerMayBeLost(e);
    }
    if (!self)
        co_return out;
    // C++ allows no co_await inside a catch handler, so the flag carries the lost answer out to
    // this point.
    if (lost) {
        m_joinUnsure = true;
        try {
            // Either result settles the question and clears the flag. On false the message from
            // the failed join stays; if this lookup throws, the flag stays set for the next press.
            out.done = co_await newSupplier();
            m_joinUnsure = false;
        } catch (...) {
            out.message = ui("연결됐는지 확인하지 못했어요. 인터넷이 되면 다시 눌러 주세요. 두 번 "
                             "연결되지 않아요.");
        }
        if (!self)
            co_return out;
    }
    m_joining = false;
    if (out.done) {
        // Also covers the press that found the supplier by looking first and never entered the
        // lost branch.
        m_joinUnsure = false;
        out.message = ui("공급사와 연결했어요.");
        Q_EMIT told(out.message);
    }
    if (out.done || lost)
        reloadLater();
    Q_EMIT changed();
    co_return out;
}

// Recognises an order by supplier name, memo and lines, with m_knownOrders passed along to tell
// earlier orders apart.
QCoro::Task<std::optional<qint64>> PurchasingActions::placedOrder(const PlacedOrder &sent)
{
    const SupplyOrderPage page = co_await m_api.supplyOrders();
    QList<std::pair<QString, double>> lines = sent.lines;
    // Both sides are sorted so that line order does not matter: (B, 2), (A, 1) matches (A, 1), (B,
    // 2), while any other quantity or an extra line does not.
    std::sort(lines.begin(), lines.end());
    const auto made = madeByUs(page.items, m_knownOrders, [&](const SupplyOrder &o) {
        if (o.supplierName != sent.supplierName || o.memo != sent.memo)
            return false;
        QList<std::pair<QString, double>> theirs;
        for (const SupplyOrderLine &line : o.lines)
            theirs.append({line.name, line.qty});
        std::sort(theirs.begin(), theirs.end());
        return theirs == lines;
    });
    co_return made ? std::optional<qint64>(made->id) : std::nullopt;
}

QCoro::Task<SupplyOutcome> PurchasingActions::place(qint64 supplierId,
                                                    QList<std::pair<qint64, double>> quantities,
                                                    PlacedOrder sent)
{
    if (m_placing)
        co_return SupplyOutcome{};
    QPointer<PurchasingActions> self(this);
    m_placing = true;
    // Kept as it was while an order is unsure. If 1 and 2 were known and the lost request made 3,
    // a reload may list 3 by now; taking the ids again would hide it and lead to a second order.
    if (!m_placeUnsure)
        m_knownOrders = listedOrderIds();
    Q_EMIT changed();
    SupplyOutcome out;
    bool lost = false;
    try {
        // After an order whose outcome is unknown, a press first looks for that order.
        std::optional<qint64> made;
        if (m_placeUnsure)
            made = co_await placedOrder(sent);
        // An order found by the lookup counts as this press's result, and nothing is sent again.
        if (!made)
            co_await m_api.placeSupplyOrder(quantities, sent.memo, supplierId);
        out.done = true;
    } catch (const std::exception &e) {
        out.message = LoadFailure::current().text;
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return out;
    if (lost) {
        m_placeUnsure = true;
        try {
            // Finding no order is an answer too: done stays false, the flag is cleared and the
            // next press sends afresh. Only a failed lookup leaves the flag set.
            const std::optional<qint64> made = co_await placedOrder(sent);
            out.done = made.has_value();
            m_placeUnsure = false;
        } catch (...) {
            out.message =
                ui("발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 "
                   "들어가지 않아요.");
        }
        if (!self)
            co_return out;
    }
    m_placing = false;
    if (out.done) {
        m_placeUnsure = false;
        out.message = ui("발주했어요.");
        Q_EMIT told(out.message);
    }
    if (out.done || lost)
        reloadLater();
    Q_EMIT changed();
    co_return out;
}

QCoro::Task<SupplyOutcome> PurchasingActions::cancel(SupplyOrder order)
{
    return step(std::move(order), Step::cancel);
}

QCoro::Task<SupplyOutcome> PurchasingActions::receive(SupplyOrder order)
{
    return step(std::move(order), Step::receive);
}

QCoro::Task<SupplyOutcome> PurchasingActions::step(SupplyOrder order, Step kind)
{
    const qint64 id = order.id;
    // The guard is per order, so steps on different orders can run side by side.
    if (m_stepping.contains(id))
        co_return SupplyOutcome{};
    QPointer<PurchasingActions> self(this);
    m_stepping.insert(id);
    Q_EMIT changed();
    // What the server holds once the step landed, in the owner's words; empty: it did not.
    const auto said = [kind](const SupplyOrder &now) -> QString {
        const SupplyStatus status = now.category();
        if (kind == Step::receive)
            return status == SupplyStatus::received ? ui("입고했어요.") : QString();
        // An order the supplier accepted meanwhile is only asked to be cancelled.
        if (status == SupplyStatus::cancelReq)
            return ui("취소를 요청했어요. 공급사가 받아들이면 취소돼요.");
        return status == SupplyStatus::cancelled ? ui("취소했어요.") : QString();
    };
    SupplyOutcome out;
    std::optional<SupplyOrder> answer;
    bool lost = false;
    try {
        if (kind == Step::cancel)
            answer = co_await m_api.cancelSupplyOrder(id);
        else
            answer = co_await m_api.receiveSupplyOrder(id);
    } catch (const std::exception &e) {
        out.message = LoadFailure::current().text;
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return out;
    // An answer means the request went through, so done is set whatever the status says; a status
    // said() has no words for gets the plain text of the step.
    if (answer) {
        out.done = true;
        const QString text = said(*answer);
        out.message =
            text.isEmpty() ? (kind == Step::cancel ? ui("취소했어요.") : ui("입고했어요.")) : text;
        if (answer->id == id)
            out.order = answer;
    } else {
        // Lost or refused: the order as the server holds it decides what the owner hears
        // and which buttons stay.
        out.order = co_await this->order(id);
        if (!self)
            co_return out;
        // A refused step keeps its error text and done false. A lost one turns into a success only
        // if the fetched status shows the step landed; otherwise the error text stays.
        if (lost && out.order) {
            const QString text = said(*out.order);
            if (!text.isEmpty()) {
                out.done = true;
                out.message = text;
            }
        } else if (lost) {
            out.message = ui("처리됐는지 확인하지 못했어요. 인터넷이 되면 발주를 다시 열어 확인해 "
                             "주세요.");
        }
    }
    m_stepping.remove(id);
    if (out.done)
        Q_EMIT told(out.message);
    // Runs after refused steps as well, since a refusal can mean the listed order is out of date.
    reloadLater();
    Q_EMIT changed();
    co_return out;
}
