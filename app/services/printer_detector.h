#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

class DeviceQueries;

// What a printer detection found.
// noPermission: the device is there but this user may not open it (Linux: not in the
// device's group).
enum class PrinterFound
{
    connected,
    needsDriver,
    notFound,
    sdkMissing,
    unsupported,
    noPermission
};

struct PrinterDetection
{
    QString info; // the device name found, or empty
    PrinterFound state = PrinterFound::notFound;
    // The device file "USB," writes to where the system tells (Linux), else empty.
    QString device;
};

// Which way detection and the port list go: PowerShell on Windows, the system's device
// lists on Linux, nothing in a build without printing support.
enum class PrinterPlatform
{
    windows,
    posix,
    none
};

// Finds the receipt printer and the machine's serial ports. The probe itself is a job
// on the printer's queue (SewooJobs); the rest asks the system (DeviceQueries).
class PrinterDetector final
{
public:
    // Our printer library's answer for a device this user may not open.
    static constexpr int permissionCode = -4;

    static PrinterPlatform buildPlatform();

    PrinterDetector() : m_platform(buildPlatform()) {}
    void setDevices(DeviceQueries *devices) { m_devices = devices; }
    void setPlatform(PrinterPlatform platform) { m_platform = platform; }
    PrinterPlatform platform() const { return m_platform; }

    // Probes the printer at the connection string `conn` ("USB," when no port or address
    // is set yet) and, when it does not answer, looks for a plugged-in one.
    QCoro::Task<PrinterDetection> detect(QString conn);
    // The machine's serial ports, sorted by number; empty on any failure.
    QCoro::Task<QStringList> listComPorts();

    // The lines of a PowerShell answer: trimmed, non-empty.
    static QStringList outputLines(const QByteArray &output);
    // COMn names only, once each, by number (COM2 before COM10).
    static QStringList comPorts(const QByteArray &output);
    // The system's own port names, once each, by name and then number (ttyS2 before ttyS10).
    static QStringList sortPorts(QStringList names);

private:
    DeviceQueries &devices() const;
    QCoro::Task<QString> usbDeviceName();

    DeviceQueries *m_devices = nullptr;
    PrinterPlatform m_platform;
};
