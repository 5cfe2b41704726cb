/*
 * Finds the product that an add with a lost answer created, by reloading the list and matching
 * name, size and price among ids not in known.
 */
#include "catalogue/product_writes.h"

#include "services/boss_api.h"
#include "services/lost_answer.h"

QCoro::Task<std::optional<qint64>> addedProduct(DiveVoz &api, MartProduct sent, QSet<qint64> known)
{
    const QList<MartProduct> rows = co_await api.products();
    const auto made = madeByUs(rows, known, [&sent](const MartProduct &p) {
        return p.name == sent.name && p.size == sent.size && p.price == sent.price;
    });
    co_return made ? std::optional<qint64>(made->id) : std::nullopt;
}
