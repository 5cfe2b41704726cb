// The update offer's schedule on a clock the test moves, and what a check may change.
#include "services/update_offer.h"
#include "services/updater.h"

#include "fake_launcher.h"
#include "test_profile.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A test gets its offer from makeOffer(), whose hooks read the members below. It moves time by
// changing m_now and scripts the next check's result through m_next, then calls start() or tick()
// and looks at m_checks.
class UpdateOfferTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    FakeLauncher m_launcher;
    Updater m_updater;
    qint64 m_now = 0;
    int m_checks = 0;
    // Empty means the check found no newer version.
    std::optional<AppUpdate> m_next;

    std::unique_ptr<UpdateOffer> makeOffer()
    {
        auto offer = std::make_unique<UpdateOffer>(m_updater, m_launcher);
        offer->setTicks([this] { return m_now; });
        // A QCoro task starts running when it is called, and this one awaits nothing. The count is
        // therefore already raised when start() or tick() returns, so the tests can compare it
        // without waiting.
        offer->setCheck([this]() -> QCoro::Task<std::optional<AppUpdate>> {
            ++m_checks;
            co_return m_next;
        });
        return offer;
    }

private Q_SLOTS:
    void init()
    {
        m_updater.setPreferences(&m_profile.prefs());
        m_now = 1000;
        m_checks = 0;
        m_next.reset();
    }

    void checksAtStartAndEverySixHours()
    {
        auto offer = makeOffer();
        offer->start();
        QCOMPARE(m_checks, 1);
        offer->start(); // already running: no second check
        QCOMPARE(m_checks, 1);
        // One millisecond short of the period: 21,599,999 of 21,600,000 ms have passed, so this
        // tick must not check. The next single millisecond makes it due.
        m_now += std::chrono::milliseconds(6h).count() - 1;
        offer->tick();
        QCOMPARE(m_checks, 1);
        m_now += 1;
        offer->tick();
        QCOMPARE(m_checks, 2);
        offer->tick();
        QCOMPARE(m_checks, 2);
        // A computer that slept through two periods checks once when it wakes.
        m_now += std::chrono::milliseconds(13h).count();
        offer->tick();
        QCOMPARE(m_checks, 3);
        offer->stop();
        m_now += std::chrono::milliseconds(7h).count();
        offer->tick();
        QCOMPARE(m_checks, 3);
    }

    void theTimerLooksAtTheClock()
    {
        auto offer = makeOffer();
        offer->setInterval(1h);
        // The poll period runs in real time, while the one hour interval is measured on m_now.
        offer->setPollPeriod(5ms);
        offer->start();
        QCOMPARE(m_checks, 1);
        m_now += std::chrono::milliseconds(1h).count();
        // Nobody calls tick() here. The offer's own timer has to notice that m_now moved, which
        // needs the running event loop this macro provides.
        QTRY_COMPARE(m_checks, 2);
    }

    void anEmptyCheckKeepsTheOffer()
    {
        auto offer = makeOffer();
        QSignalSpy changed(offer.get(), &UpdateOffer::changed);
        m_next = AppUpdate{u"0.2.0"_s, u"notes"_s, u"https://example.com/setup.exe"_s, {}};
        offer->start();
        QCOMPARE(offer->offered()->version, u"0.2.0"_s);
        QCOMPARE(changed.size(), 1);
        m_next.reset();
        m_now += std::chrono::milliseconds(6h).count();
        offer->tick();
        QCOMPARE(m_checks, 2);
        QCOMPARE(offer->offered()->version, u"0.2.0"_s);

        // While a download runs, a newer offer does not replace the one being installed.
        offer->setState(offer->offered(), true, 0.5);
        m_next = AppUpdate{u"0.3.0"_s, {}, u"https://example.com/setup3.exe"_s, {}};
        m_now += std::chrono::milliseconds(6h).count();
        offer->tick();
        QCOMPARE(offer->offered()->version, u"0.2.0"_s);
        offer->skip(); // nothing to skip while downloading
        QVERIFY(offer->offered());
    }
};

QTEST_MAIN(UpdateOfferTest)
#include "update_offer_test.moc"
