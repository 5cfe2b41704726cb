/*
 * Carries the store's settings between the server's JSON and plain values.
 * MartSettings::fromJson() reads them, copyWith() lays an edit over a copy, and toSaveBody()
 * writes the result with its hours filled up to a full week by sevenDays(). The bank account
 * number moves one way: it enters through an Edit and leaves in the save body, while reading fills
 * only the masked form and a flag. MartInfo is only read.
 */
#include "models/mart_settings.h"

#include "models/json_read.h"

#include <QJsonArray>
#include <QLocale>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// False only for the JSON boolean false.
bool notFalse(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    // Absent, null or a non-boolean all count as true, so a store delivers and shows its prices
    // unless the server says false.
    return !(v.isBool() && !v.toBool());
}

QString textOr(const QJsonObject &o, QLatin1StringView key, const QString &fallback)
{
    const QJsonValue v = o.value(key);
    // Only a missing key takes the fallback; an empty text from the server stays empty.
    return v.isUndefined() || v.isNull() ? fallback : json::textOf(v);
}
} // namespace

OrderHour OrderHour::fromJson(const QJsonObject &o)
{
    OrderHour h;
    h.day = int(json::integer(o, "day"_L1, 0));
    h.open = textOr(o, "open"_L1, h.open);
    h.close = textOr(o, "close"_L1, h.close);
    h.closed = json::isTrue(o, "closed"_L1);
    return h;
}

JsonFields OrderHour::toFields() const
{
    return {{u"day"_s, day}, {u"open"_s, open}, {u"close"_s, close}, {u"closed"_s, closed}};
}

MartSettings MartSettings::fromJson(const QJsonObject &o)
{
    MartSettings s;
    s.minOrder = json::integer(o, "min_order"_L1);
    s.deliveryFee = json::integer(o, "delivery_fee"_L1);
    s.delivers = notFalse(o, "delivers"_L1);
    // An entry that is no object is skipped, but a day of the wrong type inside one throws and
    // refuses the whole settings.
    for (const QJsonValue &v : json::array(o, "order_hours"_L1)) {
        if (v.isObject())
            s.orderHours.append(OrderHour::fromJson(v.toObject()));
    }
    for (const QJsonValue &v : json::array(o, "dongs"_L1)) {
        const QString dong = json::textOf(v);
        if (!dong.isEmpty())
            s.dongs.append(dong);
    }
    s.prepMin = json::integer(o, "prep_min"_L1);
    s.prepExtraMin = json::integer(o, "prep_extra_min"_L1);
    s.autoAccept = json::isTrue(o, "auto_accept"_L1);
    s.bagOffer = json::isTrue(o, "bag_offer"_L1);
    s.bagPrice = json::integer(o, "bag_price"_L1);
    s.iceOffer = json::isTrue(o, "ice_offer"_L1);
    s.icePrice = json::integer(o, "ice_price"_L1);
    s.freeShipOver = json::integer(o, "free_ship_over"_L1);
    s.pricePublic = notFalse(o, "price_public"_L1);
    s.meetLocal = json::isTrue(o, "meet_local"_L1);
    s.bankPay = json::isTrue(o, "bank_pay"_L1);
    s.bankName = json::text(o, "bank_name"_L1);
    s.bankHolder = json::text(o, "bank_holder"_L1);
    s.bankAccountMasked = json::text(o, "bank_account_masked"_L1);
    s.bankAccountSet = json::isTrue(o, "bank_account_set"_L1);
    return s;
}

MartSettings MartSettings::copyWith(const Edit &e) const
{
    MartSettings s = *this;
    // Only an unset field keeps the old value, so an edit to 0 or false does take effect. Hours,
    // dongs, bag and ice come along with the copy, as Edit has no fields for them.
    s.minOrder = e.minOrder.value_or(minOrder);
    s.deliveryFee = e.deliveryFee.value_or(deliveryFee);
    s.delivers = e.delivers.value_or(delivers);
    s.prepMin = e.prepMin.value_or(prepMin);
    s.prepExtraMin = e.prepExtraMin.value_or(prepExtraMin);
    s.autoAccept = e.autoAccept.value_or(autoAccept);
    s.freeShipOver = e.freeShipOver.value_or(freeShipOver);
    s.pricePublic = e.pricePublic.value_or(pricePublic);
    s.meetLocal = e.meetLocal.value_or(meetLocal);
    s.bankPay = e.bankPay.value_or(bankPay);
    s.bankName = e.bankName.value_or(bankName);
    s.bankHolder = e.bankHolder.value_or(bankHolder);
    // An edit without a number keeps one typed in an earlier copy.
    if (e.bankAccount)
        s.bankAccount = e.bankAccount;
    return s;
}

QList<OrderHour> MartSettings::sevenDays() const
{
    QList<OrderHour> days;
    for (int day = 0; day < 7; ++day) {
        OrderHour entry;
        entry.day = day;
        // Scans the whole list for each day: with two entries for day 1 and one for day 9, day 1
        // takes the second, day 9 is dropped and the other six days keep their defaults.
        for (const OrderHour &h : orderHours) {
            if (h.day == day)
                entry = h; // the last one wins
        }
        days.append(entry);
    }
    return days;
}

JsonFields MartSettings::toSaveBody() const
{
    QList<JsonOut> days;
    for (const OrderHour &h : sevenDays())
        days.append(h.toFields());
    const JsonOut hours = JsonOut::list(days);
    JsonFields body{
        {u"min_order"_s, minOrder},       {u"delivery_fee"_s, deliveryFee},
        {u"delivers"_s, delivers},        {u"order_hours"_s, hours},
        {u"prep_min"_s, prepMin},         {u"prep_extra_min"_s, prepExtraMin},
        {u"auto_accept"_s, autoAccept},   {u"bag_offer"_s, bagOffer},
        {u"bag_price"_s, bagPrice},       {u"ice_offer"_s, iceOffer},
        {u"ice_price"_s, icePrice},       {u"free_ship_over"_s, freeShipOver},
        {u"price_public"_s, pricePublic}, {u"meet_local"_s, meetLocal},
        {u"bank_pay"_s, bankPay},         {u"bank_name"_s, bankName},
        {u"bank_holder"_s, bankHolder},
    };
    // Left out altogether when unset, not sent as null; an empty text that was set is still sent.
    if (bankAccount)
        body.append({u"bank_account"_s, *bankAccount});
    return body;
}

MartInfo MartInfo::fromJson(const QJsonObject &o)
{
    MartInfo m;
    m.name = json::text(o, "name"_L1);
    m.tel = json::text(o, "tel"_L1);
    m.contractStart = json::text(o, "contract_start"_L1);
    m.contractEnd = json::text(o, "contract_end"_L1);
    const QJsonValue days = o.value("contract_days_left"_L1);
    // integer() alone would turn a missing count into 0, which could not be told from a real 0
    // sent by the server.
    if (!days.isUndefined() && !days.isNull())
        m.contractDaysLeft = json::integer(o, "contract_days_left"_L1);
    return m;
}
