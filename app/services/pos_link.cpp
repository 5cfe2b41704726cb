/*
 * Finds the newest spreadsheet in a chosen folder, waits until it stops changing, uploads it and
 * keeps the answer with its time and error. The timer drives tick(), which loads the preferences
 * and calls run(); run() holds the busy flag around _run(), turns exceptions into error text,
 * announces a new revision and stores the outcome. _run() does the steps in order and reports
 * through the m_last members rather than a return value. File system looks made for a run happen
 * on a worker thread and come back as a FolderLook value. load() has to come before the settings
 * are used, since they start out empty.
 */
#include "services/pos_link.h"

#include "core/service_slot.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/preferences.h"
#include "services/boss_api.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

#include <QCoroFuture>
#include <QCoroTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// save() writes the first three keys and _saveResult() the other four, so storing a run's outcome
// never writes out settings the owner is still editing. load() reads them all.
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
    // Lower-casing first makes the match ignore case: "LIST.XLSX" counts as well.
    const QString lower = file.filePath().toLower();
    return lower.endsWith(u".xls"_s) || lower.endsWith(u".xlsx"_s) || lower.endsWith(u".csv"_s);
}

std::optional<QString> newestIn(const QString &folder)
{
    // An empty path would make QDir look at the program's working directory.
    if (folder.isEmpty())
        return std::nullopt;
    const QDir dir(folder);
    if (!dir.exists())
        return std::nullopt;
    const QFileInfoList listed =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QFileInfo> newest;
    for (const QFileInfo &file : listed) {
        if (!file.isFile() || !isSpreadsheet(file))
            continue;
        // The comparison is strict and the list is sorted by name, so of two files with the same
        // time the first by name is kept.
        if (!newest || file.lastModified() > newest->lastModified())
            newest = file;
    }
    if (!newest)
        return std::nullopt;
    return newest->filePath();
}

} // namespace

namespace {
ServiceSlot<PosLink> g_posLink;
} // namespace

PosLink &PosLink::i()
{
    return g_posLink.get();
}

void PosLink::install(PosLink *instance)
{
    g_posLink.install(instance);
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
    // Before start() there is no timer yet; the stored interval is then used when start() creates
    // it.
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
    // Once loaded, the values in memory win: reading again would overwrite settings changed but
    // not yet saved.
    if (m_loaded)
        co_return;
    const Preferences &p = prefs();
    m_name = p.text(kNameKey);
    m_folder = p.text(kFolderKey);
    m_auto = p.flag(kAutoKey, false);
    m_lastSig = p.text(kLastSigKey);
    m_lastError = p.text(kLastErrorKey);
    // Empty or malformed text gives an invalid date, which becomes "none"; _saveResult() stores a
    // missing time as empty text for this reason.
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
    }
    m_timer->start();
    // The task is not awaited, so start() returns while the work goes on; tick() catches whatever
    // that work throws.
    tick();
}

void PosLink::stop()
{
    if (m_timer)
        m_timer->stop();
}

QCoro::Task<void> PosLink::tick()
{
    try {
        auto loading = load();
        co_await loading;
        // Checked only after load(), because the switch itself comes from the preferences. The run
        // applies prices but skips a file that was already applied.
        if (m_auto && loggedIn()) {
            auto running = run(true, false, true);
            co_await running;
        }
    } catch (...) {
        // Background work: the next tick tries again.
    }
}

