#pragma once

#include "models/json_write.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

// A discount coupon of the store: a fixed amount in won or a percentage with an
// optional cap, under conditions (minimum order, uses per person, total number, last day).
// Customers pick it themselves in a qualifying order; nothing is handed out.
struct MartCoupon
{
    qint64 id = 0;
    QString title;
    QString kind = QStringLiteral("amount"); // "amount" (won) or "percent"
    qint64 value = 0;
    qint64 maxDiscount = 0;    // 0: no cap
    qint64 minOrder = 0;       // 0: any order
    QString startsOn;          // kept and sent back as received
    QString endsOn;            // "yyyy-MM-dd", or "" for no last day
    qint64 totalLimit = 0;     // 0: no limit
    qint64 perMemberLimit = 1; // 0: no limit
    qint64 usedCount = 0;
    bool active = true;

    // Throws ModelParseError when a number field holds something else.
    static MartCoupon fromJson(const QJsonObject &o);
    // The coupon a new one starts from.
    static MartCoupon blank() { return {}; }

    // The saved body, keys in wire order; never "id" or "used_count".
    JsonFields toBody() const;
    // The eight editable values replaced; id, startsOn and usedCount kept, active true.
    MartCoupon copyWith(const QString &endsOn, const QString &kind, qint64 maxDiscount,
                        qint64 minOrder, qint64 perMemberLimit, const QString &title,
                        qint64 totalLimit, qint64 value) const;

    bool isPercent() const { return kind == u"percent"; }
    // "10% 할인", "10% 할인 (최대 5,000원)", "3,000원 할인".
    QString summary() const;

    bool operator==(const MartCoupon &) const = default;
};
