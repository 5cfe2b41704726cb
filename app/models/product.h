#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One product of the store's catalogue as the server sent it. A value: an edit makes
// a changed copy and the server's next answer replaces it whole.
struct MartProduct
{
    qint64 id = 0;
    QString name;
    QString displayName;
    QString size;
    qint64 price = 0;
    bool inStock = true;
    QString photoUrl;
    qint64 sort = 0;
    QString photoStatus;
    QString photoSource;
    QString photoPending;
    qint64 salePrice = 0;
    std::optional<QDateTime> saleFrom;
    std::optional<QDateTime> saleTo;
    bool onSale = false;
    qint64 priceNow = 0;

    // Throws ModelParseError when a number field holds something else.
    static MartProduct fromJson(const QJsonObject &o);
    // Every JSON object of the list; throws ModelParseError like fromJson.
    static QList<MartProduct> listFromJson(const QList<QJsonObject> &objects);
    // A list answer's body read in one pass (the object's list under the first of `keys`
    // that holds one); throws ModelParseError for a body without its list or a bad product.
    static QList<MartProduct> listFromBody(const QByteArray &body, const QStringList &keys);
    // The six keys a save sends: name, size, price, in_stock, photo_url, sort.
    QJsonObject toJson() const;
    MartProduct copyWith(std::optional<bool> inStock,
                         std::optional<qint64> price = std::nullopt) const;

    // A new photo waits for review and none is published yet.
    bool photoWaiting() const { return photoUrl.isEmpty() && !photoPending.isEmpty(); }
    QString shownPhoto() const { return photoUrl.isEmpty() ? photoPending : photoUrl; }
    // A usual price at or below the running sale's would make the sale cost customers more.
    bool undercutsSale(qint64 usualPrice) const
    {
        return onSale && salePrice > 0 && usualPrice <= salePrice;
    }
    QString shownName() const { return displayName.isEmpty() ? name : displayName; }

    bool operator==(const MartProduct &) const = default;
};

// Finding products as the owner types. Spaces are removed and case folded; a search made
// only of Hangul initial consonants ("ㅅㄹㅁ") matches the initials of the names.
namespace productSearch {
// The normalised search text: trimmed, spaces removed, lower-cased.
QString key(const QString &typed);
// The text a product is searched in: name + display name + size, normalised like key().
QString haystack(const MartProduct &p);
// The Hangul initial consonants of the text, other characters kept as they are.
QString initials(const QString &text);
// True when the text is made only of Hangul compatibility initial consonants.
bool isInitialsOnly(const QString &key);

// A product list prepared for searching on every keystroke.
class Index
{
public:
    void reset(const QList<MartProduct> &products);
    // Positions of the matching products, in list order; every position for an empty key.
    QList<int> match(const QString &typed) const;

private:
    QList<QString> m_text;
    mutable QList<QString> m_initials; // made on the first search by initials
};
} // namespace productSearch
