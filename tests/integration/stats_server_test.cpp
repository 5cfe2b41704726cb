// The stand-in server's statistics: what the demo store's figures look like, and orders
// the statistics cannot place in time.
#include "stand_in_server.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test starts a server of its own: the first one adds orders, which would change the figures
// the second one reads.
class StatsServerTest : public QObject
{
    Q_OBJECT

    QJsonObject get(StandInServer &server, const QByteArray &token, const QString &path)
    {
        const auto answer = server.request("GET", path, {}, token);
        if (answer.status != 200)
            qWarning("%s answered %d: %s", qPrintable(path), answer.status,
                     answer.body.constData());
        // The body is returned whatever the status. A refused request only leaves a warning here
        // and surfaces where the caller compares a field.
        return answer.json();
    }

    // An entry without the key adds 0, because toInteger() falls back to that.
    static qint64 sum(const QJsonArray &slots, const char *key)
    {
        qint64 total = 0;
        for (const QJsonValue &v : slots)
            total += v[QLatin1String(key)].toInteger();
        return total;
    }

private Q_SLOTS:
    void ordersWithoutReadableTimeAreLeftOut()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        // The demo store already holds orders, so the test compares with figures taken before its
        // own two are added and not with fixed numbers.
        const QJsonObject before = get(server, token, u"/marts/me/stats/overview?days=0"_s);
        const QJsonObject yearBefore = get(server, token, u"/marts/me/stats?year=0"_s);

        // Two done orders whose creation time cannot be read.
        for (const char *time : {"not a time", ""})
            server.addOrder(
                {{u"status"_s, u"done"_s}, {u"created_at"_s, QString::fromLatin1(time)}});

        for (int days : {0, 1, 7, 90}) {
            const QJsonObject o =
                get(server, token, u"/marts/me/stats/overview?days=%1"_s.arg(days));
            // An unreadable time must not become the start of the period: an empty or broken text
            // would give an invalid date here.
            QVERIFY2(QDate::fromString(o[u"from"].toString(), Qt::ISODate).isValid(),
                     qPrintable(o[u"from"].toString()));
            // Every kept order sits under one weekday and one hour, and only those.
            const qint64 kept = o[u"orders"].toInteger() - o[u"canceled"].toInteger();
            // With 10 orders, 2 of them cancelled, the entries of each table must add up to 8.
            QCOMPARE(sum(o[u"weekday"].toArray(), "count"), kept);
            QCOMPARE(sum(o[u"hour"].toArray(), "count"), kept);
            // Weekdays and hours without orders keep their entry, so even a single day gives 7 and
            // 24.
            QCOMPARE(o[u"weekday"].toArray().size(), 7);
            QCOMPARE(o[u"hour"].toArray().size(), 24);
        }
        const QJsonObject after = get(server, token, u"/marts/me/stats/overview?days=0"_s);
        QCOMPARE(after[u"orders"], before[u"orders"]);
        QCOMPARE(after[u"from"], before[u"from"]);

        const QJsonObject year = get(server, token, u"/marts/me/stats?year=0"_s);
        QCOMPARE(year[u"years"], yearBefore[u"years"]); // no year 0
        QCOMPARE(year[u"count"], yearBefore[u"count"]);
    }

    void demoFiguresCarryDiscountsAndMonthsToDate()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        const QJsonObject all = get(server, token, u"/marts/me/stats/overview?days=0"_s);
        const QJsonObject recent = get(server, token, u"/marts/me/stats/overview?days=7"_s);
        // Coupons were used: the discounts add up, and a shorter period never has more.
        QVERIFY(all[u"discount"].toInteger() > 0);
        // Integer division: for an amount of 1005 the bound is 100, and the discount must stay
        // below it.
        QVERIFY(all[u"discount"].toInteger() < all[u"amount"].toInteger() / 10);
        QVERIFY(recent[u"discount"].toInteger() <= all[u"discount"].toInteger());
        // The whole history has no earlier period to compare with. The key must be absent, as
        // isUndefined() is false for a null.
        QVERIFY(all[u"prev"].isUndefined());
        QVERIFY(recent[u"prev"].isObject());

        // This year's months run up to the present month, the last one holding orders.
        const QDate today = QDate::fromString(
            get(server, token, u"/marts/me/stats/overview?days=1"_s)[u"from"].toString(),
            Qt::ISODate);
        // Here 0 means the present year. The answer is checked against the server's own date, the
        // start of its one-day overview, and not against this machine's clock.
        const QJsonObject year = get(server, token, u"/marts/me/stats?year=0"_s);
        const QJsonArray months = year[u"months"].toArray();
        QCOMPARE(months.size(), today.month());
        QVERIFY(months.last()[u"count"].toInteger() > 0);
        // Several months of history for the calendar.
        int withOrders = 0;
        for (const QJsonValue &m : months)
            withOrders += m[u"count"].toInteger() > 0 ? 1 : 0;
        // Early in the year fewer than seven months exist: in March all 3 must hold orders, in
        // October 7 of the 10 are enough.
        QVERIFY(withOrders >= std::min(today.month(), 7));

        const QJsonObject days =
            get(server, token,
                u"/marts/me/stats/days?year=%1&month=%2"_s.arg(today.year()).arg(today.month()));
        // Days still to come are listed too: 30 entries for June, even on the 10th.
        QCOMPARE(days[u"days"].toArray().size(), today.daysInMonth());
        // The server counts weekdays from Monday as 0, Qt from Monday as 1: a month starting on a
        // Wednesday gives 3 - 1 = 2.
        QCOMPARE(days[u"days"].toArray().first()[u"weekday"].toInt(),
                 QDate(today.year(), today.month(), 1).dayOfWeek() - 1);
    }
};

QTEST_GUILESS_MAIN(StatsServerTest)
#include "stats_server_test.moc"
