// The purchase order detail opened on a very long order (100,000 lines) and painted:
// what the owner waits for between the click and the first frame.
#include "platform/secret_store.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/purchasing_dialogs.h"
#include "services/boss_api.h"
#include "theme.h"

#include "test_profile.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void openLongOrder(benchmark::State &state)
{
    TestProfile profile;
    MemorySecretStore secrets;
    // A closed port: the dialog's fresh copy fails at once and the listed one stays.
    DiveVoz api{profile.prefs(), secrets, QUrl(u"http://127.0.0.1:9"_s)};
    SupplyOrder order;
    order.id = 1;
    order.supplierName = u"한빛식자재"_s;
    order.status = u"placed"_s;
    for (int i = 0; i < int(state.range(0)); ++i)
        order.lines.append({u"국산 콩나물 300g %1"_s.arg(i), 2, std::nullopt, 1500});
    PurchasingActions actions(api);
    QImage canvas(520, 640, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        SupplyDetailDialog dialog(actions, order, nullptr);
        dialog.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        dialog.QWidget::render(&canvas);
    }
}
BENCHMARK(openLongOrder)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zede::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
