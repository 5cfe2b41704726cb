#include "platform/alerts_os.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace os {

std::vector<std::string> speechEngines()
{
    // speech-dispatcher with espeak-ng has the Korean voice; flite is English only.
    return {"speechd"};
}

void prepareSpeechThread()
{
}

std::optional<bool> outputSilenced()
{
    return std::nullopt;
}

bool pushToFront(std::uintptr_t)
{
    return false;
}

// logind's sleep lock is held while its file descriptor stays open; where there
// is no logind (containers, some desktops) the session's screensaver inhibitor
// keeps idle sleep away instead. Both are asked without blocking the UI thread.
struct SleepBlock::State
{
    QDBusUnixFileDescriptor lock;
    uint cookie = 0;
    std::unique_ptr<QDBusPendingCallWatcher> pending;
    QString reason;

    void askLogind()
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) {
            askScreenSaver();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep") << QCoreApplication::applicationName() << reason
             << QStringLiteral("block");
        watch(bus.asyncCall(call), [this](QDBusPendingCallWatcher *w) {
            QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
            if (reply.isValid() && reply.value().isValid())
                lock = reply.value();
            else
                askScreenSaver();
        });
    }

    void askScreenSaver()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << reason;
        watch(bus.asyncCall(call), [this](QDBusPendingCallWatcher *w) {
            QDBusPendingReply<uint> reply = *w;
            if (reply.isValid())
                cookie = reply.value();
        });
    }

    template <typename Done>
    void watch(const QDBusPendingCall &call, Done done)
    {
        // Replacing the watcher inside its own finished handler must wait until it returns.
        auto *watcher = new QDBusPendingCallWatcher(call);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [this, done](QDBusPendingCallWatcher *w) {
                             std::unique_ptr<QDBusPendingCallWatcher> finished = std::move(pending);
                             finished.release()->deleteLater();
                             done(w);
                         });
        pending.reset(watcher);
    }

    ~State()
    {
        if (cookie != 0) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
            call << cookie;
            QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        }
        // The logind lock goes with `lock`, which closes its descriptor.
    }
};

SleepBlock::SleepBlock(const std::string &reason)
    : d(std::make_unique<State>())
{
    d->reason = QString::fromStdString(reason);
    d->askLogind();
}

SleepBlock::~SleepBlock() = default;

} // namespace os
