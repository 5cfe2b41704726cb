// The product catalogue: products, timed sales, photos and the POS price import.

#include "products_controller.h"

#include "api_util.h"
#include "images.h"
#include "pos_sheet.h"
#include "seed.h"
#include "store.h"

#include <QHash>
#include <QLocale>

#include <optional>
#include <utility>

using namespace api;

namespace {

// Captures the digits of an id in a path; the handlers below receive them as a[0].
const QString Id = QStringLiteral("(\\d+)");

// A photo waits this long for the marketplace's review before it is published.
constexpr int PhotoReviewSeconds = 30;

Reply productNotFound()
{
    return Reply::detail(404, QStringLiteral("상품을 찾을 수 없어요."));
}

// A product id from the path; none for 0 or a number too large to be one.
std::optional<qint64> pathId(const QString &text)
{
    bool ok = false;
    // More digits than a qint64 holds make ok false. Zero is refused because saveProduct takes id
    // 0 as a request to add a product.
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

// A time the client sent. One without a zone is wall-clock time where this server runs:
// the client and the stand-in share the machine's clock and zone.
QDateTime clientTime(const QString &text)
{
    // An unreadable text gives an invalid QDateTime, not an error, so the caller has to test
    // isValid.
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return {};
    return toSeoul(time);
}

// What an owner can enter, as the product dialog allows it.
constexpr qsizetype NameMax = 60;
// Both this and SortMax lie below the int limit of 2,147,483,647, so a value checked against them
// can be narrowed to int without loss.
constexpr qint64 PriceMax = 10'000'000;
constexpr qint64 SortMax = 1'000'000'000; // room for a new product's place after the last
constexpr qsizetype PhotoUrlMax = 2048;

QString wonText(qint64 won)
{
    return QLocale(QLocale::English).toString(won);
}

// Reads the six editable product keys; an error text when one is unfit.
QString readProduct(const QJsonObject &body, Product &product, bool adding)
{
    // Name and price are required when adding; in an edit a missing key leaves its field as it
    // was. Fields are written as they pass, so after an error the product may be half changed and
    // the caller must throw it away.
    if (adding || body.contains(u"name")) {
        const auto name = boundedText(body.value(u"name"), NameMax);
        if (!name)
            return QStringLiteral("상품 이름은 %1자까지의 글자로 적어 주세요.").arg(NameMax);
        if (name->isEmpty())
            return QStringLiteral("상품 이름을 적어 주세요.");
        product.name = *name;
    }
    if (adding || body.contains(u"price")) {
        const auto price = wholeNumber(body.value(u"price"));
        // The range is tested on the wide number, before the cast to int below could wrap it.
        if (!price || *price <= 0 || *price > PriceMax)
            return QStringLiteral("가격은 1원부터 %1원까지 적을 수 있어요.").arg(wonText(PriceMax));
        product.price = int(*price);
    }
    if (body.contains(u"size")) {
        const auto size = boundedText(body.value(u"size"), LineFieldMax);
        if (!size)
            return QStringLiteral("중량·개수는 %1자까지의 글자로 보내 주세요.").arg(LineFieldMax);
        product.size = *size;
    }
    if (body.contains(u"in_stock")) {
        // toBool would quietly read a text or a number as false and take the product out of stock,
        // so other types are refused.
        if (!body.value(u"in_stock").isBool())
            return QStringLiteral("'in_stock' 값은 true나 false로 보내 주세요.");
        product.inStock = body.value(u"in_stock").toBool();
    }
    // Photos change through the upload and its review; an edit that carries the address
    // it loaded earlier must not bring back a photo a newer upload replaced.
    if (body.contains(u"photo_url")) {
        // An edit still has the address checked for type and length, even though it is then not
        // stored.
        const auto url = boundedText(body.value(u"photo_url"), PhotoUrlMax);
        if (!url)
            return QStringLiteral("'photo_url' 값은 %1자까지의 글자로 보내 주세요.")
                .arg(PhotoUrlMax);
        if (adding)
            product.photoUrl = *url;
    }
    if (body.contains(u"sort")) {
        const auto sort = wholeNumber(body.value(u"sort"));
        // Zero passes: for a new product saveProduct reads it as no place asked for.
        if (!sort || *sort < 0 || *sort > SortMax)
            return QStringLiteral("'sort' 값은 0부터 %1까지의 정수로 보내 주세요.").arg(SortMax);
        product.sort = int(*sort);
    }
    return {};
}

// Goes by the leading bytes, never by the file name or the type the client declared. Empty means
// unknown; otherwise the result serves as the file extension and, apart from jpg, as the image
// subtype in storeUpload.
QByteArray imageFormat(const QByteArray &data)
{
    if (data.startsWith("\x89PNG"))
        return "png";
    if (data.startsWith("\xff\xd8"))
        return "jpg";
    if (data.startsWith("GIF8"))
        return "gif";
    // RIFF also wraps sound and video, so the form name at offset 8 has to be WEBP.
    if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return "webp";
    // Two letters could open many kinds of data, so a minimum size is asked for as well.
    if (data.startsWith("BM") && data.size() > 26)
        return "bmp";
    // These files start with a box: four bytes of length, "ftyp", then the brand at offset 8. MP4
    // video starts the same way, so only the listed brands count as pictures.
    static const QByteArrayList HeifBrands{"heic", "heix", "heim", "heis", "hevc", "mif1", "msf1"};
    if (data.mid(4, 4) == "ftyp" && HeifBrands.contains(data.mid(8, 4)))
        return "heic";
    return {};
}

} // namespace

// Every handler is wrapped by m_ctx.authed. The lambdas keep this, so the controller must live as
// long as the router can call them. Adding and editing share saveProduct, told apart by the id.
void ProductsController::route(Router &router)
{
    router.add("GET", QStringLiteral("/marts/me/products"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return listProducts(r); }));
    router.add("POST", QStringLiteral("/marts/me/products"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return saveProduct(r, 0); }));
    router.add("PATCH", QStringLiteral("/marts/me/products/") + Id,
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   const auto id = pathId(a[0]);
                   return id ? saveProduct(r, *id) : productNotFound(); // never adds
               }));
    router.add("DELETE", QStringLiteral("/marts/me/products/") + Id,
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   const auto id = pathId(a[0]);
                   return id ? deleteProduct(*id) : productNotFound();
               }));
    router.add("POST", QStringLiteral("/marts/me/products/") + Id + QStringLiteral("/photo"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   const auto id = pathId(a[0]);
                   return id ? uploadProductPhoto(r, *id) : productNotFound();
               }));
    router.add("PUT", QStringLiteral("/marts/me/products/") + Id + QStringLiteral("/sale"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   const auto id = pathId(a[0]);
                   return id ? setSale(r, *id) : productNotFound();
               }));
    router.add("POST", QStringLiteral("/marts/me/pos/import"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return posImport(r); }));
}

