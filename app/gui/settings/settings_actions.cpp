/*
 * Runs the owner's settings changes through one queue, so the server gets one save at a time.
 * save() merges a change into m_queued under a serial number and starts pump() if none is running.
 * pump() moves the queue to m_sent, awaits send(), files the result under the last serial it
 * carried and wakes the waiting save() calls. Meanwhile shown() lays both pending changes over the
 * server's answer. After a wait, members are used again only once the QPointer shows that the
 * object still exists.
 */
#include "settings/settings_actions.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "core/signal_wait.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>

namespace {

using Edit = MartSettings::Edit;

// A field the later change leaves unset keeps the earlier value, so a merge can replace a value
// but not withdraw it.
template <class T> void take(std::optional<T> &into, const std::optional<T> &later)
{
    if (later)
        into = later;
}

// Both changes, the later one winning field by field.
Edit merged(std::optional<Edit> earlier, const Edit &later)
{
    Edit e = earlier.value_or(Edit{});
    take(e.minOrder, later.minOrder);
    take(e.deliveryFee, later.deliveryFee);
    take(e.prepMin, later.prepMin);
    take(e.prepExtraMin, later.prepExtraMin);
    take(e.freeShipOver, later.freeShipOver);
    take(e.delivers, later.delivers);
    take(e.autoAccept, later.autoAccept);
    take(e.pricePublic, later.pricePublic);
    take(e.meetLocal, later.meetLocal);
    take(e.bankPay, later.bankPay);
    take(e.bankName, later.bankName);
    take(e.bankHolder, later.bankHolder);
    take(e.bankAccount, later.bankAccount);
    return e;
}

template <class T> bool within(const std::optional<T> &field, const std::optional<T> &pending)
{
    return !field || field == pending;
}

// Every field of the change is already on its way with the same value.
bool carries(const std::optional<Edit> &pending, const Edit &c)
{
    if (!pending)
        return false;
    const Edit &p = *pending;
    return within(c.minOrder, p.minOrder) && within(c.deliveryFee, p.deliveryFee) &&
           within(c.prepMin, p.prepMin) && within(c.prepExtraMin, p.prepExtraMin) &&
           within(c.freeShipOver, p.freeShipOver) && within(c.delivers, p.delivers) &&
           within(c.autoAccept, p.autoAccept) && within(c.pricePublic, p.pricePublic) &&
           within(c.meetLocal, p.meetLocal) && within(c.bankPay, p.bankPay) &&
           within(c.bankName, p.bankName) && within(c.bankHolder, p.bankHolder) &&
           within(c.bankAccount, p.bankAccount);
}

template <class T> bool held(const std::optional<T> &field, const T &server)
{
    return !field || *field == server;
}

// The server's settings hold the change. The account number is never sent back: its masked
// form shows the first and last digits of the number typed.
bool holds(const MartSettings &s, const Edit &c)
{
    // For a typed 1234567890 the masked form must begin with 123 and end with 890, and the server
    // must report a number as set.
    const bool account =
        !c.bankAccount ||
        (s.bankAccountSet && s.bankAccountMasked.startsWith(c.bankAccount->left(3)) &&
         s.bankAccountMasked.endsWith(c.bankAccount->right(3)));
    return account && held(c.minOrder, s.minOrder) && held(c.deliveryFee, s.deliveryFee) &&
           held(c.prepMin, s.prepMin) && held(c.prepExtraMin, s.prepExtraMin) &&
           held(c.freeShipOver, s.freeShipOver) && held(c.delivers, s.delivers) &&
           held(c.autoAccept, s.autoAccept) && held(c.pricePublic, s.pricePublic) &&
           held(c.meetLocal, s.meetLocal) && held(c.bankPay, s.bankPay) &&
           held(c.bankName, s.bankName) && held(c.bankHolder, s.bankHolder);
}

} // namespace

SettingsActions::SettingsActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_state(std::move(now))
{
}

std::optional<MartSettings> SettingsActions::shown() const
{
    if (!m_state.value())
        return std::nullopt;
    // Queued goes over sent, the order in which they were made: with a minOrder of 10000 sent and
    // 15000 queued, 15000 is shown.
    std::optional<Edit> pending = m_sent;
    if (m_queued)
        pending = merged(pending, *m_queued);
    MartSettings s = pending ? m_state.value()->copyWith(*pending) : *m_state.value();
    s.bankAccount.reset();
    return s;
}

