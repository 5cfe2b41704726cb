#pragma once

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// The calls made on a text-to-speech engine. Lives on the speech thread.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    // True when the engine has a voice for the locale's language.
    virtual bool setLocale(const QLocale &locale) = 0;
    // 0.0 slowest to 1.0 fastest, 0.5 the voice's normal pace.
    virtual bool setRate(double rate) = 0;
    // `gain`: 0.0 to 1.0, linear.
    virtual void say(const QString &text, double gain) = 0;
    virtual void stop() = 0;
    virtual bool speaking() const = 0;
};

// Qt TextToSpeech with the first of the platform's engines that loads; nullptr when none does.
// Slow (speech-dispatcher takes about two seconds): call it on the speech thread only.
std::unique_ptr<SpeechEngine> makeSystemSpeechEngine();

// Runs a speech engine on a thread of its own. The engine is made there on first
// use, once per process: its constructor blocks for seconds, and speech-dispatcher
// can hang for good (no audio device), after which a second engine would hang in
// its constructor too. Nothing here ever waits on the engine for longer than
// `bound`; once a call has been stuck that long, further calls are dropped.
class Speech final : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<SpeechEngine>()>;

    explicit Speech(Factory make, std::chrono::milliseconds bound = std::chrono::seconds(10),
                    QObject *parent = nullptr);
    ~Speech() override;
    Q_DISABLE_COPY_MOVE(Speech)

    // False when there is no engine, it refused, or it did not answer within the bound.
    QCoro::Task<bool> setLocale(QLocale locale);
    QCoro::Task<bool> setRate(double rate);
    QCoro::Task<bool> speaking();
    // Not waited for. `volume` is the owner's setting; the engine gets loudnessGain() of it,
    // the same gain as the chime.
    void say(const QString &text, double volume);
    void stop();

    // A call into the engine has not come back within the bound.
    bool stuck() const;

private:
    struct Worker;
    QCoro::Task<bool> ask(std::function<bool(SpeechEngine &)> job);
    void post(std::function<void(SpeechEngine &)> job);

    std::chrono::milliseconds m_bound;
    std::shared_ptr<Worker> m_worker;
    QThread *m_thread;
    QObject *m_host; // lives on m_thread; jobs are queued to it
};
