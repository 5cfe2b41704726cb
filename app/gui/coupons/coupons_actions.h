#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/coupon.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <chrono>
#include <optional>

class DiveVoz;

// What the coupons screen loads and sends, without widgets: the list as one load state, and
// the saves and withdrawals with their busy flags. A write whose answer was lost is settled
// from a fresh list, never guessed; every write ends with the list as the server holds it.
class CouponsActions final : public QObject
{
    Q_OBJECT

public:
    // A save of an existing coupon built from a list older than this first reloads it.
    static constexpr std::chrono::minutes kFreshFor{5};

    explicit CouponsActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                            QObject *parent = nullptr);

    const Loadable<QList<MartCoupon>> &list() const { return m_list; }
    // The listed coupons; none before the first answer.
    QList<MartCoupon> coupons() const { return m_list.value().value_or(QList<MartCoupon>()); }
    std::optional<MartCoupon> find(qint64 id) const;
    bool saving() const { return m_saving; }
    // A save or a withdrawal of this coupon is under way: another write of it waits.
    bool writing(qint64 id) const { return (m_saving && m_savingId == id) || dropping(id); }
    bool dropping(qint64 id) const { return m_dropping.contains(id); }

    QCoro::Task<void> load();

    enum class Outcome
    {
        done,    // the server holds the write
        refused, // the server holds the record as before; message says why
        unknown, // whether it landed could not be found out; pressing again cannot double it
        busy     // another write of the kind still runs: nothing sent
    };
    struct Result
    {
        Outcome outcome = Outcome::done;
        // What the owner reads; empty for a plain success and for busy.
        QString message;
        // The server's copy after a save.
        std::optional<MartCoupon> coupon;
    };

    // Creates (id 0) or replaces the coupon; one save at a time. opened: the coupon as the
    // owner started editing it, so that on a list older than kFreshFor only what the owner
    // changed goes onto the server's fresh copy. saveSettled() follows before the result is
    // returned, also when nobody awaits it any more.
    QCoro::Task<Result> save(MartCoupon coupon, std::optional<MartCoupon> opened = std::nullopt);
    // Marks the withdrawal of id as under way from the first press (while the owner is
    // asked); false when it already is.
    bool claimDrop(qint64 id);
    // The owner said no.
    void releaseDrop(qint64 id);
    // Withdraws a claimed coupon and releases it.
    QCoro::Task<Result> drop(qint64 id);

Q_SIGNALS:
    void changed();
    void saveSettled(const CouponsActions::Result &result);

private:
    // The row that holds what was sent: the same id, or for a new coupon one not in known.
    std::optional<MartCoupon> holding(const MartCoupon &sent, const QSet<qint64> &known) const;
    QSet<qint64> listedIds() const;
    QCoro::Task<Result> send(MartCoupon coupon, std::optional<MartCoupon> opened,
                             QSet<qint64> known);

    DiveVoz &m_api;
    Loadable<QList<MartCoupon>> m_list;
    bool m_saving = false;
    qint64 m_savingId = 0;
    QSet<qint64> m_dropping;
    // A save whose answer was lost and whose outcome could not be found out: the next save
    // of the same values looks for it before sending. known: the ids listed before it.
    struct Unsure
    {
        qint64 id = 0;
        QSet<qint64> known;
    };
    std::optional<Unsure> m_unsure;
};
