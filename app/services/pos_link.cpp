#include "services/pos_link.h"

#include "platform/preferences.h"
#include "services/api_error.h"
#include "services/app_language.h"
#include "services/boss_api.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kNameKey = u"pos.name"_s;
const QString kFolderKey = u"pos.folder"_s;
const QString kAutoKey = u"pos.auto"_s;
const QString kLastSigKey = u"pos.lastSig"_s;
const QString kLastKey = u"pos.last"_s;
const QString kLastAtKey = u"pos.lastAt"_s;
const QString kLastErrorKey = u"pos.lastError"_s;

bool isSpreadsheet(const QFileInfo &file)
{
    if (file.fileName().startsWith(u"~$"_s))
        return false;
    const QString lower = file.filePath().toLower();
    return lower.endsWith(u".xls"_s) || lower.endsWith(u".xlsx"_s) || lower.endsWith(u".csv"_s);
}

} // namespace

PosLink &PosLink::i()
{
    static PosLink link;
    return link;
}

PosLink::PosLink(QObject *parent) : QObject(parent) {}

PosLink::~PosLink() = default;

const QStringList &PosLink::kinds()
{
    static const QStringList list{u"POS ON"_s,   u"투게더스"_s, u"토마토"_s, u"OKPOS"_s,
                                  u"유니포스"_s, u"이지포스"_s, u"기타"_s};
    return list;
}

void PosLink::setInterval(std::chrono::milliseconds interval)
{
    m_interval = interval;
    if (m_timer)
        m_timer->setInterval(interval);
}

bool PosLink::timerRunning() const
{
    return m_timer && m_timer->isActive();
}

Preferences &PosLink::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

QDateTime PosLink::now() const
{
    return m_now ? m_now() : QDateTime::currentDateTime();
}

bool PosLink::loggedIn() const
{
    return m_loggedIn ? m_loggedIn() : DiveVoz::i().hasSession();
}

void PosLink::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

QCoro::Task<void> PosLink::load()
{
    if (m_loaded)
        co_return;
    const Preferences &p = prefs();
    m_name = p.text(kNameKey);
    m_folder = p.text(kFolderKey);
    m_auto = p.flag(kAutoKey, false);
    m_lastSig = p.text(kLastSigKey);
    m_lastError = p.text(kLastErrorKey);
    const QDateTime at = QDateTime::fromString(p.text(kLastAtKey), Qt::ISODateWithMs);
    m_lastAt = at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(p.text(kLastKey).toUtf8(), &error);
    m_last = error.error == QJsonParseError::NoError && doc.isObject()
                 ? std::optional<QJsonObject>(doc.object())
                 : std::nullopt;
    m_loaded = true;
}

QCoro::Task<void> PosLink::save()
{
    Preferences &p = prefs();
    p.set(kNameKey, m_name);
    p.set(kFolderKey, m_folder);
    p.set(kAutoKey, m_auto);
    co_return;
}

QCoro::Task<void> PosLink::_saveResult()
{
    Preferences &p = prefs();
    p.set(kLastSigKey, m_lastSig);
    p.set(kLastErrorKey, m_lastError);
    p.set(kLastAtKey, m_lastAt ? m_lastAt->toString(Qt::ISODateWithMs) : QString());
    p.set(kLastKey, m_last ? QString::fromUtf8(
                                 QJsonDocument(storedCopy(*m_last)).toJson(QJsonDocument::Compact))
                           : QString());
    co_return;
}

void PosLink::start()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(m_interval);
        connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer->start();
    }
    tick();
}

QCoro::Task<void> PosLink::tick()
{
    try {
        auto loading = load();
        co_await loading;
        if (m_auto && loggedIn()) {
            auto running = run(true);
            co_await running;
        }
    } catch (...) {
        // Background work: the next tick tries again.
    }
}

