// The stand-in server's statistics: what the demo store's figures look like, that the parts
// of every figure add up to it under one rule (counts are of kept orders, cancellations
// apart), and orders the statistics cannot place in time.
#include "stand_in_server.h"

#include <QDate>
#include <QJsonArray>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

class StatsServerTest : public QObject
{
    Q_OBJECT

    QJsonObject get(StandInServer &server, const QByteArray &token, const QString &path)
    {
        // An answer other than 200 only prints a warning and its body is still returned. Missing
        // keys then read as undefined or 0, so look for the warning first when figures come out
        // empty.
        const auto answer = server.request("GET", path, {}, token);
        if (answer.status != 200)
            qWarning("%s answered %d: %s", qPrintable(path), answer.status,
                     answer.body.constData());
        return answer.json();
    }

    // An entry without the key adds 0, as toInteger falls back to 0. The parameter name slots
    // compiles only while Qt's lowercase keywords are switched off, which is why the test section
    // is marked Q_SLOTS.
    static qint64 sum(const QJsonArray &slots, const char *key)
    {
        qint64 total = 0;
        for (const QJsonValue &v : slots)
            total += v[QLatin1String(key)].toInteger();
        return total;
    }

    static qint64 sumOf(const QJsonArray &rows, const char *key) { return sum(rows, key); }

    // The parts of each card of the analysis view against its whole.
    static void checkOverview(const QJsonObject &o)
    {
        const qint64 orders = o[u"orders"].toInteger();
        const qint64 amount = o[u"amount"].toInteger();
        const qint64 canceled = o[u"canceled"].toInteger();
        const QJsonObject delivery = o[u"by_fulfil"][u"delivery"].toObject();
        const QJsonObject pickup = o[u"by_fulfil"][u"pickup"].toObject();
        // Delivery and pickup must cover all kept orders between them; a third way of fulfilment
        // would break this sum until it is added here.
        QCOMPARE(delivery[u"count"].toInteger() + pickup[u"count"].toInteger(), orders);
        QCOMPARE(delivery[u"amount"].toInteger() + pickup[u"amount"].toInteger(), amount);
        const QJsonArray pay = o[u"by_pay"].toArray();
        QCOMPARE(sumOf(pay, "count"), orders);
        // A payment row carries its cancellations beside its count, not inside it: the counts add
        // up to the kept orders alone.
        QCOMPARE(sumOf(pay, "canceled"), canceled);
        QCOMPARE(sumOf(pay, "amount"), amount);
        QCOMPARE(sumOf(pay, "received"), o[u"received"].toInteger());
        QCOMPARE(sumOf(pay, "pending"), o[u"pending"].toInteger());
        QCOMPARE(o[u"received"].toInteger() + o[u"pending"].toInteger(), amount);
        QCOMPARE(sumOf(o[u"weekday"].toArray(), "count"), orders);
        QCOMPARE(sumOf(o[u"weekday"].toArray(), "amount"), amount);
        QCOMPARE(sumOf(o[u"hour"].toArray(), "count"), orders);
        // The average is a whole number rounded down: 10000 over 3 orders gives 3333. Without
        // orders it is 0, which also avoids dividing by zero.
        QCOMPARE(o[u"avg"].toInteger(), orders > 0 ? amount / orders : 0);
        const qint64 cameIn = orders + canceled;
        // The rate is a percentage with one decimal, taken over kept and canceled orders together.
        // With 2 kept and 1 canceled, 1000 / 3 rounds to 333 and gives 33.3.
        QCOMPARE(o[u"cancel_rate"].toDouble(),
                 cameIn > 0 ? std::round(1000.0 * canceled / cameIn) / 10.0 : 0.0);
        // A customer who orders twice counts once, so the two figures are equal at most.
        QVERIFY(o[u"customers"][u"unique"].toInteger() <= orders);
    }

