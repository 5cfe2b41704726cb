// The new-order watcher against a scripted loopback peer, with recording alerts,
// a clock the test moves and intervals in milliseconds.
#include "await_task.h"
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "services/auto_printer.h"
#include "services/boss_api.h"
#include "services/watcher.h"

#include "recording_alerts.h"
#include "test_profile.h"

#include <QAudioDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMediaDevices>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A loopback peer speaking just enough HTTP for the watcher: the watch answer
// is scripted (answer, hold without answering, cut), refresh and order fetches
// answer plainly. Records every request line and how many watch requests were
// open at once.
class WatchPeer final : public QObject
{
public:
    // Applies to watch requests alone and is read when a request arrives, so changing it does not
    // release one already held.
    enum Mode
    {
        Answer,
        Hold,
        Cut
    };
    Mode mode = Answer;
    int status = 200;
    // Sent as it stands, which lets a test assign malformed text here. setJson() can only produce
    // a valid object.
    QByteArray body = R"({"latest_id":0,"live":0,"new_ids":[]})";
    // Order ids whose fetch is answered with 404, as if the order no longer existed.
    QSet<qint64> missingOrders;

    struct Request
    {
        QString method, path, query;
    };
    QList<Request> requests;
    // Counts held watch requests alone. Requests answered or cut at once are not counted, so both
    // counters mean something in Hold mode only.
    int open = 0;
    int maxOpen = 0;

    WatchPeer()
    {
        // Port 0 lets the system pick a free port, which baseUrl() reads back, so test runs side
        // by side do not collide.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Several connections can be pending by the time the slot runs; the loop takes them
            // all.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QUrl baseUrl() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())); }
    void setJson(const QJsonObject &o) { body = QJsonDocument(o).toJson(QJsonDocument::Compact); }
    // Filtered afresh from requests on each call and returned as a copy, so clearing requests does
    // not change a list taken earlier.
    QList<Request> watches() const
    {
        QList<Request> out;
        for (const Request &r : requests) {
            if (r.path == u"/marts/me/orders/watch")
                out << r;
        }
        return out;
    }
    // The whole query text, such as "since=6", or an empty string before the first watch request.
    QString lastSince() const { return watches().isEmpty() ? QString() : watches().last().query; }

private:
    // Two shared values belong to one connection: the bytes read so far and whether the connection
    // was added to open. The lambdas own them, and since these are tied to the socket, the values
    // go with it.
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        auto counted = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, counted] {
            // A request head may arrive in pieces. Nothing is handled until the empty line that
            // ends it is in the buffer.
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // "GET /path?query HTTP/1.1" splits into three parts. value() gives an empty part for
            // a broken line, where indexing would be out of range.
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            // Without this a later readyRead on the same socket would find the same head again and
            // record the request twice.
            buffer->clear();
            const QUrl url(QString::fromLatin1(line.value(1)));
            // Recorded before the mode is looked at, so held and cut requests show up in watches()
            // too.
            requests.append({QString::fromLatin1(line.value(0)), url.path(), url.query()});
            // This comparison must come before the prefix test for single orders, which the watch
            // path also matches.
            if (url.path() == u"/marts/me/orders/watch") {
                if (mode == Hold) {
                    *counted = true;
                    // Raised before the comparison: a second request held beside the first makes
                    // open 2 and maxOpen 2. maxOpen keeps that value after both have closed.
                    maxOpen = qMax(maxOpen, ++open);
                    return;
                }
                if (mode == Cut) {
                    // Drops the connection without a byte of response, so the client sees a
                    // network error and not an HTTP status.
                    socket->abort();
                    return;
                }
                reply(socket, status, body);
            } else if (url.path() == u"/marts/me/refresh") {
                reply(socket, 200, R"({"token":"t2","name":"행복마트"})");
            } else if (url.path().startsWith(u"/marts/me/orders/")) {
                // The id is the last part of the path: /marts/me/orders/11 gives 11, and the
                // answer carries just that id.
                const qint64 id = url.path().section(u'/', -1).toLongLong();
                if (missingOrders.contains(id))
                    reply(socket, 404, R"({"detail":"주문을 찾을 수 없어요."})");
                else
                    reply(socket, 200, QJsonDocument(QJsonObject{{u"id"_s, id}}).toJson());
            } else {
                reply(socket, 404, "{}");
            }
        });
        // A connection that was not counted must not lower open, or it would fall below 0. The
        // socket is deleted later because it is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket, counted] {
            if (*counted)
                --open;
            socket->deleteLater();
        });
    }

    // The length header tells the client where the body ends, even if the close arrives late.
    // disconnectFromHost() lets the written bytes go out before it closes.
    static void reply(QTcpSocket *socket, int status, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(status) +
                      " X\r\nContent-Type: application/json\r\n"
                      "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    // Declared last and so destroyed first, while the counters that its sockets' handlers touch
    // still exist.
    QTcpServer m_server;
};

// Records what the watcher hands over for printing. attempts takes an order before the outcome is
// known and printed takes it on success alone, so a failed print can be told from one that was not
// tried. Neither coroutine awaits anything, so both run through without suspending.
class FakePrinter final : public AutoPrinter
{
public:
    bool on = true;
    int loads = 0;
    // Orders whose print() throws.
    QSet<qint64> failing;
    QList<qint64> attempts;
    QList<std::pair<qint64, QString>> printed;

    QCoro::Task<void> load() override
    {
        ++loads;
        co_return;
    }
    bool enabled() const override { return on; }
    QCoro::Task<void> print(RazeVered order, QString martName) override
    {
        attempts << order.id;
        // Thrown inside a coroutine, the exception is kept in the task and reaches the watcher
        // where it awaits the print.
        if (failing.contains(order.id))
            throw std::runtime_error("paper out");
        printed.append({order.id, martName});
        co_return;
    }
};

// A speech engine that records from the speech thread and can be made to hang in say().
struct EngineProbe
{
    // Guards the lists, which the speech thread fills while the test thread may read them.
    QMutex lock;
    QStringList said;
    QList<double> gains;
    QList<QThread *> threads;
    int made = 0;
    // Starts without permits, so acquire() in say() blocks until a test calls release().
    QSemaphore release;
    // Read without the lock, so it has to be set before the Speech that uses this probe is
    // created.
    bool hangInSay = false;
};

