#include "orders/order_actions.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/printer_link.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The owner's text for the failure being handled.
QString failureText()
{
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

OrderActions::OrderActions(DiveVoz &api, PrinterLink *printer, Changed onChanged, QObject *parent)
    : QObject(parent), m_api(api), m_printer(printer), m_onChanged(std::move(onChanged))
{
}

std::optional<OrderActions::Move> OrderActions::bindNext() const
{
    if (!m_order)
        return std::nullopt;
    const std::optional<OrderStatus> next = m_order->status.next();
    if (!next)
        return std::nullopt;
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
    if (m_busy) {
        qCInfo(lcUi) << "status change for order" << move.order.id
                     << "ignored: another one is running";
        co_return Result{Outcome::busy, {}};
    }
    if (!stillShows(move.order)) {
        qCWarning(lcUi) << "order" << move.order.id
                        << "changed while its question was open; nothing sent";
        const QString text =
            ui("{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.",
               {move.order.no()});
        Q_EMIT failed(text);
        co_return Result{Outcome::changed, text};
    }
    QPointer<OrderActions> self(this);
    setBusy(true);
    Result result;
    try {
        co_await m_api.setStatus(move.order, move.to, reason);
    } catch (...) {
        result = Result{Outcome::refused, failureText()};
    }
    if (!self)
        co_return result;
    if (result.outcome == Outcome::refused) {
        qCWarning(lcUi) << "status change for order" << move.order.id
                        << "refused:" << result.message;
        Q_EMIT failed(result.message);
    }
    // The list reloads either way, so a refused change shows the server's state.
    if (m_onChanged) {
        const Changed changed = m_onChanged;
        try {
            co_await changed();
        } catch (...) {
            qCWarning(lcUi) << "reload after a status change failed:" << BossLog::currentError();
        }
    }
    if (self)
        setBusy(false);
    co_return result;
}

std::set<int> OrderActions::picked() const
{
    if (!m_order)
        return {};
    if (m_pickedOverride && m_pickedOrderId == m_order->id)
        return *m_pickedOverride;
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
    QPointer<OrderActions> self(this);
    const qint64 id = m_order->id;
    const std::set<int> before = picked();
    std::set<int> copy = before;
    if (!copy.erase(position))
        copy.insert(position);
    m_pickedOverride = copy;
    m_pickedOrderId = id;
    Q_EMIT picksChanged();
    std::optional<std::set<int>> kept;
    QString failure;
    try {
        std::set<int> answer = co_await m_api.setPicked(id, copy);
        kept = std::move(answer);
    } catch (...) {
        failure = failureText();
    }
    if (!self)
        co_return Result{kept ? Outcome::sent : Outcome::refused, failure};
    if (!kept) {
        qCWarning(lcUi) << "packing ticks for order" << id << "not kept:" << failure;
        m_pickedOverride = before;
        m_pickedOrderId = id;
        Q_EMIT picksChanged();
        Q_EMIT failed(failure);
        co_return Result{Outcome::refused, failure};
    }
    m_pickedOverride = *kept;
    m_pickedOrderId = id;
    Q_EMIT picksChanged();
    if (m_onChanged) {
        const Changed changed = m_onChanged;
        try {
            co_await changed();
        } catch (...) {
            qCWarning(lcUi) << "reload after packing failed:" << BossLog::currentError();
        }
    }
    co_return Result{};
}

QCoro::Task<QString> OrderActions::reprint()
{
    if (!m_order || m_busy)
        co_return QString();
    RazeVered order = *m_order;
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
            result = SewooResult{-999, "crash"};
        }
    }
    if (result.code != 0)
        qCWarning(lcPrinter) << "reprint of order" << order.id
                             << "not printed:" << result.stage.c_str() << result.code;
    co_return PrinterLink::message(result, PrinterLink::Job::reprint, conn);
}
