#pragma once

#include "coupons/coupon_editor.h"
#include "models/coupon.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class DiveVoz;
class QStackedLayout;
class QVBoxLayout;

// The fifth menu entry: the store's coupons on the left; on the right the editor for a
// new or an existing coupon, or a short guide.
class CouponsScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit CouponsScreen(DiveVoz &api, QWidget *parent = nullptr);
    ~CouponsScreen() override;

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    const QList<MartCoupon> &coupons() const { return m_coupons; }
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
    void render();
    QWidget *buildList();
    QWidget *buildGuide();
    void placeEditor();

    DiveVoz &m_api;
    QList<MartCoupon> m_coupons;
    bool m_loading = true;
    QString m_error;
    bool m_errorNoNetwork = false;
    std::optional<MartCoupon> m_open; // the coupon in the editor
    bool m_making = false;            // a new coupon is in the editor
    QPointer<CouponEditor> m_editor;  // kept across renders while its key stays
    QVBoxLayout *m_root;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_rightPane = nullptr;
};
