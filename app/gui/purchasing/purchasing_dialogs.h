#pragma once

#include "models/supply.h"

#include <QCoroTask>
#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>

class PurchasingActions;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class SupplyLineListModel;
class SupplyPill;
class TintedLabel;
class Spinner;
class DangerOutlineButton;

// "초대 코드 넣기": links the store to a supplier by the code the supplier gave. The dialog
// stays open while the code is checked, and a refused code stays in the field with the
// server's message under it, so the owner corrects it rather than typing it again. Closed
// while the code is checked, the outcome goes to the screen's snack bar.
class SupplyJoinDialog final : public QDialog
{
    Q_OBJECT

public:
    SupplyJoinDialog(PurchasingActions &actions, QWidget *parent);
    QCoro::Task<void> link();
    bool busy() const { return m_busy; }

Q_SIGNALS:
    void linked();

private:
    PurchasingActions &m_actions;
    bool m_busy = false;
    QLineEdit *m_code;
    TintedLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_link;
};

// A purchase order composed from one supplier's product list. Closed while sending, the
// order's outcome goes to the screen's snack bar.
class SupplyComposeDialog final : public QDialog
{
    Q_OBJECT

public:
    SupplyComposeDialog(PurchasingActions &actions, Supplier supplier, QWidget *parent);
    QCoro::Task<void> load();
    QCoro::Task<void> send();
    void bump(qint64 productId, double step);

    const SupplyCart &cart() const { return m_cart; }
    const QList<SupplyProduct> &products() const { return m_products; }
    bool sending() const { return m_sending; }

Q_SIGNALS:
    // The order went out; the screen reloads and says so.
    void sent();

private:
    void showProducts();
    void renderFooter();

    PurchasingActions &m_actions;
    Supplier m_supplier;
    QList<SupplyProduct> m_products;
    SupplyCart m_cart;
    bool m_sending = false;
    // Per product: brings its stepper in line with the cart.
    QHash<qint64, std::function<void()>> m_showQty;

    QStackedWidget *m_pages;
    TintedLabel *m_message;
    QVBoxLayout *m_rows;
    QLineEdit *m_memo;
    TintedLabel *m_counter;
    QLabel *m_total;
    QPushButton *m_send;
};

// One purchase order: the copy from the list at once, the server's fresh copy when it
// comes, and the steps its status allows. Closed during a step, the step's outcome goes to
// the screen's snack bar.
class SupplyDetailDialog final : public QDialog
{
    Q_OBJECT

public:
    SupplyDetailDialog(PurchasingActions &actions, SupplyOrder listed, QWidget *parent);
    QCoro::Task<void> refresh();
    QCoro::Task<void> cancel();
    QCoro::Task<void> receive();
    const SupplyOrder &order() const { return m_o; }
    bool busy() const { return m_busy; }
    // The server's copy is being fetched.
    bool refreshing() const { return m_refreshing; }

Q_SIGNALS:
    // The order changed on the server; message says how.
    void changed(const QString &message);

private:
    struct Step;
    void render();
    // Asks, sends and reports one step on the order (a cancel, a cancel request, a receipt).
    QCoro::Task<void> confirmThenRun(Step step);

    PurchasingActions &m_actions;
    SupplyOrder m_o;
    bool m_refreshing = true;
    bool m_asking = false; // the confirmation is open
    bool m_busy = false;

    SupplyPill *m_pill;
    QLabel *m_title;
    TintedLabel *m_time;
    SupplyLineListModel *m_lineModel;
    QListView *m_lineList;
    Spinner *m_linesLoading;
    TintedLabel *m_noLines;
    QWidget *m_memoBox;
    TintedLabel *m_memo;
    QWidget *m_totalRow;
    QLabel *m_total;
    QWidget *m_steps;
    DangerOutlineButton *m_cancel;
    QPushButton *m_receive;
};
