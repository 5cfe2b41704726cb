// The purchasing readers (suppliers, their products, purchase orders) and the status pill.
#include "core/amount.h"
#include "fuzz_rows.h"

#include "models/supply.h"

// The same rows pass through three readers in turn. Refusals are caught row by row, so a row one
// reader rejects still reaches the other two, and later rows are still read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const QList<QJsonObject> rows = listRows(data, size, {QStringLiteral("items")});
    eachRecord(rows, [](const QJsonObject &row) { (void)Supplier::fromJson(row); });
    eachRecord(rows, [](const QJsonObject &row) {
        const SupplyProduct product = SupplyProduct::fromJson(row);
        (void)wonRounded(product.price);
    });
    eachRecord(rows, [](const QJsonObject &row) {
        // A throw here skips the derived texts for this row only.
        const SupplyOrder order = SupplyOrder::fromJson(row);
        (void)order.statusKey();
        (void)order.statusLabel();
        (void)order.statusTone();
        (void)order.canCancel();
        (void)order.canReceive();
        for (const SupplyOrderLine &line : order.lines)
            (void)supplyQtyText(line.qty);
    });
    return 0;
}
