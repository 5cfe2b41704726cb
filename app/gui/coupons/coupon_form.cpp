/*
 * Holds the rules of a coupon being edited, apart from any widget. Numbers stay as typed text and
 * go through n() whenever a rule, a wording or the saved coupon needs them. from() and use() fill
 * the form from a coupon or a preset, discountText() and conditions() word the preview, and
 * problem() is to be asked before build(), which does no checks of its own.
 */
#include "coupons/coupon_form.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "models/mart_settings.h"

using namespace Qt::StringLiterals;

namespace {

// A 0 becomes an empty field, so its hint shows; n() turns the empty text back into 0.
QString digitsOrEmpty(qint64 n)
{
    return n == 0 ? QString() : QString::number(n);
}

} // namespace

CouponForm CouponForm::from(const std::optional<MartCoupon> &coupon)
{
    CouponForm f;
    if (!coupon)
        return f;
    f.title = coupon->title;
    f.value = digitsOrEmpty(coupon->value);
    f.maxDc = digitsOrEmpty(coupon->maxDiscount);
    f.minOrder = digitsOrEmpty(coupon->minOrder);
    f.total = digitsOrEmpty(coupon->totalLimit);
    // Written out even when it is 0, so that "no limit" can be seen and isn't taken for a field
    // left empty.
    f.perMember = QString::number(coupon->perMemberLimit);
    f.kind = coupon->kind;
    f.endsOn = coupon->endsOn;
    return f;
}

QList<CouponForm::Sample> CouponForm::samples()
{
    // Saved in Korean whatever the owner's language: customers read the title.
    const auto sample = [](const char *title, const QString &kind, qint64 value, qint64 maxDc,
                           qint64 minOrder, qint64 total, int days) {
        // One literal gives both texts: the Korean title as it stands, and its wording in the
        // owner's language. In the first preset, 3000 is the value, 0 no cap, 20000 the minimum
        // order, 0 no total limit and 30 the days.
        return Sample{
            QString::fromUtf8(title), ui(title), kind, value, maxDc, minOrder, total, days};
    };
    return {
        sample(uiKey("첫 주문 3,000원 할인"), u"amount"_s, 3000, 0, 20000, 0, 30),
        sample(uiKey("3만원 이상 5,000원 할인"), u"amount"_s, 5000, 0, 30000, 0, 14),
        sample(uiKey("주말 10% 할인"), u"percent"_s, 10, 5000, 15000, 0, 3),
        sample(uiKey("선착순 100명 2,000원"), u"amount"_s, 2000, 0, 10000, 100, 7),
    };
}

qint64 CouponForm::n(const QString &text)
{
    return digitsNumber(text);
}

void CouponForm::use(const Sample &sample, const QDate &today)
{
    kind = sample.kind;
    title = sample.title;
    value = QString::number(sample.value);
    maxDc = digitsOrEmpty(sample.maxDiscount);
    minOrder = digitsOrEmpty(sample.minOrder);
    total = digitsOrEmpty(sample.total);
    perMember = u"1"_s;
    endsOn = sample.days == 0 ? QString() : today.addDays(sample.days).toString(Qt::ISODate);
}

QString CouponForm::discountText(const QString &kind, qint64 value, qint64 maxDc)
{
    if (value == 0)
        return ui("얼마를 깎을지 적어 주세요.");
    if (kind != u"percent")
        return ui("{p0} 할인", {won(value)});
    if (maxDc < 1)
        return ui("{p0}% 할인", {value});
    return ui("{p0}% 할인 (최대 {p1})", {value, won(maxDc)});
}

QString CouponForm::discountText() const
{
    return discountText(kind, n(value), n(maxDc));
}

QStringList CouponForm::conditions() const
{
    QStringList parts;
    // The order condition and the last day are always listed; the two limits only when above 0.
    parts << (n(minOrder) < 1 ? ui("모든 주문에") : ui("{p0} 이상 주문 시", {won(n(minOrder))}));
    if (n(perMember) > 0)
        parts << ui("한 사람당 {p0}번", {n(perMember)});
    if (n(total) > 0)
        parts << ui("선착순 {p0}장", {n(total)});
    parts << (endsOn.isEmpty() ? ui("기한 없음") : ui("{p0}까지", {endsOn}));
    return parts;
}

QString CouponForm::sampleLine(const Sample &sample)
{
    QStringList parts;
    if (sample.minOrder > 0)
        parts << ui("{p0} 이상 주문 시", {won(sample.minOrder)});
    if (sample.total > 0)
        parts << ui("선착순 {p0}장", {sample.total});
    const QString discount = discountText(sample.kind, sample.value, sample.maxDiscount);
    return parts.isEmpty() ? discount : discount + u" · "_s + parts.join(u" · "_s);
}

QString CouponForm::problem() const
{
    if (n(value) == 0)
        return ui("얼마를 깎을지 적어 주세요.");
    if (isPercent() && n(value) > 90)
        return ui("정률은 90%까지만 돼요.");
    // The discount must stay below the minimum order: with a minimum of 5000, 4999 passes and 5000
    // is refused. Without a minimum there is nothing to compare.
    if (!isPercent() && n(minOrder) >= 1 && n(value) >= n(minOrder))
        return ui("할인액이 최소 주문 금액보다 작아야 해요.");
    return {};
}

MartCoupon CouponForm::build(const MartCoupon &base) const
{
    // The arguments go by position and several are plain numbers, so a swapped pair would still
    // compile. A cap left over from a percentage is saved as 0 for a fixed amount.
    return base.copyWith(endsOn, kind, isPercent() ? n(maxDc) : 0, n(minOrder), n(perMember),
                         title.trimmed(), n(total), n(value));
}
