/*
 * Builds the question put before an order is rejected or cancelled and hands back the typed
 * reason. The caller opens it with openFocused(), waits for the answer, and reads reason() before
 * deleting the dialog.
 */
#include "orders/order_cancel_dialog.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OrderCancelDialog::OrderCancelDialog(bool reject, QWidget *parent)
    : QDialog(parent), m_field(new QLineEdit)
{
    setObjectName(u"cancelDialog"_s);
    // Applies to a plain show(); open(), used below, makes the dialog window-modal instead.
    setModal(true);
    setMinimumWidth(460);
    const QString title = reject ? ui("주문을 거절할까요?") : ui("주문을 취소할까요?");
    setWindowTitle(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    auto *heading =
        plainLabel(title, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    heading->setObjectName(u"cancelTitle"_s);
    column->addWidget(heading);
    if (!reject) {
        auto *warning =
            plainLabel(ui("손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다."),
                       Zede::font(16, Zede::SemiBold), Zede::color::red, LabelWrap::Wrap);
        warning->setObjectName(u"cancelWarning"_s);
        column->addWidget(warning);
    }
    m_field->setObjectName(u"cancelReason"_s);
    m_field->setPlaceholderText(ui("예: 재고가 없어요"));
    m_field->setFont(Zede::font(17));
    Zede::fieldLabel(m_field, ui("사유 (손님에게 그대로 보여요)"));
    // The field was made without a parent; adding it to the layout hands it to the dialog.
    column->addWidget(m_field);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *no = new QPushButton(ui("닫기"));
    no->setObjectName(u"cancelNo"_s);
    Zede::button(no, Zede::Role::Text);
    // Push buttons in a QDialog are auto-default, so Enter would press one. With this off on both,
    // Enter in the field accepts through returnPressed alone.
    no->setAutoDefault(false);
    auto *yes = new QPushButton(reject ? ui("거절하기") : ui("취소하기"));
    yes->setObjectName(u"cancelYes"_s);
    Zede::button(yes, Zede::Role::Danger);
    yes->setAutoDefault(false);
    row->addWidget(no);
    row->addWidget(yes);
    column->addLayout(row);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_field, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString OrderCancelDialog::reason() const
{
    // Blanks alone give an empty reason, which does not stop the dialog from being accepted.
    return m_field->text().trimmed();
}

void OrderCancelDialog::openFocused()
{
    open();
    m_field->setFocus();
}
