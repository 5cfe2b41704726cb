/*
 * Keeps the label scale's settings in memory between load() and save(), and holds a list of
 * received records that can be exported as CSV. connect() opens nothing: it loads the settings if
 * needed and sets a status from whether they are complete. Changes to the status or the records
 * raise a revision for listeners; the plain setters and load() do not.
 */
#include "services/scale_link.h"

#include "core/service_slot.h"

#include "core/preferences.h"
#include "platform/file_dialogs.h"
#include "services/export.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString kModelKey = u"scale.model"_s;
const QString kConnKey = u"scale.conn"_s;
const QString kTargetKey = u"scale.target"_s;
const QString kPortKey = u"scale.port"_s;
} // namespace

namespace {
ServiceSlot<ScaleLink> g_scaleLink;
} // namespace

ScaleLink &ScaleLink::i()
{
    return g_scaleLink.get();
}

void ScaleLink::install(ScaleLink *instance)
{
    g_scaleLink.install(instance);
}

ScaleLink::ScaleLink(QObject *parent) : QObject(parent) {}

ScaleLink::~ScaleLink() = default;

const QStringList &ScaleLink::models()
{
    static const QStringList list{u"CL5200"_s, u"CL5500"_s, u"CL7200"_s};
    return list;
}

int ScaleLink::parsePort(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok ? port : defaultPort;
}

Preferences &ScaleLink::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

void ScaleLink::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}

QCoro::Task<void> ScaleLink::load()
{
    if (m_loaded)
        co_return;
    const Preferences &p = prefs();
    // Model and connection have no default, so they stay empty until chosen, which connect()
    // reports as notset.
    m_model = p.text(kModelKey);
    m_conn = p.text(kConnKey);
    m_target = p.text(kTargetKey).trimmed();
    // The clamp only makes the cast to int well defined; it is not a check for a valid port
    // number.
    m_port =
        int(std::clamp<qint64>(p.integer(kPortKey, defaultPort), std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max()));
    m_loaded = true;
}

// Writes all four values, so it belongs after load(); before that it would replace stored choices
// with the initial ones.
QCoro::Task<void> ScaleLink::save()
{
    Preferences &p = prefs();
    p.set(kModelKey, m_model);
    p.set(kConnKey, m_conn);
    p.set(kTargetKey, m_target);
    p.set(kPortKey, m_port);
    co_return;
}

QCoro::Task<void> ScaleLink::connect()
{
    // Loading here lets connect() be the first call; once loaded, this step changes nothing.
    auto loading = load();
    co_await loading;
    if (!m_model.isEmpty() && !m_conn.isEmpty() && !m_target.isEmpty()) {
        m_status = QString::fromLatin1(notready);
        m_connected = false;
    } else {
        m_status = QString::fromLatin1(notset);
    }
    bump();
}

void ScaleLink::clear()
{
    m_received.clear();
    bump();
}

void ScaleLink::addReceived(const ScaleRecord &record)
{
    m_received.append(record);
    bump();
}

QCoro::Task<std::optional<QString>> ScaleLink::exportReceived()
{
    auto exporting = exportReceived(FileDialogs::i());
    std::optional<QString> path = co_await exporting;
    co_return path;
}

QCoro::Task<std::optional<QString>> ScaleLink::exportReceived(FileDialogs &dialogs)
{
    CsvTable rows;
    rows.append(ScaleRecord::csvHeader());
    // as_const keeps the loop from detaching, and so copying, a list that shares its data.
    for (const ScaleRecord &record : std::as_const(m_received))
        rows.append(record.csvRow());
    // The table is complete before the wait, so records arriving while the dialog is open are not
    // in the file. With no records it holds just the header.
    auto saving = saveCsv(u"scale_received.csv"_s, rows, dialogs);
    std::optional<QString> path = co_await saving;
    co_return path;
}
