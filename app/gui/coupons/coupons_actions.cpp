/*
 * Loads the coupon list and carries out saves and withdrawals, all of which end by replacing the
 * one shared list. A save passes through save(), which holds the busy flags, and send(), which
 * talks to the server; a withdrawal is claimed first, then sent and released by drop(). When an
 * answer may be lost, the reloaded list decides the outcome, and if that reload fails too, the
 * save is remembered for the next press. After each wait the code checks that the object still
 * exists before it touches a member.
 */
#include "coupons/coupons_actions.h"

#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>

namespace {

// The server names a coupon saved without a title, so an empty title matches any.
bool holdsValues(const MartCoupon &row, const MartCoupon &sent)
{
    return (sent.title.isEmpty() || row.title == sent.title) && row.kind == sent.kind &&
           row.value == sent.value && row.maxDiscount == sent.maxDiscount &&
           row.minOrder == sent.minOrder && row.endsOn == sent.endsOn &&
           row.totalLimit == sent.totalLimit && row.perMemberLimit == sent.perMemberLimit &&
           row.active == sent.active;
}

// The values of edited that differ from opened, put onto fresh; made active, as every save.
MartCoupon changesOnto(const MartCoupon &edited, const MartCoupon &opened, const MartCoupon &fresh)
{
    // With a value opened as 1000, edited to 2000 and now 1500 on the server, 2000 wins; had the
    // owner left it at 1000, the server's 1500 would stay.
    const auto pick = [](const auto &mine, const auto &before, const auto &theirs) {
        return mine != before ? mine : theirs;
    };
    return fresh.copyWith(pick(edited.endsOn, opened.endsOn, fresh.endsOn),
                          pick(edited.kind, opened.kind, fresh.kind),
                          pick(edited.maxDiscount, opened.maxDiscount, fresh.maxDiscount),
                          pick(edited.minOrder, opened.minOrder, fresh.minOrder),
                          pick(edited.perMemberLimit, opened.perMemberLimit, fresh.perMemberLimit),
                          pick(edited.title, opened.title, fresh.title),
                          pick(edited.totalLimit, opened.totalLimit, fresh.totalLimit),
                          pick(edited.value, opened.value, fresh.value));
}

} // namespace

CouponsActions::CouponsActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_list(std::move(now))
{
}

// Hands out a copy, so the result stays valid when a later load replaces the list.
std::optional<MartCoupon> CouponsActions::find(qint64 id) const
{
    for (const MartCoupon &c : coupons())
        if (c.id == id)
            return c;
    return std::nullopt;
}

QSet<qint64> CouponsActions::listedIds() const
{
    QSet<qint64> ids;
    for (const MartCoupon &c : coupons())
        ids.insert(c.id);
    return ids;
}

std::optional<MartCoupon> CouponsActions::holding(const MartCoupon &sent,
                                                  const QSet<qint64> &known) const
{
    const auto matches = [&sent](const MartCoupon &c) { return holdsValues(c, sent); };
    // An edited coupon can only be its own row; a new one has no id yet, so it is recognised by
    // its values among the ids not in known.
    if (sent.id != 0) {
        const std::optional<MartCoupon> row = find(sent.id);
        return row && matches(*row) ? row : std::nullopt;
    }
    return madeByUs(coupons(), known, matches);
}

QCoro::Task<void> CouponsActions::load()
{
    QPointer<CouponsActions> self(this);
    const auto ticket = m_list.begin();
    // Announced before the request goes out, so that views can show the loading state.
    Q_EMIT changed();
    std::optional<QList<MartCoupon>> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.coupons();
        answer = co_await asking;
    } catch (...) {
        // Every failure ends up in the list's state instead of being thrown, so callers look at
        // m_list.failure() after awaiting this.
        failure = LoadFailure::current();
    }
    // An answer to an older request is dropped: the newest one is shown.
    if (!self ||
        !(failure ? m_list.fail(ticket, *failure) : m_list.succeed(ticket, std::move(*answer))))
        co_return;
    if (failure)
        qCWarning(lcCoupons, "the coupons did not load: %s", qUtf8Printable(failure->text));
    Q_EMIT changed();
}

QCoro::Task<CouponsActions::Result> CouponsActions::save(MartCoupon coupon,
                                                         std::optional<MartCoupon> opened)
{
    // Refuses a second save of whatever coupon, and a save of one being withdrawn; neither flag
    // nor signal is touched.
    if (m_saving || (coupon.id != 0 && dropping(coupon.id)))
        co_return Result{Outcome::busy, {}, {}};
    QPointer<CouponsActions> self(this);
    m_saving = true;
    m_savingId = coupon.id;
    Q_EMIT changed();
    if (m_unsure && m_unsure->id != coupon.id)
        m_unsure.reset(); // another coupon now: the earlier one is settled by the list
    // A retry keeps the ids listed before the first attempt. The coupon that attempt created may
    // be on the list by now, and a new snapshot would count it as an old one.
    QSet<qint64> known = m_unsure ? m_unsure->known : listedIds();
    Result result = co_await send(std::move(coupon), std::move(opened), std::move(known));
    if (!self)
        co_return result;
    // Cleared before the signals, so that their receivers already see saving() as false.
    m_saving = false;
    Q_EMIT changed();
    Q_EMIT saveSettled(result);
    co_return result;
}

