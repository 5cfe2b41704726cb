#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The per-user preferences store. Values are converted on read because a
// restarted QSettings hands everything back as strings.
class Preferences final
{
public:
    // The user's own store (registry on Windows, an INI file elsewhere).
    Preferences();
    // A store in the given INI file; tests and the demo profile use this.
    explicit Preferences(const QString &iniPath);
    Q_DISABLE_COPY_MOVE(Preferences)

    // The store the application uses; replaceable for tests.
    static Preferences &i();
    static void setInstance(std::unique_ptr<Preferences> prefs);

    bool contains(const QString &key) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    bool flag(const QString &key, bool fallback) const;
    qint64 integer(const QString &key, qint64 fallback) const;
    double real(const QString &key, double fallback) const;

    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);
    QStringList keys() const;
    void sync();

private:
    std::unique_ptr<QSettings> m_settings;
};
