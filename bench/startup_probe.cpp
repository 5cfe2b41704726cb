// One start-up, measured from a monotonic time stamp the driver took just before
// starting the process until the first frame of the first page is painted (the bare
// window's, or the shell's). Prints
// "shown_ms=<ms> maxrss_kb=<kb> cpu_ms=<ms>" (the process's user and system time so far).
//
//   startup_probe bare --t0 NS                      a bare Qt Widgets window
//   startup_probe app --t0 NS --base URL --token T   the application with a saved session
//   startup_probe keep-token --token T               saves T in the system keychain, as a login
//                                                    would (for the real executable's runs)
#include "core/preferences.h"
#include "desktop/system_alerts.h"
#include "platform/launcher.h"
#include "platform/secret_store.h"
#include "root_app.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/session.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "shell/shell.h"
#include "theme.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {
qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

QString arg(const QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

void report(qint64 t0)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("shown_ms=%.2f maxrss_kb=%ld cpu_ms=%.1f\n", double(monotonicNs() - t0) / 1e6,
                usage.ru_maxrss, cpuMs);
    std::fflush(stdout);
}

// Reports in the turn after the first paint of a widget that `wanted` accepts, when that
// frame has been flushed, and ends the process.
class FirstFrame final : public QObject
{
public:
    FirstFrame(qint64 t0, std::function<bool(QObject *)> wanted)
        : m_t0(t0), m_wanted(std::move(wanted))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && m_wanted(watched)) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [t0 = m_t0] {
                report(t0);
                // Not quit(): that closes the window first, and with a session the window
                // asks the owner before it closes.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    qint64 m_t0;
    std::function<bool(QObject *)> m_wanted;
    bool m_seen = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qint64 t0 = arg(args, QStringLiteral("--t0")).toLongLong();

    if (args.value(1) == u"keep-token") {
        KeychainSecretStore keychain(QStringLiteral("kelbo-boss"));
        bool kept = false;
        keychain.write(QStringLiteral("boss.token"), arg(args, QStringLiteral("--token")))
            .then([&kept](bool ok) {
                kept = ok;
                QCoreApplication::exit(0);
            });
        QApplication::exec();
        return kept ? 0 : 1;
    }

    if (args.value(1) == u"bare") {
        QWidget window;
        FirstFrame frame(t0, [&window](QObject *o) { return o == &window; });
        window.resize(1280, 820);
        window.show();
        return QApplication::exec();
    }

    QApplication::setApplicationVersion(QStringLiteral(BOSS_VERSION));
    Zede::apply(app);
    QTemporaryDir profile;
    Preferences::setInstance(
        std::make_unique<Preferences>(profile.filePath(QStringLiteral("prefs.ini"))));
    MemorySecretStore secrets;
    secrets.write(QStringLiteral("boss.token"), arg(args, QStringLiteral("--token")));
    // The services the application builds, in its order.
    DiveVoz api(Preferences::i(), secrets, QUrl(arg(args, QStringLiteral("--base"))));
    DiveVoz::install(&api);
    SystemAlerts alerts;
    Watcher watcher(api, Preferences::i(), alerts);
    AlertHistory history;
    Updater updater;
    DesktopLauncher launcher;
    Session session({api, watcher});
    StartupOptions options;
    FirstFrame frame(t0, [](QObject *o) { return qobject_cast<Shell *>(o) != nullptr; });
    startApplication({api, session, watcher, Preferences::i(), history, updater, launcher}, options)
        .then([](ZudeRivivevAva *root) {
            if (!qobject_cast<Shell *>(root->currentPage()))
                std::fprintf(stderr, "the shell is not the first page\n");
        });
    return QApplication::exec();
}
