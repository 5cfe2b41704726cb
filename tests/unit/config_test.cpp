/*
 * Compares the address builders, the distance text and the map projection with literal strings or
 * figures worked out here, without a server. A slot ending in _data fills a table, and the slot of
 * the same name without that ending runs once per row, fetching its columns by name. The interface
 * language and the installed client are application-wide state that some tests change, so cleanup
 * resets both before the next row or test runs.
 */
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "services/config.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "test_profile.h"

using namespace Qt::StringLiterals;

namespace {

// Has no trailing slash, because the expected addresses are made by appending "/marts/..." or a
// path to it.
const QString kBase = u"https://api.example.test"_s;

// The expected distances hold only while the code under test uses the same radius. One larger by
// 0.11% would turn the 1,049 m row into about 1,050.2 m, which rounds to 1.1 km instead of 1.0.
constexpr double kEarthRadiusM = 6'371'000.0;

// Latitude reached by going d metres due north; on a meridian the haversine distance is
// exactly R·Δφ, so the expected distance does not depend on the code under test.
double northBy(double lat, double metres)
{
    // Arc length over radius gives radians, then degrees: 1000 m is about 0.008993°. Negative
    // metres go south.
    return lat + metres / kEarthRadiusM * 180.0 / std::numbers::pi;
}

// Longitude difference that is d metres along the parallel of lat (haversine inverted).
double eastBy(double lat, double metres)
{
    // On one parallel the haversine reduces to sin(d/2R) = cos(lat)·sin(Δλ/2), solved here for
    // Δλ/2. At 60° the cosine is 0.5, so 1500 m takes about 0.02698°, twice what the equator
    // needs. Keep lat away from the poles, where the cosine nears zero and the arcsine's argument
    // passes 1.
    const double half = std::asin(std::sin(metres / (2 * kEarthRadiusM)) /
                                  std::cos(lat * std::numbers::pi / 180.0));
    return 2 * half * 180.0 / std::numbers::pi;
}

} // namespace

