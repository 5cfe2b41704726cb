#pragma once

#include "services/printer_link.h"
#include "settings/devices/device_tab_kit.h"

#include <QCoroTask>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Card;
class Launcher;
class QComboBox;
class QLabel;
class TintedLabel;
class QLineEdit;
class QPushButton;
class Switch;

// The settings screen's "영수증" tab: whether the receipt printer answers, how it is
// connected, the paper width, the test page and ruler, and automatic printing.
// All settings live in the PrinterLink; the tab only adds the detection outcome and
// the serial ports last found.
class PrinterTab final : public DeviceTab
{
    Q_OBJECT

public:
    PrinterTab(PrinterLink &link, Launcher &launcher, QWidget *parent = nullptr);
    ~PrinterTab() override;

    // The store name printed on the test page; by default the signed-in store's.
    void setMartName(std::function<QString()> martName) { m_martName = std::move(martName); }

    bool scanning() const { return m_scanning; }
    QStringList ports() const { return m_ports; }
    std::optional<PrinterFound> found() const { return m_found; }
    QString info() const { return m_info; }
    // The device file "USB," writes to, where the system says (Linux).
    QString device() const { return m_device; }

    // The printer maker's driver download page.
    static QUrl driverPageUrl();

private:
    QCoro::Task<void> loadedNow() override;
    QCoro::Task<void> scan();
    QCoro::Task<void> chooseConn(QString kind);
    QCoro::Task<void> changeCols(int delta);
    QCoro::Task<void> testPrint();
    QCoro::Task<void> printRuler();
    void openDriverPage();
    void render() override;
    void renderStatus();
    void renderConnection();

    PrinterLink &m_link;
    Launcher &m_launcher;
    std::function<QString()> m_martName;

    bool m_scanning = false;
    int m_scanSerial = 0; // only the latest scan writes its outcome
    QStringList m_ports;
    std::optional<PrinterFound> m_found;
    QString m_info;
    QString m_device;

    // Status card
    QWidget *m_statusSpinner;
    QLabel *m_statusIcon;
    TintedLabel *m_statusText;
    QPushButton *m_rescan;
    QLabel *m_statusInfo;
    QPushButton *m_driver;
    // Connection card
    QLabel *m_connTitle;
    QLabel *m_connLead;
    QPushButton *m_chipUsb;
    QPushButton *m_chipCom;
    QPushButton *m_chipNet;
    QLabel *m_usbNote;
    QLabel *m_usbDevice;
    QWidget *m_netBox;
    QLineEdit *m_ip;
    QWidget *m_comBox;
    QLabel *m_portLabel;
    QComboBox *m_port;
    QLabel *m_baudLabel;
    QComboBox *m_baud;
    QLabel *m_noPorts;
    QLabel *m_widthLabel;
    QPushButton *m_minus;
    QLabel *m_cols;
    QPushButton *m_plus;
    QPushButton *m_ruler;
    QLabel *m_widthHint;
    // Test card
    QLabel *m_testTitle;
    QLabel *m_testLead;
    QPushButton *m_test;
    QLabel *m_autoTitle;
    QLabel *m_autoLead;
    Switch *m_auto;
};
