#pragma once

#include "models/order.h"
#include "services/sewoo_printer.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DeviceQueries;
class Preferences;

// What a printer detection found.
// noPermission: the device is there but this user may not open it (Linux: not in the
// device's group).
enum class PrinterFound { connected, needsDriver, notFound, sdkMissing, unsupported, noPermission };

struct PrinterDetection
{
    QString info; // the device name found, or empty
    PrinterFound state = PrinterFound::notFound;
    // The device file "USB," writes to where the system tells (Linux), else empty.
    QString device;
};

// The receipt printer: its settings, the receipt layout, and the print, test, ruler
// and detection jobs. Lives on the UI thread; the blocking printer calls run on
// worker threads of their own (SewooJobs), so nothing here waits on the device.
class PrinterLink final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    // Which way detection and the port list go: PowerShell on Windows, the system's
    // device lists on Linux, nothing in a build without printing support.
    enum class Platform { windows, posix, none };
    // Which job a result message is for; only the success texts differ.
    enum class Job { reprint, test, ruler };

    static constexpr int minCols = 24;
    static constexpr int maxCols = 64;
    static constexpr int rulerCols = 64;

    static PrinterLink &i();

    explicit PrinterLink(QObject *parent = nullptr);
    ~PrinterLink() override;
    Q_DISABLE_COPY_MOVE(PrinterLink)

    // Collaborators; the defaults are the application's preferences, the real system,
    // this build's platform and the wall clock.
    void setPreferences(Preferences *prefs) { m_prefs = prefs; }
    void setDevices(DeviceQueries *devices) { m_devices = devices; }
    void setPlatform(Platform platform) { m_platform = platform; }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    static Platform buildPlatform();

    // Settings. The tab changes conn, target, baud and autoPrint here and then awaits save().
    QString conn() const { return m_conn; }
    void setConn(const QString &conn) { m_conn = conn; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    int baud() const { return m_baud; }
    void setBaud(int baud) { m_baud = baud; }
    // Print each new order by itself (the watcher checks this and ready()).
    bool autoPrint() const { return m_autoPrint; }
    void setAutoPrint(bool on) { m_autoPrint = on; }
    int cols() const { return m_cols; }
    // True while a test page or the ruler prints.
    bool busy() const { return m_busy; }
    // Goes up by one whenever busy or cols changes; the tab redraws on it.
    int revision() const { return m_revision; }
    bool loaded() const { return m_loaded; }

    // Reads the preferences once; later calls do nothing.
    QCoro::Task<void> load();
    // Writes all printer preferences.
    QCoro::Task<void> save();
    // Clamps to 24..64, saves, then raises the revision.
    QCoro::Task<void> setCols(int n);

    // The connection string for the SDK: "COM3,9600", "NET,192.168.0.50" or "USB,".
    QString setting() const;
    // USB needs nothing more; a serial or network printer needs its port or address.
    bool ready() const;

    // Lays out one order and prints it; a failure the bridge does not turn into a
    // result reaches the caller as an error.
    QCoro::Task<SewooResult> printOrder(RazeVered order, QString martName);
    // Never throws: an error becomes code -999, stage "crash".
    QCoro::Task<SewooResult> testPrint(QString martName);
    QCoro::Task<SewooResult> printRuler();
    QCoro::Task<PrinterDetection> detect();
    // The machine's serial ports, sorted by number; empty on any failure.
    QCoro::Task<QStringList> listComPorts();

    // The owner's message for a job's result; conn ("USB", "COM", "NET") names the group
    // a refused device needs.
    static QString message(const SewooResult &result, Job job, const QString &conn = QStringLiteral("USB"));
    // What to do when this user may not open the printer's device: "lp" for USB
    // printers, "dialout" for serial ports.
    static QString permissionText(const QString &conn);

    // Layout, public for tests, benchmarks and the preview tool.
    std::vector<RLine> orderLines(const RazeVered &order, const QString &martName) const;
    std::vector<RLine> testLines(const QString &martName) const;
    static std::vector<RLine> rulerLines();
    // Columns on paper: the text composed (NFC), each character as many columns as its
    // code page 949 bytes (one for a character the code page lacks, printed as "?").
    // The pads and the fit compose their text too.
    static int _dispWidth(QStringView s);
    static QString _padLeft(const QString &s, int w);
    static QString _padRight(const QString &s, int w);
    static QString _fit(const QString &s, int w);
    // "#,###" followed by "원".
    static QString _won(qint64 amount);
    // The lines of a PowerShell answer: trimmed, non-empty.
    static QStringList _outputLines(const QByteArray &output);
    // COMn names only, once each, by number (COM2 before COM10).
    static QStringList _comPorts(const QByteArray &output);
    // The system's own port names, once each, by name and then number (ttyS2 before ttyS10).
    static QStringList _sortPorts(QStringList names);

Q_SIGNALS:
    void revisionChanged(int revision);

private:
    Preferences &prefs() const;
    DeviceQueries &devices() const;
    QDateTime now() const;
    void bump();
    void setBusy(bool busy);
    QString _headerRow() const;
    QString _itemRow(const QString &name, qint64 qty, qint64 amount) const;
    QString _amountRow(const QString &label, qint64 amount) const;
    QCoro::Task<QString> _usbDeviceName();

    Preferences *m_prefs = nullptr;
    DeviceQueries *m_devices = nullptr;
    Platform m_platform;
    std::function<QDateTime()> m_now;

    QString m_conn = QStringLiteral("USB");
    QString m_target;
    int m_baud = 9600;
    bool m_autoPrint = false;
    int m_cols = 42;
    bool m_busy = false;
    int m_revision = 0;
    bool m_loaded = false;
};
