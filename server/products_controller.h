#pragma once

#include "api_context.h"

#include <QDateTime>

// The store's catalogue: /marts/me/products... and the POS price import.
class ProductsController final
{
public:
    explicit ProductsController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // Ends a waiting photo's review at once: published, or rejected; false when none waits.
    bool reviewPhoto(qint64 id, bool publish);
    // Removes every product of the catalogue.
    void clearProducts();

private:
    Reply listProducts(const ApiRequest &request);
    Reply saveProduct(const ApiRequest &request, qint64 id); // id 0 adds
    Reply deleteProduct(qint64 id);
    Reply uploadProductPhoto(const ApiRequest &request, qint64 id);
    Reply setSale(const ApiRequest &request, qint64 id);
    Reply posImport(const ApiRequest &request);
    Product reviewed(Product product); // passes a waiting photo once its review time is up
    QJsonObject productJson(const Product &product, const QString &language,
                            const QDateTime &now) const;
    QString storeUpload(const QString &folder, const UploadPart &part);

    ApiContext &m_ctx;
};