QJsonObject ProductsController::productJson(const Product &product, const QString &language,
                                            const QDateTime &now) const
{
    // now comes from the caller so that one reply judges all its products at the same moment. The
    // insert below replaces a display_name that toJson may have set.
    QJsonObject o = product.toJson(language, now);
    // The demo catalogue knows its names in every language of the app.
    if (const QString name = catalogueName(product.name, language); !name.isEmpty())
        o.insert(QStringLiteral("display_name"), name);
    return o;
}

// Settles a waiting photo at once, however long it has waited. False means the product is unknown
// or has no photo waiting, and nothing is saved then.
bool ProductsController::reviewPhoto(qint64 id, bool publish)
{
    std::optional<Product> product = m_ctx.store.product(id);
    if (!product || product->photoPending.isEmpty())
        return false;
    // A rejected photo is only dropped; the one already published stays in place.
    if (publish)
        product->photoUrl = product->photoPending;
    product->photoPending.clear();
    product->photoPendingAt = QDateTime();
    m_ctx.store.saveProduct(*product);
    return true;
}

void ProductsController::clearProducts()
{
    for (const Product &p : m_ctx.store.products())
        m_ctx.store.deleteProduct(p.id);
}

// No timer runs for the review: a photo is published when its product next passes through here
// after the wait. Uploaded at 12:00:00, it is still pending in a list at 12:00:29 and published in
// one at 12:00:30. Both pending fields are cleared, so this saves once per photo.
Product ProductsController::reviewed(Product product)
{
    if (!product.photoPending.isEmpty() && product.photoPendingAt.isValid() &&
        product.photoPendingAt.secsTo(seoulNow()) >= PhotoReviewSeconds) {
        product.photoUrl = product.photoPending;
        product.photoPending.clear();
        product.photoPendingAt = QDateTime();
        m_ctx.store.saveProduct(product);
    }
    return product;
}

