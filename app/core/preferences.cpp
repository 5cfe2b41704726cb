/*
 * Stores preferences through QSettings and converts them back to the asked type on reading. Each
 * constructor first restricts the settings file to its owner where the platform keeps one. The
 * shared store is made on first use unless setInstance() supplied another. Reads of a missing key
 * give the caller's fallback, as do flags and numbers that cannot be understood.
 */
#include "core/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {
// The file holds the cached order list (customers' names, phones, addresses): only
// its owner may read it. QSettings rewrites it keeping the permissions it finds, so
// the file is made, or narrowed, before the first write.
void keepPrivate(const QSettings &settings)
{
#ifndef Q_OS_WIN // the registry keys of the current user are the user's alone
    if (settings.format() != QSettings::IniFormat && settings.format() != QSettings::NativeFormat)
        return;
    const QString path = settings.fileName();
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return;
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(path);
    if (!file.exists()) {
        if (!QFileInfo(path).dir().mkpath(QStringLiteral(".")))
            return;
        // NewOnly with the permissions given at creation means the file is never readable by
        // others, not even briefly.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
            qWarning("preferences: could not create the settings file");
            return;
        }
        file.close();
    } else if (!file.setPermissions(ownerOnly)) {
        qWarning("preferences: could not make the settings file private");
    }
#else
    Q_UNUSED(settings)
#endif
}

std::unique_ptr<Preferences> &slot()
{
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}
} // namespace

Preferences::Preferences() : m_settings(std::make_unique<QSettings>())
{
    keepPrivate(*m_settings);
}

Preferences::Preferences(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    keepPrivate(*m_settings);
}

Preferences &Preferences::i()
{
    auto &prefs = slot();
    if (!prefs)
        prefs = std::make_unique<Preferences>();
    return *prefs;
}

// Destroys the previous store, so references obtained from i() before this call must not be used
// again. After a null pointer, the next i() makes the default store.
void Preferences::setInstance(std::unique_ptr<Preferences> prefs)
{
    slot() = std::move(prefs);
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QString Preferences::text(const QString &key, const QString &fallback) const
{
    const QVariant v = m_settings->value(key);
    // Only a missing key gives the fallback; a saved empty text is returned as it is.
    return v.isValid() ? v.toString() : fallback;
}

bool Preferences::flag(const QString &key, bool fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A restarted store gives text, so "TRUE" and " 1 " count as true, while an unknown word such
    // as "yes" gives the fallback.
    const QString s = v.toString().trimmed().toLower();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    return fallback;
}

qint64 Preferences::integer(const QString &key, qint64 fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    // Tried as an integer first, because a double would lose digits above 2^53. Text such as
    // "12.9" or "1e3" fails here and goes through the double below, giving 12 and 1000.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || std::isnan(d))
        return fallback;
    // Out of range saturates: converting such a double to an integer is undefined.
    constexpr double top = 9223372036854774784.0; // the largest double below 2^63
    // Infinity ends up here as well, and so does 9223372036854775808, which is one too large for
    // the integer parse above.
    if (d >= top)
        return std::numeric_limits<qint64>::max();
    if (d <= -top)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

double Preferences::real(const QString &key, double fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    // The texts "nan" and "inf" parse successfully, so finiteness is checked separately.
    return ok && std::isfinite(d) ? d : fallback;
}

void Preferences::set(const QString &key, const QVariant &value)
{
    // QSettings keeps the change in memory and writes it out later; sync() forces the write.
    m_settings->setValue(key, value);
}

void Preferences::remove(const QString &key)
{
    // QSettings also removes the keys nested under this one, such as "a/b" when "a" is removed.
    m_settings->remove(key);
}

QStringList Preferences::keys() const
{
    return m_settings->allKeys();
}

void Preferences::sync()
{
    m_settings->sync();
}
