/*
 * Builds MartProduct values from server JSON and finds products by typed text. The parsing entry
 * points all end in readProduct, so a parsed object and a row streamed out of a raw body follow
 * the same field rules. For searching, Index::reset() stores one normalised text per product, and
 * match() normalises the typed text the same way before looking for it as a substring. The
 * positions it returns refer to the list last given to reset(), so a changed list needs another
 * reset().
 */
#include "models/product.h"

#include "models/json_fast.h"

using namespace Qt::StringLiterals;

namespace {
// One reader for both paths: O is a QJsonObject or a json::FastObject.
template <typename O> MartProduct readProduct(const O &o)
{
    MartProduct p;
    p.id = json::integer(o, "id"_L1);
    p.name = json::text(o, "name"_L1);
    p.displayName = json::text(o, "display_name"_L1);
    p.size = json::text(o, "size"_L1);
    p.price = json::integer(o, "price"_L1);
    const auto stock = o.value("in_stock"_L1);
    // Nothing but a JSON false takes a product out of stock; a missing key, null or a value of
    // another type leaves it in stock.
    p.inStock = !(stock.isBool() && !stock.toBool());
    p.photoUrl = json::text(o, "photo_url"_L1);
    p.sort = json::integer(o, "sort"_L1);
    p.photoStatus = json::text(o, "photo_status"_L1);
    p.photoSource = json::text(o, "photo_source"_L1);
    p.photoPending = json::text(o, "photo_pending"_L1);
    p.salePrice = json::integer(o, "sale_price"_L1);
    const auto at = [&o](QLatin1StringView key) -> std::optional<QDateTime> {
        const auto v = o.value(key);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return json::parseIsoTime(json::textOf(v));
    };
    p.saleFrom = at("sale_from"_L1);
    p.saleTo = at("sale_to"_L1);
    p.onSale = json::isTrue(o, "on_sale"_L1);
    const auto now = o.value("price_now"_L1);
    // Without a current price the usual one applies, so price must be read before this line.
    p.priceNow = (now.isUndefined() || now.isNull()) ? p.price : json::integer(o, "price_now"_L1);
    return p;
}
} // namespace

MartProduct MartProduct::fromJson(const QJsonObject &o)
{
    return readProduct(o);
}

QList<MartProduct> MartProduct::listFromJson(const QList<QJsonObject> &objects)
{
    QList<MartProduct> out;
    out.reserve(objects.size());
    for (const QJsonObject &o : objects)
        out.append(fromJson(o));
    return out;
}

QList<MartProduct> MartProduct::listFromBody(const QByteArray &body, const QStringList &keys)
{
    QList<MartProduct> out;
    // The callback is generic because the row type is the reader's choice; readProduct accepts
    // whichever it gets.
    json::forEachListRow(body, keys, [&out](const auto &o) { out.append(readProduct(o)); });
    return out;
}

QJsonObject MartProduct::toJson() const
{
    return QJsonObject{{u"name"_s, name},        {u"size"_s, size},          {u"price"_s, price},
                       {u"in_stock"_s, inStock}, {u"photo_url"_s, photoUrl}, {u"sort"_s, sort}};
}

MartProduct MartProduct::copyWith(std::optional<bool> inStock, std::optional<qint64> price) const
{
    MartProduct copy = *this;
    if (inStock)
        copy.inStock = *inStock;
    if (price)
        copy.price = *price;
    return copy;
}

namespace productSearch {

namespace {
// The initial consonants of the Hangul syllables, as compatibility jamo (ㄱ ㄲ ㄴ …).
constexpr char16_t kInitials[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                    0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                    0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

bool isInitial(char16_t c)
{
    for (char16_t i : kInitials) {
        if (i == c)
            return true;
    }
    return false;
}
} // namespace

QString key(const QString &typed)
{
    QString k = typed.trimmed();
    k.remove(u' ');
    return k.toLower();
}

QString haystack(const MartProduct &p)
{
    // The fields are joined without a separator, so a key may span two of them: name "우유", no
    // display name and size "1L" give "우유1l".
    return key(p.name + p.displayName + p.size);
}

QString initials(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Syllables are laid out by initial, then 21 vowels, then 28 finals, so 588 in a row share
        // an initial. 한 (0xD55C) is at offset 10588, and 10588 / 588 = 18 picks ㅎ. The range check
        // above keeps the index within 0..18.
        if (u >= 0xAC00 && u <= 0xD7A3)
            c = QChar(kInitials[(u - 0xAC00) / (21 * 28)]);
    }
    return out;
}

bool isInitialsOnly(const QString &k)
{
    if (k.isEmpty())
        return false;
    for (QChar c : k) {
        if (!isInitial(c.unicode()))
            return false;
    }
    return true;
}

void Index::reset(const QList<MartProduct> &products)
{
    m_text.clear();
    m_initials.clear();
    m_text.reserve(products.size());
    for (const MartProduct &p : products)
        m_text.append(haystack(p));
}

QList<int> Index::match(const QString &typed) const
{
    const QString k = key(typed);
    QList<int> out;
    out.reserve(m_text.size());
    if (k.isEmpty()) {
        for (int i = 0; i < m_text.size(); ++i)
            out.append(i);
        return out;
    }
    const bool byInitials = isInitialsOnly(k);
    // Differing sizes mean the initials were not built since the last reset(), which empties them.
    // This const method writes a mutable member here, so two threads must not search one Index at
    // once.
    if (byInitials && m_initials.size() != m_text.size()) {
        m_initials.reserve(m_text.size());
        for (const QString &t : m_text)
            m_initials.append(initials(t));
    }
    const QList<QString> &in = byInitials ? m_initials : m_text;
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i).contains(k))
            out.append(i);
    }
    return out;
}

} // namespace productSearch
