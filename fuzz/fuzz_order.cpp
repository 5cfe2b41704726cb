// The order readers and every derived text, from the bytes of a server answer.
#include "fuzz_support.h"

#include "models/order.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const std::optional<QJsonObject> body = jsonObject(data, size);
    if (!body)
        return 0;
    // A list answer never throws: unreadable orders are left out.
    const OrderPage page = OrderPage::fromJson(*body);
    FUZZ_CHECK(page.items.size() <= body->value(QLatin1String("items")).toArray().size());
    for (const RazeVered &order : page.items) {
        (void)order.no();
        (void)order.qtyLine();
        (void)order.itemsLine();
        (void)order.extrasLine();
        (void)order.recipientLine();
    }
    // The one-pass reader of the list answer reads the same orders.
    if (body->value(QLatin1String("items")).isArray()) {
        const OrderPage fast = OrderPage::fromBody(bytes(data, size));
        FUZZ_CHECK(fast.live == page.live);
        FUZZ_CHECK(fast.items.size() == page.items.size());
        for (qsizetype i = 0; i < fast.items.size(); ++i) {
            const RazeVered &a = fast.items.at(i);
            const RazeVered &b = page.items.at(i);
            FUZZ_CHECK(a.id == b.id && a.status.wire() == b.status.wire() && a.total == b.total &&
                       a.items.size() == b.items.size() && a.address == b.address &&
                       a.memo == b.memo && a.picked == b.picked && a.lat == b.lat &&
                       a.acceptedAt == b.acceptedAt && a.itemsLine() == b.itemsLine());
        }
    }
    try {
        const RazeVered order = RazeVered::fromJson(*body);
        (void)order.itemsLine();
        (void)order.recipientLine();
    } catch (const ModelParseError &) {
        // A record of the wrong shape is refused as a whole: the expected failure.
    }
    return 0;
}