Reply ProductsController::listProducts(const ApiRequest &request)
{
    const QDateTime now = seoulNow();
    const QString language = lang(request);
    QJsonArray list;
    // Reading the list can write to the store, since reviewed saves each product whose photo has
    // waited long enough.
    for (const Product &p : m_ctx.store.products())
        list.append(productJson(reviewed(p), language, now));
    return items(list);
}

Reply ProductsController::saveProduct(const ApiRequest &request, qint64 id)
{
    // Works on a local copy, so an unfit body leaves the stored product untouched however far
    // readProduct got.
    Product product;
    if (id > 0) {
        const std::optional<Product> found = m_ctx.store.product(id);
        if (!found)
            return productNotFound();
        product = *found;
    }
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    const QString error = readProduct(*body, product, id == 0);
    if (!error.isEmpty())
        return Reply::detail(400, error);
    if (id == 0) {
        // New products go to the end unless a place is asked for.
        if (product.sort <= 0) {
            // Counted in qint64 so that adding 10 cannot overflow. With 40 as the highest place
            // the new product gets 50, and the first product of an empty store gets 10; at the top
            // the place stays at SortMax, which several products may then share.
            qint64 last = 0;
            for (const Product &p : m_ctx.store.products())
                last = std::max<qint64>(last, p.sort);
            product.sort = int(std::min(last + 10, SortMax));
        }
        // The new id has to be set before the reply is built from this product.
        product.id = m_ctx.store.insertProduct(product);
    } else {
        m_ctx.store.saveProduct(product);
    }
    return item(productJson(reviewed(product), lang(request), seoulNow()));
}

Reply ProductsController::deleteProduct(qint64 id)
{
    // The store reports whether there was anything to delete, so deleting the same product twice
    // answers 404 the second time.
    if (!m_ctx.store.deleteProduct(id))
        return productNotFound();
    return ok();
}

// Expects data that imageFormat recognises, as uploadProductPhoto makes sure first; an unknown
// format would leave the path without an extension.
QString ProductsController::storeUpload(const QString &folder, const UploadPart &part)
{
    const QByteArray format = imageFormat(part.data);
    // The random number is written as 16 hex digits padded with zeros, 255 becoming
    // 00000000000000ff. A fresh address for each upload keeps a new photo from overwriting the one
    // still published.
    const QString path = QStringLiteral("/uploads/%1/%2.%3")
                             .arg(folder)
                             .arg(m_ctx.rng.generate64(), 16, 16, QChar(u'0'))
                             .arg(QString::fromLatin1(format));
    // jpg is the one short name that differs from its media type; the others fit straight behind
    // "image/".
    const QByteArray type = format == "jpg" ? QByteArray("image/jpeg") : "image/" + format;
    m_ctx.store.putUpload(path, type, part.data);
    return path;
}

