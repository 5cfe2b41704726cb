// Medians of the orders screen's hot paths: a reload of a full page (parse, model,
// first paint of the list) and an arrow-key move (list repaint and the new detail).
#include "core/preferences.h"
#include "orders/order_detail.h"
#include "orders/orders_screen.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"

#include "fake_launcher.h"
#include "recording_alerts.h"
#include "test_profile.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray orderListAnswer(int count)
{
    const QStringList names{u"국산 콩나물"_s, u"유기농 두부"_s, u"서울우유 1L"_s,
                            u"신라면 5입"_s,  u"햇반 210g"_s,   u"제주 삼다수 2L"_s,
                            u"청송 사과"_s,   u"대파 한 단"_s};
    const QStringList statuses{u"new"_s,  u"accepted"_s, u"delivering"_s,
                               u"done"_s, u"done"_s,     u"canceled"_s};
    QRandomGenerator rng(7);
    const QDateTime now = QDateTime::currentDateTime();
    QJsonArray orders;
    for (int i = 0; i < count; ++i) {
        QJsonArray items;
        const int lines = 1 + int(rng.bounded(8));
        for (int l = 0; l < lines; ++l)
            items.append(QJsonObject{{u"name"_s, names[rng.bounded(names.size())]},
                                     {u"size"_s, u"500g"_s},
                                     {u"qty"_s, 1 + int(rng.bounded(4))},
                                     {u"price"_s, 1000 + int(rng.bounded(20)) * 500},
                                     {u"image"_s, QString()}});
        orders.append(QJsonObject{{u"id"_s, 100000 - i},
                                  {u"status"_s, statuses[i < 12 ? i % 3 : 3 + i % 3]},
                                  {u"pickup"_s, i % 7 == 0},
                                  {u"items"_s, items},
                                  {u"total"_s, 35500},
                                  {u"delivery_fee"_s, 3000},
                                  {u"address"_s, u"서울 마포구 연남로 12 3층"_s},
                                  {u"recipient"_s, u"김민지"_s},
                                  {u"phone"_s, u"010-1234-5678"_s},
                                  {u"memo"_s, u"문 앞에 놓아 주세요"_s},
                                  {u"created_at"_s, now.addSecs(-600 * i).toString(Qt::ISODate)},
                                  {u"want_bag"_s, true}});
    }
    return QJsonDocument(QJsonObject{{u"items"_s, orders}, {u"live"_s, 12}})
        .toJson(QJsonDocument::Compact);
}

struct Fixture
{
    TestProfile profile;
    MemorySecretStore secrets;
    // A closed port: the screen's own first load fails at once and is replaced below.
    DiveVoz api{profile.prefs(), secrets, QUrl(u"http://127.0.0.1:9"_s)};
    RecordingAlerts alerts;
    Watcher watcher{api, profile.prefs(), alerts};
    FakeLauncher launcher;
    OrdersScreen screen{{api, watcher, launcher, nullptr}, {}, {}};
    QImage canvas{400, 820, QImage::Format_ARGB32_Premultiplied};

    Fixture()
    {
        screen.resize(1280, 820);
        screen.show();
        QCoreApplication::processEvents();
    }

    void paintList()
    {
        auto *list = screen.findChild<QListView *>(u"ordersList"_s);
        list->viewport()->render(&canvas);
    }
};

void reloadPage(benchmark::State &state)
{
    Fixture f;
    const QByteArray body = orderListAnswer(200);
    for (auto _ : state) {
        const OrderPage page = OrderPage::fromBody(body);
        f.screen.showPage(page);
        f.paintList();
    }
}
BENCHMARK(reloadPage)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

// The reload's reading alone, as the client reads the answer.
void parsePage(benchmark::State &state)
{
    const QByteArray body = orderListAnswer(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(OrderPage::fromBody(body));
}
BENCHMARK(parsePage)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

// The key's own work: the selection and the list repainted. The detail follows on the
// next turn of the event loop (below), once per run of held-key repeats.
void arrowMove(benchmark::State &state)
{
    Fixture f;
    f.screen.showPage(OrderPage::fromJson(DiveVoz::_json(orderListAnswer(200))));
    f.paintList();
    int step = 1;
    for (auto _ : state) {
        const qint64 before = f.screen.selectedId().value_or(0);
        f.screen.move(step);
        if (f.screen.selectedId().value_or(0) == before) { // at an end: turn round
            step = -step;
            f.screen.move(step);
        }
        f.paintList();
    }
}
BENCHMARK(arrowMove)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

// The detail pane built for another order and painted.
void detailBuild(benchmark::State &state)
{
    Fixture f;
    const OrderPage page = OrderPage::fromJson(DiveVoz::_json(orderListAnswer(200)));
    f.screen.showPage(page);
    QImage canvas(880, 820, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        f.screen.detail()->setOrder(page.items.at(++i % 12));
        // The layouts the change asked for, as the event loop runs them before the frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        f.screen.detail()->QWidget::render(&canvas);
    }
}
BENCHMARK(detailBuild)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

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
