#include "services/updater.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/preferences.h"
#include "platform/installer_check.h"
#include "platform/launcher.h"
#include "services/boss_api.h"
#include "services/net_failure.h"
#include "services/reply_wait.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSkippedKey = u"update_skipped_version"_s;
const QString kPublisherKey = u"update.publisher"_s;

Updater *g_instance = nullptr;

// The number at one position of a version text.
qint64 versionPart(const QStringList &pieces, int position)
{
    if (position >= pieces.size())
        return 0;
    const QString piece = pieces[position].trimmed();
    qint64 value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 999'999'999'999LL) // long runs of digits compare as the same huge number
            break;
    }
    return value;
}

// A text field of the answer: trimmed, missing or null as empty; another type is no answer.
std::optional<QString> textField(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return QString();
    if (!v.isString())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<AppUpdate> readOffer(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto version = textField(o, "version"_L1);
    const auto url = textField(o, "url"_L1);
    const auto notes = textField(o, "notes"_L1);
    const auto sha256 = textField(o, "sha256"_L1);
    if (!version || !url || !notes || !sha256 || version->isEmpty() || url->isEmpty())
        return std::nullopt;
    return AppUpdate{*version, *notes, *url, sha256->toLower()};
}

void dropReply(QNetworkReply *reply)
{
    // The frame that connected to it is about to go; nothing may call back into it.
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

// The owner is not sent to fetch by hand a file that failed its check or comes from an
// unsafe address: the one who can help is the support desk.
UpdateError unsafeAddress()
{
    return UpdateError(UpdateError::unsafe, ApiError::Refused,
                       ui("설치 파일 주소가 안전하지 않아 받지 않았어요. 고객센터에 알려 주세요."));
}
UpdateError notVerified()
{
    return UpdateError(
        UpdateError::unverified, ApiError::Refused,
        ui("받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요."));
}
UpdateError diskFailure()
{
    return UpdateError(UpdateError::disk, ApiError::Unreadable,
                       ui("설치 파일을 저장하지 못했어요. 저장 공간을 확인해 주세요."));
}
// Also what a cancel at the system's "allow changes?" prompt gives.
UpdateError startFailure()
{
    return UpdateError(UpdateError::start, ApiError::Unreadable,
                       ui("설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요."));
}
UpdateError cancelled()
{
    return UpdateError(UpdateError::cancelled, ApiError::NoNetwork, ui("새 판 받기를 멈췄어요."));
}
UpdateError downloadFailure(const QString &text)
{
    return UpdateError(UpdateError::download, ApiError::NoNetwork, text);
}

// A transport failure of the download, in the same words as the server client's.
UpdateError networkFailure(QNetworkReply::NetworkError error)
{
    return downloadFailure(NetFailure::text(error));
}

} // namespace

int compareVersion(const QString &a, const QString &b)
{
    const QStringList pa = a.split(u'.');
    const QStringList pb = b.split(u'.');
    for (int position = 0; position < 4; ++position) {
        const qint64 x = versionPart(pa, position);
        const qint64 y = versionPart(pb, position);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

Updater &Updater::i()
{
    if (!g_instance) {
        static Updater updater;
        g_instance = &updater;
    }
    return *g_instance;
}

void Updater::install(Updater *updater)
{
    g_instance = updater;
}

Updater::Updater(QObject *parent) : QObject(parent) {}

Updater::~Updater()
{
    if (g_instance == this)
        g_instance = nullptr;
    // A download under way ends here, while the members its frame clears on the way out
    // still exist; the network manager would end it only from QObject's destructor.
    delete m_download.data();
}

void Updater::setNetwork(QNetworkAccessManager *network)
{
    m_network = network;
}

void Updater::setPreferences(Preferences *prefs)
{
    m_prefs = prefs;
}

void Updater::setLauncher(Launcher *launcher)
{
    m_launcher = launcher;
}

void Updater::setSignatureCheck(SignatureCheck *check)
{
    m_signatures = check;
}

void Updater::setTimeouts(std::chrono::milliseconds check,
                          std::chrono::milliseconds downloadHeaders)
{
    m_checkTimeout = check;
    m_headersTimeout = downloadHeaders;
}

QNetworkAccessManager &Updater::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}

Preferences &Updater::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

Launcher &Updater::launcher() const
{
    return m_launcher ? *m_launcher : Launcher::i();
}

SignatureCheck &Updater::signatures() const
{
    return m_signatures ? *m_signatures : SignatureCheck::system();
}

QString Updater::runningVersion() const
{
    return m_runningVersion.isEmpty() ? QCoreApplication::applicationVersion() : m_runningVersion;
}

QString Updater::publisher() const
{
    return prefs().text(kPublisherKey, QStringLiteral(BOSS_UPDATE_PUBLISHER)).trimmed();
}

QString Updater::installerFileName(const QString &version)
{
    QString kept;
    for (const QChar c : version) {
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept += c;
    }
    return u"kelbo-mart-boss-setup-"_s + kept + u".exe"_s;
}

QString Updater::installerPath(const QString &version) const
{
    const QString folder = m_downloadFolder.isEmpty() ? QDir::tempPath() : m_downloadFolder;
    return QDir(folder).filePath(installerFileName(version));
}

bool Updater::isSafeAddress(const QString &url)
{
    return DiveVoz::isAllowedBaseUrl(QUrl(url.trimmed(), QUrl::StrictMode));
}

void Updater::cancelDownload()
{
    if (m_cancel)
        m_cancel();
}

QCoro::Task<std::optional<AppUpdate>> Updater::check()
{
    std::optional<AppUpdate> none;
    try {
        const QUrl base = m_baseUrl.isEmpty() ? DiveVoz::i().baseUrl() : m_baseUrl;
        if (!DiveVoz::isAllowedBaseUrl(base))
            co_return none;
        QUrl url = base;
        url.setPath(base.path() + u"/marts/app/latest"_s);
        // The language, so that the release notes can come in it.
        url.setQuery(u"platform=windows&lang="_s + AppLanguage::instance().code());
        // Not through the server client: no session header, a time-out of its own.
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        QNetworkReply *raw = network().get(request);
        const ReplyOwner owner(raw, dropReply);

        ReplyDeadline deadline(raw);
        deadline.start(m_checkTimeout);
        if (!co_await replyFinished(raw)) // deleted with the updater
            co_return none;
        deadline.stop();

        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (raw->error() != QNetworkReply::NoError || status != 200)
            co_return none;
        const QByteArray body = raw->readAll();
        std::optional<AppUpdate> offer = readOffer(body);
        if (!offer || compareVersion(offer->version, runningVersion()) < 1)
            co_return none;
        // An offer that could only be fetched unsafely is no offer: nothing would install it
        // and the browser must not be sent there either.
        if (!isSafeAddress(offer->url)) {
            qWarning("update: an offer with an unsafe address was ignored");
            co_return none;
        }
        if (prefs().text(kSkippedKey) == offer->version)
            co_return none;
        co_return offer;
    } catch (...) {
    }
    co_return none;
}

QCoro::Task<void> Updater::skip(QString version)
{
    try {
        prefs().set(kSkippedKey, version);
        prefs().sync();
    } catch (...) {
    }
    co_return;
}

QCoro::Task<void> Updater::downloadAndInstall(AppUpdate update,
                                              std::function<void(double)> progress)
{
    if (!isSafeAddress(update.url))
        throw unsafeAddress();
    const QUrl url(update.url.trimmed(), QUrl::StrictMode);
    // Where the system cannot say who made a file, only the published hash vouches for it.
    const bool bySignature = signatures().available();
    if (!bySignature && update.sha256.isEmpty())
        throw notVerified();
    const QString path = installerPath(update.version);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // The bytes as sent, so that they can be counted against the announced size.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply *raw = network().get(request);
    const ReplyOwner owner(raw, dropReply);
    m_download = raw;

    struct Transfer
    {
        bool stalled = false;
        bool cancelled = false;
        bool unsafeRedirect = false;
        bool diskFailed = false;
        bool stopped = false;
        std::unique_ptr<InstallerFile> file;
        QCryptographicHash hash{QCryptographicHash::Sha256};
        qint64 total = 0;
        qint64 received = 0;
    };
    Transfer t;
    const auto stop = [&t, raw] {
        t.stopped = true;
        raw->abort();
    };

    // The wait for the answer's headers is bounded; after that the body may take its time
    // as long as it keeps moving.
    ReplyDeadline deadline(raw, [&t] { t.stopped = true; });
    // Once the answer has begun, a transfer that stops moving is given up after a while
    // rather than left at the same percentage for ever.
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, raw, [&t, &stop] {
        t.stalled = true;
        stop();
    });
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [this, &deadline, &idle, raw] {
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 300 || status > 399) {
            deadline.stop();
            idle.start(m_idleTimeout);
        }
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [this, &idle] {
        if (idle.isActive())
            idle.start(m_idleTimeout);
    });
    m_cancel = [&t, &stop] {
        t.cancelled = true;
        stop();
    };
    struct ForgetCancel
    {
        std::function<void()> &cancel;
        ~ForgetCancel() { cancel = nullptr; }
    } forgetCancel{m_cancel};
    // The whole way must be as safe as the address given.
    QObject::connect(raw, &QNetworkReply::redirected, raw, [&t, &stop, raw](const QUrl &to) {
        if (DiveVoz::isAllowedBaseUrl(to)) {
            Q_EMIT raw->redirectAllowed();
            return;
        }
        t.unsafeRedirect = true;
        stop();
    });
    const auto takeBody = [&t, &stop, &progress, &path, raw] {
        if (t.stopped)
            return;
        const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        if (status.toInt() != 200) {
            // Its body is of no use; Qt fails the reply itself once the body is read.
            t.stopped = true;
            return;
        }
        if (!t.file) {
            t.total = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            t.file = InstallerFile::create(path);
            if (!t.file) {
                t.diskFailed = true;
                stop();
                return;
            }
        }
        const QByteArray chunk = raw->readAll();
        if (chunk.isEmpty())
            return;
        if (!t.file->write(chunk)) {
            t.diskFailed = true;
            stop();
            return;
        }
        t.hash.addData(chunk);
        t.received += chunk.size();
        if (t.total > 0 && progress)
            progress(std::min(1.0, double(t.received) / double(t.total)));
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, takeBody);

    deadline.start(m_headersTimeout);
    // Deleted with the updater: nothing of it may be touched any more.
    if (!co_await replyFinished(raw)) {
        if (t.file)
            t.file->discard();
        throw cancelled();
    }
    deadline.stop();
    idle.stop();
    m_cancel = nullptr;
    if (raw->error() == QNetworkReply::NoError)
        takeBody(); // a body with nothing in it never signals readyRead

    const auto fail = [&t](const UpdateError &error) {
        if (t.file)
            t.file->discard();
        return error;
    };
    if (t.cancelled)
        throw fail(cancelled());
    if (deadline.timedOut() || t.stalled)
        throw fail(downloadFailure(NetFailure::slowText()));
    if (t.unsafeRedirect)
        throw fail(unsafeAddress());
    if (t.diskFailed)
        throw fail(diskFailure());
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        // Untranslated, as the server's own refusal; without a programmer's "Exception: ".
        const QString message = u"다운로드 실패("_s + QString::number(status.toInt()) + u')';
        throw fail(UpdateError(UpdateError::download, ApiError::Refused, message, status.toInt()));
    }
    if (raw->error() != QNetworkReply::NoError || !t.file)
        throw fail(networkFailure(raw->error()));
    // A connection closed early can look like a clean end: the size the answer announced
    // is the only witness.
    if (t.total > 0 && t.received != t.total) {
        qWarning("update: the download ended after %lld of %lld bytes", t.received, t.total);
        throw fail(downloadFailure(NetFailure::cutText()));
    }

    // From here on the file cannot change; its contents as held must be the bytes that
    // came over the wire, the published hash (if any) and, where the system can tell, the
    // work of the expected publisher.
    const QByteArray received = t.hash.result();
    bool trusted = t.file->hold() && t.file->heldSha256() == received;
    if (trusted && !update.sha256.isEmpty())
        trusted = QString::fromLatin1(received.toHex()) == update.sha256;
    if (trusted && bySignature)
        trusted = signatures().signedBy(*t.file, publisher());
    if (!trusted)
        throw fail(notVerified());

    const bool started =
        launcher().startDetached(QDir::toNativeSeparators(path), InstallerFile::launchArguments());
    if (!started)
        throw fail(startFailure());
    t.file.reset(); // let go of it only now that the installer runs
}
