// The receipt of an order read from server bytes: layout at every paper width, then
// the code page 949 bytes the printer receives.
#include "fuzz_support.h"

#include "models/order.h"
#include "services/printer_link.h"
#include "services/sewoo_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    if (size < 1)
        return 0;
    const std::optional<QJsonObject> body = jsonObject(data + 1, size - 1);
    if (!body)
        return 0;
    RazeVered order;
    try {
        order = RazeVered::fromJson(*body);
    } catch (const ModelParseError &) {
        return 0;
    }
    static PrinterLink *link = new PrinterLink;
    (void)link;
    const std::vector<RLine> lines = link->orderLines(order, QStringLiteral("켈보마트 역삼점"));
    FUZZ_CHECK(!lines.empty());
    for (const RLine &line : lines) {
        const std::string encoded = SewooPrinter::cp949(line.text);
        // Every character becomes one or two bytes (or a one-byte '?'), then the end mark;
        // a NUL inside would cut the line short at the printer.
        FUZZ_CHECK(!encoded.empty() && encoded.size() <= 2 * line.text.size() + 1);
        FUZZ_CHECK(encoded.find('\0') == encoded.size() - 1);
    }
    return 0;
}
