#pragma once

#include "models/coupon.h"

#include <QWidget>

class QLabel;
class QToolButton;

// One coupon in the list: the value block, three lines and, while the coupon is in use,
// the withdraw button. A click anywhere else opens the coupon.
class CouponRow final : public QWidget
{
    Q_OBJECT

public:
    CouponRow(const MartCoupon &coupon, bool selected, QWidget *parent = nullptr);
    const MartCoupon &coupon() const { return m_coupon; }
    bool selected() const { return m_selected; }

    // The value block's text: "10%" or "3,000원".
    static QString valueText(const MartCoupon &coupon);
    // The third line: minimum order (plain digits), last day and uses, joined by " · ".
    static QString detailLine(const MartCoupon &coupon);

Q_SIGNALS:
    void opened(qint64 id);
    void dropAsked(qint64 id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    MartCoupon m_coupon;
    bool m_selected;
};
