#pragma once

#include "models/product.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStyledItemDelegate>

#include <optional>

class QLabel;
class QLineEdit;
class Spinner;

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

    // Names keep at least this much room; labels that would take it move under the name.
    static constexpr int kMinNamesWidth = 120;

    // Where each part of a row sits inside the list item's rectangle.
    struct Parts
    {
        QRect box, thumb, names, price, toggle, sale, edit;
        QList<QRect> pills;      // "타임세일", then "사진 확인 중"
        bool pillsBelow = false; // too narrow beside the name: on the second line
    };
    static Parts layout(const QRect &item, const MartProduct &p);

    // Paints the row and returns where it put each part.
    static Parts paint(QPainter &painter, const QRect &item, const MartProduct &p,
                       const QImage &thumb, bool editing);
    // "{p0}원" with the amount grouped by thousands.
    static QString toggleWord(bool inStock);
    static QString saleLabel(bool onSale);
    // Why a usual price that undercuts the running sale is refused.
    static QString undercutText(const MartProduct &p);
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

    // Every row can carry the price editor; the screen alone opens it.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setEditing(std::optional<qint64> id);
    std::optional<qint64> editing() const { return m_editing; }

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

// The in-place price field with its unit and, while the price is saved, a small progress ring.
class PriceEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit PriceEditor(QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }
    void setSaving(bool saving);
    void retranslate();

private:
    Spinner *m_spinner;
    QLineEdit *m_field;
    QLabel *m_unit;
};

// Paints the rows and opens the price editor over a row's price when the view asks
// (QAbstractItemView::edit). Enter and a press outside the field ask for a save; no key
// closes the editor, the screen does once the price is saved or left unchanged.
class ProductRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProductRowDelegate(ProductListModel *model, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // Where the editor goes for a row painted in `item`.
    static QRect editorRect(const QRect &item, const MartProduct &p);

    // Where the last paint of a product's row put its parts (viewport coordinates).
    std::optional<ProductRow::Parts> paintedParts(qint64 id) const;

Q_SIGNALS:
    void editorOpened(PriceEditor *editor);
    void saveAsked(PriceEditor *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProductListModel *m_model;
    mutable QHash<qint64, ProductRow::Parts> m_painted;
};
