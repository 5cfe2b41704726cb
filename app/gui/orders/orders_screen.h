#pragma once

#include "core/clock.h"
#include "models/order.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class Launcher;
class LoadPage;
class OrderActions;
class OrderDetail;
class OrderListModel;
class PrinterLink;
class QListView;
class QPushButton;
class QStackedWidget;
class TintedLabel;
class SegmentButton;
class Watcher;

// The "주문" screen: the list of recent orders on the left, filtered by one of five
// segments, and the selected order's detail on the right. One order is always
// selected while the list is not empty.
class OrdersScreen final : public QWidget, public Reloadable
{
    Q_OBJECT

public:
    enum class Filter
    {
        all,
        isNew,
        working,
        delivering,
        doneToday
    };
    static constexpr int kFilters = 5;

    struct Services
    {
        DiveVoz &api;
        Watcher &watcher;
        Launcher &launcher;
        PrinterLink *printer; // null: no printing in this build
        BossClock::Wall now = BossClock::wallNow;
    };
    using OnLive = std::function<void(qint64)>;
    using OnToday = std::function<void(qint64 count, qint64 amount)>;

    OrdersScreen(Services services, OnLive onLive, OnToday onToday, QWidget *parent = nullptr);
    ~OrdersScreen() override;

    // The state, for the shell and for tests.
    QList<RazeVered> orders() const;
    QList<RazeVered> shown() const;
    Filter filter() const { return m_filter; }
    std::optional<qint64> selectedId() const { return m_selectedId; }
    bool loading() const override;
    // The first load failed and nothing could be shown: the error pane.
    bool failed() const;
    // Set while the list is the saved copy: when that copy was saved.
    std::optional<QDateTime> cachedAt() const;
    // Set while the shown list is kept after a reload failed: when that list was received.
    std::optional<QDateTime> staleSince() const;
    qint64 count(Filter filter) const;
    OrderDetail *detail() const { return m_detail; }
    OrderActions &actions() const { return *m_actions; }

    void setFilter(Filter filter);
    void select(qint64 id);
    // Moves the selection by step within the shown list, without wrapping.
    void move(int step);
    QCoro::Task<void> load();
    void reload() override;
    QDateTime loadedAt() const override;
    // What a load does with the server's answer (or the saved copy, with its time).
    void showPage(const OrderPage &page, std::optional<QDateTime> cachedAt = std::nullopt);
    // The detail changed an order: silence the alert, then reload.
    QCoro::Task<void> changed();

    // The time source for "today" and the ages (tests move it).
    void setNow(std::function<QDateTime()> now);

    // Width share of a segment in the filter bar.
    static int segFlex(const QString &label, qint64 count);
    static QString filterLabel(Filter filter);

Q_SIGNALS:
    // A load ended (with either outcome).
    void loaded();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool passes(const RazeVered &order, Filter filter) const;
    void pickDefault();
    void tellToday();
    // Draws the load state and, with a list, the list and the detail.
    void showList();
    void renderBars();
    void renderSegments();
    void renderList();
    void renderDetail(bool soon = false);
    void retranslate();
    QWidget *buildSplit();
    QDateTime now() const;

    Services m_services;
    OnLive m_onLive;
    OnToday m_onToday;
    std::function<QDateTime()> m_now;
    OrderActions *m_actions;

    Filter m_filter = Filter::all;
    std::optional<qint64> m_selectedId;
    bool m_focusedOnce = false;

    LoadPage *m_page = nullptr;
    QWidget *m_split = nullptr;
    QList<SegmentButton *> m_segments;
    QWidget *m_offlineBar = nullptr;
    TintedLabel *m_offlineTitle = nullptr;
    TintedLabel *m_offlineText = nullptr;
    QPushButton *m_offlineRetry = nullptr;
    QStackedWidget *m_listPages = nullptr;
    QListView *m_list = nullptr;
    OrderListModel *m_model = nullptr;
    class EmptyState *m_empty = nullptr;
    OrderDetail *m_detail = nullptr;
};
