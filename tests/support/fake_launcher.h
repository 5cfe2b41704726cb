#pragma once

#include "platform/launcher.h"

#include <QList>

#include <functional>

// Records what would have been started or opened; nothing runs.
class FakeLauncher final : public Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        if (onStart)
            onStart(program);
        return startSucceeds;
    }

    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return openSucceeds;
    }

    QList<Start> started;
    QList<QUrl> opened;
    bool openSucceeds = true;
    bool startSucceeds = true;
    // Runs inside startDetached, while the caller still holds what it starts.
    std::function<void(const QString &program)> onStart;
};
