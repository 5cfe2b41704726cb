/*
 * Looks for an order that may have landed by fetching the order list afresh and comparing
 * supplier, memo and lines through madeByUs.
 */
#include "purchasing/supply_writes.h"

#include "models/supply.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <algorithm>

QCoro::Task<std::optional<qint64>> placedOrder(DiveVoz &api, PlacedOrder sent, QSet<qint64> known)
{
    const SupplyOrderPage page = co_await api.supplyOrders();
    QList<SupplyOrder> rows;
    for (const QJsonObject &row : page.items)
        rows.append(SupplyOrder::fromJson(row));
    // Both sides are sorted by name, then quantity, so line order does not matter while duplicates
    // still count: two equal lines do not match one.
    std::sort(sent.lines.begin(), sent.lines.end());
    const auto made = madeByUs(rows, known, [&sent](const SupplyOrder &o) {
        if (o.supplierName != sent.supplierName || o.memo != sent.memo)
            return false;
        QList<std::pair<QString, double>> lines;
        for (const SupplyOrderLine &line : o.lines)
            lines.append({line.name, line.qty});
        std::sort(lines.begin(), lines.end());
        return lines == sent.lines;
    });
    co_return made ? std::optional<qint64>(made->id) : std::nullopt;
}