QCoro::Task<CouponsActions::Result>
CouponsActions::send(MartCoupon coupon, std::optional<MartCoupon> opened, QSet<qint64> known)
{
    QPointer<CouponsActions> self(this);
    const QString unsureText =
        ui("저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.");
    // Built from an old list, the coupon may put back what another computer changed
    // meanwhile: only the values the owner changed go onto the server's fresh copy.
    if ((coupon.id != 0 && m_list.olderThan(kFreshFor)) || m_unsure) {
        // A failed reload stops only the retry of an unsettled save; an ordinary edit is then sent
        // with the values as the owner left them.
        co_await load();
        if (!self)
            co_return Result{};
        if (coupon.id != 0 && !m_list.failure()) {
            if (const std::optional<MartCoupon> fresh = find(coupon.id))
                coupon = changesOnto(coupon, opened.value_or(coupon), *fresh);
        }
        if (m_unsure) {
            // The earlier press may have saved these values already.
            if (m_list.failure())
                co_return Result{Outcome::unknown, unsureText, {}};
            // The list is fresh here, so the doubt ends either way: the values are found in it, or
            // the coupon is sent below like a first attempt.
            m_unsure.reset();
            if (const std::optional<MartCoupon> saved = holding(coupon, known))
                co_return Result{Outcome::done, ui("쿠폰을 저장했어요."), saved};
        }
    }
    std::optional<MartCoupon> answer;
    std::optional<ApiError> failure;
    try {
        auto asking = m_api.saveCoupon(coupon);
        answer = co_await asking;
    } catch (const ApiError &e) {
        // Kept for later because a coroutine cannot await inside a catch handler, and the reload
        // has to come first.
        failure = e;
    }
    if (!self)
        co_return Result{};
    // Runs after success and failure alike; holding() below depends on this newer list.
    co_await load();
    if (!self)
        co_return Result{};
    if (!failure)
        co_return Result{Outcome::done, {}, answer};
    qCWarning(lcCoupons, "a coupon save failed: %s", qUtf8Printable(failure->message()));
    if (!answerMayBeLost(*failure))
        co_return Result{Outcome::refused, failure->message(), {}};
    // The answer was lost: the fresh list tells whether the server holds what was sent.
    if (m_list.failure()) {
        // The ids go along with the doubt, so the next press compares against the same starting
        // point.
        m_unsure = Unsure{coupon.id, known};
        co_return Result{Outcome::unknown, unsureText, {}};
    }
    if (const std::optional<MartCoupon> saved = holding(coupon, known))
        co_return Result{Outcome::done, ui("쿠폰을 저장했어요."), saved};
    // The list was read and does not hold the values, so the save did not land and the first error
    // is what the owner is told.
    co_return Result{Outcome::refused, failure->message(), {}};
}

bool CouponsActions::claimDrop(qint64 id)
{
    // Check and insert run without a wait between them, so two quick presses cannot both claim the
    // coupon.
    if (writing(id))
        return false;
    m_dropping.insert(id);
    Q_EMIT changed();
    return true;
}

void CouponsActions::releaseDrop(qint64 id)
{
    if (m_dropping.remove(id))
        Q_EMIT changed();
}

// Expects the id to be claimed by claimDrop() beforehand; it does not check this itself.
QCoro::Task<CouponsActions::Result> CouponsActions::drop(qint64 id)
{
    QPointer<CouponsActions> self(this);
    std::optional<ApiError> failure;
    try {
        auto asking = m_api.dropCoupon(id);
        co_await asking;
    } catch (const ApiError &e) {
        failure = e;
    }
    if (!self)
        co_return Result{};
    co_await load();
    if (!self)
        co_return Result{};
    // Released only after the reload, so the coupon stays blocked until the list shows the result.
    releaseDrop(id);
    if (!failure)
        co_return Result{};
    qCWarning(lcCoupons, "withdrawing a coupon failed: %s", qUtf8Printable(failure->message()));
    if (!answerMayBeLost(*failure))
        co_return Result{Outcome::refused, failure->message(), {}};
    // Withdrawing twice does no harm, so an unknown outcome may simply be tried again.
    if (m_list.failure())
        co_return Result{
            Outcome::unknown, ui("내렸는지 확인하지 못했어요. 연결되면 다시 눌러 주세요."), {}};
    const std::optional<MartCoupon> now = find(id);
    // A row missing from the fresh list counts as withdrawn, just like an inactive one.
    if (!now || !now->active)
        co_return Result{Outcome::done, ui("쿠폰을 내렸어요."), now};
    co_return Result{Outcome::refused, failure->message(), {}};
}
