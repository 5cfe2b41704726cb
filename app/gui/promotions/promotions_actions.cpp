#include "promotions/promotions_actions.h"

#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>

PromotionsActions::PromotionsActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_now(now), m_overview(now)
{
}

bool PromotionsActions::night() const
{
    return isPromoNight(m_now());
}

bool PromotionsActions::canSend(const QString &title, const QString &body) const
{
    const std::optional<PromoPush> &o = m_overview.value();
    return !night() && (!o || o->canSend) && !m_sending && !title.trimmed().isEmpty() &&
           !body.trimmed().isEmpty();
}

QCoro::Task<void> PromotionsActions::loadOverview()
{
    QPointer<PromotionsActions> self(this);
    const auto ticket = m_overview.begin();
    std::optional<PromoPush> answer;
    std::optional<LoadFailure> failure;
    try {
        answer = co_await m_api.promoPushOverview();
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self)
        co_return;
    if (failure) {
        // The last overview stays; the server still decides when sending.
        if (m_overview.fail(ticket, *failure))
            qCWarning(lcPromotions, "push overview failed: %s", qUtf8Printable(failure->text));
    } else {
        m_overview.succeed(ticket, std::move(*answer));
    }
    Q_EMIT changed();
}

QCoro::Task<bool> PromotionsActions::wentOut(QString title)
{
    const PromoPush overview = co_await m_api.promoPushOverview();
    if (!overview.sentToday)
        co_return false;
    // The log may show the title behind the customers' ad mark.
    for (const PromoPushLog &log : overview.history)
        if (log.title.trimmed().endsWith(title))
            co_return true;
    co_return false;
}

QCoro::Task<PromotionsActions::Sent> PromotionsActions::send(QString title, QString body)
{
    QPointer<PromotionsActions> self(this);
    title = title.trimmed();
    body = body.trimmed();
    if (m_sending)
        co_return Sent{};
    m_sending = true;
    Q_EMIT changed();
    std::optional<ApiError> refused;
    try {
        co_await m_api.sendPromoPush(title, body);
    } catch (const ApiError &e) {
        refused = e;
    }
    if (!self)
        co_return Sent{};
    Sent out;
    if (!refused) {
        out = Sent{true, ui("보냈어요.")};
    } else {
        out.message = refused->message();
        if (answerMayBeLost(*refused)) {
            // Whether it went out is the server's to say, never a guess: the owner must not
            // send the day's push twice, nor be told to send one that went.
            std::optional<bool> went;
            try {
                went = co_await wentOut(title);
            } catch (const ApiError &) {
            }
            if (!self)
                co_return Sent{};
            if (went.value_or(false))
                out = Sent{true, ui("보냈어요.")};
            else if (!went)
                out.message = ui("보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.");
        }
    }
    m_sending = false;
    Q_EMIT changed();
    if (out.went || (refused && refused->status() == 409)) {
        // After a send the overview normally forbids another; after a refusal its flags say
        // which rule of the day stopped it, in the owner's words (the refusal is the server's
        // Korean).
        co_await loadOverview();
        if (!self)
            co_return Sent{};
        const std::optional<PromoPush> &o = m_overview.value();
        if (!out.went && o && !o->blockText().isEmpty())
            out.message = o->blockText();
    }
    co_return out;
}
