#pragma once

#include "models/supply.h"

#include <QCoroTask>
#include <QWidget>

class DiveVoz;
class PaneHeader;
class QListView;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SupplyComposeDialog;
class SupplyDetailDialog;
class SupplyJoinDialog;
class SupplyOrderListModel;
class ToneText;

// The "발주" screen: the suppliers the store is linked to, each with a button to compose a
// purchase order, and the history of purchase orders, newest first, paged by "더 보기".
// It loads when built and after each change made here; it does not refresh by itself.
class PurchasingScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit PurchasingScreen(DiveVoz &api, QWidget *parent = nullptr);
    ~PurchasingScreen() override;

    const QList<Supplier> &suppliers() const { return m_suppliers; }
    const QList<SupplyOrder> &orders() const { return m_orders; }
    bool moreToLoad() const { return m_moreToLoad; }
    bool loadingMore() const { return m_loadingMore; }
    bool loadFailed() const { return m_loadFailed; }
    bool loading() const { return m_loading; }

    // Suppliers and the newest page of orders, together.
    QCoro::Task<void> loadAll();
    // The page before the last listed order.
    QCoro::Task<void> loadMore();
    SupplyJoinDialog *join();
    SupplyComposeDialog *compose(const Supplier &supplier);
    SupplyDetailDialog *detail(const SupplyOrder &order);

Q_SIGNALS:
    // A load of either kind ended.
    void loaded();

private:
    void render();
    void renderSuppliers();
    QWidget *emptyCard(const QString &name, const QString &title, const QString &line);

    DiveVoz &m_api;
    QList<Supplier> m_suppliers;
    QList<SupplyOrder> m_orders;
    bool m_moreToLoad = false;
    bool m_loadingMore = false;
    bool m_loadFailed = false;
    bool m_loading = true;
    int m_loadSerial = 0; // only the newest load writes its outcome

    QStackedWidget *m_pages;
    PaneHeader *m_header = nullptr;
    QPushButton *m_joinButton = nullptr;
    QWidget *m_banner = nullptr;
    ToneText *m_bannerText = nullptr;
    QPushButton *m_reload = nullptr;
    ToneText *m_suppliersTitle = nullptr;
    QVBoxLayout *m_supplierCards = nullptr;
    ToneText *m_historyTitle = nullptr;
    QWidget *m_historyEmpty = nullptr;
    QListView *m_history = nullptr;
    SupplyOrderListModel *m_model = nullptr;
    QPushButton *m_more = nullptr;
};
