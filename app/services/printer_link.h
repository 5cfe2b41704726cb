#pragma once

#include "models/order.h"
#include "services/printer_detector.h"
#include "services/printer_settings.h"
#include "services/receipt_layout.h"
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

// The receipt printer as the screens and the watcher see it: the settings
// (PrinterSettings), the receipt's lines (ReceiptLayout), detection (PrinterDetector)
// and the print, test and ruler jobs, which run on the printer's queue (SewooJobs).
// Lives on the UI thread; nothing here waits on the device.
class PrinterLink final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    using Platform = PrinterPlatform;
    // Which job a result message is for; only the success texts differ.
    enum class Job
    {
        reprint,
        test,
        ruler
    };

    static constexpr int minCols = ReceiptLayout::minCols;
    static constexpr int maxCols = ReceiptLayout::maxCols;
    static constexpr int rulerCols = ReceiptLayout::rulerCols;

    // The application's instance (see ServiceSlot); the composition root installs its own.
    static PrinterLink &i();
    static void install(PrinterLink *instance);

    explicit PrinterLink(QObject *parent = nullptr);
    ~PrinterLink() override;
    Q_DISABLE_COPY_MOVE(PrinterLink)

    // Collaborators; the defaults are the application's preferences, the real system,
    // this build's platform and the wall clock.
    void setPreferences(Preferences *prefs) { m_prefs = prefs; }
    void setDevices(DeviceQueries *devices) { m_detector.setDevices(devices); }
    void setPlatform(Platform platform) { m_detector.setPlatform(platform); }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    static Platform buildPlatform() { return PrinterDetector::buildPlatform(); }

    // Settings. The tab changes conn, target, baud and autoPrint here and then awaits save().
    const PrinterSettings &settings() const { return m_settings; }
    QString conn() const { return m_settings.conn; }
    void setConn(const QString &conn) { m_settings.conn = conn; }
    QString target() const { return m_settings.target; }
    void setTarget(const QString &target) { m_settings.target = target; }
    int baud() const { return m_settings.baud; }
    void setBaud(int baud) { m_settings.baud = baud; }
    // Print each new order by itself (the watcher checks this and ready()).
    bool autoPrint() const { return m_settings.autoPrint; }
    void setAutoPrint(bool on) { m_settings.autoPrint = on; }
    int cols() const { return m_settings.cols; }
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

    QString setting() const { return m_settings.setting(); }
    bool ready() const { return m_settings.ready(); }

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
    static QString message(const SewooResult &result, Job job,
                           const QString &conn = QStringLiteral("USB"));
    // What to do when this user may not open the printer's device: "lp" for USB
    // printers, "dialout" for serial ports.
    static QString permissionText(const QString &conn);

    // The layout at this printer's width and clock (tests, benchmarks, the preview tool).
    ReceiptLayout layout() const { return ReceiptLayout(m_settings.cols); }
    std::vector<RLine> orderLines(const RazeVered &order, const QString &martName) const;
    std::vector<RLine> testLines(const QString &martName) const;
    static std::vector<RLine> rulerLines() { return ReceiptLayout::rulerLines(); }
    // Kept for the tests and tools that measure text through the printer.
    static int _dispWidth(QStringView s) { return ReceiptLayout::dispWidth(s); }
    static QString _padLeft(const QString &s, int w) { return ReceiptLayout::padLeft(s, w); }
    static QString _padRight(const QString &s, int w) { return ReceiptLayout::padRight(s, w); }
    static QString _fit(const QString &s, int w) { return ReceiptLayout::fit(s, w); }
    static QString _won(qint64 amount) { return ReceiptLayout::won(amount); }
    static QStringList _outputLines(const QByteArray &output)
    {
        return PrinterDetector::outputLines(output);
    }
    static QStringList _comPorts(const QByteArray &output)
    {
        return PrinterDetector::comPorts(output);
    }
    static QStringList _sortPorts(QStringList names)
    {
        return PrinterDetector::sortPorts(std::move(names));
    }

Q_SIGNALS:
    void revisionChanged(int revision);

private:
    Preferences &prefs() const;
    QDateTime now() const;
    void bump();
    void setBusy(bool busy);

    Preferences *m_prefs = nullptr;
    PrinterDetector m_detector;
    std::function<QDateTime()> m_now;
    PrinterSettings m_settings;
    bool m_busy = false;
    int m_revision = 0;
    bool m_loaded = false;
};
