#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class Preferences;
class QFileInfo;
class QTimer;

// Keeps the store's prices on the marketplace in step with its till: picks the newest
// product spreadsheet the POS exported into a folder, uploads it for matching by barcode
// and remembers the server's answer. Runs every 30 minutes when switched on, and on
// demand from the POS tab. The folder is read on a worker thread (a network drive that
// stopped answering must not freeze the window); everything else on the UI thread.
class PosLink final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    // Uploads a file and gives the server's answer (DiveVoz::posImport by default).
    using Uploader =
        std::function<QCoro::Task<QJsonObject>(QString posKind, QString filePath, bool apply)>;

    // lastError codes; any other non-empty value is an error's text.
    static constexpr const char *unsupported = "unsupported";
    static constexpr const char *nofile = "nofile";
    static constexpr const char *nofolder = "nofolder";
    static constexpr const char *toolarge = "toolarge";
    static constexpr const char *unreadable = "unreadable";

    // The only POS kind whose exports the server reads.
    static constexpr const char *supportedKind = "POS ON";
    // A product list is a few megabytes at most; anything far larger is the wrong file
    // (and more than the upload allows).
    static constexpr qint64 maxFileBytes = 30LL * 1024 * 1024;
    // "unmatched" entries kept in the stored copy of the answer.
    static constexpr int storedUnmatched = 500;
    static constexpr std::chrono::milliseconds defaultInterval{30 * 60 * 1000};
    // A file is uploaded once its size and time stayed the same over this wait (the POS
    // may still be writing it); looked at up to settleTries times before giving up.
    static constexpr std::chrono::milliseconds defaultSettle{2000};
    static constexpr int settleTries = 15;

    // The application's instance (see ServiceSlot); the composition root installs its own.
    static PosLink &i();
    static void install(PosLink *instance);

    explicit PosLink(QObject *parent = nullptr);
    ~PosLink() override;
    Q_DISABLE_COPY_MOVE(PosLink)

    // Collaborators; the defaults are the application's preferences, DiveVoz::i(), the
    // wall clock and 30 minutes.
    void setPreferences(Preferences *prefs) { m_prefs = prefs; }
    void setUploader(Uploader upload) { m_upload = std::move(upload); }
    void setLoggedIn(std::function<bool()> loggedIn) { m_loggedIn = std::move(loggedIn); }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setInterval(std::chrono::milliseconds interval);
    void setSettleInterval(std::chrono::milliseconds settle) { m_settle = settle; }

    // The POS kinds offered, in order (Korean; shown through the text lookup).
    static const QStringList &kinds();

    // Settings: the tab changes them here and then awaits save().
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    bool autoMatch() const { return m_auto; }
    void setAutoMatch(bool on) { m_auto = on; }

    QString lastSig() const { return m_lastSig; }
    // The server's last answer, complete (the stored copy keeps 500 "unmatched").
    std::optional<QJsonObject> last() const { return m_last; }
    std::optional<QDateTime> lastAt() const { return m_lastAt; }
    QString lastError() const { return m_lastError; }
    bool busy() const { return m_busy; }
    int revision() const { return m_revision; }
    bool loaded() const { return m_loaded; }
    bool timerRunning() const;

    // Reads the seven preferences once; later calls do nothing.
    QCoro::Task<void> load();
    // Writes "pos.name", "pos.folder" and "pos.auto".
    QCoro::Task<void> save();
    // Creates the timer (once), then loads and ticks right away. The session calls it when
    // it begins.
    void start();
    // Stops the timer until the next start() (the session ended).
    void stop();
    // With matching switched on and a session, one automatic run. Never throws.
    QCoro::Task<void> tick();
    // One matching run; does nothing while another runs or before a kind and folder are set.
    // apply false only compares; force uploads even an unchanged file.
    // automatic: started by the timer, so it uploads only while automatic matching is still on
    // and a session is open when the file has settled.
    QCoro::Task<void> run(bool apply, bool force = false, bool automatic = false);
    // The file to upload: the newest .xls, .xlsx or .csv directly in the folder, skipping
    // the spreadsheet program's "~$" lock files; none when there is none.
    std::optional<QString> newestFile() const;
    // "path|size|modified ms since the epoch".
    static QString signature(const QFileInfo &file);

    // What a look at the folder found; made on a worker thread, so it touches nothing
    // of a PosLink.
    struct FolderLook
    {
        bool folderExists = false;
        std::optional<QString> file; // the newest spreadsheet
        QString sig;                 // its signature
        qint64 size = 0;
        bool readable = false;
    };
    static FolderLook lookAt(const QString &folder);
    // The same for one file already chosen.
    static FolderLook lookAtFile(const QString &path);

    // Reading an answer: a number (0 when missing), the object entries of a list.
    static qint64 figure(const QJsonObject &answer, const QString &key);
    static QList<QJsonObject> entries(const QJsonObject &answer, const QString &key);
    // The copy written to "pos.last": "unmatched" cut to its first 500 (empty when missing).
    static QJsonObject storedCopy(QJsonObject answer);

Q_SIGNALS:
    void busyChanged(bool busy);
    void revisionChanged(int revision);

private:
    Preferences &prefs() const;
    QDateTime now() const;
    bool loggedIn() const;
    void setBusy(bool busy);
    QCoro::Task<void> _run(bool apply, bool force, bool automatic);
    QCoro::Task<void> _saveResult();

    Preferences *m_prefs = nullptr;
    Uploader m_upload;
    std::function<bool()> m_loggedIn;
    std::function<QDateTime()> m_now;
    std::chrono::milliseconds m_interval = defaultInterval;
    std::chrono::milliseconds m_settle = defaultSettle;
    QTimer *m_timer = nullptr;

    QString m_name;
    QString m_folder;
    bool m_auto = false;
    QString m_lastSig;
    std::optional<QJsonObject> m_last;
    std::optional<QDateTime> m_lastAt;
    QString m_lastError;
    bool m_busy = false;
    int m_revision = 0;
    bool m_loaded = false;
};
