#pragma once

#include "core/api_error.h"

#include <QCoroTask>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class Launcher;
class Preferences;
class QNetworkAccessManager;
class SignatureCheck;

// An update the server offers.
struct AppUpdate
{
    QString version; // trimmed
    QString notes;   // trimmed; may be empty
    QString url;     // where the installer is downloaded, trimmed
    QString sha256;  // the installer's SHA-256 in lower-case hex; empty when not published

    bool operator==(const AppUpdate &) const = default;
};

// Why an update could not be installed. Only a plain download failure (the network, a
// refused download, a cut or stalled transfer) may be helped by the browser; after an
// unsafe address or a file that failed its check the owner must not be sent to fetch it.
class UpdateError final : public ApiError
{
public:
    enum Cause
    {
        download,
        unsafe,
        unverified,
        disk,
        start,
        cancelled
    };
    UpdateError(Cause cause, Kind kind, QString message, int status = 0)
        : ApiError(kind, std::move(message), status), m_cause(cause)
    {
    }
    Cause cause() const { return m_cause; }
    bool browserMayHelp() const { return m_cause == download; }

private:
    Cause m_cause;
};

// −1, 0 or 1 as version a is older than, equal to or newer than b. The first four
// dot-separated numbers count; a piece counts as its leading digits ("3b" is 3, "b" is 0).
int compareVersion(const QString &a, const QString &b);

// Keeps the application current: asks the server for the latest Windows version, offers
// it unless the owner skipped it, downloads the installer, checks it and starts it.
class Updater final : public QObject
{
    Q_OBJECT

public:
    static Updater &i();
    static void install(Updater *updater);

    // Every collaborator has a default (the application's own) until one is set.
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;
    Q_DISABLE_COPY_MOVE(Updater)

    void setNetwork(QNetworkAccessManager *network);
    void setPreferences(Preferences *prefs);
    void setLauncher(Launcher *launcher);
    void setSignatureCheck(SignatureCheck *check);
    // Empty: the server client's base URL.
    void setBaseUrl(const QUrl &url) { m_baseUrl = url; }
    // Empty: QCoreApplication::applicationVersion().
    void setRunningVersion(const QString &version) { m_runningVersion = version; }
    // Empty: the user's temporary folder.
    void setDownloadFolder(const QString &folder) { m_downloadFolder = folder; }
    void setTimeouts(std::chrono::milliseconds check, std::chrono::milliseconds downloadHeaders);
    // Longest wait for the next bytes of the installer once the download has begun.
    void setIdleTimeout(std::chrono::milliseconds idle) { m_idleTimeout = idle; }

    // The offered update, or none: not newer, skipped, or any problem on the way.
    QCoro::Task<std::optional<AppUpdate>> check();
    // Not offered again; a failure to store it is ignored.
    QCoro::Task<void> skip(QString version);
    // The offer's address must be https (http only to this machine, for development).
    static bool isSafeAddress(const QString &url);

    // Downloads the installer, reporting received ÷ total when the size is known, checks
    // it and starts it; the installer closes and restarts the application. Fails with an
    // UpdateError whose message() is the text to show as it is.
    QCoro::Task<void> downloadAndInstall(AppUpdate update, std::function<void(double)> progress);
    // Stops a download under way; it then fails with the cause "cancelled".
    void cancelDownload();

    // "kelbo-mart-boss-setup-" + the version's digits and dots + ".exe".
    static QString installerFileName(const QString &version);
    QString installerPath(const QString &version) const;
    QString runningVersion() const;
    // The publisher whose signature an installer must carry (where signatures are checked).
    QString publisher() const;

private:
    QNetworkAccessManager &network();
    Preferences &prefs() const;
    Launcher &launcher() const;
    SignatureCheck &signatures() const;

    QNetworkAccessManager *m_network = nullptr;
    Preferences *m_prefs = nullptr;
    Launcher *m_launcher = nullptr;
    SignatureCheck *m_signatures = nullptr;
    QUrl m_baseUrl;
    QString m_runningVersion;
    QString m_downloadFolder;
    std::chrono::milliseconds m_checkTimeout{8000};
    std::chrono::milliseconds m_headersTimeout{30000};
    std::chrono::milliseconds m_idleTimeout{60000};
    std::function<void()> m_cancel;     // stops the download under way
    QPointer<QNetworkReply> m_download; // the download under way, ended with the updater
};
