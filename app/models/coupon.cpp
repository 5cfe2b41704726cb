/*
 * Reads a coupon from the server's JSON, writes the editable form back as a request body, and
 * words the discount for display. An edit goes through copyWith, which changes a copy and leaves
 * the original as it was, and toBody then turns that copy into the fields to send.
 */
#include "models/coupon.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "models/json_read.h"
#include "models/mart_settings.h"

using namespace Qt::StringLiterals;

MartCoupon MartCoupon::fromJson(const QJsonObject &o)
{
    MartCoupon c;
    c.id = json::integer(o, "id"_L1);
    c.title = json::text(o, "title"_L1);
    // A missing or null kind keeps the default "amount"; assigning it regardless would replace
    // that default.
    if (const QJsonValue kind = o.value("kind"_L1); !kind.isUndefined() && !kind.isNull())
        c.kind = json::textOf(kind);
    c.value = json::integer(o, "value"_L1);
    c.maxDiscount = json::integer(o, "max_discount"_L1);
    c.minOrder = json::integer(o, "min_order"_L1);
    c.startsOn = json::text(o, "starts_on"_L1);
    c.endsOn = json::text(o, "ends_on"_L1);
    c.totalLimit = json::integer(o, "total_limit"_L1);
    // A missing limit means one use per person, whereas an explicit 0 means no limit.
    c.perMemberLimit = json::integer(o, "per_member_limit"_L1, 1);
    c.usedCount = json::integer(o, "used_count"_L1);
    // Only a literal false switches the coupon off; a missing key, null or 0 leaves it active.
    c.active = o.value("active"_L1) != QJsonValue(false);
    return c;
}

JsonFields MartCoupon::toBody() const
{
    return {{u"title"_s, title},
            {u"kind"_s, kind},
            {u"value"_s, value},
            {u"max_discount"_s, maxDiscount},
            {u"min_order"_s, minOrder},
            {u"starts_on"_s, startsOn},
            {u"ends_on"_s, endsOn},
            {u"total_limit"_s, totalLimit},
            {u"per_member_limit"_s, perMemberLimit},
            {u"active"_s, active}};
}

MartCoupon MartCoupon::copyWith(const QString &endsOn_, const QString &kind_, qint64 maxDiscount_,
                                qint64 minOrder_, qint64 perMemberLimit_, const QString &title_,
                                qint64 totalLimit_, qint64 value_) const
{
    MartCoupon c = *this;
    c.endsOn = endsOn_;
    c.kind = kind_;
    c.maxDiscount = maxDiscount_;
    c.minOrder = minOrder_;
    c.perMemberLimit = perMemberLimit_;
    c.title = title_;
    c.totalLimit = totalLimit_;
    c.value = value_;
    c.active = true;
    return c;
}

QString MartCoupon::summary() const
{
    // A cap below 1 counts as none, so the text never promises a maximum of 0 won.
    if (isPercent() && maxDiscount < 1)
        return ui("{p0}% 할인", {value});
    if (isPercent())
        return ui("{p0}% 할인 (최대 {p1}원)", {value, groupedNumber(maxDiscount)});
    return ui("{p0}원 할인", {groupedNumber(value)});
}
