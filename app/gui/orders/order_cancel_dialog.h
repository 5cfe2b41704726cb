#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the reason of a rejection (a new order) or a cancellation (an accepted one):
// "닫기" answers no, the red button or Enter in the field answers yes. The reason goes to
// the customer as typed, so the field's text is only trimmed.
class OrderCancelDialog final : public QDialog
{
    Q_OBJECT

public:
    // reject: the order is still new, so the customer has not been told anything yet.
    OrderCancelDialog(bool reject, QWidget *parent = nullptr);

    // The reason typed, blanks trimmed from both ends; may be empty.
    QString reason() const;
    // Shows the dialog (window-modal) with the focus in the field.
    void openFocused();

private:
    QLineEdit *m_field;
};
