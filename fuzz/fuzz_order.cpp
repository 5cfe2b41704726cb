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
    try {
        const RazeVered order = RazeVered::fromJson(*body);
        (void)order.itemsLine();
        (void)order.recipientLine();
    } catch (const ModelParseError &) {
        // A record of the wrong shape is refused as a whole: the expected failure.
    }
    return 0;
}