// Shares ownership of the probe with the test, so the recorded calls can still be read after
// Speech has destroyed its engine.
class ProbeEngine final : public SpeechEngine
{
public:
    explicit ProbeEngine(std::shared_ptr<EngineProbe> probe) : m_probe(std::move(probe)) {}
    bool setLocale(const QLocale &) override
    {
        QMutexLocker hold(&m_probe->lock);
        // The one call that records its thread; tests use it to see where the engine runs.
        m_probe->threads << QThread::currentThread();
        return true;
    }
    bool setRate(double) override { return true; }
    void say(const QString &text, double gain) override
    {
        {
            // The inner block frees the lock before the hang below. Held across acquire(), it
            // would block a test that wants to look at the probe.
            QMutexLocker hold(&m_probe->lock);
            m_probe->said << text;
            m_probe->gains << gain;
        }
        if (m_probe->hangInSay)
            m_probe->release.acquire();
    }
    void stop() override {}
    bool speaking() const override { return false; }

private:
    std::shared_ptr<EngineProbe> m_probe;
};

// A recorded notification is its title, a bar and its body. Checks that care about the title alone
// compare up to the bar.
const QString kTitle1 = u"새 주문 1건|켈보마트 사장님에서 확인해 주세요."_s;
const QString kLost = u"인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다."_s;
const QString kBack = u"인터넷이 다시 연결됐습니다."_s;

// Builds the answer to a watch request. The latest id is passed apart from the new ids, so the two
// need not agree.
QJsonObject watchAnswer(qint64 latest, qint64 live, const QList<qint64> &ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    return {{u"latest_id"_s, latest}, {u"live"_s, live}, {u"new_ids"_s, list}};
}

} // namespace

// Runs a real Watcher against WatchPeer over loopback HTTP, with RecordingAlerts and FakePrinter
// at its output end. make() builds the watcher, started() also gives it a baseline, and arrive()
// scripts an answer and polls. m_now and m_mono move only when a test sets them, while the
// intervals in Timing pass in real time. Rings, speech and prints can follow after a poll has
// returned, hence the QTRY checks.
class WatcherTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // The order of these members follows their use: the watcher is built from the ones above it,
    // and members are destroyed from the last to the first.
    std::unique_ptr<WatchPeer> m_peer;
    std::unique_ptr<MemorySecretStore> m_secrets;
    std::unique_ptr<DiveVoz> m_api;
    std::unique_ptr<RecordingAlerts> m_alerts;
    std::unique_ptr<FakePrinter> m_printer;
    std::unique_ptr<Watcher> m_watcher;
    QDateTime m_t0 = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    // The wall clock. The watcher gets a function that reads this member, so assigning it moves
    // the watcher's time at once.
    QDateTime m_now;
    qint64 m_mono = 0; // the monotonic clock, ms

    // Returned by value so that a test can change single intervals before passing them to make().
    Watcher::Timing fast()
    {
        Watcher::Timing t;
        t.poll = 1h; // tests poll with pollNow() unless they want the timer
        t.giveUp = 2s;
        t.ring = 20ms;
        t.speechDelay = 30ms;
        return t;
    }

    // The old watcher is destroyed by the assignment, after the new one has been built. References
    // from an earlier call are invalid from then on.
    Watcher &make(Watcher::Timing timing)
    {
        m_watcher = std::make_unique<Watcher>(*m_api, m_profile.prefs(), *m_alerts, m_printer.get(),
                                              timing, [this] { return m_now; });
        // Set before start(), so the time of the first answer is already taken from the test's
        // clock.
        m_watcher->setTicks([this] { return m_mono; });
        return *m_watcher;
    }

    // Started on a baseline of latest id 10 and two orders to handle; calls so far forgotten.
    Watcher &started(Watcher::Timing timing)
    {
        Watcher &w = make(timing);
        m_peer->setJson(watchAnswer(10, 2, {9, 10}));
        awaitTask(w.start());
        // Forgets the calls made by start(), so counts in the tests begin at the arrival. The
        // baseline's tooltip and locale calls are gone with them.
        m_alerts->clear();
        return w;
    }

    // The latest id is taken from the last entry, so ids must be given in ascending order; an
    // empty list keeps the baseline's 10. live defaults to 3 against the baseline's 2, so an
    // arrival also changes the pending count.
    void arrive(Watcher &w, const QList<qint64> &ids, qint64 live = 3)
    {
        m_peer->setJson(watchAnswer(ids.isEmpty() ? 10 : ids.last(), live, ids));
        awaitTask(w.pollNow());
    }

    // Sets both clocks to a point counted from m_t0; it does not add to the current time. at(30s)
    // gives 09:00:30 and 30000 ms. Tests that need the clocks to disagree assign them directly.
    void at(std::chrono::seconds since)
    {
        m_now = m_t0.addSecs(since.count());
        m_mono = std::chrono::milliseconds(since).count();
    }