    // A month's row against its days, and its days against the month.
    void checkMonth(StandInServer &server, const QByteArray &token, int year,
                    const QJsonObject &month)
    {
        const QJsonObject days =
            get(server, token,
                u"/marts/me/stats/days?year=%1&month=%2"_s.arg(year).arg(month[u"month"].toInt()));
        // Each key is checked twice: the total the days answer states for itself, then the sum
        // over its single days.
        for (const char *key : {"count", "amount", "done", "canceled"}) {
            QCOMPARE(days[QLatin1String(key)], month[QLatin1String(key)]);
            QCOMPARE(sumOf(days[u"days"].toArray(), key), month[QLatin1String(key)].toInteger());
        }
        QVERIFY(month[u"done"].toInteger() <= month[u"count"].toInteger());
    }

private Q_SLOTS:
    void partsAddUpToTheirWhole()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        for (int days : {0, 1, 7, 30, 90}) {
            const QJsonObject o =
                get(server, token, u"/marts/me/stats/overview?days=%1"_s.arg(days));
            checkOverview(o);
            // A failed QCOMPARE in a helper returns from that helper only, so the failure is
            // picked up here to stop the test and name the period.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"in the overview of %1 days"_s.arg(days)));
            QVERIFY(days == 0 || o[u"prev"][u"orders"].toInteger() >= 0);
        }
        // Asking for year 0 yields the current year, so the test takes the year from the server's
        // answer and not from its own clock.
        const QJsonObject now = get(server, token, u"/marts/me/stats?year=0"_s);
        const int current = now[u"year"].toInt();
        for (int year : {current - 1, current}) {
            const QJsonObject y = get(server, token, u"/marts/me/stats?year=%1"_s.arg(year));
            const QJsonArray months = y[u"months"].toArray();
            for (const char *key : {"count", "amount", "done", "canceled"})
                QCOMPARE(sumOf(months, key), y[QLatin1String(key)].toInteger());
            for (const QJsonValue &m : months) {
                // A month holding nothing but cancellations is still compared with its days; only
                // wholly empty months are passed over.
                if (m[u"count"].toInteger() + m[u"canceled"].toInteger() > 0)
                    checkMonth(server, token, year, m.toObject());
            }
        }
    }

    // A canceled order is a cancellation and no order; a kept one is an order.
    void cancellationsStayOutOfTheCounts()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        const QJsonObject before = get(server, token, u"/marts/me/stats/overview?days=1"_s);
        server.addOrder({{u"status"_s, u"canceled"_s}});
        const QJsonObject canceled = get(server, token, u"/marts/me/stats/overview?days=1"_s);
        // From 5 orders and 1 cancellation, the canceled order leads to 5 and 2, and the done
        // order after it to 6 and 2.
        QCOMPARE(canceled[u"orders"], before[u"orders"]);
        QCOMPARE(canceled[u"amount"], before[u"amount"]);
        QCOMPARE(canceled[u"canceled"].toInteger(), before[u"canceled"].toInteger() + 1);
        server.addOrder({{u"status"_s, u"done"_s}});
        const QJsonObject kept = get(server, token, u"/marts/me/stats/overview?days=1"_s);
        QCOMPARE(kept[u"orders"].toInteger(), before[u"orders"].toInteger() + 1);
        QCOMPARE(kept[u"canceled"], canceled[u"canceled"]);
    }

    // The deposit wait of a year holds that year's waiting orders only.
    void depositWaitBelongsToTheYearShown()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        const int current = get(server, token, u"/marts/me/stats?year=0"_s)[u"year"].toInt();
        const int last = current - 1;
        const auto wait = [&](int year) {
            const QJsonObject y = get(server, token, u"/marts/me/stats?year=%1"_s.arg(year));
            return std::pair(y[u"deposit_wait"].toInteger(), y[u"deposit_wait_amount"].toInteger());
        };
        // Both years are read before the order is placed, since wait() asks the server anew at
        // each call.
        const auto lastBefore = wait(last);
        const auto currentBefore = wait(current);
        // A bank transfer still to be paid, placed on the first day of this year.
        const QJsonObject placed =
            server.addOrder({{u"status"_s, u"new"_s},
                             {u"pay"_s, u"bank"_s},
                             {u"created_at"_s, u"%1-01-01T00:10:00+09:00"_s.arg(current)}});
        // Ten past midnight at +09:00 is still 15:10 on 31 December in UTC. Taking the year from
        // UTC would put the order into last year and fail here.
        QCOMPARE(wait(last), lastBefore);
        QCOMPARE(wait(current).first, currentBefore.first + 1);
        QCOMPARE(wait(current).second, currentBefore.second + placed[u"total"].toInteger());
    }

    void ordersWithoutReadableTimeAreLeftOut()
    {
        StandInServer server;
        QVERIFY(server.isRunning());
        const QByteArray token = server.loginToken().toLatin1();
        // The period of 0 days spans the whole history, so a wrongly dated order would show here
        // in the count or in the start date.
        const QJsonObject before = get(server, token, u"/marts/me/stats/overview?days=0"_s);
        const QJsonObject yearBefore = get(server, token, u"/marts/me/stats?year=0"_s);

        // Two done orders whose creation time cannot be read.
        for (const char *time : {"not a time", ""})
            server.addOrder(
                {{u"status"_s, u"done"_s}, {u"created_at"_s, QString::fromLatin1(time)}});

        for (int days : {0, 1, 7, 90}) {
            const QJsonObject o =
                get(server, token, u"/marts/me/stats/overview?days=%1"_s.arg(days));
            // An unreadable time taken as the earliest order would leave the period without a
            // valid start.
            QVERIFY2(QDate::fromString(o[u"from"].toString(), Qt::ISODate).isValid(),
                     qPrintable(o[u"from"].toString()));
            // Every kept order sits under one weekday and one hour, and only those.
            const qint64 kept = o[u"orders"].toInteger();
            QCOMPARE(sum(o[u"weekday"].toArray(), "count"), kept);
            QCOMPARE(sum(o[u"hour"].toArray(), "count"), kept);
            // Weekdays and hours without orders keep their entry, so the arrays have a fixed
            // length.
            QCOMPARE(o[u"weekday"].toArray().size(), 7);
            QCOMPARE(o[u"hour"].toArray().size(), 24);
        }
        const QJsonObject after = get(server, token, u"/marts/me/stats/overview?days=0"_s);
        QCOMPARE(after[u"orders"], before[u"orders"]);
        QCOMPARE(after[u"from"], before[u"from"]);

        const QJsonObject year = get(server, token, u"/marts/me/stats?year=0"_s);
        // An invalid QDate reports year 0, which would appear in this list if such orders were not
        // left out.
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
        QVERIFY(all[u"discount"].toInteger() < all[u"amount"].toInteger() / 10);
        QVERIFY(recent[u"discount"].toInteger() <= all[u"discount"].toInteger());
        // The whole history has no period before it, so the key is absent rather than empty.
        QVERIFY(all[u"prev"].isUndefined());
        QVERIFY(recent[u"prev"].isObject());

        // This year's months run up to the present month, the last one holding orders.
        const QDate today = QDate::fromString(
            get(server, token, u"/marts/me/stats/overview?days=1"_s)[u"from"].toString(),
            Qt::ISODate);
        const QJsonObject year = get(server, token, u"/marts/me/stats?year=0"_s);
        const QJsonArray months = year[u"months"].toArray();
        // In March there are three rows; later months are not listed. Today's date comes from the
        // start of the server's one-day period, so both sides follow the same day.
        QCOMPARE(months.size(), today.month());
        QVERIFY(months.last()[u"count"].toInteger() > 0);
        // Several months of history for the calendar.
        int withOrders = 0;
        for (const QJsonValue &m : months)
            withOrders += m[u"count"].toInteger() > 0 ? 1 : 0;
        // In March all 3 months need orders; from July on, 7 are enough.
        QVERIFY(withOrders >= std::min(today.month(), 7));

        const QJsonObject days =
            get(server, token,
                u"/marts/me/stats/days?year=%1&month=%2"_s.arg(today.year()).arg(today.month()));
        // Unlike the months of the year, the days run to the end of the month, including those
        // still to come.
        QCOMPARE(days[u"days"].toArray().size(), today.daysInMonth());
        // Qt numbers weekdays from 1 for Monday, the server from 0: a month starting on Wednesday
        // gives 3 - 1 = 2.
        QCOMPARE(days[u"days"].toArray().first()[u"weekday"].toInt(),
                 QDate(today.year(), today.month(), 1).dayOfWeek() - 1);
    }
};

// The tests need an application object but no display. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StatsServerTest)
#include "stats_server_test.moc"
