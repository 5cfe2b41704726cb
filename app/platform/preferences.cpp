/*
 * Wraps one QSettings store in typed reads that each take a fallback. i() opens the application's
 * default store on first use unless setInstance() has put another in place. Numbers are parsed
 * from text, because an INI file hands back plain values as strings.
 */
#include "platform/preferences.h"

namespace {
std::unique_ptr<Preferences> &slot()
{
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}
} // namespace

Preferences::Preferences()
    : m_settings(std::make_unique<QSettings>())
{
}

Preferences::Preferences(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

Preferences &Preferences::i()
{
    auto &prefs = slot();
    if (!prefs)
        prefs = std::make_unique<Preferences>();
    return *prefs;
}

void Preferences::setInstance(std::unique_ptr<Preferences> prefs)
{
    // Destroys the previous instance, so references obtained from i() before are no longer valid.
    // Null makes the next i() build a default one.
    slot() = std::move(prefs);
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QString Preferences::text(const QString &key, const QString &fallback) const
{
    const QVariant v = m_settings->value(key);
    // The fallback is for a missing key only; a stored empty text comes back empty.
    return v.isValid() ? v.toString() : fallback;
}

bool Preferences::flag(const QString &key, bool fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    // Some stores keep the type; the others give text, where anything but true, false, 1 or 0
    // yields the fallback.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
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
    // Tried first because a double cannot hold every 64-bit integer exactly. "12.7" fails here, is
    // read as a double below and cut to 12.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(d) : fallback;
}

double Preferences::real(const QString &key, double fallback) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : fallback;
}

void Preferences::set(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void Preferences::remove(const QString &key)
{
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
