#pragma once

#include "core/preferences.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// A preferences store in a folder of its own, installed as the application's
// store for the life of the test; the user's own profile is never touched.
class TestProfile
{
public:
    TestProfile()
    {
        QStandardPaths::setTestModeEnabled(true);
        Preferences::setInstance(std::make_unique<Preferences>(iniPath()));
    }
    ~TestProfile() { Preferences::setInstance(nullptr); }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("prefs.ini")); }
    QString dir() const { return m_dir.path(); }
    Preferences &prefs() const { return Preferences::i(); }
    // Drops the cached store and reads the file again, as a restart would.
    void restart()
    {
        Preferences::i().sync();
        Preferences::setInstance(std::make_unique<Preferences>(iniPath()));
    }

private:
    QTemporaryDir m_dir;
};
