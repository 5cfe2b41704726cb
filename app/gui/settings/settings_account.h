#pragma once

#include "settings/settings_rows.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The "정산 계좌" tab: the settlement account form, the one part saved with a button.
// The stored number is never shown; a newly typed one is sent once.
class AccountPage final : public SettingsPage
{
public:
    explicit AccountPage(SettingsHost &host, QWidget *parent = nullptr);

    // The 24 banks of the form, in their order, shown as they are.
    static QStringList banks();

private:
    QCoro::Task<void> submit();
    QString chosenBank() const;

    SettingsHost &m_host;
    QComboBox *m_bank;
    QLineEdit *m_account;
    QLineEdit *m_holder;
    QPushButton *m_save;
    bool m_formFilled = false;
};
