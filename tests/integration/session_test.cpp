// The session and what it starts and stops: the watcher (and its ringing), the POS
// link's timer and the update checks, at a refused token and at a logout.
#include "services/boss_api.h"
#include "services/pos_link.h"
#include "services/session.h"
#include "services/update_offer.h"
#include "services/updater.h"
#include "services/watcher.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "recording_alerts.h"
#include "signed_in.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class SessionTest : public QObject
{
    Q_OBJECT

    SignedIn m_s; // signed out: the session signs in
    RecordingAlerts m_alerts;
    FakeLauncher m_launcher;
    DiveVoz *m_api = nullptr;
    std::unique_ptr<Watcher> m_watcher;
    std::unique_ptr<PosLink> m_pos;
    std::unique_ptr<Updater> m_updater;
    std::unique_ptr<UpdateOffer> m_updates;
    std::unique_ptr<Session> m_session;
    int m_checks = 0;

    // Logged in, the watcher polling, an order ringing every 60 ms without end.
    void ringing()
    {
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        QVERIFY(m_session->active());
        QVERIFY(m_alerts.awake());     // the session started the watcher
        awaitTask(m_watcher->start()); // again, to know its first poll is done
        m_s.server().addOrder();
        awaitTask(m_watcher->pollNow());
        QTRY_VERIFY(m_alerts.count(u"playChime"_s) >= 2);
    }

    void verifyStopped()
    {
        QVERIFY(!m_session->active());
        QVERIFY(m_alerts.count(u"stopChime"_s) >= 1);
        QVERIFY(!m_alerts.awake());
        QVERIFY(!m_pos->timerRunning());
        QVERIFY(!m_updates->scheduled());
        const int rang = m_alerts.count(u"playChime"_s);
        QTest::qWait(200); // three ring periods
        QCOMPARE(m_alerts.count(u"playChime"_s), rang);
        // A poll now does nothing: the watcher is stopped.
        m_s.server().clearJournal();
        awaitTask(m_watcher->pollNow());
        QVERIFY(m_s.server().journal().isEmpty());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_s.serve()); }

    void init()
    {
        m_s.server().clearOrders();
        m_alerts.setAudio(true);
        m_alerts.clear();
        m_api = &m_s.signedOut();
        Watcher::Timing timing;
        timing.ring = 60ms;
        timing.speechDelay = 10ms;
        m_watcher =
            std::make_unique<Watcher>(*m_api, m_s.profile().prefs(), m_alerts, nullptr, timing);
        m_watcher->repeat = 99;
        awaitTask(m_watcher->savePrefs());
        m_pos = std::make_unique<PosLink>();
        m_pos->setPreferences(&m_s.profile().prefs());
        m_pos->setLoggedIn([this] { return m_api->hasSession(); });
        m_updater = std::make_unique<Updater>();
        m_updates = std::make_unique<UpdateOffer>(*m_updater, m_launcher);
        m_checks = 0;
        m_updates->setCheck([this]() -> QCoro::Task<std::optional<AppUpdate>> {
            ++m_checks;
            co_return std::nullopt;
        });
        m_session = std::make_unique<Session>(
            Session::Parts{*m_api, *m_watcher, m_updates.get(), m_pos.get()});
    }

    void cleanup()
    {
        m_session.reset();
        awaitTask(m_watcher->stop());
        m_updates.reset();
        m_updater.reset();
        m_pos.reset();
        m_watcher.reset();
    }

    void beginningStartsEverything()
    {
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        QVERIFY(m_session->active());
        QVERIFY(m_pos->timerRunning());
        QVERIFY(m_updates->scheduled());
        QCOMPARE(m_checks, 1);
        QTRY_VERIFY(m_alerts.awake());
    }

    void expiryStopsTheWatcherAndEndsTheRinging()
    {
        ringing();
        QSignalSpy ended(m_session.get(), &Session::ended);
        m_s.server().revokeTokens();
        awaitTask(m_watcher->pollNow()); // refused: the watcher asks for a refresh, also refused
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().value<Session::End>(), Session::End::Expired);
        QVERIFY(!m_api->hasSession());
        verifyStopped();
    }

    void lateRefusalsDoNotExpireTwice()
    {
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        QSignalSpy ended(m_session.get(), &Session::ended);
        m_s.server().revokeTokens();
        // Three requests in flight with the same refused token.
        for (int i = 0; i < 3; ++i) {
            [](DiveVoz &api) -> QCoro::Task<void> {
                try {
                    co_await api.me();
                } catch (...) {
                }
            }(*m_api);
        }
        QTRY_VERIFY(!m_api->hasSession());
        QTest::qWait(100);
        QCOMPARE(ended.size(), 1);
        // The hook called again (as an older logout path does) changes nothing.
        m_api->onExpired();
        m_session->expire();
        QCOMPARE(ended.size(), 1);

        // A new login is a new session, which can end in its turn.
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        QVERIFY(m_session->active());
        m_s.server().revokeTokens();
        QVERIFY_THROWS_EXCEPTION(ApiError, awaitTask(m_api->me()));
        QTRY_COMPARE(ended.size(), 2);
    }

    void logoutStopsEverythingAndRemovesTheToken()
    {
        ringing();
        QVERIFY(m_s.secrets().contains(u"boss.token"_s));
        QSignalSpy ended(m_session.get(), &Session::ended);
        QSignalSpy incomplete(m_session.get(), &Session::logoutIncomplete);
        awaitTask(m_session->logout());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().value<Session::End>(), Session::End::LoggedOut);
        QVERIFY(incomplete.isEmpty());
        QVERIFY(!m_s.secrets().contains(u"boss.token"_s));
        verifyStopped();
    }

    void logoutReportsATokenItCouldNotRemove()
    {
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        m_s.secrets().refuseRemovals = 100;
        QSignalSpy ended(m_session.get(), &Session::ended);
        QSignalSpy incomplete(m_session.get(), &Session::logoutIncomplete);
        awaitTask(m_session->logout());
        m_s.secrets().refuseRemovals = 0;
        QCOMPARE(ended.size(), 1); // the session is over all the same
        QCOMPARE(incomplete.size(), 1);
        QCOMPARE(incomplete.first().first().toString(),
                 u"저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다."_s);
        QVERIFY(!m_session->active());
        QVERIFY(!m_api->hasSession());
        // The next start does not log back in with the token left behind.
        DiveVoz again(m_s.profile().prefs(), m_s.secrets(), m_s.server().baseUrl());
        awaitTask(again.restore());
        QVERIFY(!again.hasSession());
    }

    void restoreBeginsOnlyWithASavedToken()
    {
        QSignalSpy started(m_session.get(), &Session::started);
        awaitTask(m_session->restore());
        QVERIFY(!m_session->active());
        QCOMPARE(started.size(), 0);
        QVERIFY(!m_updates->scheduled());

        awaitTask(m_s.secrets().write(u"boss.token"_s, m_s.server().loginToken()));
        awaitTask(m_session->restore());
        QVERIFY(m_session->active());
        QCOMPARE(started.size(), 1);
        QVERIFY(m_pos->timerRunning());
    }

    // The window may hold the session's work back until its first frame: the pages come
    // first, the work when handed on, and never for a session that ended meanwhile.
    void workHandedOnStartsLaterAndOnlyForItsSession()
    {
        std::vector<std::function<void()>> held;
        m_session->setStartLater([&held](std::function<void()> work) { held.push_back(work); });
        QSignalSpy started(m_session.get(), &Session::started);
        QSignalSpy working(m_session.get(), &Session::working);
        awaitTask(m_s.secrets().write(u"boss.token"_s, m_s.server().loginToken()));
        m_s.server().clearJournal();
        awaitTask(m_session->restore());
        QVERIFY(m_session->active());
        QCOMPARE(started.size(), 1);
        QCOMPARE(working.size(), 0);
        QVERIFY(!m_pos->timerRunning());
        QVERIFY(!m_updates->scheduled());
        QVERIFY(!m_alerts.awake());
        QCOMPARE(held.size(), 1u);
        held.front()();
        QCOMPARE(working.size(), 1);
        QVERIFY(m_pos->timerRunning());
        QVERIFY(m_updates->scheduled());
        QVERIFY(m_alerts.awake());
        QTRY_VERIFY(m_s.server().journal().size() > 0); // the poll and the token refresh go out

        // Ended before the window ran the work: nothing of it starts.
        m_session->expire();
        held.clear();
        awaitTask(m_session->login(m_s.server().loginId(), m_s.server().password()));
        QCOMPARE(held.size(), 1u);
        m_session->expire();
        held.front()();
        QCOMPARE(working.size(), 1);
        QVERIFY(!m_pos->timerRunning());
        QVERIFY(!m_alerts.awake());
        m_session->setStartLater({});
    }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
