#include "platform/speech.h"

#include "core/log.h"
#include "platform/alerts_os.h"
#include "platform/sound.h"

#include <QCoroTimer>
#include <QFutureWatcher>
#include <QPromise>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class QtSpeechEngine final : public SpeechEngine
{
public:
    explicit QtSpeechEngine(std::unique_ptr<QTextToSpeech> tts) : m_tts(std::move(tts)) {}

    bool setLocale(const QLocale &wanted) override
    {
        // Engines list their voices' locales; the exact one is best, the same
        // language in another country still speaks the text right.
        std::optional<QLocale> pick;
        for (const QLocale &have : m_tts->availableLocales()) {
            if (have == wanted) {
                pick = have;
                break;
            }
            if (!pick && have.language() == wanted.language())
                pick = have;
        }
        if (!pick)
            return false;
        m_tts->setLocale(*pick);
        return m_tts->state() != QTextToSpeech::Error;
    }

    bool setRate(double rate) override
    {
        // Qt's scale runs from -1 to 1 around the normal pace.
        m_tts->setRate(qBound(-1.0, (rate - 0.5) * 2.0, 1.0));
        return m_tts->state() != QTextToSpeech::Error;
    }

    void say(const QString &text, double volume) override
    {
        if (m_tts->state() == QTextToSpeech::Speaking)
            m_tts->stop();
        m_tts->setVolume(qBound(0.0, volume, 1.0));
        m_tts->say(text);
    }

    void stop() override { m_tts->stop(); }
    bool speaking() const override { return m_tts->state() == QTextToSpeech::Speaking; }

private:
    std::unique_ptr<QTextToSpeech> m_tts;
};

// The future's value, or nullopt when it has none within the bound.
QCoro::Task<std::optional<bool>> resultWithin(QFuture<bool> future, std::chrono::milliseconds bound)
{
    if (!future.isFinished()) {
        QFutureWatcher<bool> watcher;
        QTimer wake;
        wake.setSingleShot(true);
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &wake,
                         [&wake] { wake.start(0); });
        watcher.setFuture(future);
        wake.start(bound);
        co_await wake;
    }
    if (future.isFinished() && future.resultCount() > 0) {
        const std::optional<bool> result = future.result();
        co_return result;
    }
    co_return std::nullopt;
}

} // namespace

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine()
{
    const QStringList have = QTextToSpeech::availableEngines();
    for (const std::string &name : os::speechEngines()) {
        const QString engine = QString::fromStdString(name);
        if (!have.contains(engine))
            continue;
        auto tts = std::make_unique<QTextToSpeech>(engine);
        if (tts->state() == QTextToSpeech::Error)
            continue;
        return std::make_unique<QtSpeechEngine>(std::move(tts));
    }
    return nullptr;
}

// Shared with the queued jobs, so a thread left behind by a stuck engine keeps what it uses.
struct Speech::Worker
{
    Factory make;
    std::unique_ptr<SpeechEngine> engine; // made and used on the speech thread only
    bool made = false;
    std::atomic<qint64> busySince{0}; // steady ms while a call runs, else 0

    // Runs one call on the speech thread; the engine is made by the first.
    void run(const std::function<void(SpeechEngine *)> &call)
    {
        busySince = steadyMs();
        try {
            if (!made) {
                made = true;
                os::prepareSpeechThread();
                engine = make ? make() : nullptr;
            }
            call(engine.get());
        } catch (...) {
            // A failing engine only loses this call.
            qCWarning(lcAlerts) << "speech call failed:" << BossLog::currentError();
        }
        busySince = 0;
    }
};

Speech::Speech(Factory make, std::chrono::milliseconds bound, QObject *parent)
    : QObject(parent), m_bound(bound), m_worker(std::make_shared<Worker>()), m_thread(new QThread),
      m_host(new QObject)
{
    m_worker->make = std::move(make);
    m_thread->setObjectName(QStringLiteral("speech"));
    m_host->moveToThread(m_thread);
    m_thread->start(QThread::LowPriority);
}

Speech::~Speech()
{
    // The engine goes on its own thread, after the calls already queued.
    QMetaObject::invokeMethod(
        m_host, [worker = m_worker] { worker->engine.reset(); }, Qt::QueuedConnection);
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(std::min<qint64>(m_bound.count(), 2000)))) {
        delete m_host;
        delete m_thread;
    }
    // Otherwise the engine hangs: the thread and its host are left to the end of the
    // process rather than destroyed while running.
}

bool Speech::stuck() const
{
    const qint64 since = m_worker->busySince;
    return since != 0 && steadyMs() - since > m_bound.count();
}

void Speech::post(std::function<void(SpeechEngine &)> job)
{
    if (stuck())
        return;
    QMetaObject::invokeMethod(
        m_host,
        [worker = m_worker, job = std::move(job)] {
            worker->run([&job](SpeechEngine *engine) {
                if (engine)
                    job(*engine);
            });
        },
        Qt::QueuedConnection);
}

QCoro::Task<bool> Speech::ask(std::function<bool(SpeechEngine &)> job)
{
    if (stuck())
        co_return false;
    auto promise = std::make_shared<QPromise<bool>>();
    const QFuture<bool> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        m_host,
        [worker = m_worker, promise, job = std::move(job)] {
            worker->run([&](SpeechEngine *engine) {
                if (engine)
                    promise->addResult(job(*engine));
            });
            promise->finish();
        },
        Qt::QueuedConnection);
    const std::optional<bool> answer = co_await resultWithin(future, m_bound);
    co_return answer.value_or(false);
}

QCoro::Task<bool> Speech::setLocale(QLocale locale)
{
    return ask([locale](SpeechEngine &engine) { return engine.setLocale(locale); });
}

QCoro::Task<bool> Speech::setRate(double rate)
{
    return ask([rate](SpeechEngine &engine) { return engine.setRate(rate); });
}

QCoro::Task<bool> Speech::speaking()
{
    return ask([](SpeechEngine &engine) { return engine.speaking(); });
}

void Speech::say(const QString &text, double volume)
{
    const double gain = loudnessGain(volume);
    post([text, gain](SpeechEngine &engine) { engine.say(text, gain); });
}

void Speech::stop()
{
    post([](SpeechEngine &engine) { engine.stop(); });
}
