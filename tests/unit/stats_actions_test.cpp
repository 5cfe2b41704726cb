// The statistics' load states without a widget: the newest period wins, a failure keeps the
// figures with the time they came, and a year brings its newest month's days.
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "stats/stats_actions.h"

#include "await_task.h"
#include "canned_http.h"
#include "test_profile.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QByteArray kOverview = R"({"days": 7, "orders": 4, "amount": 52000})";
// Read as the year (months) and as the month's days (days) alike.
const QByteArray kYear = R"({"year": 2026, "years": [2026], "month": 3,
    "months": [{"month": 2, "count": 1}, {"month": 3, "count": 4}],
    "days": [{"day": 1, "weekday": 0, "count": 4}]})";
} // namespace

class StatsActionsTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    MemorySecretStore m_secrets;
    CannedHttp m_canned;
    QDateTime m_now = QDateTime(QDate(2026, 3, 20), QTime(9, 0));

private Q_SLOTS:
    void initTestCase() { AppLanguage::instance().setLanguage(u"ko"_s); }

    void failureKeepsTheFiguresAndTheirTime()
    {
        DiveVoz api(m_profile.prefs(), m_secrets, m_canned.baseUrl());
        StatsActions actions(api, [this] { return m_now; });
        m_canned.setJson(kOverview);
        awaitTask(actions.loadOverview(7));
        QVERIFY(actions.overview().hasValue());
        QCOMPARE(actions.overview().value()->orders, 4);
        QCOMPARE(actions.overview().loadedAt(), m_now);
        const QDateTime received = m_now;

        m_now = m_now.addSecs(10 * 60);
        m_canned.setJson(R"({"detail": "잠시 점검 중이에요"})", 503);
        QSignalSpy settled(&actions, &StatsActions::overviewSettled);
        awaitTask(actions.loadOverview(30));
        QCOMPARE(settled.size(), 1);
        QCOMPARE(actions.period(), 30);
        QVERIFY(actions.overview().hasValue());
        QCOMPARE(actions.overview().value()->orders, 4); // the figures of before stay
        QCOMPARE(actions.overview().loadedAt(), received);
        QCOMPARE(actions.overview().failure()->text, u"잠시 점검 중이에요"_s);
        QVERIFY(actions.overview().olderThan(std::chrono::minutes(5)));
    }

    void newestPeriodWins()
    {
        DiveVoz api(m_profile.prefs(), m_secrets, m_canned.baseUrl());
        StatsActions actions(api, [this] { return m_now; });
        m_canned.setJson(kOverview);
        QSignalSpy settled(&actions, &StatsActions::overviewSettled);
        auto older = actions.loadOverview(7);
        auto newer = actions.loadOverview(90);
        awaitTask(std::move(newer));
        awaitTask(std::move(older));
        QCOMPARE(settled.size(), 1); // the older answer, whenever it came, was dropped
        QCOMPARE(actions.period(), 90);
        QVERIFY(!actions.overview().loading());
    }

    void yearBringsItsNewestMonth()
    {
        DiveVoz api(m_profile.prefs(), m_secrets, m_canned.baseUrl());
        StatsActions actions(api, [this] { return m_now; });
        QCOMPARE(actions.month(), 3); // the clock's month before anything came
        QVERIFY(!actions.loadedAt().isValid());
        m_canned.setJson(kYear);
        actions.setMonth(1);
        awaitTask(actions.loadYear(0));
        QCOMPARE(actions.month(), 3);
        QVERIFY(actions.days().hasValue());
        QCOMPARE(actions.days().value()->days.size(), 1);
        QVERIFY(!actions.loadedAt().isValid()); // the overview is still missing
        m_canned.setJson(kOverview);
        awaitTask(actions.loadOverview(30));
        QCOMPARE(actions.loadedAt(), m_now);

        // The days fail: the ones shown stay and the failure is told once.
        m_canned.setJson(R"({"detail": "없어요"})", 404);
        QSignalSpy failed(&actions, &StatsActions::daysFailed);
        actions.setMonth(2);
        awaitTask(actions.loadDays());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"없어요"_s);
        QVERIFY(actions.days().hasValue());
        QCOMPARE(actions.days().value()->days.size(), 1);
    }
};

QTEST_GUILESS_MAIN(StatsActionsTest)
#include "stats_actions_test.moc"
