/*
 * Runs order loads, status changes, packing ticks and reprints as coroutines over the server and
 * the printer. What a write brings back is laid over the loaded list through m_newer until the
 * next list is taken. When a write fails, the order is asked for again, and the server's version
 * decides what the owner is told. Members are touched after a wait only once a QPointer shows that
 * this object still exists.
 */
#include "orders/order_actions.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"
#include "services/printer_link.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The owner's text for the failure being handled.
QString failureText()
{
    // Rethrows the exception in flight to sort it by type, so this may be called only inside a
    // catch block; with no exception in flight the bare throw ends the program. ApiError comes
    // first so that its own message is used.
    try {
        throw;
    } catch (const ApiError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return BossLog::currentError();
    }
}

} // namespace

// The list's clock reads m_now at each call instead of copying it, so a later setNow() moves the
// list's time too.
OrderActions::OrderActions(DiveVoz &api, PrinterLink *printer, Changed onChanged,
                           BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_printer(printer), m_onChanged(std::move(onChanged)),
      m_now(std::move(now)), m_list([this] { return m_now(); })
{
}

// Once an entry is gone, picked() falls back to the ticks stored in the order itself.
void OrderActions::forgetSettledPicks()
{
    // A list received after the last answer holds those ticks; one still going out keeps its own.
    for (auto it = m_picks.begin(); it != m_picks.end();)
        it = it->second.sending ? std::next(it) : m_picks.erase(it);
}

QCoro::Task<void> OrderActions::loadList()
{
    QPointer<OrderActions> self(this);
    // Names this request, so an answer overtaken by a newer load can be told apart below.
    const auto ticket = m_list.begin();
    Q_EMIT listChanged();
    std::optional<OrderPage> page;
    std::optional<LoadFailure> failure;
    try {
        OrderPage answer = co_await m_api.orders();
        page = std::move(answer);
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self)
        co_return;
    if (page) {
        // Only a page the list accepts clears the newer versions; a dropped older page must leave
        // them, and the ticks, in place.
        if (m_list.succeed(ticket, std::move(*page))) {
            m_newer.clear();
            forgetSettledPicks();
            Q_EMIT listChanged();
        }
        co_return;
    }
    // An answer to an older request (a newer load runs) is dropped.
    if (!m_list.fail(ticket, *failure))
        co_return;
    qCWarning(lcOrders, "the order list did not load: %s", qUtf8Printable(failure->text));
    // Offline with nothing to show: the copy saved by the last good load, if it lists any.
    if (failure->noNetwork && !m_list.hasValue()) {
        // The saved pair holds the time first and the page second, the reverse of restore()'s
        // arguments.
        if (auto saved = m_api.cachedOrders(); saved && !saved->second.items.isEmpty())
            m_list.restore(std::move(saved->second), saved->first);
    }
    Q_EMIT listChanged();
}

void OrderActions::takeList(OrderPage page, std::optional<QDateTime> savedAt)
{
    if (savedAt) {
        m_list.clear();
        m_list.restore(std::move(page), *savedAt);
    } else {
        // Taking a ticket here also makes a load still under way the older request, so its late
        // answer does not replace this page.
        m_list.succeed(m_list.begin(), std::move(page));
    }
    m_newer.clear();
    forgetSettledPicks();
    Q_EMIT listChanged();
}

void OrderActions::takeOrder(const RazeVered &order)
{
    // The shown order is replaced only when the ids match, so an answer that arrives after the
    // owner picked another order leaves the pane's order alone. An order that is not in the list
    // is still stored, and orders() simply never looks it up.
    if (m_order && m_order->id == order.id)
        m_order = order;
    m_newer.insert(order.id, order);
    Q_EMIT listChanged();
}

QList<RazeVered> OrderActions::orders() const
{
    if (!m_list.hasValue())
        return {};
    // Works on a copy, so the loaded page stays as received. With orders 7 and 8 listed and a
    // newer 8 known, 7 comes out as listed and 8 in its newer version.
    QList<RazeVered> out = m_list.value()->items;
    if (!m_newer.isEmpty())
        for (RazeVered &o : out)
            o = m_newer.value(o.id, o);
    return out;
}

QCoro::Task<std::optional<RazeVered>> OrderActions::askAgain(qint64 id)
{
    // A failure becomes an empty result, so callers already handling a failed write need no second
    // catch.
    try {
        RazeVered order = co_await m_api.order(id);
        co_return order;
    } catch (...) {
        qCWarning(lcOrders) << "order" << id
                            << "could not be asked again:" << BossLog::currentError();
    }
    co_return std::nullopt;
}

QCoro::Task<void> OrderActions::reloadAfter(const char *what)
{
    if (!m_onChanged)
        co_return;
    // The copy lives in this coroutine's frame, which keeps the callback and its captures alive
    // through the wait even if this object is destroyed. A failed reload is only logged, since the
    // write before it has already been settled.
    const Changed changed = m_onChanged;
    try {
        co_await changed();
    } catch (...) {
        qCWarning(lcOrders, "reload after %s failed: %s", what,
                  qUtf8Printable(BossLog::currentError()));
    }
}

std::optional<OrderActions::Move> OrderActions::bindNext() const
{
    if (!m_order)
        return std::nullopt;
    const std::optional<OrderStatus> next = m_order->status.next();
    if (!next)
        return std::nullopt;
    // The order is copied into the move, so a later setOrder() cannot change what the owner was
    // asked about.
    return Move{*m_order, *next};
}

std::optional<OrderActions::Move> OrderActions::bindCancel() const
{
    if (!m_order || m_order->status.finished())
        return std::nullopt;
    return Move{*m_order, OrderStatus::canceled};
}

bool OrderActions::stillShows(const RazeVered &asked) const
{
    // A reload while the question was open may have withdrawn the order, moved it on
    // or put another order here; the answer was about the order as it was asked.
    return m_order && m_order->id == asked.id && m_order->status == asked.status;
}

void OrderActions::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

QCoro::Task<OrderActions::Result> OrderActions::send(Move move, QString reason)
{
    // Returns without touching m_busy, which belongs to the change already running.
    if (m_busy) {
        qCInfo(lcOrders) << "status change for order" << move.order.id
                         << "ignored: another one is running";
        co_return Result{Outcome::busy, {}};
    }
    if (!stillShows(move.order)) {
        qCWarning(lcOrders) << "order" << move.order.id
                            << "changed while its question was open; nothing sent";
        const QString text =
            ui("{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.",
               {move.order.no()});
        Q_EMIT failed(text);
        co_return Result{Outcome::changed, text};
    }
    QPointer<OrderActions> self(this);
    setBusy(true);
    // Starts as sent with no message; only the failure paths below replace it.
    Result result;
    std::optional<RazeVered> answer;
    bool mayBeDone = false;
    try {
        RazeVered moved = co_await m_api.setStatus(move.order, move.to, reason);
        answer = std::move(moved);
    } catch (const std::exception &e) {
        // Must be worked out inside the handler, as failureText() needs the exception still in
        // flight. An exception of another type leaves mayBeDone false and counts as a refusal.
        mayBeDone = answerMayBeLost(e);
        result = Result{Outcome::refused, failureText()};
    } catch (...) {
        result = Result{Outcome::refused, failureText()};
    }
    if (!self)
        co_return result;
    if (answer) {
        // The buttons follow the status the server answered with, before the list is back.
        takeOrder(*answer);
    } else {
        // Refused or unanswered: the order as the server holds it now, never a guess.
        const std::optional<RazeVered> held = co_await askAgain(move.order.id);
        // Asking again was another wait, so this object may have gone since the last check.
        if (!self)
            co_return result;
        if (held)
            takeOrder(*held);
        // Any status other than the one asked about counts as proof that the change arrived. For a
        // cancel of a new order whose answer was lost: canceled on the server gives lost, still
        // new gives refused with the failure's text, and no reply to the second ask gives lost
        // with a request to check.
        if (mayBeDone && held && held->status != move.order.status) {
            result = Result{Outcome::lost,
                            ui("답이 끊겼지만 서버에 들어갔어요 · {p0} 주문은 지금 ‘{p1}’ 상태예요",
                               {held->no(), held->status.label(held->pickup)})};
            qCInfo(lcOrders) << "status change for order" << move.order.id
                             << "lost its answer; the server holds" << held->status.wire();
            Q_EMIT told(result.message);
        } else if (mayBeDone && !held) {
            result = Result{Outcome::lost,
                            ui("{p0} 주문이 바뀌었는지 확인하지 못했어요. 목록을 새로 불러와 "
                               "상태를 확인해 주세요.",
                               {move.order.no()})};
            qCWarning(lcOrders) << "status change for order" << move.order.id
                                << "lost its answer and the order could not be asked again";
            Q_EMIT failed(result.message);
        } else {
            qCWarning(lcOrders) << "status change for order" << move.order.id
                                << "refused:" << result.message;
            Q_EMIT failed(result.message);
        }
    }
    // The list reloads either way, so it shows the server's state.
    co_await reloadAfter("a status change");
    // The flag falls only after the reload, so the next change starts from the reloaded order.
    if (self)
        setBusy(false);
    co_return result;
}

std::set<int> OrderActions::picked() const
{
    if (!m_order)
        return {};
    // An entry wins over the order's own ticks, so a tick shows before the server has confirmed
    // it.
    if (const auto it = m_picks.find(m_order->id); it != m_picks.end())
        return it->second.wanted;
    return m_order->picked;
}

bool OrderActions::canPick() const
{
    return m_order && !m_order->items.isEmpty() && !m_order->status.finished();
}

QCoro::Task<OrderActions::Result> OrderActions::togglePick(int position)
{
    if (!canPick())
        co_return Result{Outcome::changed, {}};
    const qint64 id = m_order->id;
    // An existing entry is kept with its unsent ticks. A fresh one starts from the order's ticks,
    // both as wanted and as last confirmed.
    auto [it, fresh] = m_picks.try_emplace(id);
    if (fresh)
        it->second = Picks{m_order->picked, m_order->picked, false};
    std::set<int> &wanted = it->second.wanted;
    // erase() returns how many it removed, which makes this a toggle: from {0, 2}, position 2
    // leaves {0}, and position 1 then gives {0, 1}.
    if (!wanted.erase(position))
        wanted.insert(position);
    // Slots run at once, and the entry is read again below, so they must not drop it by taking a
    // new list.
    Q_EMIT picksChanged();
    // One request per order at a time: this tick goes with the next one, as the owner left it.
    if (it->second.sending)
        co_return Result{};
    co_return co_await sendPicks(id);
}

QCoro::Task<OrderActions::Result> OrderActions::sendPicks(qint64 id)
{
    QPointer<OrderActions> self(this);
    // The flag keeps forgetSettledPicks() from erasing the entry, so each lookup during the waits
    // below finds the same one.
    m_picks[id].sending = true;
    for (;;) {
        // A copy of what this request carries, compared after the wait to see whether the owner
        // ticked again.
        const std::set<int> wanted = m_picks[id].wanted;
        std::optional<std::set<int>> kept;
        QString failure;
        bool mayBeDone = false;
        try {
            std::set<int> answer = co_await m_api.setPicked(id, wanted);
            kept = std::move(answer);
        } catch (const std::exception &e) {
            mayBeDone = answerMayBeLost(e);
            failure = failureText();
        } catch (...) {
            failure = failureText();
        }
        if (!self)
            co_return Result{kept ? Outcome::sent : Outcome::refused, failure};
        if (!kept) {
            const std::optional<RazeVered> held = co_await askAgain(id);
            if (!self)
                co_return Result{Outcome::refused, failure};
            // A lost answer counts as kept only if the server holds exactly the ticks that were
            // sent.
            if (mayBeDone && held && held->picked == wanted) {
                kept = wanted;
                Q_EMIT told(ui("답이 끊겼지만 담은 표는 서버에 들어갔어요."));
            } else {
                qCWarning(lcOrders) << "packing ticks for order" << id << "not kept:" << failure;
                Picks &p = m_picks[id];
                if (held)
                    p.server = held->picked;
                // Ticks made during the failed request are undone as well. They return to what the
                // server holds now, or to the last confirmed set when it could not be asked.
                p.wanted = p.server;
                // Cleared before the signals, since a slot may take a new list and drop the entry;
                // p is not used after them.
                p.sending = false;
                if (held)
                    takeOrder(*held);
                Q_EMIT picksChanged();
                Q_EMIT failed(failure);
                co_return Result{Outcome::refused, failure};
            }
        }
        Picks &p = m_picks[id];
        p.server = *kept;
        // With {1} sent and {1} still wanted, the server's answer is taken even if it differs.
        // With {1, 2} wanted by now, the loop sends again.
        if (p.wanted == wanted) {
            p.wanted = *kept;
            break;
        }
        // Ticked again while this one was out: send what the owner sees now.
    }
    // From here a new tick starts a request of its own, even while the reload runs.
    m_picks[id].sending = false;
    Q_EMIT picksChanged();
    co_await reloadAfter("packing");
    co_return Result{};
}

QCoro::Task<QString> OrderActions::reprint()
{
    if (!m_order || m_busy)
        co_return QString();
    // A copy, because the pane may show another order before the job is done.
    RazeVered order = *m_order;
    // Stands when there is no printer; its non-zero code is logged and worded like a failed print.
    SewooResult result{-1, "notwindows"};
    // The connection the job goes out on names the fix for a refused device
    // ("dialout" for a serial port, "lp" for USB).
    QString conn = u"USB"_s;
    if (m_printer) {
        // The order shown came in the owner's language, whose item names the printer's code
        // page lacks: the receipt takes the Korean copy, or the Korean names of this one.
        if (AppLanguage::instance().code() != u"ko") {
            QPointer<OrderActions> self(this);
            std::optional<RazeVered> korean;
            try {
                RazeVered fetched = co_await m_api.receiptOrder(order.id);
                korean = std::move(fetched);
            } catch (...) {
                qCWarning(lcPrinter) << "reprint: no Korean copy of order" << order.id << ":"
                                     << BossLog::currentError();
            }
            if (!self)
                co_return QString();
            // A copy with another id is not printed. Clearing the names changes only this local
            // order, not the one on screen.
            if (korean && korean->id == order.id) {
                order = *korean;
            } else {
                for (OrderItem &item : order.items)
                    item.displayName.clear();
            }
        }
        conn = m_printer->conn();
        const QString mart = m_api.martName();
        try {
            SewooResult printed = co_await m_printer->printOrder(order, mart);
            result = printed;
        } catch (...) {
            qCWarning(lcPrinter) << "reprint failed:" << BossLog::currentError();
            // An exception becomes an ordinary result, so the owner still gets a message.
            result = SewooResult{-999, "crash"};
        }
    }
    if (result.code != 0)
        qCWarning(lcPrinter) << "reprint of order" << order.id
                             << "not printed:" << result.stage.c_str() << result.code;
    co_return PrinterLink::message(result, PrinterLink::Job::reprint, conn);
}
