/*
 * Finds out whether a save took effect by asking for the coupon list again and comparing its rows
 * with what was sent. An edited coupon is looked up by its id, while a new one is sought among the
 * rows whose ids were not known before the save.
 */
#include "coupons/coupon_writes.h"

#include "models/json_read.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

QCoro::Task<std::optional<qint64>> savedCoupon(DiveVoz &api, MartCoupon sent, QSet<qint64> known)
{
    const QList<QJsonObject> answer = co_await api.coupons();
    QList<MartCoupon> rows;
    for (const QJsonObject &row : answer) {
        try {
            rows.append(MartCoupon::fromJson(row));
        } catch (const ModelParseError &) {
            // A row that cannot be read is not the one sent.
        }
    }
    const auto holdsSent = [&sent](const MartCoupon &c) {
        // The server names a coupon left without a title.
        return (sent.title.isEmpty() || c.title == sent.title) && c.kind == sent.kind &&
               c.value == sent.value && c.maxDiscount == sent.maxDiscount &&
               c.minOrder == sent.minOrder && c.endsOn == sent.endsOn &&
               c.totalLimit == sent.totalLimit && c.perMemberLimit == sent.perMemberLimit;
    };
    if (sent.id != 0) {
        // The id alone proves nothing, since the coupon existed before the save: its values must
        // match too.
        for (const MartCoupon &c : rows)
            if (c.id == sent.id)
                co_return holdsSent(c) ? std::optional<qint64>(c.id) : std::nullopt;
        co_return std::nullopt;
    }
    const auto made = madeByUs(rows, known, holdsSent);
    co_return made ? std::optional<qint64>(made->id) : std::nullopt;
}
