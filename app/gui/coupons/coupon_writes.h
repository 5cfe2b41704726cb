#pragma once
// The coupon writes that need more than one request, without widgets.

#include "models/coupon.h"

#include <QCoroTask>
#include <QSet>

#include <optional>

class DiveVoz;

// After a save whose answer was lost: the id of the coupon that now holds what was sent (the
// edited one, or for a new coupon one not in known), from a fresh list; none when the save
// did not land. A failed reload fails.
QCoro::Task<std::optional<qint64>> savedCoupon(DiveVoz &api, MartCoupon sent, QSet<qint64> known);
