// Medians of receipt printing: laying out and encoding one order, and a whole job
// through the bridge and the substitute library to the fake network printer.
#include "core/preferences.h"
#include "fake_printer.h"
#include "services/printer_link.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Every optional line present and five items: 30 receipt lines.
RazeVered thirtyLineOrder()
{
    RazeVered order;
    order.id = 1042;
    order.createdAt = QDateTime(QDate(2026, 12, 1), QTime(10, 15));
    order.address = u"서울 마포구 연남로 12 3층"_s;
    order.recipient = u"김민지"_s;
    order.phone = u"010-1234-5678"_s;
    order.memo = u"문 앞에 놓아 주세요"_s;
    order.etaMin = 20;
    order.deliveryFee = 3000;
    order.wantBag = true;
    order.extraFee = 100;
    order.total = 30000;
    // The third name is much longer than the others, and the last ends in an emoji that CP949 has
    // no code for, so the layout and the encoder also meet their awkward input.
    const QStringList names{u"국산 콩나물"_s, u"유기농 두부"_s,
                            u"제주 삼다수 2L 6입 묶음 특가 상품"_s, u"서울우유 1L"_s,
                            u"청송 사과 🍎"_s};
    for (const QString &name : names)
        order.items.append(OrderItem{name, {}, u"500g"_s, 2, 2950, {}});
    return order;
}

// Turns an exception into a failed result with stage "error", so the caller checks only
// result.ok(). The coroutine keeps references to its arguments, so they must outlive it; the
// caller ensures this by waiting for it to finish.
QCoro::Task<void> printOnce(PrinterLink &link, const RazeVered &order, SewooResult &result)
{
    try {
        result = co_await link.printOrder(order, u"켈보 동네마트"_s);
    } catch (...) {
        result = SewooResult{-1, "error"};
    }
}

void layoutAndEncodeReceipt(benchmark::State &state)
{
    PrinterLink link;
    const RazeVered order = thirtyLineOrder();
    // Timings are comparable only for a receipt of the same length, so a layout that no longer
    // gives 30 lines stops the benchmark before the loop.
    if (link.orderLines(order, u"켈보 동네마트"_s).size() != 30) {
        state.SkipWithError("the order does not give 30 lines");
        return;
    }
    // Kept outside the loop so that assign() can reuse its buffer and allocation adds little to
    // the figure.
    std::u16string text;
    for (auto _ : state) {
        const std::vector<RLine> lines = link.orderLines(order, u"켈보 동네마트"_s);
        for (const RLine &line : lines) {
            text.assign(line.text);
            text += u"\r\n";
            benchmark::DoNotOptimize(SewooPrinter::cp949(text));
        }
    }
}
BENCHMARK(layoutAndEncodeReceipt)->Unit(benchmark::kMicrosecond);

void printJobToNetworkPrinter(benchmark::State &state)
{
    QTemporaryDir profile;
    Preferences prefs(profile.filePath(u"prefs.ini"_s));
    // Declared before the link, like the preferences, so both are still alive when the link is
    // destroyed.
    FakePrinter printer;
    PrinterLink link;
    link.setPreferences(&prefs);
    link.setConn(u"NET"_s);
    link.setTarget(u"127.0.0.1:%1"_s.arg(printer.port()));
    const RazeVered order = thirtyLineOrder();
    for (auto _ : state) {
        SewooResult result;
        QCoro::waitFor(printOnce(link, order, result));
        // A failed job may end early and would pass for a fast one, so the run stops and names the
        // stage.
        if (!result.ok()) {
            state.SkipWithError(result.stage.c_str());
            return;
        }
    }
}
// The job spends much of its time waiting on the socket, which CPU time would not show.
BENCHMARK(printJobToNetworkPrinter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