QCoro::Task<void> PosLink::run(bool apply, bool force)
{
    if (m_busy || m_name.isEmpty() || m_folder.isEmpty())
        co_return;
    setBusy(true);
    try {
        auto running = _run(apply, force);
        co_await running;
    } catch (const ApiError &e) {
        m_lastError = e.message();
        m_lastAt = now();
    } catch (...) {
        m_lastError = ui("가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.");
        m_lastAt = now();
    }
    setBusy(false);
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
    try {
        auto saving = _saveResult();
        co_await saving;
    } catch (...) {
        // The outcome stays on screen; the next run writes it again.
    }
}

QCoro::Task<void> PosLink::_run(bool apply, bool force)
{
    if (m_name != QLatin1String(supportedKind)) {
        m_lastError = QString::fromLatin1(unsupported);
        co_return;
    }
    // A folder that is gone (a disconnected drive, a renamed folder) is told apart from an
    // empty one: the owner has to choose it again.
    if (!QFileInfo(m_folder).isDir()) {
        m_lastError = QString::fromLatin1(nofolder);
        co_return;
    }
    const std::optional<QString> file = newestFile();
    if (!file) {
        m_lastError = QString::fromLatin1(nofile);
        co_return;
    }
    const QFileInfo info(*file);
    const QString sig = signature(info);
    if (apply && !force && sig == m_lastSig)
        co_return;
    if (info.size() > maxFileBytes) {
        m_lastError = QString::fromLatin1(toolarge);
        m_lastAt = now();
        co_return;
    }
    {
        // The spreadsheet program may hold the file locked while the owner edits it.
        QFile probe(*file);
        if (!probe.open(QIODevice::ReadOnly)) {
            m_lastError = QString::fromLatin1(unreadable);
            m_lastAt = now();
            co_return;
        }
    }

    const QString kind = m_name;
    const QString path = *file;
    auto uploading =
        m_upload ? m_upload(kind, path, apply) : DiveVoz::i().posImport(kind, path, apply);
    const QJsonObject answer = co_await uploading;
    // Without its two result lists the answer cannot be shown; the previous one stays.
    if (!answer.value(u"changes"_s).isArray() || !answer.value(u"held"_s).isArray()) {
        m_lastError = ui("서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.");
        m_lastAt = now();
        co_return;
    }
    m_last = answer;
    m_lastAt = now();
    m_lastError.clear();
    if (apply)
        m_lastSig = sig;
}

std::optional<QString> PosLink::newestFile() const
{
    if (m_folder.isEmpty())
        return std::nullopt;
    const QDir dir(m_folder);
    if (!dir.exists())
        return std::nullopt;
    const QFileInfoList listed =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QFileInfo> newest;
    for (const QFileInfo &file : listed) {
        if (!file.isFile() || !isSpreadsheet(file))
            continue;
        if (!newest || file.lastModified() > newest->lastModified())
            newest = file;
    }
    if (!newest)
        return std::nullopt;
    return newest->filePath();
}

QString PosLink::signature(const QFileInfo &file)
{
    return file.filePath() % u'|' % QString::number(file.size()) % u'|' %
           QString::number(file.lastModified().toMSecsSinceEpoch());
}

qint64 PosLink::figure(const QJsonObject &answer, const QString &key)
{
    const QJsonValue v = answer.value(key);
    return v.isDouble() ? v.toInteger(qint64(v.toDouble())) : 0;
}

QList<QJsonObject> PosLink::entries(const QJsonObject &answer, const QString &key)
{
    QList<QJsonObject> out;
    const QJsonArray list = answer.value(key).toArray();
    for (const QJsonValue &v : list) {
        if (v.isObject())
            out.append(v.toObject());
    }
    return out;
}

QJsonObject PosLink::storedCopy(QJsonObject answer)
{
    const QJsonArray unmatched = answer.value(u"unmatched"_s).toArray();
    QJsonArray cut;
    for (qsizetype i = 0; i < unmatched.size() && i < storedUnmatched; ++i)
        cut.append(unmatched.at(i));
    answer.insert(u"unmatched"_s, cut);
    return answer;
}
