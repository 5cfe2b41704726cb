#pragma once
// The catalogue's writes that need more than one request, without widgets.

#include "models/product.h"

#include <QCoroTask>
#include <QSet>

#include <optional>

class DiveVoz;

// After an add whose answer was lost: the id of the product it made, found in a fresh list by
// its name, size and price among those not in known; none when the add did not land. A failed
// reload fails.
QCoro::Task<std::optional<qint64>> addedProduct(DiveVoz &api, MartProduct sent, QSet<qint64> known);