// The _data pairing goes by slot name and QFETCH by column name and type, so a rename or a type
// change has to be made on both sides.
class ConfigTest : public QObject
{
    Q_OBJECT

private:
    // A member, so the preferences store is in place before the first slot runs and outlives the
    // client that a test builds on it.
    TestProfile m_profile;

private Q_SLOTS:
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }
    // Qt Test calls this after every row as well as every plain test, even when a failed check
    // returned early.
    void cleanup()
    {
        // The distance rows expect Korean text, while distanceTextIsLookedUp switches to English.
        AppLanguage::instance().setLanguage(u"ko"_s);
        // addressesUseTheClientsBaseUrl installs a client that is a local variable, so the pointer
        // must not stay registered for later tests.
        DiveVoz::install(nullptr);
    }

    // The rows cover three outcomes: an empty path gives an empty address, a path starting with
    // "/uploads/" or "http" becomes the src of a photo-thumb request, and other paths are joined
    // to the base with the width ignored.
    void thumbUrlBuildsAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty path") << kBase << QString() << 160 << QString();
        QTest::newRow("upload: / escaped, space as +, UTF-8 bytes")
            << kBase << u"/uploads/사과 1.jpg"_s << 160
            << kBase + u"/marts/photo-thumb?src=%2Fuploads%2F%EC%82%AC%EA%B3%BC+1.jpg&w=160"_s;
        // These marks are escaped here but kept by kakaoRouteUrl, so the two encoders cannot be
        // swapped.
        QTest::newRow("upload: only - . _ ~ kept")
            << kBase << u"/uploads/a-b_c.d~e*f(1)!'.jpg"_s << 96
            << kBase + u"/marts/photo-thumb?src=%2Fuploads%2Fa-b_c.d~e%2Af%281%29%21%27.jpg&w=96"_s;
        // Left bare, "&y=2" would become a parameter of photo-thumb itself, "#z" would cut off the
        // width, and "+" would read as a space.
        QTest::newRow("absolute: query delimiters and + escaped")
            << kBase << u"https://cdn.x/p+q.png?x=1&y=2#z"_s << 176
            << kBase +
                   u"/marts/photo-thumb?src=https%3A%2F%2Fcdn.x%2Fp%2Bq.png%3Fx%3D1%26y%3D2%23z&w=176"_s;
        // A width of 0 is written out as it is, neither dropped nor replaced.
        QTest::newRow("plain http")
            << kBase << u"http://h/a.png"_s << 0
            << kBase + u"/marts/photo-thumb?src=http%3A%2F%2Fh%2Fa.png&w=0"_s;
        QTest::newRow("prefix http without scheme still a thumbnail")
            << kBase << u"httpdocs/a.png"_s << 96
            << kBase + u"/marts/photo-thumb?src=httpdocs%2Fa.png&w=96"_s;
        // A joined path keeps its query, and its space becomes %20 rather than the + used inside
        // src.
        QTest::newRow("relative path under the base")
            << kBase << u"/static/a b.png?v=2"_s << 96 << kBase + u"/static/a%20b.png?v=2"_s;
        QTest::newRow("uploads without trailing slash is relative")
            << kBase << u"/uploadsX/a.png"_s << 96 << kBase + u"/uploadsX/a.png"_s;
        // Not matching "http", the text counts as a relative path and gets a slash put before it.
        QTest::newRow("scheme test is case-sensitive")
            << kBase << u"HTTP://h/a.png"_s << 96 << kBase + u"/HTTP://h/a.png"_s;
        QTest::newRow("base with trailing slash")
            << kBase + u"/"_s << u"/uploads/a.jpg"_s << 96
            << kBase + u"/marts/photo-thumb?src=%2Fuploads%2Fa.jpg&w=96"_s;
    }
    void thumbUrlBuildsAddresses()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(thumbUrl(base, path, width), expected);
    }

    // Whatever path the server sends, the image is asked of the API's own host.
    void thumbUrlStaysOnTheApiHost_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        for (const QString &base : {kBase, u"http://127.0.0.1:20001"_s}) {
            // Glued straight onto the base, "@other.example/x.png" would turn the API's host into
            // user info and other.example into the host, ".other.example" would lengthen the host
            // name, and "x.png" would do the same. The second base repeats this after an explicit
            // port.
            for (const QString &path :
                 {u"@other.example/x.png"_s, u".other.example/x.png"_s, u"//other.example/x.png"_s,
                  u":8080@other.example/x"_s, u"\\\\other.example/x"_s, u"?@other.example/x"_s,
                  u"#@other.example/x"_s, u"x.png"_s})
                QTest::addRow("%s + %s", qPrintable(base), qPrintable(path)) << base << path;
        }
    }
    void thumbUrlStaysOnTheApiHost()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        const QUrl asked(thumbUrl(base, path, 96));
        QVERIFY2(asked.isValid(), qPrintable(asked.errorString()));
        QCOMPARE(asked.scheme(), QUrl(base).scheme());
        QCOMPARE(asked.host(), QUrl(base).host());
        // QUrl gives -1 for a port that is not written, so the https base also checks that no port
        // was added.
        QCOMPARE(asked.port(), QUrl(base).port());
        QVERIFY(asked.userInfo().isEmpty());
    }

    void orderMapUrlWritesNumbers_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<QString>("expectedQuery");

        QTest::newRow("whole longitude keeps .0, defaults")
            << 37.5665 << 127.0 << true << u"lat=37.5665&lng=127.0&w=1200&h=280&level=3"_s;
        // Negative zero keeps its sign, and the false flag passes the size and level explicitly
        // instead of using the default arguments.
        QTest::newRow("zeros and explicit size")
            << 0.0 << -0.0 << false << u"lat=0.0&lng=-0.0&w=600&h=200&level=5"_s;
        QTest::newRow("negatives")
            << -37.5 << -122.0 << true << u"lat=-37.5&lng=-122.0&w=1200&h=280&level=3"_s;
        // The sum needs 17 digits to read back as the same double, while the long literal is the
        // same double as 126.978 and so prints short.
        QTest::newRow("shortest round-trip text")
            << 0.1 + 0.2 << 126.9780000000000001 << true
            << u"lat=0.30000000000000004&lng=126.978&w=1200&h=280&level=3"_s;
        QTest::newRow("small value without exponent")
            << 0.00001 << 1e-7 << true << u"lat=0.00001&lng=0.0000001&w=1200&h=280&level=3"_s;
    }
    void orderMapUrlWritesNumbers()
    {
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(bool, defaults);
        QFETCH(QString, expectedQuery);
        const QString url =
            defaults ? orderMapUrl(kBase, lat, lng) : orderMapUrl(kBase, lat, lng, 600, 200, 5);
        QCOMPARE(url, kBase + u"/marts/map?"_s + expectedQuery);
    }

    void orderMapUrlNumbersReadBackExactly()
    {
        // 5e-324 is the smallest positive double, so plain notation needs more than 300 decimals.
        // Passing v and -v covers both signs.
        for (const double v :
             {37.123456789012345, 126.97812345678901, -0.1, 1.0 / 3.0, 33.450701, 5e-324}) {
            const QString url = orderMapUrl(kBase, v, -v);
            // The first section takes what follows "lat=", the second stops at the next "&".
            const QString lat = url.section(u"lat="_s, 1).section(u'&', 0, 0);
            const QString lng = url.section(u"lng="_s, 1).section(u'&', 0, 0);
            bool ok = false;
            QCOMPARE(lat.toDouble(&ok), v);
            QVERIFY2(ok && lat.contains(u'.') && !lat.contains(u'e'), qPrintable(lat));
            QCOMPARE(lng.toDouble(&ok), -v);
            QVERIFY(ok);
        }
    }

    // The overloads without a base argument take it from the installed client. Building addresses
    // sends nothing, so the client needs no sign-in.
    void addressesUseTheClientsBaseUrl()
    {
        MemorySecretStore secrets;
        DiveVoz api(m_profile.prefs(), secrets, QUrl(u"https://shop.example.test"_s));
        DiveVoz::install(&api);
        const QString base = u"https://shop.example.test"_s;
        QCOMPARE(thumbUrl(u"/uploads/a.jpg"_s, 96), thumbUrl(base, u"/uploads/a.jpg"_s, 96));
        QVERIFY(thumbUrl(u"/uploads/a.jpg"_s, 96).startsWith(base + u"/marts/photo-thumb?"_s));
        QCOMPARE(thumbUrl(u"/p.png"_s, 96), base + u"/p.png"_s);
        QCOMPARE(thumbUrl(QString(), 96), QString());
        QCOMPARE(orderMapUrl(37.5, 127.0),
                 base + u"/marts/map?lat=37.5&lng=127.0&w=1200&h=280&level=3"_s);
        QCOMPARE(orderMapUrl(37.5, 127.0, 400, 300, 6),
                 base + u"/marts/map?lat=37.5&lng=127.0&w=400&h=300&level=6"_s);
    }

    void kakaoRouteUrlEncodesName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<QString>("expectedTail");

        QTest::newRow("Korean as UTF-8 bytes, whole numbers with .0")
            << u"배달지"_s << 37.0 << 127.0 << u"%EB%B0%B0%EB%8B%AC%EC%A7%80,37.0,127.0"_s;
        QTest::newRow("space escaped, parentheses kept")
            << u"홍길동 (101동)"_s << 37.5665 << 126.978
            << u"%ED%99%8D%EA%B8%B8%EB%8F%99%20(101%EB%8F%99),37.5665,126.978"_s;
        QTest::newRow("unreserved marks kept")
            << u"Az09-_.!~*'()"_s << -1.5 << 0.25 << u"Az09-_.!~*'(),-1.5,0.25"_s;
        // The name shares a comma-separated list with the coordinates, so a bare comma in it would
        // shift the latitude and longitude by one field.
        QTest::newRow("delimiters escaped so the comma list stays intact")
            << u"a,b/c?d&e+f#g%"_s << 1.0 << 2.0 << u"a%2Cb%2Fc%3Fd%26e%2Bf%23g%25,1.0,2.0"_s;
    }
    void kakaoRouteUrlEncodesName()
    {
        QFETCH(QString, name);
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(QString, expectedTail);
        const QString url = kakaoRouteUrl(name, lat, lng);
        const QUrl parsed(url);
        QVERIFY2(parsed.isValid() && parsed.scheme() == u"https"_s && !parsed.host().isEmpty(),
                 qPrintable(url));
        const QString marker = u"/link/to/"_s;
        // indexOf finds the first marker, so this also proves that nothing stands between it and
        // the expected tail.
        QCOMPARE(url.indexOf(marker), url.size() - expectedTail.size() - marker.size());
        QVERIFY2(url.endsWith(marker + expectedTail), qPrintable(url));
    }

    void distanceTextRounds_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lng1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lng2");
        QTest::addColumn<QString>("expected");

        const double lat = 37.5;
        // Moves only the latitude, so the metres given are the distance itself.
        const auto north = [&](const char *row, double metres, const QString &expected) {
            QTest::newRow(row) << lat << 127.0 << northBy(lat, metres) << 127.0 << expected;
        };
        north("same place", 0, u"마트에서 0m"_s);
        north("4 m rounds down to 0", 4, u"마트에서 0m"_s);
        north("6 m rounds up to 10", 6, u"마트에서 10m"_s);
        north("994 m", 994, u"마트에서 990m"_s);
        // The unit is chosen before rounding: 999.4 is below 1000, so it is rounded to tens and
        // reads 1000m, not 1.0km.
        north("999.4 m stays in metres as 1000", 999.4, u"마트에서 1000m"_s);
        north("just under 1 km", 999.99, u"마트에서 1000m"_s);
        north("just over 1 km", 1000.01, u"마트에서 1.0km"_s);
        // This row and the next lie 1 m either side of 1,050 m, where one decimal tips over, so
        // neither depends on how a tie rounds.
        north("1,049 m is 1.0 km", 1049, u"마트에서 1.0km"_s);
        north("1,051 m is 1.1 km", 1051, u"마트에서 1.1km"_s);
        north("2 km keeps one decimal", 2000.2, u"마트에서 2.0km"_s);
        north("12,345 m", 12345, u"마트에서 12.3km"_s);
        north("12,351 m", 12351, u"마트에서 12.4km"_s);
        QTest::newRow("south is the same distance")
            << lat << 127.0 << northBy(lat, -1049) << 127.0 << u"마트에서 1.0km"_s;
        // Along a parallel at 60° the cos(lat) factor halves the longitude's weight.
        QTest::newRow("east at 60° uses cos(lat)")
            << 60.0 << 10.0 << 60.0 << 10.0 + eastBy(60.0, 1500) << u"마트에서 1.5km"_s;
        // 600 m south plus 700 m north, with latitudes of opposite sign.
        QTest::newRow("across the equator")
            << northBy(0, -600) << 0.0 << northBy(0, 700) << 0.0 << u"마트에서 1.3km"_s;
        // A coordinate that is not a finite number gives no distance, never a wrapped integer.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN latitude") << nan << 127.0 << lat << 127.0 << u"<none>"_s;
        QTest::newRow("NaN longitude") << lat << 127.0 << lat << nan << u"<none>"_s;
        QTest::newRow("infinite latitude") << inf << 127.0 << lat << 127.0 << u"<none>"_s;
        QTest::newRow("infinite longitude") << lat << -inf << lat << 127.0 << u"<none>"_s;
    }
    void distanceTextRounds()
    {
        QFETCH(double, lat1);
        QFETCH(double, lng1);
        QFETCH(double, lat2);
        QFETCH(double, lng2);
        QFETCH(QString, expected);
        QCOMPARE(distanceText(lat1, lng1, lat2, lng2).value_or(u"<none>"_s), expected);
        // Swapping the two points must not change the text.
        QCOMPARE(distanceText(lat2, lng2, lat1, lng1).value_or(u"<none>"_s), expected);
        // The figure must exist for exactly the inputs that give a text.
        QCOMPARE(distanceFigure(lat1, lng1, lat2, lng2).has_value(), expected != u"<none>"_s);
    }

    void distanceTextNeedsAllFour_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("lat 1") << 0;
        QTest::newRow("lng 1") << 1;
        QTest::newRow("lat 2") << 2;
        QTest::newRow("lng 2") << 3;
    }
    void distanceTextNeedsAllFour()
    {
        QFETCH(int, missing);
        // The order matches the "missing" column: 0 and 1 are the first point, 2 and 3 the second.
        std::array<std::optional<double>, 4> v{37.5, 127.0, 37.51, 127.01};
        QVERIFY(distanceText(v[0], v[1], v[2], v[3]).has_value());
        v[static_cast<size_t>(missing)].reset();
        QVERIFY(!distanceText(v[0], v[1], v[2], v[3]).has_value());
        // Zero is a coordinate, not a missing one.
        v[static_cast<size_t>(missing)] = 0.0;
        QVERIFY(distanceText(v[0], v[1], v[2], v[3]).has_value());
    }

    void distanceTextIsLookedUp()
    {
        AppLanguage::instance().setLanguage(u"en"_s);
        const QString en =
            distanceText(37.5, 127.0, northBy(37.5, 1049), 127.0).value_or(QString());
        // Only the figure and the absence of the Korean words are checked, so the English wording
        // may change freely. The two distances cover the kilometre and the metre text.
        QVERIFY2(!en.contains(u"마트에서"_s) && en.contains(u"1.0"_s), qPrintable(en));
        const QString enM =
            distanceText(37.5, 127.0, northBy(37.5, 999.4), 127.0).value_or(QString());
        QVERIFY2(!enM.contains(u"마트에서"_s) && enM.contains(u"1000"_s), qPrintable(enM));
    }

    void mapOffsetPxProjects_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("cLat");
        QTest::addColumn<double>("cLng");
        QTest::addColumn<double>("oLat");
        QTest::addColumn<double>("oLng");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");

        QTest::newRow("same point is the centre")
            << 3 << 37.5 << 127.0 << 37.5 << 127.0 << 0.0 << 0.0;
        // The level 3 world is 32,617,000 px wide, and 0.001/360 of that is 90.6027778. Each level
        // up halves the width, which gives 362.41 px at level 1 and 2.83 px at level 8.
        QTest::newRow("0.001° east at level 3 ≈ 90.6 px")
            << 3 << 37.5 << 127.0 << 37.5 << 127.001 << 90.6027778 << 0.0;
        QTest::newRow("west is negative")
            << 3 << 37.5 << 127.0 << 37.5 << 126.999 << -90.6027778 << 0.0;
        QTest::newRow("level 1 is four times wider")
            << 1 << 37.5 << 127.0 << 37.5 << 127.001 << 362.4111111 << 0.0;
        QTest::newRow("level 8 world is 1,019,281.25 px")
            << 8 << 37.5 << 127.0 << 37.5 << 127.001 << 2.8313368 << 0.0;
        // Screen y grows downwards, so north is negative.
        QTest::newRow("north at the equator is up")
            << 3 << 0.0 << 0.0 << 0.001 << 0.0 << 0.0 << -90.6027778;
        // Mercator stretches by 1/cos(60°) = 2. The little beyond 181.2055556 comes from the
        // stretch still growing across the 0.001° itself.
        QTest::newRow("at 60° north a degree of latitude is twice as tall")
            << 3 << 60.0 << 10.0 << 60.001 << 10.0 << 0.0 << -181.2082945;
        // At the pole the sine is 1 and the projection infinite. With 0.9999 it is
        // ln(1.9999/0.0001)/2 ≈ 4.9517, and over 2π times 32,617,000 px that is about 25.7
        // million.
        QTest::newRow("pole clamped to sin 0.9999")
            << 3 << 0.0 << 0.0 << 90.0 << 0.0 << 0.0 << -25705148.4890313;
        QTest::newRow("south pole clamped too")
            << 3 << 0.0 << 0.0 << -90.0 << 0.0 << 0.0 << 25705148.4890313;
    }
    void mapOffsetPxProjects()
    {
        QFETCH(int, level);
        QFETCH(double, cLat);
        QFETCH(double, cLng);
        QFETCH(double, oLat);
        QFETCH(double, oLng);
        QFETCH(double, dx);
        QFETCH(double, dy);
        const QPointF p = mapOffsetPx(level, cLat, cLng, oLat, oLng);
        // Relative tolerance: 1e-6 of the value, at least a thousandth of a pixel.
        const auto near = [](double got, double want) {
            // The relative part takes over only above 1000 px: the pole rows may differ by about
            // 25.7 px, the others by 0.001.
            return std::abs(got - want) <= std::max(1e-3, std::abs(want) * 1e-6);
        };
        QVERIFY2(near(p.x(), dx),
                 qPrintable(u"dx %1, want %2"_s.arg(p.x(), 0, 'g', 12).arg(dx, 0, 'g', 12)));
        QVERIFY2(near(p.y(), dy),
                 qPrintable(u"dy %1, want %2"_s.arg(p.y(), 0, 'g', 12).arg(dy, 0, 'g', 12)));
    }

    void mapOffsetPxIsAntisymmetric()
    {
        const QPointF there = mapOffsetPx(5, 37.5, 127.0, 37.52, 127.03);
        const QPointF back = mapOffsetPx(5, 37.52, 127.03, 37.5, 127.0);
        // Checked first because a result of zero both ways would pass the comparison below.
        QVERIFY(there.x() > 0 && there.y() < 0);
        QCOMPARE(back, -there);
    }
};

// Starts the tests on a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ConfigTest)
#include "config_test.moc"
