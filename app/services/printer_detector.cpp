/*
 * Turns a probe of the printer into a verdict and, where the probe alone does not settle it, asks
 * the operating system what is plugged in. m_platform chooses the route for both the device search
 * and the port list: PowerShell text, decoded by outputLines(), or lists taken directly from
 * DeviceQueries. Exceptions from these system queries are logged and become empty results, so a
 * failed search looks the same to callers as one that found nothing.
 */
#include "services/printer_detector.h"

#include "core/log.h"
#include "platform/device_queries.h"
#include "services/sewoo_jobs.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kPowerShell = u"powershell"_s;
// A match on either the device name or the manufacturer is enough, and PowerShell's -match ignores
// case. "POS.?Printer" accepts both "POSPrinter" and "POS Printer". Only the name of the first
// match is printed.
const QString kFindPrinterScript =
    u"Get-CimInstance Win32_PnPEntity | Where-Object {$_.Name -match "
    "'SEWOO|SLK-?T|miniprinter|Receipt|POS.?Printer|WOOSIM' -or $_.Manufacturer -match "
    "'SEWOO|WOOSIM'} | Select-Object -First 1 -ExpandProperty Name"_s;
// Test-Path keeps a machine without this registry key from producing an error. The COM filter also
// drops the properties PowerShell itself adds to the item, such as PSPath.
const QString kListPortsScript =
    u"$k='HKLM:\\HARDWARE\\DEVICEMAP\\SERIALCOMM';if(Test-Path $k){(Get-ItemProperty $k)."
    "PSObject.Properties|Where-Object{$_.Value -match '^COM\\d+$'}|ForEach-Object{$_.Value}}"_s;

// Windows PowerShell 5.1 writes redirected output in the console's code page (949 on a
// Korean PC), so Korean device names would not read as UTF-8: switch the output to
// UTF-8 (without a byte order mark) before the script says anything.
const QString kUtf8Output =
    u"[Console]::OutputEncoding=New-Object System.Text.UTF8Encoding $false;"_s;

// Skipping the profile keeps a user's own startup script from adding lines to the output, and
// non-interactive mode keeps a prompt from waiting for an answer nobody can give.
QStringList powerShellArguments(const QString &script)
{
    return {u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s, kUtf8Output + script};
}

} // namespace

PrinterPlatform PrinterDetector::buildPlatform()
{
#ifdef Q_OS_WIN
    return PrinterPlatform::windows;
#else
    return SewooPrinter::supported() ? PrinterPlatform::posix : PrinterPlatform::none;
#endif
}

// m_devices is borrowed, so an object given to setDevices() must outlive the detection that uses
// it.
DeviceQueries &PrinterDetector::devices() const
{
    return m_devices ? *m_devices : DeviceQueries::system();
}

QCoro::Task<PrinterDetection> PrinterDetector::detect(QString conn)
{
    if (m_platform == PrinterPlatform::none)
        co_return PrinterDetection{QString(), PrinterFound::unsupported, QString()};
    auto job = SewooJobs::probe(conn);
    const SewooResult probed = co_await job;
    QString device;
    // Asked before the probe's result is judged, so a connected printer reports its device file
    // too. A failure here only leaves the field empty and does not change the verdict.
    if (m_platform == PrinterPlatform::posix && conn == u"USB,") {
        try {
            device = devices().usbPrinterDevice();
        } catch (...) {
            qCWarning(lcPrinter) << "the USB printer device could not be listed:"
                                 << BossLog::currentError();
        }
    }
    if (probed.code == 0)
        co_return PrinterDetection{QString(), PrinterFound::connected, device};
    // Without the library no device could be opened, so the search for a plugged-in one is
    // skipped.
    if (probed.stage == "load")
        co_return PrinterDetection{QString(), PrinterFound::sdkMissing, device};
    // From here the name matters. A refused permission is reported even if the name is empty;
    // otherwise an empty name means notFound and any other needsDriver. A search that failed
    // therefore ends as notFound.
    const QString name = co_await usbDeviceName();
    // Linux: the device is there, but this user is not in its group.
    if (m_platform == PrinterPlatform::posix && probed.stage == "open" &&
        probed.code == permissionCode)
        co_return PrinterDetection{name, PrinterFound::noPermission, device};
    // Plugged in but not opened: on Windows the driver is missing.
    co_return PrinterDetection{
        name, name.isEmpty() ? PrinterFound::notFound : PrinterFound::needsDriver, device};
}

