#include "services/session.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/pos_link.h"
#include "services/update_offer.h"
#include "services/watcher.h"

#include <QPointer>

Session::Session(Parts parts, QObject *parent)
    : QObject(parent), m_api(parts.api), m_watcher(parts.watcher), m_updates(parts.updates),
      m_pos(parts.pos)
{
    m_api.onExpired = [this] { expire(); };
    m_watcher.setRenewSession([this] { refresh(); });
}

Session::~Session()
{
    // Both hooks capture this, so they are cleared before the members they would reach are gone.
    m_api.onExpired = nullptr;
    m_watcher.setRenewSession({});
    // The application is ending: the tray, the audio and the sleep block are let go.
    if (m_active)
        stopAll();
}

QCoro::Task<void> Session::restore()
{
    QPointer<Session> self(this);
    try {
        co_await m_api.restore();
    } catch (...) {
        qCWarning(lcSession) << "the saved login could not be read:" << BossLog::currentError();
    }
    if (!self || !m_api.hasSession())
        co_return;
    start(true);
}

void Session::refresh()
{
    if (m_refreshing)
        return;
    // Set before the call, because the coroutine runs at once and may finish without suspending.
    m_refreshing = true;
    // Takes parameters instead of captures: they are copied into the coroutine frame, while
    // captures would die with this temporary lambda.
    [](QPointer<Session> self, DiveVoz &api) -> QCoro::Task<void> {
        co_await api.refresh(); // never fails
        if (self)
            self->m_refreshing = false;
    }(this, m_api);
}

QCoro::Task<void> Session::login(QString id, QString password)
{
    QPointer<Session> self(this);
    co_await m_api.login(std::move(id), std::move(password));
    if (self)
        begin();
}

void Session::begin()
{
    start(false);
}

void Session::start(bool refreshToo)
{
    if (m_active || !m_api.hasSession())
        return;
    m_active = true;
    const quint64 generation = ++m_generation;
    qCInfo(lcSession) << "session started";
    auto work = [this, refreshToo] {
        m_watcher.start(); // not waited for: its first poll runs on
        if (m_pos)
            m_pos->start();
        if (m_updates)
            m_updates->start();
        if (refreshToo)
            refresh(); // not waited for
        Q_EMIT working();
    };
    if (!m_later) {
        work();
        Q_EMIT started();
        return;
    }
    // The pages first; the work once the window shows them, if this session still runs.
    Q_EMIT started();
    m_later([self = QPointer<Session>(this), generation, work] {
        if (self && self->m_active && self->m_generation == generation)
            work();
    });
}

void Session::stopAll()
{
    m_watcher.stop(); // synchronous in effect: the ringing ends before this returns
    if (m_pos)
        m_pos->stop();
    if (m_updates)
        m_updates->stop();
}

void Session::expire()
{
    if (!m_active)
        return;
    m_active = false;
    qCInfo(lcSession) << "the server refused the session";
    stopAll();
    Q_EMIT ended(End::Expired);
}

QCoro::Task<void> Session::logout()
{
    QPointer<Session> self(this);
    const bool wasActive = m_active;
    // Cleared before the request, so a refusal reported while it runs stops at expire()'s guard
    // and only LoggedOut is announced.
    m_active = false;
    stopAll();
    QString failure;
    try {
        co_await m_api.logout();
    } catch (const ApiError &e) {
        // The session in memory is gone already; only the stored token could not be removed.
        qCWarning(lcSession) << "logout: the saved login was not removed";
        failure = e.message();
    } catch (...) {
        qCWarning(lcSession) << "logout failed:" << BossLog::currentError();
        failure = ui("저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다.");
    }
    if (!self)
        co_return;
    if (wasActive)
        qCInfo(lcSession) << "logged out";
    Q_EMIT ended(End::LoggedOut);
    if (!failure.isEmpty())
        Q_EMIT logoutIncomplete(failure);
}
