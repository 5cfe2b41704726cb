#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

class DiveVoz;
class PosLink;
class UpdateOffer;
class Watcher;

// The owner's session and everything tied to it. It begins after a restored token or a
// login and ends once, at a logout or when the server refuses the session; beginning
// starts the new-order watcher, the POS link's timer and the update checks, and the end
// stops them all, so no alert rings over the login screen.
class Session final : public QObject
{
    Q_OBJECT

public:
    enum class End
    {
        LoggedOut,
        Expired
    };
    Q_ENUM(End)

    struct Parts
    {
        DiveVoz &api;
        Watcher &watcher;
        UpdateOffer *updates = nullptr; // null: no update checks
        PosLink *pos = nullptr;         // null: no POS link
    };

    // Installs itself as the client's expiry hook (DiveVoz::onExpired).
    explicit Session(Parts parts, QObject *parent = nullptr);
    ~Session() override;
    Q_DISABLE_COPY_MOVE(Session)

    bool active() const { return m_active; }

    // Where the work that comes with a session starts (the watcher, the POS link's timer, the
    // update checks and, for a restored session, the token refresh): at once by default. The
    // window hands it on until its first frame is on screen.
    using Later = std::function<void(std::function<void()> work)>;
    void setStartLater(Later later) { m_later = std::move(later); }

    // Reads the saved token; with one, the session begins and one token refresh is sent
    // (not waited for). Never fails.
    QCoro::Task<void> restore();
    // DiveVoz::login and, when it succeeds, the session begins. Fails with its ApiError.
    QCoro::Task<void> login(QString id, QString password);
    // The client already holds a new session (the login screen logged in): begin it.
    void begin();
    // At the owner's request: stops everything, clears the session and removes the stored
    // token. Never fails: ended(LoggedOut) comes first, then, when the stored token could
    // not be removed, logoutIncomplete() with the text to show.
    QCoro::Task<void> logout();
    // The server refused the session. Once: later refusals of the same session do nothing.
    void expire();
    // One token refresh; while one is on its way another is not sent (the watcher's
    // refused polls ask for one too). Never fails.
    void refresh();

Q_SIGNALS:
    void started();
    // The session's work has started (after started(), later when handed on).
    void working();
    void ended(Session::End why);
    void logoutIncomplete(const QString &message);

private:
    void start(bool refreshToo);
    // Stops the watcher (and its ringing at once), the POS link's timer and the update checks.
    void stopAll();

    DiveVoz &m_api;
    Watcher &m_watcher;
    UpdateOffer *m_updates;
    PosLink *m_pos;
    bool m_active = false;
    bool m_refreshing = false;
    quint64 m_generation = 0; // one per session begun: work handed on starts for its own only
    Later m_later;
};
