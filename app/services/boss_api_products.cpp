// The catalogue: products, photos, sales and the import from a POS sheet.
#include "services/boss_api_calls.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace boss_calls;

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

QCoro::Task<QJsonObject> DiveVoz::addProduct(QJsonObject product)
{
    return fetch<QJsonObject>({"POST",
                               u"/marts/me/products"_s,
                               {},
                               QJsonDocument(product).toJson(QJsonDocument::Compact)},
                              readItem);
}

QCoro::Task<QJsonObject> DiveVoz::saveProduct(qint64 id, QJsonObject product)
{
    return fetch<QJsonObject>({"PATCH",
                               idPath(u"/marts/me/products"_s, id),
                               {},
                               QJsonDocument(product).toJson(QJsonDocument::Compact)},
                              readItem);
}

QCoro::Task<void> DiveVoz::deleteProduct(qint64 id)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/products"_s, id)}, readNothing);
}

QCoro::Task<QJsonObject> DiveVoz::uploadProductPhoto(qint64 id, QString filePath)
{
    return fetch<QJsonObject>({"POST",
                               idPath(u"/marts/me/products"_s, id, u"/photo"_s),
                               {},
                               {},
                               Upload{u"image"_s, filePath, {}}},
                              readItemKey);
}

QCoro::Task<QJsonObject> DiveVoz::setSale(qint64 id, qint64 price, std::optional<QDateTime> end)
{
    const QString endText = end ? end->toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm"_s) : QString();
    return fetch<QJsonObject>(
        {"PUT",
         idPath(u"/marts/me/products"_s, id, u"/sale"_s),
         {},
         toJsonText({{u"price"_s, price}, {u"start"_s, u""_s}, {u"end"_s, endText}})},
        readItemKey);
}

QCoro::Task<QJsonObject> DiveVoz::posImport(QString posKind, QString filePath, bool apply)
{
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
