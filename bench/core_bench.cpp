// Medians of the hot paths of the core: reading an order list, looking up a text.
#include "core/app_language.h"
#include "core/preferences.h"
#include "models/json_read.h"
#include "models/order.h"
#include "services/boss_api.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// An order-list answer as the server sends it: 200 orders with 1-8 lines each.
QByteArray orderListAnswer(int count)
{
    const QStringList names{u"국산 콩나물"_qs, u"유기농 두부"_qs, u"서울우유 1L"_qs,
                            u"신라면 5입"_qs,  u"햇반 210g"_qs,   u"제주 삼다수 2L"_qs,
                            u"청송 사과"_qs,   u"대파 한 단"_qs};
    // The fixed seed makes each call draw the same sequence, so parseOrderList and decodeOrderList
    // read identical bytes and their times can be compared. Adding or reordering a draw below
    // changes the whole body that follows.
    QRandomGenerator rng(7);
    QJsonArray orders;
    for (int i = 0; i < count; ++i) {
        QJsonArray items;
        // bounded(8) gives 0 to 7, hence 1 to 8 lines.
        const int lines = 1 + int(rng.bounded(8));
        for (int l = 0; l < lines; ++l) {
            // Quantities run from 1 to 4 and prices from 1000 to 10500 in steps of 500, since
            // bounded(20) stops at 19.
            items.append(QJsonObject{{u"name"_qs, names[rng.bounded(names.size())]},
                                     {u"display_name"_qs, names[rng.bounded(names.size())]},
                                     {u"size"_qs, u"500g"_qs},
                                     {u"qty"_qs, 1 + int(rng.bounded(4))},
                                     {u"price"_qs, 1000 + int(rng.bounded(20)) * 500},
                                     {u"image"_qs, u"/media/products/123.jpg"_qs}});
        }
        // Every optional field is filled except cancel_reason, which is a JSON null, so the reader
        // meets both cases. With 200 orders the ids run from 100000 to 100199 and 29 orders (0, 7,
        // … 196) are pickups. Only done_at carries milliseconds, so both forms of time are parsed.
        // The total is a constant, not the sum of the drawn lines.
        orders.append(QJsonObject{{u"id"_qs, 100000 + i},
                                  {u"status"_qs, u"done"_qs},
                                  {u"pickup"_qs, i % 7 == 0},
                                  {u"items"_qs, items},
                                  {u"total"_qs, 35500},
                                  {u"delivery_fee"_qs, 3000},
                                  {u"address"_qs, u"서울 마포구 연남로 12 3층"_qs},
                                  {u"recipient"_qs, u"김민지"_qs},
                                  {u"phone"_qs, u"010-1234-5678"_qs},
                                  {u"memo"_qs, u"문 앞에 놓아 주세요"_qs},
                                  {u"created_at"_qs, u"2026-12-01T10:15:00+09:00"_qs},
                                  {u"accepted_at"_qs, u"2026-12-01T10:16:30+09:00"_qs},
                                  {u"delivering_at"_qs, u"2026-12-01T10:30:00+09:00"_qs},
                                  {u"done_at"_qs, u"2026-12-01T10:52:11.204+09:00"_qs},
                                  {u"cancel_reason"_qs, QJsonValue()},
                                  {u"want_bag"_qs, true},
                                  {u"want_ice"_qs, false},
                                  {u"extra_fee"_qs, 100},
                                  {u"eta_min"_qs, 30},
                                  {u"lat"_qs, 37.5613},
                                  {u"lng"_qs, 126.9241},
                                  {u"picked"_qs, QJsonArray{0, 1}},
                                  {u"courier_lat"_qs, 37.56},
                                  {u"courier_lng"_qs, 126.92},
                                  {u"courier_at"_qs, u"2026-12-01T10:40:00+09:00"_qs},
                                  {u"mart_lat"_qs, 37.5602},
                                  {u"mart_lng"_qs, 126.9227}});
    }
    return QJsonDocument(QJsonObject{{u"items"_qs, orders},
                                     {u"live"_qs, 3},
                                     {u"has_more"_qs, true},
                                     {u"next_before_id"_qs, 99999}})
        .toJson(QJsonDocument::Compact);
}

// One iteration covers the decoding of the bytes and the building of the OrderPage. Subtracting
// decodeOrderList leaves the share of the model code.
void parseOrderList(benchmark::State &state)
{
    // Built before the loop, so generating the answer is not timed.
    const QByteArray body = orderListAnswer(200);
    for (auto _ : state) {
        const OrderPage page = OrderPage::fromJson(DiveVoz::_json(body));
        // Without this the compiler could drop work whose result is not used. The page dies at the
        // end of the iteration, so freeing its orders is part of the figure.
        benchmark::DoNotOptimize(page.items.size());
    }
    // Integer division: a body of 150,000 bytes is labelled 146 KiB.
    state.SetLabel(std::to_string(body.size() / 1024) + " KiB answer");
}
BENCHMARK(parseOrderList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The share of the above that is Qt's own JSON reading.
void decodeOrderList(benchmark::State &state)
{
    const QByteArray body = orderListAnswer(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(DiveVoz::_json(body).size());
}
// Unit and repetitions match parseOrderList, so the two medians can be subtracted directly.
BENCHMARK(decodeOrderList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void parseTime(benchmark::State &state)
{
    // The longest form of time in the order list: fractional seconds and a UTC offset.
    const QString text = u"2026-12-01T10:52:11.204+09:00"_qs;
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parseIsoTime(text));
}
BENCHMARK(parseTime)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void uiLookup(benchmark::State &state)
{
    // Comes before setLanguage, so that a switch below already runs with this setting.
    AppLanguage::instance().setInstallTranslators(false);
    const QString code = state.range(0) == 0 ? u"ko"_qs : u"en"_qs;
    // AppLanguage is one instance for the whole process, so the language left by an earlier run is
    // still set here. The switch happens before the loop and is not timed.
    if (AppLanguage::instance().code() != code)
        AppLanguage::instance().setLanguage(code);
    for (auto _ : state) {
        // The call passes two arguments and returns a new string, so handling both is measured
        // along with the lookup.
        const QString text = ui("{p0}종류 {p1}개", {3, 12});
        benchmark::DoNotOptimize(text.size());
    }
}
// Argument 0 measures Korean and 1 English; each is reported as its own benchmark.
BENCHMARK(uiLookup)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A throw-away preferences store: switching the language saves the choice.
    QTemporaryDir profile;
    // Has to be in place before the benchmarks run, because uiLookup may switch the language and
    // so write to this store.
    Preferences::setInstance(std::make_unique<Preferences>(profile.filePath(u"prefs.ini"_qs)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
