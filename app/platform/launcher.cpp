/*
 * Holds the process-wide launcher: the one install() last stored, or a fallback that starts
 * programs through QProcess and answers false for every address.
 */
#include "platform/launcher.h"

#include <QProcess>

namespace {

// What app_core can do without QtGui.
class ProcessLauncher final : public Launcher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
    bool openUrl(const QUrl &) override { return false; }
};

// Not owned here; null selects the fallback.
Launcher *g_instance = nullptr;

} // namespace

Launcher &Launcher::i()
{
    if (!g_instance) {
        static ProcessLauncher fallback;
        return fallback;
    }
    return *g_instance;
}

void Launcher::install(Launcher *launcher)
{
    g_instance = launcher;
}
