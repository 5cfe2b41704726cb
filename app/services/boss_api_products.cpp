// The catalogue: products, photos, sales and the import from a POS sheet.
#include "services/boss_api_calls.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace boss_calls;

// Loads and edits the catalogue, keeping a cached copy of the product list alone. A write does not
// touch that copy, so it stays as it was until products() runs again. Edits return the product
// found in the answer, but by two readers: adding and saving use readItem, while photo and sale
// use readItemKey, and the two are not interchangeable. Photos and POS sheets travel as an Upload,
// with the JSON field of the call left unset.
QCoro::Task<QList<MartProduct>> DiveVoz::products()
{
    return fetch<QList<MartProduct>>(
        {"GET", u"/marts/me/products"_s, langQuery(), std::nullopt, std::nullopt, u"products"_s},
        [](const QByteArray &body) {
            // An answer that is not a product list fails the load
            // rather than showing an empty catalogue.
            return MartProduct::listFromBody(body, kItemsKey);
        });
}

namespace {
MartProduct readItemProduct(const QByteArray &body)
{
    return MartProduct::fromJson(readItem(body));
}
MartProduct readItemKeyProduct(const QByteArray &body)
{
    return MartProduct::fromJson(readItemKey(body));
}
} // namespace

QCoro::Task<MartProduct> DiveVoz::addProduct(QJsonObject product)
{
    return fetch<MartProduct>({"POST",
                               u"/marts/me/products"_s,
                               {},
                               QJsonDocument(product).toJson(QJsonDocument::Compact)},
                              readItemProduct);
}

QCoro::Task<MartProduct> DiveVoz::saveProduct(qint64 id, QJsonObject product)
{
    return fetch<MartProduct>({"PATCH",
                               idPath(u"/marts/me/products"_s, id),
                               {},
                               QJsonDocument(product).toJson(QJsonDocument::Compact)},
                              readItemProduct);
}

QCoro::Task<void> DiveVoz::deleteProduct(qint64 id)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/products"_s, id)}, readNothing);
}

QCoro::Task<MartProduct> DiveVoz::uploadProductPhoto(qint64 id, QString filePath)
{
    // The second {} is an unset json, not an empty body; the file goes in the field after it.
    return fetch<MartProduct>({"POST",
                               idPath(u"/marts/me/products"_s, id, u"/photo"_s),
                               {},
                               {},
                               Upload{u"image"_s, filePath, {}}},
                              readItemKeyProduct);
}

QCoro::Task<MartProduct> DiveVoz::setSale(qint64 id, qint64 price, std::optional<QDateTime> end)
{
    // The text is local wall-clock time without a zone, cut to the minute: an end at 09:30:45 UTC
    // on a machine nine hours ahead goes out as 18:30. Without an end the text is empty.
    const QString endText = end ? end->toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm"_s) : QString();
    return fetch<MartProduct>(
        {"PUT",
         idPath(u"/marts/me/products"_s, id, u"/sale"_s),
         {},
         toJsonText({{u"price"_s, price}, {u"start"_s, u""_s}, {u"end"_s, endText}})},
        readItemKeyProduct);
}

QCoro::Task<QJsonObject> DiveVoz::posImport(QString posKind, QString filePath, bool apply)
{
    // The apply flag is sent as the word true or false because the text parts of an upload hold
    // strings.
    return fetch<QJsonObject>(
        {"POST",
         u"/marts/me/pos/import"_s,
         {},
         {},
         Upload{u"file"_s,
                filePath,
                {{u"pos"_s, posKind}, {u"apply"_s, apply ? u"true"_s : u"false"_s}}}},
        readObject);
}
