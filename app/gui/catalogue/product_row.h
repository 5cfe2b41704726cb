#pragma once

#include "models/product.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// One product in the products list, painted: photo, names, review and sale labels, price,
// the selling/sold-out switch and the sale and edit buttons. Painting rather than a widget
// per row keeps a catalogue of thousands as cheap as the rows on screen.
class ProductRow
{
public:
    static constexpr int kHeight = 76;
    static constexpr int kGap = 8;
    static constexpr int kMaxWidth = 1120;
    static constexpr int kPriceWidth = 150;

    // Where each part of a row sits inside the list item's rectangle.
    struct Parts
    {
        QRect box, thumb, names, price, toggle, sale, edit;
        QList<QRect> pills; // "사진 확인 중", "타임세일", right to left
    };
    static Parts layout(const QRect &item, const MartProduct &p);

    static void paint(QPainter &painter, const QRect &item, const MartProduct &p,
                      const QImage &thumb, bool editing);
    // "{p0}원" with the amount grouped by thousands.
    static QString toggleWord(bool inStock);
    static QString saleLabel(bool onSale);
};

// The products on screen (the search's result) over the whole loaded list.
class ProductListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ProductIdRole = Qt::UserRole + 1
    };

    explicit ProductListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // A new list: the search runs again over it.
    void setProducts(QList<MartProduct> products);
    // One product changed in place (same id); its row repaints.
    void replace(const MartProduct &product);
    void setSearch(const QString &typed);

    const QList<MartProduct> &products() const { return m_all; }
    QList<MartProduct> shown() const;
    int shownCount() const { return int(m_shown.size()); }
    const MartProduct &at(int row) const { return m_all.at(m_shown.at(row)); }
    std::optional<MartProduct> byId(qint64 id) const;
    int rowOf(qint64 id) const;

    void setEditing(std::optional<qint64> id);
    std::optional<qint64> editing() const { return m_editing; }
    // Called with the item rectangle each time the edited row is painted, so the price
    // editor follows the row wherever the list lays it out.
    std::function<void(const QRect &item)> editingPainted;

    // The row's thumbnail; asks for it once and repaints the row when it arrives.
    QImage thumb(int row);

private:
    QList<MartProduct> m_all;
    QList<int> m_shown;
    productSearch::Index m_index;
    QString m_search;
    std::optional<qint64> m_editing;
    QHash<QString, QImage> m_thumbs;
    QSet<QString> m_asked;
};

class ProductRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProductRowDelegate(ProductListModel *model, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ProductListModel *m_model;
};
