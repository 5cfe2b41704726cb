// The catalogue reader and the texts derived from a product, from a server answer; and the
// one-pass reader of the list answer, which must read every body exactly as the first one.
#include "fuzz_rows.h"

#include "models/product.h"

#include <optional>

namespace {
bool same(const MartProduct &a, const MartProduct &b)
{
    return a.id == b.id && a.name == b.name && a.displayName == b.displayName && a.size == b.size &&
           a.price == b.price && a.inStock == b.inStock && a.photoUrl == b.photoUrl &&
           a.sort == b.sort && a.photoStatus == b.photoStatus && a.photoSource == b.photoSource &&
           a.photoPending == b.photoPending && a.salePrice == b.salePrice &&
           a.saleFrom == b.saleFrom && a.saleTo == b.saleTo && a.onSale == b.onSale &&
           a.priceNow == b.priceNow;
}

std::optional<QList<MartProduct>> read(auto reader)
{
    try {
        return reader();
    } catch (const ModelParseError &) {
        return std::nullopt;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const QStringList keys{QStringLiteral("items"), QStringLiteral("products")};
    const QList<QJsonObject> rows = listRows(data, size, keys);
    // The list is read as a whole: one bad product refuses the answer.
    const std::optional<QList<MartProduct>> products =
        read([&rows] { return MartProduct::listFromJson(rows); });
    if (products) {
        FUZZ_CHECK(products->size() == rows.size());
        for (const MartProduct &p : *products) {
            (void)p.shownName();
            (void)p.shownPhoto();
        }
    }
    // The client's own path refuses a top-level list; for an object both readers agree.
    if (!jsonObject(data, size))
        return 0;
    const std::optional<QList<MartProduct>> fast =
        read([&] { return MartProduct::listFromBody(bytes(data, size), keys); });
    const QJsonObject body = *jsonObject(data, size);
    const bool hasList = std::any_of(keys.cbegin(), keys.cend(),
                                     [&body](const QString &k) { return body.value(k).isArray(); });
    FUZZ_CHECK(fast.has_value() == (hasList && products.has_value()));
    if (fast && products) {
        FUZZ_CHECK(fast->size() == products->size());
        for (qsizetype i = 0; i < fast->size(); ++i)
            FUZZ_CHECK(same(fast->at(i), products->at(i)));
    }
    return 0;
}
