// The one load state: the newest request wins, a failure keeps the shown value and its
// date, a saved copy says so, and ages come from the clock the test moves.
#include "core/api_error.h"
#include "core/loadable.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

class LoadableTest : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    Loadable<int> make()
    {
        return Loadable<int>([this] { return m_now; });
    }

private Q_SLOTS:
    void newestRequestWins_data()
    {
        QTest::addColumn<bool>("olderFails");
        QTest::newRow("older answer") << false;
        QTest::newRow("older failure") << true;
    }
    void newestRequestWins()
    {
        QFETCH(bool, olderFails);
        Loadable<int> state = make();
        const auto older = state.begin();
        const auto newer = state.begin();
        QVERIFY(state.succeed(newer, 2));
        // The older request answers last: dropped, whatever it brought.
        QVERIFY(!(olderFails ? state.fail(older, {u"x"_s, true}) : state.succeed(older, 1)));
        QCOMPARE(state.value(), 2);
        QVERIFY(!state.failure());
        QVERIFY(!state.loading());
        // Still loading while the newest is out, though an older one answered.
        const auto third = state.begin();
        QVERIFY(!state.succeed(newer, 5));
        QVERIFY(state.loading());
        QVERIFY(state.succeed(third, 3));
        QCOMPARE(state.value(), 3);
    }

    void failureKeepsTheValueAndItsDate()
    {
        Loadable<int> state = make();
        QVERIFY(state.fail(state.begin(), {u"서버가 답하지 않아요"_s, true}));
        QVERIFY(!state.hasValue());
        QVERIFY(!state.loadedAt().isValid());
        QVERIFY(!state.age());
        QVERIFY(state.olderThan(5min)); // nothing yet: always worth asking

        QVERIFY(state.succeed(state.begin(), 7));
        QVERIFY(!state.failure()); // an answer clears the old failure
        const QDateTime received = m_now;
        m_now = m_now.addSecs(10 * 60);
        QVERIFY(state.fail(state.begin(), {u"꺼져 있어요"_s, false}));
        QCOMPARE(state.value(), 7);
        QCOMPARE(state.loadedAt(), received);
        QCOMPARE(state.failure()->text, u"꺼져 있어요"_s);
        QVERIFY(!state.failure()->noNetwork);
        QCOMPARE(*state.age(), std::chrono::seconds(10min));
    }

    void ageFollowsTheClock()
    {
        Loadable<int> state = make();
        QVERIFY(state.succeed(state.begin(), 1));
        QCOMPARE(*state.age(), 0s);
        m_now = m_now.addSecs(5 * 60);
        QVERIFY(!state.olderThan(5min)); // exactly five minutes is still fresh
        m_now = m_now.addSecs(1);
        QVERIFY(state.olderThan(5min));
        // A clock set back reads as fresh, never as a negative age.
        m_now = m_now.addSecs(-3600);
        QCOMPARE(*state.age(), 0s);
    }

    void savedCopyIsDatedAndGivesWayToTheServer()
    {
        Loadable<int> state = make();
        const QDateTime savedAt = m_now.addDays(-2);
        state.restore(4, savedAt);
        QVERIFY(state.savedCopy());
        QCOMPARE(state.loadedAt(), savedAt);
        QCOMPARE(*state.age(), std::chrono::seconds(48h));
        QVERIFY(state.succeed(state.begin(), 5));
        QVERIFY(!state.savedCopy());
        QCOMPARE(state.loadedAt(), m_now);
        // A late saved copy never replaces the server's answer.
        state.restore(4, savedAt);
        QCOMPARE(state.value(), 5);
        QVERIFY(!state.savedCopy());
    }

    void clearDropsAnAnswerToTheOldQuestion()
    {
        Loadable<int> state = make();
        const auto ticket = state.begin();
        state.clear();
        QVERIFY(!state.succeed(ticket, 9));
        QVERIFY(!state.hasValue());
        QVERIFY(!state.loading());
    }

    void failureFromTheCaughtError_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noNetwork");
        QTest::newRow("no network") << 0 << u"인터넷 연결을 확인해 주세요"_s << true;
        QTest::newRow("server message") << 1 << u"권한이 없어요"_s << false;
        QTest::newRow("other error") << 2 << u"bad"_s << false;
        QTest::newRow("no text") << 3 << u"불러오지 못했어요."_s << false;
    }
    void failureFromTheCaughtError()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, noNetwork);
        LoadFailure failure;
        try {
            if (kind == 0)
                throw ApiError(ApiError::NoNetwork, text);
            if (kind == 1)
                throw ApiError(ApiError::Refused, text);
            if (kind == 2)
                throw std::runtime_error("bad");
            throw 3;
        } catch (...) {
            failure = LoadFailure::current();
        }
        QCOMPARE(failure.text, text);
        QCOMPARE(failure.noNetwork, noNetwork);
    }
};

QTEST_GUILESS_MAIN(LoadableTest)
#include "loadable_test.moc"
