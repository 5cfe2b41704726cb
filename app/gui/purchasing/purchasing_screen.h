#pragma once

#include "core/clock.h"
#include "models/supply.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class DiveVoz;
class LoadPage;
class PaneHeader;
class PurchasingActions;
class QListView;
class QPushButton;
class QVBoxLayout;
class SupplyComposeDialog;
class SupplyDetailDialog;
class SupplyJoinDialog;
class SupplyOrderListModel;
class TintedLabel;

// The "발주" screen: the suppliers the store is linked to, each with a button to compose a
// purchase order, and the history of purchase orders, newest first, paged by "더 보기".
// It loads when built, after each change made here, on F5 and when shown again with old data.
class PurchasingScreen final : public QWidget, public Reloadable
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        // The time the lists are received at and aged by.
        BossClock::Wall now = BossClock::wallNow;
    };

    explicit PurchasingScreen(Services services, QWidget *parent = nullptr);
    ~PurchasingScreen() override;

    PurchasingActions &actions() const { return *m_actions; }
    const QList<Supplier> &suppliers() const;
    const QList<SupplyOrder> &orders() const;
    bool moreToLoad() const;
    bool loadingMore() const;
    // The last load failed (what was shown before stays).
    bool loadFailed() const;

    // Reloadable
    void reload() override;
    QDateTime loadedAt() const override;
    bool loading() const override;

    // Suppliers and the newest page of orders, together.
    QCoro::Task<void> loadAll();
    // The page before the last listed order.
    QCoro::Task<void> loadMore();
    SupplyJoinDialog *join();
    SupplyComposeDialog *compose(const Supplier &supplier);
    SupplyDetailDialog *detail(const SupplyOrder &order);

private:
    struct EmptyCard
    {
        QWidget *card;
        TintedLabel *title;
        TintedLabel *line;
    };
    void render();
    void renderSuppliers();
    EmptyCard emptyCard(const QString &name);

    PurchasingActions *m_actions;
    // The suppliers the cards show, and in which language; none: no cards built yet.
    std::optional<QList<Supplier>> m_shownSuppliers;
    QString m_shownLanguage;

    PaneHeader *m_header = nullptr;
    QPushButton *m_joinButton = nullptr;
    LoadPage *m_page = nullptr;
    TintedLabel *m_suppliersTitle = nullptr;
    QVBoxLayout *m_supplierCards = nullptr;
    TintedLabel *m_historyTitle = nullptr;
    EmptyCard m_historyEmpty{};
    QListView *m_history = nullptr;
    SupplyOrderListModel *m_model = nullptr;
    QPushButton *m_more = nullptr;
};
