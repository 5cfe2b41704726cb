// The catalogue reader and the texts derived from a product, from a server answer.
#include "fuzz_rows.h"

#include "models/product.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const QList<QJsonObject> rows =
        listRows(data, size, {QStringLiteral("items"), QStringLiteral("products")});
    try {
        // The list is read as a whole: one bad product refuses the answer.
        const QList<MartProduct> products = MartProduct::listFromJson(rows);
        FUZZ_CHECK(products.size() == rows.size());
        for (const MartProduct &p : products) {
            (void)p.shownName();
            (void)p.shownPhoto();
        }
    } catch (const ModelParseError &) {
    }
    return 0;
}
