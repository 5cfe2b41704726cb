#pragma once

#include "core/clock.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupons_actions.h"
#include "models/coupon.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class DiveVoz;
class EmptyState;
class LoadPage;
class PaneHeader;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The fifth menu entry: the store's coupons on the left; on the right the editor for a
// new or an existing coupon, or a short guide. Built once; the list follows the actions.
class CouponsScreen final : public QWidget, public Reloadable
{
    Q_OBJECT

public:
    explicit CouponsScreen(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                           QWidget *parent = nullptr);
    ~CouponsScreen() override;

    CouponsActions &actions() const { return *m_actions; }
    // The first load is under way.
    bool loading() const override;
    QDateTime loadedAt() const override { return m_actions->list().loadedAt(); }
    void reload() override;
    // Why the last load failed; empty when it did not.
    QString error() const;
    QList<MartCoupon> coupons() const { return m_actions->coupons(); }
    CouponEditor *editor() const { return m_editor; }
    // The subtitle of the header.
    QString subtitle() const;

    QCoro::Task<void> load();
    // Opens the editor on a coupon, or on a new one without.
    void edit(std::optional<qint64> id = std::nullopt);
    // Closes the editor; reloads the list when asked.
    void closeEditor(bool reload);
    // Asks, then withdraws the coupon.
    QCoro::Task<void> drop(qint64 id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void sync();
    void drawRows();
    QWidget *buildGuide();
    void placeEditor();
    void saveSettled(const CouponsActions::Result &result);

    CouponsActions *m_actions;
    std::optional<qint64> m_open;    // the coupon in the editor
    bool m_making = false;           // a new coupon is in the editor
    QPointer<CouponEditor> m_editor; // kept while its key stays
    LoadPage *m_page;
    PaneHeader *m_header;
    QPushButton *m_make;
    QStackedWidget *m_listPages;
    EmptyState *m_empty = nullptr;
    QWidget *m_rowsPage;
    QVBoxLayout *m_rows;
    QVBoxLayout *m_rightPane;
    QWidget *m_guide = nullptr;
    // What the rows show, so a reload with the same answer leaves them alone.
    QList<MartCoupon> m_drawn;
    std::optional<qint64> m_drawnSelected;
    bool m_rowsDrawn = false;
};