private Q_SLOTS:
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

    void init()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        // The profile lives as long as the test object, so settings saved by one case would
        // otherwise reach the next.
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
        m_now = m_t0;
        m_mono = 0;
        m_peer = std::make_unique<WatchPeer>();
        m_secrets = std::make_unique<MemorySecretStore>();
        // The token and the store name are in place before restore() runs, so the case begins with
        // a saved session.
        awaitTask(m_secrets->write(u"boss.token"_s, u"t1"_s));
        m_profile.prefs().set(u"boss.mart_name"_s, u"행복마트"_s);
        m_api = std::make_unique<DiveVoz>(m_profile.prefs(), *m_secrets, m_peer->baseUrl());
        awaitTask(m_api->restore());
        m_alerts = std::make_unique<RecordingAlerts>();
        m_printer = std::make_unique<FakePrinter>();
    }

    // Goes from user to used: the watcher polls through the API, and the API talks to the peer.
    // Runs after a failed case too, so no timer or open poll is left for the next one.
    void cleanup()
    {
        m_watcher.reset();
        m_api.reset();
        m_peer.reset();
    }

    void baselineThenOneArrival()
    {
        Watcher &w = make(fast());
        QSignalSpy arrived(&w, &Watcher::arrived);
        // Orders 5 and 6 are already there when the watcher starts. They must set the starting id
        // without a ring or a receipt.
        m_peer->setJson(watchAnswer(6, 2, {5, 6}));
        awaitTask(w.start());

        // The first poll only sets the baseline.
        QCOMPARE(m_peer->lastSince(), u"since=0"_s);
        QCOMPARE(w.latestId(), 6);
        QCOMPARE(w.arrivals(), 0);
        QCOMPARE(m_printer->loads, 1);
        // The printer was loaded by start(), but the two orders of the baseline were not sent to
        // it.
        QVERIFY(m_printer->attempts.isEmpty());
        // The exact list also catches an added or reordered call. The tooltip is set twice: the
        // bare name during setup, then the pending count after the first answer.
        QCOMPARE(
            m_alerts->ops(),
            (QStringList{u"setVoiceLocale"_s, u"setVoiceRate"_s, u"setAppName"_s, u"showTray"_s,
                         u"setTrayTip"_s, u"keepAwake"_s, u"prepareSound"_s, u"setTrayTip"_s}));
        QCOMPARE(m_alerts->lastText(u"setAppName"_s), u"켈보마트 사장님"_s);
        QCOMPARE(m_alerts->callsOf(u"setTrayTip"_s).first().text, u"켈보마트 사장님"_s);
        // The baseline's pending orders show at once.
        QCOMPARE(m_alerts->lastText(u"setTrayTip"_s), u"켈보마트 사장님 · 처리할 주문 2건"_s);
        m_alerts->clear();

        // Set after start(), which loads the saved settings and would replace these fields
        // wherever a key exists.
        w.repeat = 3;
        w.volume = 0.6;
        arrive(w, {7}, 3);

        QCOMPARE(m_peer->lastSince(), u"since=6"_s);
        QCOMPARE(w.arrivals(), 1);
        QCOMPARE(w.live(), 3);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.first().at(0).value<QList<qint64>>(), QList<qint64>{7});
        QCOMPARE(arrived.first().at(1).toDateTime(), m_now);
        // The first ring comes with the arrival and the other two follow at 20 ms steps, so the
        // total has to be waited for.
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), 3);
        QTRY_COMPARE(m_alerts->count(u"say"_s), 1);

        // In order: window, notification, tooltip, first ring; the voice after its delay.
        QCOMPARE(m_alerts->ops().mid(0, 4),
                 (QStringList{u"bringToFront"_s, u"notify"_s, u"setTrayTip"_s, u"playChime"_s}));
        QCOMPARE(m_alerts->lastText(u"notify"_s), kTitle1);
        QCOMPARE(m_alerts->lastText(u"setTrayTip"_s), u"켈보마트 사장님 · 처리할 주문 3건"_s);
        QCOMPARE(m_alerts->lastText(u"say"_s), u"새 주문이 들어왔습니다."_s);
        const auto rings = m_alerts->callsOf(u"playChime"_s);
        // 19 against an interval of 20 allows for stamps cut to whole milliseconds. The check on
        // the voice allows the same with 29 against 30.
        for (qsizetype i = 1; i < rings.size(); ++i)
            QVERIFY2(rings[i].atMs - rings[i - 1].atMs >= 19,
                     "rings came faster than the ring interval");
        QVERIFY(m_alerts->callsOf(u"say"_s).first().atMs - rings.first().atMs >= 29);
        QCOMPARE(rings.first().volume, 0.6);
        QCOMPARE(m_alerts->callsOf(u"say"_s).first().volume, 0.6);

        // Printed by itself, with the store's name.
        QTRY_COMPARE(m_printer->printed.size(), 1);
        QCOMPARE(m_printer->printed.first(), (std::pair<qint64, QString>{7, u"행복마트"_s}));
    }

    // Each row sets the owner's switches and gives the expected rings, spoken sentence and
    // notification title for one poll.
    void alertVariants_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("speak");
        QTest::addColumn<bool>("pop");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<bool>("notifications");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("rings");
        QTest::addColumn<QString>("sentence"); // empty: nothing spoken
        QTest::addColumn<QString>("title");

        const QString one = u"새 주문이 들어왔습니다."_s;
        // Two orders in one answer make one alert: the count goes into the texts and the rings
        // stay at 3, not 3 for each order.
        QTest::newRow("two orders in one answer")
            << true << true << true << 3 << true << QList<qint64>{11, 12} << 3
            << u"새 주문 2건이 들어왔습니다."_s << u"새 주문 2건"_s;
        // Turning the sound off also silences the voice, although speak is still on. The window
        // and the notification are unaffected.
        QTest::newRow("sound off") << false << true << true << 5 << true << QList<qint64>{11} << 0
                                   << QString() << u"새 주문 1건"_s;
        QTest::newRow("voice off") << true << false << true << 2 << true << QList<qint64>{11} << 2
                                   << QString() << u"새 주문 1건"_s;
        QTest::newRow("window stays") << true << true << false << 1 << true << QList<qint64>{11}
                                      << 1 << one << u"새 주문 1건"_s;
        QTest::newRow("repeat 1") << true << true << true << 1 << true << QList<qint64>{11} << 1
                                  << one << u"새 주문 1건"_s;
        QTest::newRow("repeat 99") << true << true << true << 99 << true << QList<qint64>{11} << 99
                                   << one << u"새 주문 1건"_s;
        QTest::newRow("no desktop notifications")
            << true << true << true << 1 << false << QList<qint64>{11} << 1 << one
            << u"새 주문 1건"_s;
    }

    void alertVariants()
    {
        QFETCH(bool, sound);
        QFETCH(bool, speak);
        QFETCH(bool, pop);
        QFETCH(int, repeat);
        QFETCH(bool, notifications);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, rings);
        QFETCH(QString, sentence);
        QFETCH(QString, title);

        Watcher::Timing timing = fast();
        // At 2 ms the 99 rings of the longest row take about 200 ms.
        timing.ring = 2ms;
        Watcher &w = started(timing);
        w.sound = sound;
        w.speak = speak;
        w.pop = pop;
        w.repeat = repeat;
        m_alerts->notifications = notifications;
        QSignalSpy notices(&w, &Watcher::notice);

        arrive(w, ids);
        // This returns as soon as the count is reached, so it would miss one ring too many. The
        // same comparison after the wait catches that.
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), rings);
        // Long enough for a stray ring or a sentence to show up.
        QTest::qWait(100);
        QCOMPARE(m_alerts->count(u"playChime"_s), rings);
        QCOMPARE(m_alerts->count(u"say"_s), sentence.isEmpty() ? 0 : 1);
        // With nothing spoken the last text is empty, which matches the empty sentence of the row.
        QCOMPARE(m_alerts->lastText(u"say"_s), sentence);
        QCOMPARE(m_alerts->count(u"bringToFront"_s), pop ? 1 : 0);
        QCOMPARE(m_alerts->count(u"notify"_s), 1);
        QVERIFY(m_alerts->lastText(u"notify"_s).startsWith(title + u'|'));
        // When the desktop cannot show notifications, the watcher emits notice with the title
        // instead. notify is still tried once in both cases.
        QCOMPARE(notices.size(), notifications ? 0 : 1);
        if (!notifications)
            QCOMPARE(notices.first().at(0).toString(), title);
        QCOMPARE(w.arrivals(), 1);
    }

    void quietSilencesTheArrival()
    {
        Watcher::Timing timing = fast();
        timing.ring = 10ms;
        // Long enough for quiet() to arrive while the sentence is still waiting. The 400 ms wait
        // further down outlasts it, so a sentence that was not canceled would be heard.
        timing.speechDelay = 300ms;
        Watcher &w = started(timing);
        w.repeat = 99;
        arrive(w, {11});
        QTRY_VERIFY(m_alerts->count(u"playChime"_s) >= 2);
        awaitTask(w.quiet());
        // Taken after quiet() has finished. At 10 ms a ring, a series still running would add
        // dozens during the wait.
        const int rung = m_alerts->count(u"playChime"_s);
        QTest::qWait(400);
        QCOMPARE(m_alerts->count(u"playChime"_s), rung);
        QCOMPARE(m_alerts->count(u"say"_s), 0); // its sentence was still waiting
        QVERIFY(m_alerts->count(u"stopChime"_s) == 1 && m_alerts->count(u"stopSpeech"_s) == 1);

        // The next arrival rings afresh.
        w.repeat = 2;
        arrive(w, {12});
        // Exactly two more: the 99 rings of the silenced series must not resume.
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), rung + 2);
    }

    void failedFirstPollThenArrivalsAreAnnounced()
    {
        Watcher &w = make(fast());
        m_peer->status = 500;
        // A failing first poll does not make start() fail, and it sets no baseline: the latest id
        // stays 0.
        awaitTask(w.start());
        QCOMPARE(w.latestId(), 0);

        m_peer->status = 200;
        m_peer->setJson(watchAnswer(3, 1, {3}));
        awaitTask(w.pollNow());
        QCOMPARE(m_peer->watches().size(), 2);
        // This poll asks since 0 just as a first poll does, yet order 3 is announced. What marks
        // the baseline is that the poll belongs to start(), not the id it asks from.
        QCOMPARE(m_peer->watches().at(1).query, u"since=0"_s);
        QCOMPARE(m_alerts->lastText(u"notify"_s), kTitle1);
        QCOMPARE(w.arrivals(), 1);
    }

    // Ways for a poll to end without a usable answer, which must all count as the same outage.
    // Status and body are not used by the rows that cut or hold the connection.
    void offlineAfterThirtySeconds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << int(WatchPeer::Answer) << 503 << QByteArray("{}");
        QTest::newRow("not JSON") << int(WatchPeer::Answer) << 200
                                  << QByteArray("<html>busy</html>");
        QTest::newRow("JSON but no object") << int(WatchPeer::Answer) << 200 << QByteArray("[1,2]");
        QTest::newRow("connection cut") << int(WatchPeer::Cut) << 0 << QByteArray();
        QTest::newRow("no answer in time") << int(WatchPeer::Hold) << 0 << QByteArray();
    }

    void offlineAfterThirtySeconds()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);

        Watcher::Timing timing = fast();
        // The row that holds the connection waits this long in real time on each poll. The seconds
        // of the outage come from at() and cost nothing.
        timing.giveUp = 100ms;
        Watcher &w = started(timing); // answered at t0
        QSignalSpy connection(&w, &Watcher::connectionChanged);
        // A function because the peer is made healthy in the middle and has to fail the same way
        // again.
        const auto fail = [&] {
            m_peer->mode = WatchPeer::Mode(mode);
            m_peer->status = status;
            m_peer->body = body;
        };

        fail();
        // One second short of the limit since the answer at 0 s. At exactly 30 s the watcher
        // counts as offline.
        at(29s);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        QCOMPARE(m_alerts->count(u"say"_s), 0);

        at(30s);
        awaitTask(w.pollNow());
        QVERIFY(w.offline());
        QCOMPARE(m_alerts->lastText(u"say"_s), kLost);
        QCOMPARE(connection.size(), 1);
        QCOMPARE(connection.first().at(0).toBool(), true);
        // The signal carries the wall clock time of the change, although the length of the outage
        // is measured on the monotonic clock.
        QCOMPARE(connection.first().at(1).toDateTime(), m_now);

        at(45s);
        awaitTask(w.pollNow());
        QCOMPARE(m_alerts->count(u"say"_s), 1); // once per outage

        m_peer->mode = WatchPeer::Answer;
        m_peer->status = 200;
        m_peer->setJson(watchAnswer(10, 2, {}));
        at(50s);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        QCOMPARE(m_alerts->lastText(u"say"_s), kBack);
        QCOMPARE(connection.size(), 2);

        // A new outage counts from the last answer and is spoken again.
        fail();
        // The last answer came at 50 s, so 79 s is 29 s into the new outage and 80 s reaches the
        // limit of 30.
        at(79s);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        at(80s);
        awaitTask(w.pollNow());
        QVERIFY(w.offline());
        // Lost, back and lost again.
        QCOMPARE(m_alerts->callsOf(u"say"_s).size(), 3);
        QCOMPARE(m_alerts->lastText(u"say"_s), kLost);
    }

    void rejectedSessionIsNotAnOutage_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("403") << 403;
    }

    void rejectedSessionIsNotAnOutage()
    {
        QFETCH(int, status);
        Watcher &w = started(fast());
        m_peer->status = status;
        // 40 s after the last good answer is past the limit, but the server did respond, so the
        // connection is not reported as lost.
        at(40s);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        // The rejected poll leads to a token refresh. It may go out after pollNow() has returned,
        // so the request is waited for.
        QTRY_VERIFY(
            std::any_of(m_peer->requests.cbegin(), m_peer->requests.cend(), [](const auto &r) {
                return r.method == u"POST" && r.path == u"/marts/me/refresh";
            }));

        // The 401 counted as an answer: 20 s of failures after it are not yet an outage.
        m_peer->status = 500;
        at(60s);
        awaitTask(w.pollNow());
        QVERIFY(!w.offline());
        // 30 s after the rejection at 40 s, the failures do become an outage.
        at(70s);
        awaitTask(w.pollNow());
        QVERIFY(w.offline());
    }

    void voiceFollowsTheLanguage_data()
    {
        QTest::addColumn<QStringList>("voices");
        QTest::addColumn<QString>("code");
        // The locales the engine must be asked for, in this order: the chosen language first, then
        // Korean if that voice is missing.
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("speaks");
        QTest::newRow("English voice")
            << QStringList{u"ko_KR"_s, u"en_US"_s} << u"en"_s << QStringList{u"en_US"_s} << true;
        QTest::newRow("no Thai voice: Korean")
            << QStringList{u"ko_KR"_s} << u"th"_s << QStringList{u"th_TH"_s, u"ko_KR"_s} << true;
        QTest::newRow("Chinese voice")
            << QStringList{u"ko_KR"_s, u"zh_CN"_s} << u"zh"_s << QStringList{u"zh_CN"_s} << true;
        // Vietnamese and Korean are both refused, so the test sentence must not be spoken at all.
        QTest::newRow("engine without voices")
            << QStringList{} << u"vi"_s << QStringList{u"vi_VN"_s, u"ko_KR"_s} << false;
    }

    void voiceFollowsTheLanguage()
    {
        QFETCH(QStringList, voices);
        QFETCH(QString, code);
        QFETCH(QStringList, asked);
        QFETCH(bool, speaks);
        // Set before the watcher starts, so that its first request for a voice already sees this
        // list.
        m_alerts->voices = voices;
        Watcher &w = started(fast());

        AppLanguage::instance().setLanguage(code);
        // started() has cleared the Korean request made at start, so this counts the ones caused
        // by the language change. A fallback is asked for only after the first answer, so it takes
        // a moment.
        QTRY_COMPARE(m_alerts->callsOf(u"setVoiceLocale"_s).size(), asked.size());
        QStringList got;
        for (const auto &c : m_alerts->callsOf(u"setVoiceLocale"_s))
            got << c.text;
        QCOMPARE(got, asked);
        // The tooltip follows the language too.
        QCOMPARE(m_alerts->count(u"setTrayTip"_s), 1);

        w.testVoice();
        QCOMPARE(m_alerts->count(u"say"_s), speaks ? 1 : 0);
    }

    void pollsNeverOverlap()
    {
        Watcher::Timing timing = fast();
        timing.poll = 10ms;
        timing.giveUp = 150ms;
        Watcher &w = make(timing);
        // Held from the start, so the poll inside start() already runs into the 150 ms limit.
        m_peer->mode = WatchPeer::Hold;
        awaitTask(w.start());
        QTest::qWait(500);
        // Ticks every 10 ms, but each held poll blocks the next until it gives up.
        QCOMPARE(m_peer->maxOpen, 1);
        const auto polls = m_peer->watches().size();
        // About 650 ms in total at 150 ms a poll gives around four. The bounds leave room for a
        // slow machine.
        QVERIFY2(polls >= 3 && polls <= 6, qPrintable(u"%1 polls"_s.arg(polls)));
    }

    void oneTimerAcrossStarts()
    {
        Watcher::Timing timing = fast();
        timing.poll = 50ms;
        Watcher &w = make(timing);
        awaitTask(w.start());
        awaitTask(w.start()); // a session that expired without stop, then a new login
        // Drops the polls made by the two starts, so what follows comes from the timer.
        m_peer->requests.clear();
        QTest::qWait(500);
        // One timer of 50 ms makes about 10 polls in 500 ms; a second would bring about 20.
        QVERIFY2(m_peer->watches().size() <= 11, "a second poll timer is running");
    }

    void stopThenStartStillRings()
    {
        Watcher::Timing timing = fast();
        timing.poll = 20ms;
        Watcher &w = started(timing);
        QVERIFY(m_alerts->awake());

        awaitTask(w.stop());
        // Each of these must be undone exactly once by stop(): the tray icon, the sound, the lock
        // against sleep and any speech.
        for (const QString &op : {u"stopSpeech"_s, u"hideTray"_s, u"releaseSound"_s, u"letSleep"_s})
            QVERIFY2(m_alerts->count(op) == 1, qPrintable(op));
        QVERIFY(!m_alerts->awake());
        const auto polls = m_peer->watches().size();
        QTest::qWait(100);
        // Five timer ticks would fit into the wait above. Neither they nor an explicit poll may
        // send a request after stop().
        awaitTask(w.pollNow());
        QCOMPARE(m_peer->watches().size(), polls);
        // A click that still arrives after stop() must not bring the window up.
        m_alerts->clickTray();
        QCOMPARE(m_alerts->count(u"bringToFront"_s), 0);

        m_peer->setJson(watchAnswer(10, 0, {}));
        // The second start has to take the sound and the wake lock again, or the arrival below
        // would stay silent.
        awaitTask(w.start());
        QVERIFY(m_alerts->awake());
        w.repeat = 1;
        arrive(w, {11});
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), 1);
    }

    void trayClickBringsTheWindow()
    {
        Watcher &w = started(fast());
        w.pop = false; // the owner's click is not an arrival
        m_alerts->clickTray();
        QCOMPARE(m_alerts->count(u"bringToFront"_s), 1);

        // Without a tray the tray steps are skipped; the rest of start goes on.
        m_alerts = std::make_unique<RecordingAlerts>();
        m_alerts->tray = false;
        Watcher &bare = started(fast());
        QCOMPARE(m_alerts->count(u"setTrayTip"_s), 0);
        arrive(bare, {11});
        QCOMPARE(m_alerts->count(u"notify"_s), 1);
    }

    void audibleFollowsTheOutput()
    {
        m_alerts->setAudio(false);
        Watcher::Timing timing = fast();
        // Wide enough for the speaker to be plugged in between the first ring and the second.
        timing.ring = 150ms;
        Watcher &w = started(timing);
        QVERIFY(!w.audible());
        QSignalSpy audible(&w, &Watcher::audibleChanged);

        w.repeat = 3;
        arrive(w, {11});
        QCOMPARE(m_alerts->count(u"notify"_s), 1); // the rest of the alert still happens
        QCOMPARE(m_alerts->count(u"playChime"_s), 0);

        // A speaker plugged in during the series gets the remaining rings.
        m_alerts->setAudio(true);
        QVERIFY(w.audible());
        QCOMPARE(audible.size(), 1);
        // The first of three rings fell while there was no output. It is used up and not made good
        // later, which leaves two.
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), 2);
        awaitTask(w.testSound());
        QCOMPARE(m_alerts->count(u"playChime"_s), 3);

        m_alerts->setAudio(false);
        QVERIFY(!w.audible());
        awaitTask(w.testSound());
        w.testVoice();
        // Without an output testSound() adds no ring, so the count stays at the 3 reached before.
        QCOMPARE(m_alerts->count(u"playChime"_s), 3);
    }

    // Every answer is polled twice: an order is announced and printed once at most.
    void announcedOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title"); // empty: nothing announced
        QTest::addColumn<qint64>("latest");
        QTest::addColumn<int>("prints");

        // 200 ids from 1001 to 1200. The last one brings the closing brackets in place of a comma.
        QByteArray many = R"({"latest_id":1200,"live":190,"new_ids":[)";
        for (int id = 1001; id <= 1200; ++id)
            many += QByteArray::number(id) + (id < 1200 ? "," : "]}");

        QTest::newRow("keys missing") << QByteArray("{}") << QString() << qint64(10) << 0;
        // Text is not read as a number even where it looks like one, so the latest id stays at 10.
        QTest::newRow("keys of the wrong type")
            << QByteArray(R"({"latest_id":"12","live":"3","new_ids":"11"})") << QString()
            << qint64(10) << 0;
        // None of the entries is usable, "12" included, but the latest id is valid. The watcher
        // moves on to 12 without announcing anything.
        QTest::newRow("ids that are not numbers")
            << QByteArray(R"({"latest_id":12,"new_ids":[{"id":11},null,true,"12"]})") << QString()
            << qint64(12) << 0;
        QTest::newRow("negative, zero and fractional ids")
            << QByteArray(R"({"latest_id":12,"new_ids":[-3,0,2.5,12]})") << u"새 주문 1건"_s
            << qint64(12) << 1;
        // 1e300 does not fit into a 64-bit id and is ignored. The latest id then comes from the
        // new order, 11.
        QTest::newRow("absurd latest id") << QByteArray(R"({"latest_id":1e300,"new_ids":[11]})")
                                          << u"새 주문 1건"_s << qint64(11) << 1;
        // Only ids above the one asked from are new; an equal one has been seen.
        QTest::newRow("the id it was asked since")
            << QByteArray(R"({"latest_id":10,"new_ids":[10]})") << QString() << qint64(10) << 0;
        QTest::newRow("ids below since") << QByteArray(R"({"latest_id":12,"new_ids":[4,9,12]})")
                                         << u"새 주문 1건"_s << qint64(12) << 1;
        QTest::newRow("the same id twice") << QByteArray(R"({"latest_id":12,"new_ids":[11,12,11]})")
                                           << u"새 주문 2건"_s << qint64(12) << 2;
        // The latest id must not fall to 3, or orders already handled could be announced again.
        QTest::newRow("latest id going back")
            << QByteArray(R"({"latest_id":3,"new_ids":[]})") << QString() << qint64(10) << 0;
        // The larger of the two counts: with 5 as the latest id, order 13 would be new again on
        // the next poll.
        QTest::newRow("latest id behind its ids") << QByteArray(R"({"latest_id":5,"new_ids":[13]})")
                                                  << u"새 주문 1건"_s << qint64(13) << 1;
        QTest::newRow("hundreds of ids, all printed")
            << many << u"새 주문 200건"_s << qint64(1200) << 200;
    }

    void announcedOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(qint64, latest);
        QFETCH(int, prints);

        Watcher &w = started(fast()); // latest id 10
        w.repeat = 1;
        m_peer->body = body;
        awaitTask(w.pollNow());
        awaitTask(w.pollNow()); // the same answer again

        QCOMPARE(w.latestId(), latest);
        // Sent by the second poll, which shows that the first one had already raised the id.
        QCOMPARE(m_peer->lastSince(), u"since=%1"_s.arg(latest));
        QCOMPARE(m_alerts->count(u"notify"_s), title.isEmpty() ? 0 : 1);
        QCOMPARE(w.arrivals(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty())
            QVERIFY(m_alerts->lastText(u"notify"_s).startsWith(title + u'|'));
        // Each receipt needs its own fetch over HTTP, so the row with 200 orders gets a long
        // limit. The check of attempts after a short wait would show a receipt printed twice.
        QTRY_COMPARE_WITH_TIMEOUT(m_printer->printed.size(), prints, 20000);
        QTest::qWait(50);
        QCOMPARE(m_printer->attempts.size(), prints);
        QVERIFY(!w.offline());
    }

    void printsOfSeveralPollsQueueInOrder()
    {
        Watcher &w = started(fast());
        // Each arrive() returns after its poll, while receipts of earlier ones may still be
        // waiting. They have to come out in order of arrival, not interleaved by poll.
        arrive(w, {11, 12});
        arrive(w, {13});
        arrive(w, {14, 15});
        QTRY_COMPARE(m_printer->printed.size(), 5);
        QCOMPARE(m_printer->attempts, (QList<qint64>{11, 12, 13, 14, 15}));
    }

    // The watcher is built in memory the test poisons after destroying it, so a poll
    // that touched it after the destructor would read garbage pointers and crash.
    void destroyedWithAPollInFlight()
    {
        // Static, so the bytes still belong to the program when a late resumption runs; alignas
        // makes the array fit for placement new. m_watcher would not do, since it returns its
        // memory to the heap.
        alignas(Watcher) static unsigned char room[sizeof(Watcher)];
        Watcher::Timing timing = fast();
        // Longer than the rest of the test, so the poll is ended by the destructor and not by its
        // own time limit.
        timing.giveUp = 5s;
        auto *w = new (room) Watcher(*m_api, m_profile.prefs(), *m_alerts, m_printer.get(), timing,
                                     [this] { return m_now; });
        w->setTicks([this] { return m_mono; });
        awaitTask(w->start());
        m_peer->mode = WatchPeer::Hold;
        w->pollNow(); // left in flight
        // Waits until the request has reached the peer. Without this the watcher could be
        // destroyed before the poll was really under way.
        QTRY_COMPARE(m_peer->open, 1);
        // Called by hand because placement new has no matching delete. The storage stays.
        w->~Watcher();
        std::memset(room, 0xA5, sizeof room);
        QTest::qWait(100); // the aborted wait resumes here
        QCOMPARE(m_alerts->count(u"notify"_s), 0);
    }

    void startAfterStopPollsTheBaselineAgain()
    {
        Watcher &w = started(fast()); // latest id 10
        m_peer->mode = WatchPeer::Hold;
        w.pollNow(); // still waiting when the owner logs out
        QTRY_COMPARE(m_peer->open, 1);
        awaitTask(w.stop());

        // Orders 11 to 20 came while logged out; the next start only takes them as the baseline.
        m_peer->mode = WatchPeer::Answer;
        m_peer->setJson(watchAnswer(20, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        const auto polls = m_peer->watches().size();
        awaitTask(w.start());
        // Exactly one new request: the poll interrupted by stop() must neither block the baseline
        // poll nor be repeated beside it.
        QCOMPARE(m_peer->watches().size(), polls + 1);
        QCOMPARE(w.latestId(), 20);
        QCOMPARE(w.arrivals(), 0);

        // Shows that the restarted watcher announces again, counting from the new baseline.
        arrive(w, {21});
        QCOMPARE(m_peer->lastSince(), u"since=20"_s);
        QCOMPARE(w.arrivals(), 1);
        QCOMPARE(m_alerts->count(u"notify"_s), 1);
        QTRY_COMPARE(m_printer->printed.size(), 1);
    }

    void wallClockSetBackDoesNotDelayTheOutage()
    {
        Watcher &w = started(fast());
        m_peer->status = 503;
        m_now = m_t0.addSecs(-3600); // the clock was an hour fast and got corrected
        // 30 s on the monotonic clock, while the wall clock stands an hour before the last answer.
        // Measured by the wall clock, the outage would not be noticed for another hour and 30 s.
        m_mono = 30000;
        awaitTask(w.pollNow());
        QVERIFY(w.offline());
        QCOMPARE(m_alerts->lastText(u"say"_s), kLost);
    }

    void tooltipFollowsThePendingCount()
    {
        Watcher &w = started(fast()); // 2 pending
        arrive(w, {11}, 3);
        QCOMPARE(m_alerts->lastText(u"setTrayTip"_s), u"켈보마트 사장님 · 처리할 주문 3건"_s);
        // Orders handled between arrivals.
        m_peer->setJson(watchAnswer(11, 1, {}));
        awaitTask(w.pollNow());
        QCOMPARE(m_alerts->lastText(u"setTrayTip"_s), u"켈보마트 사장님 · 처리할 주문 1건"_s);
        const int tips = m_alerts->count(u"setTrayTip"_s);
        awaitTask(w.pollNow()); // nothing changed: the tooltip is not set again
        QCOMPARE(m_alerts->count(u"setTrayTip"_s), tips);
        // With nothing pending the count disappears and the bare name remains; there is no text
        // for 0 orders.
        m_peer->setJson(watchAnswer(11, 0, {}));
        awaitTask(w.pollNow());
        QCOMPARE(m_alerts->lastText(u"setTrayTip"_s), u"켈보마트 사장님"_s);
    }

    void sentenceWaitsForTheEngine()
    {
        m_alerts->voiceHeld = true; // the engine is still starting
        Watcher &w = make(fast());
        m_peer->setJson(watchAnswer(10, 0, {}));
        awaitTask(w.start());
        w.repeat = 1;
        // Two arrivals while the voice is held give two sentences, for one order and for two.
        // Releasing the voice must speak the second alone.
        arrive(w, {11});
        arrive(w, {12, 13});
        QTest::qWait(100);
        QCOMPARE(m_alerts->count(u"say"_s), 0);
        QCOMPARE(m_alerts->count(u"playChime"_s), 2); // the chime does not wait

        m_alerts->releaseVoice();
        // Only the newest sentence is spoken, once the engine is ready.
        QTRY_COMPARE(m_alerts->count(u"say"_s), 1);
        QCOMPARE(m_alerts->lastText(u"say"_s), u"새 주문 2건이 들어왔습니다."_s);

        // A sentence older than the bound is dropped.
        m_alerts->voiceHeld = true;
        m_alerts->clear();
        Watcher &late = make(fast());
        // The peer still gives its last answer, up to id 13, so that becomes the baseline and 14
        // is a new order.
        awaitTask(late.start());
        arrive(late, {14});
        QTest::qWait(100);
        // Ages the waiting sentence by 31 s on the watcher's clock, without waiting that long.
        m_mono += 31000;
        m_alerts->releaseVoice();
        QTest::qWait(100);
        QCOMPARE(m_alerts->count(u"say"_s), 0);
    }

    void voiceAndChimeShareOneLoudness()
    {
        auto probe = std::make_shared<EngineProbe>();
        {
            Speech speech([probe] { return std::make_unique<ProbeEngine>(probe); });
            speech.say(u"하나"_s, 0.5);
            speech.say(u"둘"_s, 1.0);
            speech.say(u"셋"_s, 0.0);
            // Calls reach the engine in the order they were made, so once this one is answered the
            // three sentences have been handed over.
            QVERIFY(awaitTask(speech.setRate(0.5))); // after the three sentences
        }
        QMutexLocker hold(&probe->lock);
        // The engine gets the chime's gain: perceived half loudness is far below half the
        // amplitude.
        QCOMPARE(probe->gains, (QList<double>{loudnessGain(0.5), 1.0, 0.0}));
        QVERIFY(loudnessGain(0.5) > 0.05 && loudnessGain(0.5) < 0.3);
        QVERIFY(loudnessGain(0.25) < loudnessGain(0.5) && loudnessGain(0.75) > loudnessGain(0.5));
    }

    void failingAlertsDoNotStopTheAlert()
    {
        Watcher &w = started(fast());
        w.repeat = 2;
        // These calls are still recorded but fail. say is left out, so the voice shows that the
        // alert went on to its end.
        m_alerts->failing = {u"bringToFront"_s, u"notify"_s, u"setTrayTip"_s, u"playChime"_s};
        QSignalSpy notices(&w, &Watcher::notice);
        arrive(w, {11});
        QTRY_COMPARE(m_alerts->count(u"playChime"_s), 2);
        QTRY_COMPARE(m_alerts->count(u"say"_s), 1);
        // A failing notification falls back to notice, as when the desktop has none. The other
        // failures add no notice.
        QCOMPARE(notices.size(), 1);
    }

    void printingSkipsOrdersThatFail()
    {
        Watcher &w = started(fast());
        m_peer->missingOrders = {12};
        m_printer->failing = {11};
        QSignalSpy failed(&w, &Watcher::printFailed);
        // Order 11 fails in the printer, 12 is answered with 404 and 13 succeeds. 12 never reaches
        // print(), so it is missing from attempts.
        arrive(w, {11, 12, 13});
        QTRY_COMPARE(m_printer->attempts, (QList<qint64>{11, 13}));
        QCOMPARE(m_printer->printed.size(), 1);
        // Both missing receipts are reported, the unreachable order and the printer failure.
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(failed.at(0).at(0).toLongLong(), 11);
        QVERIFY(!failed.at(0).at(1).toString().isEmpty());
        QCOMPARE(failed.at(1).at(0).toLongLong(), 12);

        m_printer->on = false;
        // With printing off the order must not even be fetched, so the arrival costs the watch
        // request and nothing more.
        const auto fetches = m_peer->requests.size();
        arrive(w, {14});
        QCOMPARE(m_peer->requests.size(), fetches + 1); // the poll alone
    }

    // The printer speaks only code page 949: the order for a receipt is fetched in Korean,
    // or the server's Vietnamese item names would print as "?".
    void receiptsAreFetchedInKorean()
    {
        AppLanguage::instance().setLanguage(u"vi"_s);
        Watcher &w = started(fast());
        arrive(w, {11});
        QTRY_COMPARE(m_printer->printed.size(), 1);
        // Collects the query of each fetch of order 11. Comparing the whole list also shows that
        // it was fetched once.
        QStringList queries;
        for (const auto &r : m_peer->requests)
            if (r.path == u"/marts/me/orders/11")
                queries << r.query;
        QCOMPARE(queries, QStringList{u"lang=ko"_s});
    }

    void prefsSurviveARestart()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"p.ini"_s);
        {
            // The first pair is destroyed before the second one opens the file, so the values
            // travel through the file and not through memory. In both blocks the preferences are
            // declared first and outlive their watcher.
            Preferences prefs(ini);
            Watcher w(*m_api, prefs, *m_alerts);
            w.sound = false;
            w.volume = 0.25;
            w.repeat = 99;
            w.pop = false;
            w.speak = false;
            awaitTask(w.savePrefs());
        }
        {
            Preferences prefs(ini); // read back as strings, as after a restart
            Watcher w(*m_api, prefs, *m_alerts);
            awaitTask(w.start());
            QCOMPARE(w.sound, false);
            QCOMPARE(w.volume, 0.25);
            QCOMPARE(w.repeat, 99);
            QCOMPARE(w.pop, false);
            QCOMPARE(w.speak, false);
            // Values out of range are brought to the nearest limit: -4 repeats become 1 and a
            // volume of 7 becomes 1.0.
            prefs.set(u"watch.repeat"_s, u"-4"_s);
            prefs.set(u"watch.volume"_s, u"7"_s);
            prefs.remove(u"watch.sound"_s);
            awaitTask(w.start());
            QCOMPARE(w.repeat, 1);
            QCOMPARE(w.volume, 1.0);
            QCOMPARE(w.sound, false); // a missing key keeps what the watcher had
        }
    }

    void speechEngineIsMadeOnItsOwnThreadOnce()
    {
        auto probe = std::make_shared<EngineProbe>();
        QElapsedTimer clock;
        clock.start();
        Speech speech([probe]() -> std::unique_ptr<SpeechEngine> {
            QThread::msleep(300); // as slow as speech-dispatcher's constructor
            ++probe->made;
            return std::make_unique<ProbeEngine>(probe);
        });
        speech.say(u"하나"_s, 1.0);
        // Half of the 300 ms the factory sleeps. A caller that waited for the engine could not
        // stay below it.
        QVERIFY2(clock.elapsed() < 150, "the caller waited for the engine");
        // The answer comes after the engine exists and the earlier sentence was handed over, so
        // both can be checked below. The second locale must not build another engine.
        QVERIFY(awaitTask(speech.setLocale(QLocale(u"ko_KR"_s))));
        QVERIFY(awaitTask(speech.setLocale(QLocale(u"en_US"_s))));
        QMutexLocker hold(&probe->lock);
        QCOMPARE(probe->made, 1);
        QCOMPARE(probe->said, QStringList{u"하나"_s});
        QVERIFY(probe->threads.first() != QThread::currentThread());
    }

    void stuckEngineNeverHoldsTheCaller()
    {
        auto probe = std::make_shared<EngineProbe>();
        // Set before Speech exists, so the speech thread sees it from its first sentence.
        probe->hangInSay = true;
        {
            // The second argument bounds how long a call is waited for, here 100 ms.
            Speech speech([probe] { return std::make_unique<ProbeEngine>(probe); }, 100ms);
            speech.say(u"하나"_s, 1.0);
            QElapsedTimer clock;
            clock.start();
            // The engine is hanging in the first sentence, so the answer is false once the bound
            // has passed, and the caller goes on.
            QVERIFY(!awaitTask(speech.setLocale(QLocale(u"ko_KR"_s))));
            QVERIFY2(clock.elapsed() < 1000, "waited on a hung engine");
            QTRY_VERIFY(speech.stuck());
            speech.say(u"둘"_s, 1.0); // dropped, not queued behind the hung call
            // Lets the hung say() return, after which stuck() must clear. It also frees the speech
            // thread before the block destroys Speech.
            probe->release.release();
            QTRY_VERIFY(!speech.stuck());
        }
        QCOMPARE(probe->said, QStringList{u"하나"_s});
    }

    void noOutputDeviceNeverPlays()
    {
        // The case needs a computer without an audio output; elsewhere it is reported as skipped,
        // not passed.
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this computer has an audio output");
        SoundPlayer player(QUrl::fromLocalFile(
            QStringLiteral(BOSS_SOURCE_DIR "/app/assets/sounds/new_order.wav")));
        QVERIFY(!player.audible());
        // Preparing and playing without a device must return quietly and leave the player stopped.
        player.prepare();
        player.play(1.0);
        QVERIFY(!player.isPlaying());
    }
};

// No window is shown, since the alerts are merely recorded. A core application gives the event
// loop that the sockets, timers and coroutines need, and awaitTask() and the QTest waits keep it
// turning.
QTEST_GUILESS_MAIN(WatcherTest)
#include "watcher_test.moc"
