// Medians of the products screen with a catalogue of 10,000: one search keystroke (filter and
// repaint of the visible rows) and a load (parse, model, first paint), with the memory it takes.
#include "catalogue/products_screen.h"
#include "models/product.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "theme.h"

#include "test_profile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProducts = 10000;

// The fixed seed gives the same prices on each run. The names repeat every 10 rows and the sizes
// every 5, so a name keeps one size, and the row number makes it unique: row 12 is "서울우유 12" in
// "5개입". Of 10,000 rows, 1,000 carry "서울우유".
QByteArray productsAnswer(int count)
{
    const QStringList names{u"국산 콩나물"_s, u"유기농 두부"_s, u"서울우유"_s,  u"신라면"_s,
                            u"햇반"_s,        u"제주 삼다수"_s, u"청송 사과"_s, u"대파 한 단"_s,
                            u"비빔면"_s,      u"참기름"_s};
    const QStringList sizes{u"500g"_s, u"1L"_s, u"5개입"_s, u"210g×6개"_s, u"2L×6병"_s};
    QRandomGenerator rng(11);
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        // From 900 to 30,800 in steps of 100, so the 100 taken off for a sale still leaves a price
        // above zero.
        const int price = 900 + int(rng.bounded(300)) * 100;
        const bool sale = i % 13 == 0;
        items.append(QJsonObject{
            {u"id"_s, i + 1},
            {u"name"_s, QString(names[i % names.size()] + u" "_s + QString::number(i))},
            {u"display_name"_s, QString()},
            {u"size"_s, sizes[i % sizes.size()]},
            {u"price"_s, price},
            {u"in_stock"_s, i % 17 != 0},
            {u"photo_url"_s, QString()},
            {u"sort"_s, i * 10},
            {u"photo_status"_s, QString()},
            {u"photo_source"_s, QString()},
            {u"photo_pending"_s, QString()},
            {u"sale_price"_s, sale ? price - 100 : 0},
            {u"sale_from"_s, sale ? QJsonValue(u"2026-12-01T10:00:00+09:00"_s) : QJsonValue()},
            {u"sale_to"_s, sale ? QJsonValue(u"2026-12-31T23:59:00+09:00"_s) : QJsonValue()},
            {u"on_sale"_s, sale},
            {u"price_now"_s, sale ? price - 100 : price}});
    }
    return QJsonDocument(QJsonObject{{u"items"_s, items}}).toJson(QJsonDocument::Compact);
}

QList<MartProduct> parse(const QByteArray &body)
{
    return MartProduct::listFromBody(body, {u"items"_s});
}

// Resident memory from the second field of statm, which counts pages: 2560 pages of 4096 bytes
// give 10 MB. An unreadable file or a missing field gives 0.
double residentMb()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// The order of the members matters: api is built from profile and secrets, and screen from api, so
// they are also destroyed in the reverse order.
struct Fixture
{
    TestProfile profile;
    MemorySecretStore secrets;
    // A closed port: the screen's own first load fails at once; the list is given below.
    DiveVoz api{profile.prefs(), secrets, QUrl(u"http://127.0.0.1:9"_s)};
    ProductsScreen screen{api};
    QImage canvas{1280, 720, QImage::Format_ARGB32_Premultiplied};

    Fixture()
    {
        screen.resize(1280, 820);
        screen.show();
        // Lets the first load's failure arrive before a benchmark puts its own list in. The limit
        // of 50 passes keeps a load that does not end from hanging the run.
        for (int i = 0; i < 50 && screen.loading(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Paints straight into the image during the call, so the cost falls inside the timed loop
    // instead of in a later paint event.
    void paintList() { screen.list()->viewport()->render(&canvas); }
};

void searchKeystroke(benchmark::State &state)
{
    Fixture f;
    f.screen.showProducts(parse(productsAnswer(kProducts)));
    f.paintList();
    // Typing "서울우유" and taking it back again, one key at a time; then the initials.
    const QStringList steps{u"서"_s,     u"서울"_s, u"서울우"_s, u"서울우유"_s, u"서울우"_s,
                            u"서울"_s,   u"서"_s,   u""_s,       u"ㅅ"_s,       u"ㅅㄹ"_s,
                            u"ㅅㄹㅁ"_s, u"ㅅㄹ"_s, u"ㅅ"_s,     u""_s};
    int i = 0;
    for (auto _ : state) {
        // One step per iteration, wrapping after the 14th, so a result averages over longer,
        // shorter and cleared searches.
        f.screen.setSearch(steps.at(i++ % steps.size()));
        f.paintList();
    }
}
BENCHMARK(searchKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

void loadTenThousand(benchmark::State &state)
{
    Fixture f;
    const QByteArray body = productsAnswer(kProducts);
    // Painted once before the baseline is read, so that the memory for the empty list's first
    // frame, like the answer's bytes, is not counted as the catalogue's.
    f.paintList();
    const double before = residentMb();
    for (auto _ : state) {
        f.screen.showProducts(parse(body));
        f.paintList();
    }
    // Read after the timed loop, while the screen still exists with the last list it was given.
    state.counters["rss_above_empty_mb"] = residentMb() - before;
}
BENCHMARK(loadTenThousand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

// The parse alone, to tell it from the model and the paint.
void parseTenThousand(benchmark::State &state)
{
    const QByteArray body = productsAnswer(kProducts);
    // The parsed list is a temporary, so freeing it is timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(body));
}
BENCHMARK(parseTenThousand)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zede::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
