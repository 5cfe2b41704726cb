#pragma once

#include "settings/settings_rows.h"

// The "주문 받기" tab: taking orders, the amounts and the preparation time, each saved
// on the server as it changes.
class OrdersPage final : public SettingsPage
{
public:
    explicit OrdersPage(SettingsHost &host, QWidget *parent = nullptr);
};

// The "결제" tab: the payment methods on delivery.
class PaymentPage final : public SettingsPage
{
public:
    explicit PaymentPage(SettingsHost &host, QWidget *parent = nullptr);

private:
    // Bank transfer needs the settlement account first; the owner is sent there.
    void setBankPay(bool on);

    SettingsHost &m_host;
};
