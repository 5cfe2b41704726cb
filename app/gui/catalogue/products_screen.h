#pragma once

#include "models/product.h"
#include "services/export.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class EmptyState;
class PaneHeader;
class PriceEditor;
class ProductListModel;
class ProductRowDelegate;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The "상품" screen: the store's catalogue with search, in-place prices, the
// selling/sold-out switch, the product and sale dialogs and the export to a spreadsheet.
class ProductsScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit ProductsScreen(DiveVoz &api, QWidget *parent = nullptr);
    ~ProductsScreen() override;

    // The state, for tests.
    const QList<MartProduct> &products() const;
    QList<MartProduct> shown() const;
    bool loading() const { return m_loading; }
    bool failed() const { return m_error.has_value(); }
    std::optional<qint64> editingId() const;
    bool savingPrice() const { return m_savingPrice; }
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

    // The clock a timed sale's end is counted from (tests set it).
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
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
    QWidget *buildContent();
    void sync();
    void retranslate();
    void openEditor(bool selectAll);
    void adoptEditor(PriceEditor *editor);
    void closeEditor();
    void clicked(const QPoint &pos);
    void notify(const QString &message);
    // Writes to one product go one at a time (m_writing); each sends the list's entry as it is
    // at its turn. Ends a turn and lets the next write of the product go.
    void endTurn(qint64 id);
    // After a failed write: the product as the server holds it now, or none.
    QCoro::Task<std::optional<MartProduct>> serverCopy(qint64 id);

    DiveVoz &m_api;
    std::function<QDateTime()> m_now;
    bool m_loading = true;
    std::optional<std::pair<QString, bool>> m_error; // text, no network
    int m_loadSerial = 0;
    bool m_savingPrice = false;
    std::optional<qint64> m_savingId; // whose price is being saved
    QSet<qint64> m_writing;           // products with a write on its way

    QStackedWidget *m_pages;
    PaneHeader *m_header = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_add = nullptr;
    QStackedWidget *m_body = nullptr;
    QListView *m_list = nullptr;
    ProductListModel *m_model = nullptr;
    ProductRowDelegate *m_rows = nullptr;
    EmptyState *m_empty = nullptr;
    // The price editor the list opened through the delegate, and what is typed in it (kept
    // while the list rebuilds the editor, after a reload or a search).
    QPointer<PriceEditor> m_editor;
    QString m_typed;
    bool m_refocus = false; // the rebuilt editor gets the focus its predecessor had
    bool m_opening = false; // the focus moving while the view opens an editor saves nothing
};