Reply ProductsController::uploadProductPhoto(const ApiRequest &request, qint64 id)
{
    std::optional<Product> product = m_ctx.store.product(id);
    if (!product)
        return productNotFound();
    const UploadPart *image = request.part(QStringLiteral("image"));
    if (!image || image->data.isEmpty())
        return Reply::detail(400, QStringLiteral("사진 파일(image)이 없어요."));
    const QByteArray format = imageFormat(image->data);
    // Unknown data above PictureMaxBytes is let through here, so pictureRefusal gets to judge it
    // and the client is not told about the format first.
    if (format.isEmpty() && image->data.size() <= PictureMaxBytes)
        return Reply::detail(
            400,
            QStringLiteral("사진을 읽을 수 없어요. JPG, PNG, WEBP, HEIC, BMP 파일을 올려 주세요."));
    if (const auto refused = pictureRefusal(image->data, format == "heic"))
        return Reply::detail(refused->first, refused->second);
    // photoUrl is left alone, so the old photo stays up during the review. A second upload before
    // the review ends takes the place of the waiting one and starts the wait again.
    product->photoPending = storeUpload(QStringLiteral("products"), *image);
    product->photoPendingAt = seoulNow();
    product->photoSource = QStringLiteral("upload");
    m_ctx.store.saveProduct(*product);
    return item(productJson(*product, lang(request), seoulNow()));
}

// Sets, replaces or ends the timed sale of a product. All checks come before the single save at
// the end, so a refused request changes nothing.
Reply ProductsController::setSale(const ApiRequest &request, qint64 id)
{
    std::optional<Product> product = m_ctx.store.product(id);
    if (!product)
        return productNotFound();
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    const auto price = wholeNumber(body->value(u"price"));
    if (!price || *price < 0)
        return Reply::detail(400, QStringLiteral("세일 가격을 숫자로 보내 주세요."));
    // A time is text; any other value would read as "no end" and make the sale endless.
    for (const char *key : {"start", "end"}) {
        // A missing key, null and an empty text all mean that the time was not given.
        const QJsonValue v = body->value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isString())
            return Reply::detail(
                400, QStringLiteral("세일 시간(start, end)은 \"yyyy-MM-ddTHH:mm\" 글자나 빈 "
                                    "글자로 보내 주세요."));
    }
    const QDateTime now = seoulNow();
    if (*price == 0) {
        // No price: the sale ends now.
        product->salePrice = 0;
        product->saleFrom = QDateTime();
        product->saleTo = QDateTime();
    } else {
        // The sale has to be a real reduction: for a product at 5000, a sale at 5000 is refused
        // and one at 4999 accepted.
        if (*price >= product->price) {
            return Reply::detail(400, QStringLiteral("세일 가격은 원래 가격(%1원)보다 낮아야 해요.")
                                          .arg(QLocale(QLocale::Korean).toString(product->price)));
        }
        const QString startText = body->value(u"start").toString();
        const QString endText = body->value(u"end").toString();
        // Without a start the sale begins now. Without an end the time stays invalid, and that is
        // how an open end is stored.
        const QDateTime start = startText.isEmpty() ? now : clientTime(startText);
        const QDateTime end = endText.isEmpty() ? QDateTime() : clientTime(endText);
        // An invalid end is an error only if the client sent some text for it; otherwise it is the
        // open end from above.
        if (!start.isValid() || (!endText.isEmpty() && !end.isValid()))
            return Reply::detail(400, QStringLiteral("세일 시간 형식이 맞지 않아요."));
        if (end.isValid() && end <= now)
            return Reply::detail(400, QStringLiteral("끝나는 시간이 이미 지났어요."));
        product->salePrice = int(*price);
        product->saleFrom = start;
        product->saleTo = end;
    }
    m_ctx.store.saveProduct(*product);
    return item(productJson(reviewed(*product), lang(request), now));
}

