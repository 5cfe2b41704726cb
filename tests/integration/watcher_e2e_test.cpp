// The new-order watcher against the stand-in server: orders added through its
// control interface, failures scripted there, the journal as the wire's record.
#include "await_task.h"
#include "core/app_language.h"
#include "services/auto_printer.h"
#include "services/boss_api.h"
#include "services/watcher.h"

#include "recording_alerts.h"
#include "signed_in.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Notes each order it is handed and finishes at once, so the tests can check what would be printed
// and in which order.
class ListPrinter final : public AutoPrinter
{
public:
    QList<std::pair<qint64, QString>> printed;
    QCoro::Task<void> load() override { co_return; }
    bool enabled() const override { return true; }
    QCoro::Task<void> print(RazeVered order, QString martName) override
    {
        printed.append({order.id, martName});
        co_return;
    }
};
} // namespace

class WatcherE2eTest : public QObject
{
    Q_OBJECT

    SignedIn m_s;
    // Borrowed from m_s and set again in init() after each sign-in.
    DiveVoz *m_api = nullptr;
    std::unique_ptr<RecordingAlerts> m_alerts;
    std::unique_ptr<ListPrinter> m_printer;
    std::unique_ptr<Watcher> m_watcher;
    int m_expired = 0;
    // A fixed start, so the outage limits can be reached by moving m_now instead of waiting.
    QDateTime m_t0 = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    QDateTime m_now;

    // Builds the watcher under test from the alerts and the printer that init() has created. With
    // a poll of 1h no scheduled poll falls within a test, so only start() and pollNow() ask the
    // server.
    Watcher &make(std::chrono::milliseconds poll)
    {
        Watcher::Timing timing;
        timing.poll = poll;
        timing.ring = 50ms;
        timing.speechDelay = 20ms;
        m_watcher = std::make_unique<Watcher>(*m_api, m_s.profile().prefs(), *m_alerts,
                                              m_printer.get(), timing, [this] { return m_now; });
        // The test's clock only moves forward here: it serves as the monotonic one too.
        m_watcher->setTicks([this] { return m_t0.msecsTo(m_now); });
        m_watcher->repeat = 1;
        return *m_watcher;
    }

