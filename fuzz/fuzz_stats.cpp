// The statistics readers (year by month, month by day, overview) and the figures drawn from them.
#include "fuzz_support.h"

#include "models/stats.h"

// One object goes through three readers, each in its own try block, so a refusal by one does not
// keep the others from running.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const std::optional<QJsonObject> body = jsonObject(data, size);
    if (!body)
        return 0;
    try {
        const OrderStats year = OrderStats::fromJson(*body, 2026);
        // The maximum must be at least 1 even when no amounts were read, so dividing by it is
        // never a division by zero.
        FUZZ_CHECK(year.maxAmount() >= 1);
        for (int m = 1; m <= 12; ++m)
            (void)year.month(m);
    } catch (const ModelParseError &) {
    }
    try {
        const MonthDays month = MonthDays::fromJson(*body);
        FUZZ_CHECK(month.maxAmount() >= 1);
        FUZZ_CHECK(month.busyDays() <= month.days.size());
        (void)month.dailyAverage();
        const QList<int> cells = month.calendarCells();
        FUZZ_CHECK(cells.size() % 7 == 0);
        // The grid comes in whole rows of seven; each cell is an index into days, or -1 for none.
        for (int cell : cells)
            FUZZ_CHECK(cell >= -1 && cell < month.days.size());
    } catch (const ModelParseError &) {
    }
    try {
        const Overview overview = Overview::fromJson(*body);
        (void)overview.weekdayMax();
        (void)overview.hourMax();
        // An empty result is accepted; only a reported hour must lie in 0 to 23.
        if (const auto hour = overview.busiestHour())
            FUZZ_CHECK(*hour >= 0 && *hour < 24);
    } catch (const ModelParseError &) {
    }
    return 0;
}