QCoro::Task<void> PosLink::run(bool apply, bool force, bool automatic)
{
    // Nothing is awaited between this check and setBusy(true), so two calls on the UI thread
    // cannot both get through.
    if (m_busy || m_name.isEmpty() || m_folder.isEmpty())
        co_return;
    setBusy(true);
    QPointer<PosLink> self(this);
    std::optional<QString> failure;
    try {
        auto running = _run(apply, force, automatic);
        co_await running;
    } catch (const ApiError &e) {
        failure = e.message();
    } catch (...) {
        failure = ui("가격을 맞추지 못했어요. 잠시 뒤 다시 해 주세요.");
    }
    // The object may have been destroyed during the wait. The failure sits in a local variable so
    // that no member is touched before this check.
    if (!self)
        co_return;
    // An exception leaves m_last and m_lastSig as they were, so the earlier answer stays and the
    // same file is tried again next time.
    if (failure) {
        m_lastError = *failure;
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

QCoro::Task<void> PosLink::_run(bool apply, bool force, bool automatic)
{
    if (m_name != QLatin1String(supportedKind)) {
        m_lastError = QString::fromLatin1(unsupported);
        co_return;
    }
    QPointer<PosLink> self(this);
    const QString folder = m_folder;
    auto looking = QtConcurrent::run(&PosLink::lookAt, folder);
    FolderLook look = co_await looking;
    if (!self)
        co_return;
    // A folder that is gone (a disconnected drive, a renamed folder) is told apart from an
    // empty one: the owner has to choose it again.
    if (!look.folderExists) {
        m_lastError = QString::fromLatin1(nofolder);
        co_return;
    }
    if (!look.file) {
        m_lastError = QString::fromLatin1(nofile);
        co_return;
    }
    // Compared before the settling wait, so an unchanged file costs one look at the folder. A run
    // that only compares goes on regardless.
    if (apply && !force && look.sig == m_lastSig)
        co_return;

    // The POS may still be writing the file: wait until its size and time hold still.
    bool settled = false;
    // Each look is compared with the one before it, not with the first. A file seen at 1 MB, then
    // 3 MB, then 3 MB settles on the second try. With the defaults, 15 tries of 2 seconds give up
    // after about 30 seconds.
    for (int tries = 0; tries < settleTries && !settled; ++tries) {
        co_await QCoro::sleepFor(m_settle);
        if (!self)
            co_return;
        auto again = QtConcurrent::run(&PosLink::lookAtFile, *look.file);
        FolderLook later = co_await again;
        if (!self)
            co_return;
        if (!later.file) { // moved away meanwhile; the next run picks the newest again
            m_lastError = QString::fromLatin1(nofile);
            co_return;
        }
        settled = later.sig == look.sig;
        look = later;
    }
    if (!settled) {
        m_lastError = ui("POS가 아직 파일을 쓰고 있어요. 잠시 뒤 다시 맞춰 주세요.");
        m_lastAt = now();
        co_return;
    }
    if (look.size > maxFileBytes) {
        m_lastError = QString::fromLatin1(toolarge);
        m_lastAt = now();
        co_return;
    }
    // The spreadsheet program may hold the file locked while the owner edits it.
    if (!look.readable) {
        m_lastError = QString::fromLatin1(unreadable);
        m_lastAt = now();
        co_return;
    }

    // The owner may have turned automatic matching off (or the session ended) while the file
    // settled: a timer's run then sends nothing.
    if (automatic && !(m_auto && loggedIn()))
        co_return;

    // Copies, because the owner may change the settings during the upload. The signature is that
    // of the settled look: if the file is rewritten meanwhile, its new signature differs and the
    // next run uploads it.
    const QString kind = m_name;
    const QString path = *look.file;
    const QString sig = look.sig;
    auto uploading =
        m_upload ? m_upload(kind, path, apply) : DiveVoz::i().posImport(kind, path, apply);
    const QJsonObject answer = co_await uploading;
    if (!self)
        co_return;
    // Without its two result lists the answer cannot be shown; the previous one stays.
    if (!answer.value(u"changes"_s).isArray() || !answer.value(u"held"_s).isArray()) {
        m_lastError = ui("서버가 맞춘 결과를 보내지 않았어요. 잠시 뒤 다시 맞춰 주세요.");
        m_lastAt = now();
        co_return;
    }
    m_last = answer;
    m_lastAt = now();
    m_lastError.clear();
    // A run that only compared must not record the signature, or the next automatic run would skip
    // a file whose prices were never applied.
    if (apply)
        m_lastSig = sig;
}

PosLink::FolderLook PosLink::lookAtFile(const QString &path)
{
    FolderLook look;
    const QFileInfo info(path);
    look.folderExists = info.dir().exists();
    if (!info.isFile())
        return look;
    look.file = info.filePath();
    look.sig = signature(info);
    look.size = info.size();
    QFile probe(path);
    // Opening the file is the test for a lock; the probe closes it again when it goes out of
    // scope.
    look.readable = probe.open(QIODevice::ReadOnly);
    return look;
}

PosLink::FolderLook PosLink::lookAt(const QString &folder)
{
    FolderLook look;
    look.folderExists = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (!look.folderExists)
        return look;
    const std::optional<QString> file = newestIn(folder);
    if (!file)
        return look;
    // Looks at the file afresh, so one that vanished since the listing comes back with no file
    // set.
    return lookAtFile(*file);
}

std::optional<QString> PosLink::newestFile() const
{
    return newestIn(m_folder);
}

QString PosLink::signature(const QFileInfo &file)
{
    // For example "C:/pos/list.csv|2048|1700000000000". A change of path, size or time makes the
    // file count as new.
    return file.filePath() % u'|' % QString::number(file.size()) % u'|' %
           QString::number(file.lastModified().toMSecsSinceEpoch());
}

qint64 PosLink::figure(const QJsonObject &answer, const QString &key)
{
    // Only a JSON number counts; the text "12" gives 0.
    const QJsonValue v = answer.value(key);
    if (!v.isDouble())
        return 0;
    // Out-of-range reals saturate rather than overflow.
    const double d = v.toDouble();
    if (std::isnan(d))
        return 0;
    // Converting a double outside the range of qint64 is undefined in C++, so both ends are cut
    // off before the cast. The cast drops the fraction: 1500.9 gives 1500.
    constexpr double limit = 9.2e18; // just below 2^63
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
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
    // With 620 entries the first 500 are kept. The argument is a copy, so m_last stays complete
    // until the program restarts and load() reads the shortened one.
    for (qsizetype i = 0; i < unmatched.size() && i < storedUnmatched; ++i)
        cut.append(unmatched.at(i));
    answer.insert(u"unmatched"_s, cut);
    return answer;
}