    // The query strings of the watch requests in journal order, which show the since value that
    // each poll sent.
    QStringList watchQueries()
    {
        QStringList out;
        for (const QJsonValue &v : m_s.server().journal()) {
            const QJsonObject r = v.toObject();
            if (r.value("path"_L1).toString() == u"/marts/me/orders/watch")
                out << r.value("query"_L1).toString();
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
        QVERIFY(m_s.serve());
    }

    void init()
    {
        m_now = m_t0;
        m_expired = 0;
        m_s.server().control("DELETE", u"/_control/fail"_s);
        // Signs in anew for each test, because one of them ends its session.
        QVERIFY(m_s.signIn());
        m_api = &m_s.api();
        m_api->onExpired = [this] { ++m_expired; };
        m_alerts = std::make_unique<RecordingAlerts>();
        m_printer = std::make_unique<ListPrinter>();
        m_s.server().clearJournal();
    }

    // The watcher refers to the alerts and the printer, so it goes before init() replaces them.
    void cleanup() { m_watcher.reset(); }

    void newOrderIsAnnouncedOnceWithinOnePoll()
    {
        constexpr int pollMs = 300;
        Watcher &w = make(std::chrono::milliseconds(pollMs));
        QSignalSpy arrived(&w, &Watcher::arrived);
        awaitTask(w.start());
        QCOMPARE(m_alerts->count(u"notify"_s), 0); // the store's waiting orders are the baseline
        QCOMPARE(watchQueries(), QStringList{u"since=0"_s});

        const qint64 id = m_s.server().addOrder().value("id"_L1).toInteger();
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_alerts->count(u"notify"_s), 1, 5000);
        // Allows one poll of 300 ms plus 600 ms of slack. The 5000 ms above are longer, so a late
        // alert fails here with its measured time.
        QVERIFY2(clock.elapsed() < pollMs + 600,
                 qPrintable(u"announced after %1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(arrived.first().at(0).value<QList<qint64>>(), QList<qint64>{id});

        // Five more polls see the same order, which must not be announced again.
        QTest::qWait(5 * pollMs);
        QCOMPARE(m_alerts->count(u"notify"_s), 1);
        QCOMPARE(w.arrivals(), 1);
        // After the arrival the watcher asks only for what came after that order.
        QVERIFY(watchQueries().contains(u"since=%1"_s.arg(id)));
        QTRY_COMPARE(m_printer->printed.size(), 1);
        QCOMPARE(m_printer->printed.first(), (std::pair<qint64, QString>{id, m_api->martName()}));
    }

    void twoOrdersBetweenPollsAreOneArrival()
    {
        Watcher &w = make(1h);
        awaitTask(w.start());
        const qint64 first = m_s.server().addOrder().value("id"_L1).toInteger();
        const qint64 second = m_s.server().addOrder().value("id"_L1).toInteger();
        // Both orders are found by this single poll, so they count as one arrival with one alert.
        awaitTask(w.pollNow());
        QCOMPARE(w.arrivals(), 1);
        QCOMPARE(m_alerts->lastText(u"notify"_s),
                 u"새 주문 2건|켈보마트 사장님에서 확인해 주세요."_s);
        // Retried because speech follows the alert after a delay.
        QTRY_COMPARE(m_alerts->lastText(u"say"_s), u"새 주문 2건이 들어왔습니다."_s);
        QTRY_COMPARE(m_printer->printed.size(), 2);
        QCOMPARE(m_printer->printed.at(0).first, first);
        QCOMPARE(m_printer->printed.at(1).first, second);
    }

    void outageIsSpokenOnceAndTheReturnToo()
    {
        Watcher &w = make(1h);
        awaitTask(w.start());
        // Far more failures than the test has polls, so the outage lasts until it is lifted below.
        // Only the watch path is affected.
        m_s.server().failNext(100, {{u"mode"_s, u"status"_s},
                                    {u"status"_s, 502},
                                    {u"path"_s, u"/marts/me/orders/watch"_s}});
        // The last good answer came at 0 s. At 29 s the watcher is not yet offline, and at 30 s it
        // is.
        m_now = m_t0.addSecs(29);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        m_now = m_t0.addSecs(30);
        awaitTask(w.pollNow());
        QVERIFY(w.offline());
        // Still offline ten seconds later, and the outage must not be spoken a second time.
        m_now = m_t0.addSecs(40);
        awaitTask(w.pollNow());
        QCOMPARE(m_alerts->callsOf(u"say"_s).size(), 1);
        QCOMPARE(m_alerts->lastText(u"say"_s),
                 u"인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다."_s);

        m_s.server().control("DELETE", u"/_control/fail"_s);
        // One good answer ends the outage at once.
        m_now = m_t0.addSecs(45);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        QCOMPARE(m_alerts->callsOf(u"say"_s).size(), 2);
        QCOMPARE(m_alerts->lastText(u"say"_s), u"인터넷이 다시 연결됐습니다."_s);
    }

    void revokedSessionIsRefreshedNotAnOutage()
    {
        Watcher &w = make(1h);
        awaitTask(w.start());
        m_s.server().revokeTokens();
        // Past the limit of 30 s, so a refused session mistaken for an outage would show as
        // offline here.
        m_now = m_t0.addSecs(31);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        // The refresh is refused too: the session ends, and with it the polling.
        QTRY_COMPARE(m_expired, 1);
        bool refreshed = false;
        // The journal must show that a refresh was tried before the session was given up.
        for (const QJsonValue &v : m_s.server().journal())
            refreshed |= v.toObject().value("path"_L1).toString() == u"/marts/me/refresh";
        QVERIFY(refreshed);
        const auto polls = watchQueries().size();
        // After the session has ended even an explicit poll must send nothing, so the count stays
        // the same.
        awaitTask(w.pollNow());
        QCOMPARE(watchQueries().size(), polls);
    }
};

QTEST_GUILESS_MAIN(WatcherE2eTest)
#include "watcher_e2e_test.moc"
