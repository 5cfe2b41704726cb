// The coupon reader, its summary line and the body sent back, from a server answer.
#include "core/amount.h"
#include "fuzz_rows.h"

#include "models/coupon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    eachRecord(listRows(data, size, {QStringLiteral("items"), QStringLiteral("coupons")}),
               [](const QJsonObject &row) {
                   const MartCoupon coupon = MartCoupon::fromJson(row);
                   (void)coupon.summary();
                   (void)coupon.toBody();
                   (void)won(coupon.minOrder);
               });
    return 0;
}
