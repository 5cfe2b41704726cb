#include "platform/alerts_os.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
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

void prepareSpeechThread() {}

std::optional<bool> outputSilenced()
{
    return std::nullopt;
}

bool pushToFront(std::uintptr_t)
{
    return false;
}

bool desktopNotify(const std::string &appName, const std::string &title, const std::string &body)
{
    // Qt's tray sends notifications under the program's file name; the owner should read
    // the application's own name, so the freedesktop service is asked directly.
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(service).value())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                       service, QStringLiteral("Notify"));
    call << QString::fromStdString(appName) << uint(0) << QStringLiteral("dialog-information")
         << QString::fromStdString(title) << QString::fromStdString(body) << QStringList()
         << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}} << int(10000);
    return bus.send(call);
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
            QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << reason;
        watch(bus.asyncCall(call), [this](QDBusPendingCallWatcher *w) {
            QDBusPendingReply<uint> reply = *w;
            if (reply.isValid())
                cookie = reply.value();
        });
    }

    template <typename Done> void watch(const QDBusPendingCall &call, Done done)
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
                QStringLiteral("org.freedesktop.ScreenSaver"),
                QStringLiteral("/org/freedesktop/ScreenSaver"),
                QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
            call << cookie;
            QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        }
        // The logind lock goes with `lock`, which closes its descriptor.
    }
};

SleepBlock::SleepBlock(const std::string &reason) : d(std::make_unique<State>())
{
    d->reason = QString::fromStdString(reason);
    d->askLogind();
}

SleepBlock::~SleepBlock() = default;

} // namespace os
