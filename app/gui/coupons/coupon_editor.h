#pragma once

#include "coupons/coupon_form.h"
#include "models/coupon.h"

#include <QCoroTask>
#include <QDate>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class CouponsActions;
class QLabel;
class ReadableList;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The right pane of the coupons screen for a new or an existing coupon: presets for a
// new one, a live preview, the values with their rules, and saving.
class CouponEditor final : public QWidget
{
    Q_OBJECT

public:
    CouponEditor(CouponsActions &actions, std::optional<MartCoupon> coupon,
                 QWidget *parent = nullptr);

    // "new" or the coupon's id: a different key means a fresh editor.
    QString key() const;
    static QString keyFor(const std::optional<MartCoupon> &coupon);
    std::optional<MartCoupon> coupon() const { return m_coupon; }
    const CouponForm &form() const { return m_form; }
    bool saving() const { return m_saving; }
    // "today" for the presets and the date picker; tests set their own.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void useSample(int index);
    void setKind(const QString &kind);
    QCoro::Task<void> pickEndsOn();
    // Checks, then saves; closed() once the server holds it.
    QCoro::Task<void> save();

Q_SIGNALS:
    // reload: the list must be reloaded.
    void closed(bool reload);

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void fillFields();
    void readFields();
    void refresh();
    QWidget *numberField(QLineEdit *&edit, const QString &objectName, const QString &label,
                         const QString &hint, const QString &suffix, const QString &help,
                         QLabel **labelOut = nullptr, QLabel **suffixOut = nullptr,
                         QLabel **hintOut = nullptr);
    QWidget *sampleCard(int index, const CouponForm::Sample &sample);

    CouponsActions &m_actions;
    std::optional<MartCoupon> m_coupon;
    CouponForm m_form;
    bool m_saving = false;
    bool m_filling = false;

    QVBoxLayout *m_column = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_value = nullptr;
    QLineEdit *m_maxDc = nullptr;
    QLineEdit *m_minOrder = nullptr;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_perMember = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_valueSuffix = nullptr;
    QWidget *m_maxDcRow = nullptr;
    QPushButton *m_amountButton = nullptr;
    QPushButton *m_percentButton = nullptr;
    QPushButton *m_dateButton = nullptr;
    QToolButton *m_clearDate = nullptr;
    ReadableList *m_list = nullptr;
    QWidget *m_preview = nullptr;
    QLabel *m_previewTitle = nullptr;
    QLabel *m_previewDiscount = nullptr;
    QLabel *m_previewConditions = nullptr;
    QLabel *m_bottomText = nullptr;
    QPushButton *m_close = nullptr;
    QToolButton *m_closeIcon = nullptr;
    QPushButton *m_save = nullptr;
};