QCoro::Task<std::optional<LoadFailure>> SettingsActions::load()
{
    QPointer<SettingsActions> self(this);
    // Taken before asking, so that an answer accept() stores meanwhile counts as newer and this
    // one is turned down by succeed().
    const auto ticket = m_state.begin();
    Q_EMIT changed();
    std::optional<MartSettings> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.settings();
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self)
        co_return failure;
    if (failure) {
        m_state.fail(ticket, *failure);
        Q_EMIT changed();
        co_return failure;
    }
    if (!m_state.succeed(ticket, *answer))
        co_return std::nullopt; // a newer answer (a save's) is shown already
    Q_EMIT changed();
    try {
        auto asking = m_api.me();
        MartInfo info = co_await asking;
        if (!self)
            co_return std::nullopt;
        m_mart = info;
        Q_EMIT changed();
    } catch (...) {
        // Without it the store tab shows the name of the session.
        qCWarning(lcSettings) << "store details not read:" << BossLog::currentError();
    }
    co_return std::nullopt;
}

QCoro::Task<SettingsActions::Result> SettingsActions::save(Edit change)
{
    QPointer<SettingsActions> self(this);
    int mine = 0;
    // A repeat joins the request that already carries it by taking that request's last serial. The
    // sent one counts only while nothing is queued: with delivers true sent and false queued, a
    // new true must be queued again or the false would win.
    if (carries(m_queued, change)) {
        mine = m_serial;
    } else if (!m_queued && carries(m_sent, change)) {
        mine = m_sentUpTo;
    } else {
        mine = ++m_serial;
        m_queued = merged(m_queued, change);
        // Busy from here: the pump marks it before its first wait.
        if (!m_pumping)
            detached(pump(), lcSettings());
        Q_EMIT changed();
    }
    // saveSettled fires for every request, so the wait goes on until the one carrying this change
    // is answered.
    while (m_settledUpTo < mine) {
        if (!co_await signalOrGone(this, &SettingsActions::saveSettled) || !self)
            co_return Result{};
    }
    // Results are keyed by the last change of each request. If one request carried change 1 and
    // the next 2 to 4, the keys are 1 and 4, and change 3 finds its result under 4.
    const auto it = m_results.lowerBound(mine);
    co_return it == m_results.end() ? Result{} : *it;
}

QCoro::Task<void> SettingsActions::pump()
{
    QPointer<SettingsActions> self(this);
    m_pumping = true;
    while (m_queued) {
        m_sent = m_queued;
        m_queued.reset();
        m_sentUpTo = m_serial;
        const int upTo = m_sentUpTo;
        auto sending = send(*m_sent);
        const Result result = co_await sending;
        if (!self)
            co_return;
        // The overlay is dropped only after send() has finished with the server's values, and the
        // result is filed before the signals so that a woken save() finds it.
        m_sent.reset();
        m_results.insert(upTo, result);
        m_settledUpTo = upTo;
        // Lowered before changed(), so a listener that draws on it reads saving() as false.
        if (!m_queued)
            m_pumping = false;
        Q_EMIT changed();
        Q_EMIT saveSettled();
    }
    m_pumping = false;
}

void SettingsActions::accept(const MartSettings &answer)
{
    // A ticket begun and settled at once is the newest, so a load() still waiting cannot overwrite
    // the saved values with its older answer.
    m_state.succeed(m_state.begin(), answer);
}

QCoro::Task<SettingsActions::Result> SettingsActions::send(Edit change)
{
    QPointer<SettingsActions> self(this);
    // A whole record built on old values would put back what changed meanwhile elsewhere.
    if (m_state.olderThan(kFreshFor)) {
        auto reloading = load();
        const std::optional<LoadFailure> failure = co_await reloading;
        if (!self)
            co_return Result{};
        // The change has not been sent at this point, so it ends as NotSaved with the reason.
        if (failure || !m_state.value())
            co_return Result{Outcome::NotSaved,
                             failure ? failure->text
                                     : ui("서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요.")};
    }
    // The handler only notes what happened, since C++ allows no co_await inside one; the reload
    // follows after it.
    std::optional<LoadFailure> failure;
    bool mayBeLost = false;
    try {
        auto saving = m_api.saveSettings(m_state.value()->copyWith(change));
        MartSettings answer = co_await saving;
        if (!self)
            co_return Result{};
        accept(answer);
        co_return Result{Outcome::Saved, {}};
    } catch (const std::exception &e) {
        failure = LoadFailure::current();
        mayBeLost = answerMayBeLost(e);
    }
    if (!self)
        co_return Result{};
    // The server's values replace the ones shown early; when its answer was lost they also
    // tell whether it carried the change out.
    auto reloading = load();
    const std::optional<LoadFailure> reloadFailure = co_await reloading;
    if (!self)
        co_return Result{};
    if (!mayBeLost)
        co_return Result{Outcome::Refused, failure->text};
    if (reloadFailure || !m_state.value())
        co_return Result{Outcome::Unknown,
                         ui("연결이 끊겨 저장됐는지 알 수 없어요. 다시 불러와 확인해 주세요.")};
    if (holds(*m_state.value(), change))
        co_return Result{Outcome::Saved, ui("연결이 잠깐 끊겼지만 저장됐어요.")};
    co_return Result{Outcome::NotSaved, ui("저장하지 못했어요. {p0}", {failure->text})};
}
