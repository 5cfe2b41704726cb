/*
 * Answers questions about attached devices from child processes, from the sysfs and /dev trees
 * under m_root, and from Qt SerialPort. Only run() is a coroutine; the other queries read
 * synchronously and have their answer when they return. A missing file or folder is not an error:
 * it becomes an empty string or list, and the USB name lookup moves on to its next source. An
 * instance holds nothing but the root path, so the queries can be called in any order.
 */
#include "platform/device_queries.h"

#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// PowerShell listing devices can take a while on a busy machine; a hung one must not
// keep the printer tab scanning forever.
constexpr int kProgramTimeoutMs = 60'000;

// An unreadable file and an empty one both give an empty array, which usbPrinters() takes as "no
// name here". Trimming drops the newline that ends a sysfs attribute.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).trimmed();
}
} // namespace

DeviceQueries &DeviceQueries::system()
{
    static SystemDeviceQueries queries;
    return queries;
}

SystemDeviceQueries::SystemDeviceQueries(QString root) : m_root(std::move(root)) {}

QCoro::Task<std::optional<QByteArray>> SystemDeviceQueries::run(QString program,
                                                                QStringList arguments)
{
    // Owned by the coroutine frame, so the process object outlives both suspensions below.
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    // A program that reads its input gets end of file at once instead of waiting for the timeout.
    process->setStandardInputFile(QProcess::nullDevice());
    auto awaitable = qCoro(*process);
    const bool started = co_await awaitable.start();
    if (!started)
        co_return std::nullopt;
    const bool finished = co_await awaitable.waitForFinished(kProgramTimeoutMs);
    if (!finished) {
        process->kill();
        // This wait blocks the thread, for a second at most, to let the killed child end before
        // its QProcess is destroyed.
        process->waitForFinished(1000);
        co_return std::nullopt;
    }
    std::optional<QByteArray> output = process->readAllStandardOutput();
    co_return output;
}

QString SystemDeviceQueries::nameFromIeee1284(const QByteArray &deviceId)
{
    QString maker;
    QString model;
    for (const QByteArray &field : deviceId.split(';')) {
        const int colon = field.indexOf(':');
        // -1 means no colon, as in the empty piece after the last semicolon, and 0 an empty key.
        // Only the first colon splits, so a value may contain more of them.
        if (colon <= 0)
            continue;
        const QByteArray key = field.left(colon).trimmed().toUpper();
        const QString value = QString::fromUtf8(field.mid(colon + 1)).trimmed();
        if (key == "MFG" || key == "MANUFACTURER")
            maker = value;
        else if (key == "MDL" || key == "MODEL")
            model = value;
    }
    QStringList parts;
    if (!maker.isEmpty())
        parts << maker;
    // A model that already begins with the maker stands alone: "MFG:Acme;MDL:ACME P1;" gives "ACME
    // P1", not "Acme ACME P1". Every string starts with an empty maker, so a model without one
    // also takes the second branch.
    if (!model.isEmpty() && !model.startsWith(maker, Qt::CaseInsensitive))
        parts << model;
    else if (!model.isEmpty())
        parts = {model};
    return parts.join(u' ');
}

QStringList SystemDeviceQueries::usbPrinters()
{
    // usblp lists every printer-class USB interface under usbmisc as lp<n>; the
    // printer's own IEEE 1284 id names it, else the USB strings of the device above.
    const QDir usbmisc(m_root + u"/sys/class/usbmisc"_s);
    QStringList nodes =
        usbmisc.entryList({u"lp*"_s}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    // By name lp10 would come before lp2; comparing 10 with 2 puts them in number order.
    std::sort(nodes.begin(), nodes.end(), [](const QString &a, const QString &b) {
        return a.mid(2).toInt() < b.mid(2).toInt();
    });
    QStringList names;
    for (const QString &node : nodes) {
        const QString device = usbmisc.filePath(node) + u"/device"_s;
        QString name = nameFromIeee1284(readSmall(device + u"/ieee1284_id"_s));
        if (name.isEmpty()) {
            // The kernel follows the "device" link before it applies "..", which leads to the USB
            // device above the interface. Cleaning the path as text would cut out "device/.." and
            // lose that step.
            const QString maker = QString::fromUtf8(readSmall(device + u"/../manufacturer"_s));
            const QString product = QString::fromUtf8(readSmall(device + u"/../product"_s));
            // Drops blank parts, so a lone product name gets no leading space.
            name = QStringList{maker, product}.filter(QRegularExpression(u"\\S"_s)).join(u' ');
        }
        // A printer that tells no name is still listed, under its node name.
        names << (name.isEmpty() ? node : name);
    }
    if (names.isEmpty()) {
        // Without sysfs (a container, another kernel) the device nodes still tell.
        names = QDir(m_root + u"/dev/usb"_s).entryList({u"lp*"_s}, QDir::System | QDir::Files);
    }
    return names;
}

QStringList SystemDeviceQueries::serialPorts()
{
    QStringList names;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        names << port.portName();
    return names;
}

QString SystemDeviceQueries::usbPrinterDevice()
{
#ifdef Q_OS_WIN
    return {};
#else
    // The printer library's own rule: the lowest-numbered lp<n> in its USB folder.
    QString folder = qEnvironmentVariable("PRINTER_SDK_USB_DIR");
    if (folder.isEmpty())
        folder = m_root + u"/dev/usb"_s;
    // At most nine digits, so the conversion below cannot overflow.
    static const QRegularExpression lpNode(u"^lp(\\d{1,9})$"_s);
    QString best;
    qint64 bestNumber = -1;
    for (const QString &name :
         QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = lpNode.match(name);
        if (!m.hasMatch())
            continue;
        const qint64 number = m.captured(1).toLongLong();
        if (bestNumber < 0 || number < bestNumber) {
            bestNumber = number;
            best = name;
        }
    }
    // The check matters because filePath() of an empty name would give the folder itself.
    return best.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).filePath(best));
#endif
}
