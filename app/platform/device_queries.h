#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// What the printer service asks the operating system about its devices.
class DeviceQueries
{
public:
    virtual ~DeviceQueries() = default;

    // Runs a program to its end and gives its standard output; std::nullopt when it
    // could not be started or did not end in time. The exit code is not looked at.
    virtual QCoro::Task<std::optional<QByteArray>> run(QString program, QStringList arguments) = 0;
    // Names of the plugged-in USB printers the system lists, first found first
    // (on Linux the usblp devices); empty where the system keeps no such list.
    virtual QStringList usbPrinters() = 0;
    // The serial ports by the system's own names, unsorted.
    virtual QStringList serialPorts() = 0;
    // The device file the printer library writes to for "USB," (Linux: the first
    // /dev/usb/lp<n> by number); empty when there is none or the system does not say.
    virtual QString usbPrinterDevice() { return {}; }

    // The real system; replaceable for tests.
    static DeviceQueries &system();
};

// QProcess, sysfs and Qt SerialPort.
class SystemDeviceQueries final : public DeviceQueries
{
public:
    // root: where the system's folders are found; tests give a folder of their own.
    explicit SystemDeviceQueries(QString root = QStringLiteral("/"));

    QCoro::Task<std::optional<QByteArray>> run(QString program, QStringList arguments) override;
    QStringList usbPrinters() override;
    QStringList serialPorts() override;
    QString usbPrinterDevice() override;

    // "MFG:SEWOO;CMD:ESC/POS;MDL:SLK-TS100;" gives "SEWOO SLK-TS100"; empty when it names neither.
    static QString nameFromIeee1284(const QByteArray &deviceId);

private:
    QString m_root;
};