QCoro::Task<QString> PrinterDetector::usbDeviceName()
{
    try {
        if (m_platform == PrinterPlatform::windows) {
            const QStringList arguments = powerShellArguments(kFindPrinterScript);
            auto job = devices().run(kPowerShell, arguments);
            const std::optional<QByteArray> output = co_await job;
            // No output at all is treated like output without lines, and both give an empty name.
            const QStringList lines = output ? outputLines(*output) : QStringList();
            co_return lines.isEmpty() ? QString() : lines.first();
        }
        const QStringList printers = devices().usbPrinters();
        co_return printers.isEmpty() ? QString() : printers.first().trimmed();
    } catch (...) {
        qCWarning(lcPrinter) << "looking for a plugged-in printer failed:"
                             << BossLog::currentError();
        co_return QString();
    }
}

QCoro::Task<QStringList> PrinterDetector::listComPorts()
{
    try {
        if (m_platform == PrinterPlatform::windows) {
            const QStringList arguments = powerShellArguments(kListPortsScript);
            auto job = devices().run(kPowerShell, arguments);
            const std::optional<QByteArray> output = co_await job;
            co_return output ? comPorts(*output) : QStringList();
        }
        co_return sortPorts(devices().serialPorts());
    } catch (...) {
        qCWarning(lcPrinter) << "listing the serial ports failed:" << BossLog::currentError();
        co_return QStringList();
    }
}

QStringList PrinterDetector::outputLines(const QByteArray &output)
{
    static const QRegularExpression lineEnd(u"\r?\n"_s);
    QByteArray bytes = output;
    // A byte order mark left at the front would become part of the first line, and comPorts()
    // would then reject a valid port name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // UTF-8 as the script asks; an older shell that ignored it wrote the system's code page.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The result must be a QString, not auto: decode() returns an object that does its work only
    // when converted, and hasError() would otherwise be asked before anything was decoded.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder(QStringConverter::System).decode(bytes);
    QStringList lines;
    for (const QString &raw : text.split(lineEnd)) {
        const QString trimmed = raw.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// Lines that are not exactly COM and digits are dropped, so "COM10", "COM2", "COM10", "ready"
// gives COM2, COM10.
QStringList PrinterDetector::comPorts(const QByteArray &output)
{
    static const QRegularExpression comName(u"^COM\\d+$"_s);
    QStringList ports;
    for (const QString &name : outputLines(output)) {
        if (comName.match(name).hasMatch() && !ports.contains(name))
            ports << name;
    }
    // mid(3) cuts off "COM" so that numbers are compared; as text, COM10 would come before COM2.
    std::stable_sort(ports.begin(), ports.end(), [](const QString &a, const QString &b) {
        return a.mid(3).toInt() < b.mid(3).toInt();
    });
    return ports;
}

QStringList PrinterDetector::sortPorts(QStringList names)
{
    names.removeDuplicates();
    // The first group is lazy so that the second gets all the closing digits: "ttyS10" splits into
    // "ttyS" and 10. A greedy group would leave only the 0.
    static const QRegularExpression trailingNumber(u"^(.*?)(\\d+)$"_s);
    // Pairs compare by stem first, then by number, so "ttyS10" comes before "ttyUSB0". A name
    // without a number gets -1 and sorts ahead of the same stem with one, "ttyS" before "ttyS0".
    const auto key = [](const QString &name) {
        const QRegularExpressionMatch m = trailingNumber.match(name);
        return m.hasMatch() ? std::pair(m.captured(1), m.captured(2).toLongLong())
                            : std::pair(name, qint64(-1));
    };
    std::stable_sort(names.begin(), names.end(),
                     [&key](const QString &a, const QString &b) { return key(a) < key(b); });
    return names;
}
