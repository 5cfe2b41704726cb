#pragma once

#include "core/clock.h"
#include "models/product.h"
#include "services/export.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class EmptyState;
class LoadPage;
class PaneHeader;
class PriceEditor;
class ProductListModel;
class ProductsActions;
class ProductRowDelegate;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QWidget;

// The "상품" screen: the store's catalogue with search, in-place prices, the
// selling/sold-out switch, the product and sale dialogs and the export to a spreadsheet.
class ProductsScreen final : public QWidget, public Reloadable
{
    Q_OBJECT

public:
    // now: the clock the list is dated by and a timed sale's end is counted from.
    explicit ProductsScreen(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                            QWidget *parent = nullptr);
    ~ProductsScreen() override;

    void reload() override;
    QDateTime loadedAt() const override;
    bool loading() const override;

    // The state, for tests.
    ProductsActions &actions() const { return *m_actions; }
    LoadPage *loadPage() const { return m_page; }
    const QList<MartProduct> &products() const;
    QList<MartProduct> shown() const;
    // The last load failed with no list to show: the error pane stands in for it (also while
    // a retry runs).
    bool failed() const;
    std::optional<qint64> editingId() const;
    bool savingPrice() const;
    QListView *list() const { return m_list; }
    ProductRowDelegate *rows() const { return m_rows; }
    QLineEdit *searchField() const { return m_search; }
    // The open price field, or none.
    QLineEdit *priceEditor() const;

    QCoro::Task<void> load();
    // What a load does with the server's answer (or the stored copy).
    void showProducts(QList<MartProduct> products);
    void setSearch(const QString &text);
    void startEdit(qint64 id);
    QCoro::Task<void> saveEdit();
    QCoro::Task<void> toggle(qint64 id);
    QCoro::Task<void> openProduct(std::optional<qint64> id);
    QCoro::Task<void> openSale(qint64 id);
    QCoro::Task<void> exportShown();

    // The spreadsheet of the given products: a title row, then one row each.
    static CsvTable exportTable(const QList<MartProduct> &products);
    // The header's subtitle for the whole list.
    static QString subtitleFor(const QList<MartProduct> &products);

Q_SIGNALS:
    // A load ended (with either outcome).
    void loaded();
    // A price save was answered (with either outcome).
    void priceSaveEnded();
    // A write to one product ended; the next one for it may go.
    void writeEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildList();
    void render();
    void adoptList();
    void retranslate();
    void openEditor(bool selectAll);
    void adoptEditor(PriceEditor *editor);
    void closeEditor();
    void clicked(const QPoint &pos);
    void notify(const QString &message);

    DiveVoz &m_api;
    BossClock::Wall m_now;
    ProductsActions *m_actions;
    int m_adopted = -1; // the actions' list revision the model holds

    LoadPage *m_page = nullptr;
    PaneHeader *m_header = nullptr;
    QWidget *m_divider = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_add = nullptr;
    QListView *m_list = nullptr;
    ProductListModel *m_model = nullptr;
    ProductRowDelegate *m_rows = nullptr;
    EmptyState *m_empty = nullptr;
    // The price editor the list opened through the delegate, and what is typed in it (kept
    // while the list rebuilds the editor, after a reload or a search).
    QPointer<PriceEditor> m_editor;
    QString m_typed;
    bool m_refocus = false;     // the rebuilt editor gets the focus its predecessor had
    bool m_secondClick = false; // the release that ends a double click
    bool m_opening = false;     // the focus moving while the view opens an editor saves nothing
};
