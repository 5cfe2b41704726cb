#pragma once

#include <QColor>

// The light green behind the chosen coupon row, the preview and the sample tiles; the theme
// has no colour for it.
inline const QColor kCouponTint{0xEA, 0xF6, 0xF0};