// Compares the rows of a POS export with the stored products by barcode and sorts them into
// changes, held and unmatched. Without apply the same lists come back as a preview and nothing is
// saved.
Reply ProductsController::posImport(const ApiRequest &request)
{
    const UploadPart *file = request.part(QStringLiteral("file"));
    if (!file || file->data.isEmpty())
        return Reply::detail(400, QStringLiteral("올릴 파일(file)이 없어요."));
    const UploadPart *pos = request.part(QStringLiteral("pos"));
    const QString kind = pos ? QString::fromUtf8(pos->data).trimmed() : QString();
    if (kind != u"POS ON")
        return Reply::detail(400, QStringLiteral("아직 양식이 없는 POS예요: %1").arg(kind));
    const UploadPart *applyPart = request.part(QStringLiteral("apply"));
    // Only the exact text "true" applies the prices; a missing part or any other wording gives the
    // preview.
    const bool apply = applyPart && applyPart->data.trimmed() == "true";

    // Has to start out empty, because readPosRows takes any status already in it for a failed
    // read.
    SheetError error;
    const QList<PosRow> rows = readPosRows(file->data, file->fileName, &error);
    if (!error.isEmpty())
        return Reply::detail(error.status, error.detail);

    // The hash below stores positions in this list, so the list must not be reordered or shortened
    // while the rows are matched.
    QList<Product> products = m_ctx.store.products();
    QHash<QString, qsizetype> byBarcode;
    int withBarcode = 0;
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (!products.at(i).barcode.isEmpty()) {
            // When two products share a barcode the later one replaces the earlier in the hash and
            // alone gets the new price, while withBarcode counts both.
            byBarcode.insert(products.at(i).barcode, i);
            ++withBarcode;
        }
    }

    QJsonArray changes, held, unmatched;
    int matched = 0;
    for (const PosRow &row : rows) {
        const auto found = byBarcode.constFind(row.barcode);
        if (found == byBarcode.constEnd()) {
            unmatched.append(QJsonObject{{QStringLiteral("barcode"), row.barcode},
                                         {QStringLiteral("name"), row.name},
                                         {QStringLiteral("price"), row.price}});
            continue;
        }
        // Counts rows, not products: a barcode listed twice in the file counts twice.
        ++matched;
        // A reference into the local list, so with apply a later row for the same barcode is
        // compared with the price just set.
        Product &product = products[*found];
        // readPosRows gives 0 for a price it could not read, so such a row counts as matched but
        // never changes a product.
        if (row.price <= 0 || row.price == product.price)
            continue;
        const QJsonObject change{{QStringLiteral("barcode"), row.barcode},
                                 {QStringLiteral("name"), product.name},
                                 {QStringLiteral("old"), product.price},
                                 {QStringLiteral("new"), row.price}};
        // A price that moves by more than half is more likely a typo than a new price.
        if (2 * qAbs(row.price - product.price) > product.price) {
            // Held rows are reported but not saved, even with apply. Exactly half still passes:
            // from 1000 to 1500 gives 2 * 500 = 1000, which is not above 1000, while 1501 gives
            // 1002 and is held. Doubling the difference avoids the rounding that halving an odd
            // price would bring.
            held.append(change);
            continue;
        }
        changes.append(change);
        if (apply) {
            product.price = row.price;
            // Keeps the rule of setSale that a sale lies below the price. With a sale at 2000, a
            // price going from 3000 to 1800 sets the sale price to 0; with a new price of 2500 the
            // sale stays.
            if (product.salePrice >= product.price)
                product.salePrice = 0;
            m_ctx.store.saveProduct(product);
        }
    }
    // total counts only the rows that carried a valid code, so it equals matched plus
    // unmatched_count. Matched rows with the same price or none appear in no list.
    return Reply::json(QJsonObject{
        {QStringLiteral("applied"), apply},
        {QStringLiteral("file"), file->fileName},
        {QStringLiteral("total"), int(rows.size())},
        {QStringLiteral("matched"), matched},
        {QStringLiteral("unmatched_count"), int(unmatched.size())},
        {QStringLiteral("products"), int(products.size())},
        {QStringLiteral("with_barcode"), withBarcode},
        {QStringLiteral("changes"), changes},
        {QStringLiteral("held"), held},
        {QStringLiteral("unmatched"), unmatched},
    });
}
