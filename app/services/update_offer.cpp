#include "services/update_offer.h"

#include "core/app_language.h"
#include "core/log.h"
#include "platform/launcher.h"

#include <QPointer>

using namespace Qt::StringLiterals;

UpdateOffer::UpdateOffer(Updater &updater, Launcher &launcher, QObject *parent)
    : QObject(parent), m_updater(updater), m_launcher(launcher)
{
    setTicks({});
    m_check = [this] { return m_updater.check(); };
    // A six-hour timer drifts or stalls while the computer sleeps; looking at the clock
    // every minute checks soon after it wakes.
    m_poll.setInterval(std::chrono::minutes(1));
    connect(&m_poll, &QTimer::timeout, this, &UpdateOffer::tick);
    m_installWatch.setSingleShot(true);
    connect(&m_installWatch, &QTimer::timeout, this, [this] {
        // Still running: the installer did not close us (cancelled at the system's prompt,
        // or it stopped). Offer the update again instead of staying busy until a restart.
        qCWarning(lcUpdate) << "the installer did not close the application";
        m_installing = false;
        m_downloading = false;
        Q_EMIT changed();
        Q_EMIT notice(ui("설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요."));
    });
}

UpdateOffer::~UpdateOffer() = default;

void UpdateOffer::setTicks(Ticks ticks)
{
    if (!ticks)
        ticks = BossClock::steadyTicks();
    m_ticks = std::move(ticks);
}

void UpdateOffer::setPollPeriod(std::chrono::milliseconds period)
{
    m_poll.setInterval(period);
}

void UpdateOffer::start()
{
    if (m_running)
        return;
    m_running = true;
    m_due = m_ticks() + m_interval.count();
    m_poll.start();
    lookNow();
}

void UpdateOffer::stop()
{
    m_running = false;
    m_poll.stop();
}

void UpdateOffer::tick()
{
    if (!m_running || m_ticks() < m_due)
        return;
    m_due = m_ticks() + m_interval.count();
    lookNow();
}

QCoro::Task<void> UpdateOffer::lookNow()
{
    QPointer<UpdateOffer> self(this);
    std::optional<AppUpdate> found;
    try {
        found = co_await m_check();
    } catch (...) {
        // The updater's check never fails; a seam that does counts as "nothing new".
        qCWarning(lcUpdate) << "update check failed:" << BossLog::currentError();
    }
    if (!self || !found || m_downloading)
        co_return;
    m_update = found;
    Q_EMIT changed();
}

void UpdateOffer::setState(std::optional<AppUpdate> update, bool downloading, double progress)
{
    m_installing = false;
    m_update = std::move(update);
    m_downloading = downloading;
    m_progress = progress;
    Q_EMIT changed();
}

void UpdateOffer::skip()
{
    if (!m_update || m_downloading)
        return;
    m_updater.skip(m_update->version);
    m_update.reset();
    Q_EMIT changed();
}

void UpdateOffer::cancel()
{
    if (m_downloading && !m_installing)
        m_updater.cancelDownload();
}

QCoro::Task<void> UpdateOffer::get()
{
    if (!m_update || m_downloading)
        co_return;
    const AppUpdate update = *m_update;
    m_downloading = true;
    m_progress = 0;
    Q_EMIT changed();
    QPointer<UpdateOffer> self(this);
    std::function<void(double)> progress = [self](double fraction) {
        if (!self)
            return;
        self->m_progress = fraction;
        Q_EMIT self->changed();
    };
    QString failure;
    bool browser = false;
    try {
        co_await m_updater.downloadAndInstall(update, progress);
    } catch (const UpdateError &e) {
        failure = e.message();
        // Only a plain download failure sends the owner to the browser; never after an
        // unsafe address or a file that failed its check.
        browser = e.browserMayHelp() && Updater::isSafeAddress(update.url);
    } catch (const ApiError &e) {
        failure = e.message();
    } catch (...) {
        qCWarning(lcUpdate) << "update failed:" << BossLog::currentError();
        failure = ui("새 판을 받지 못했어요. 고객센터에 알려 주세요.");
    }
    if (!self)
        co_return;
    if (failure.isEmpty()) {
        // The installer closes and restarts the application; until then the offer is busy.
        m_installing = true;
        Q_EMIT changed();
        m_installWatch.start(m_installWait);
        Q_EMIT notice(ui("새 판을 설치하고 있어요. 잠시 뒤 다시 켜집니다."));
        co_return;
    }
    m_downloading = false;
    Q_EMIT changed();
    Q_EMIT notice(failure);
    if (browser && !m_launcher.openUrl(QUrl(update.url.trimmed(), QUrl::StrictMode)))
        qCWarning(lcUpdate) << "the browser did not open the update's address";
}
