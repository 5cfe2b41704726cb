/*
 * Runs the receipt printer's jobs for the UI: each job takes the connection string from the
 * settings, lays the receipt out as lines, awaits the SewooJobs task built from both and hands
 * back its code and stage. The test page and the ruler also hold the busy flag while they wait,
 * and each change of it raises the revision. A separate static step turns a result into the
 * owner's text, testing the stages in order.
 */
#include "services/printer_link.h"

#include "core/service_slot.h"

#include "core/app_language.h"
#include "core/log.h"
#include "core/preferences.h"
#include "services/sewoo_jobs.h"

#include <QStringBuilder>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {
ServiceSlot<PrinterLink> g_printerLink;
} // namespace

PrinterLink &PrinterLink::i()
{
    return g_printerLink.get();
}

void PrinterLink::install(PrinterLink *instance)
{
    g_printerLink.install(instance);
}

PrinterLink::PrinterLink(QObject *parent) : QObject(parent) {}

PrinterLink::~PrinterLink() = default;

Preferences &PrinterLink::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

QDateTime PrinterLink::now() const
{
    // An unset clock is an empty std::function, which tests false here; calling it would throw
    // std::bad_function_call.
    return m_now ? m_now() : QDateTime::currentDateTime();
}

void PrinterLink::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}

void PrinterLink::setBusy(bool busy)
{
    // The flag changes before the signal goes out, so a slot connected directly to revisionChanged
    // already reads the new value.
    m_busy = busy;
    bump();
}

QCoro::Task<void> PrinterLink::load()
{
    if (m_loaded)
        co_return;
    m_settings = PrinterSettings::read(prefs());
    // Set after the read, so a read that throws leaves the settings unloaded and the next call
    // tries again.
    m_loaded = true;
}

QCoro::Task<void> PrinterLink::save()
{
    m_settings.write(prefs());
    co_return;
}

QCoro::Task<void> PrinterLink::setCols(int n)
{
    // 80 is stored as 64 and 10 as 24; the row layouts subtract fixed cell widths from this
    // number.
    m_settings.cols = std::clamp(n, minCols, maxCols);
    co_await save();
    bump();
}

std::vector<RLine> PrinterLink::orderLines(const RazeVered &order, const QString &martName) const
{
    return layout().orderLines(order, martName, now());
}

std::vector<RLine> PrinterLink::testLines(const QString &martName) const
{
    return layout().testLines(martName, setting(), now());
}

// --- Jobs ---------------------------------------------------------------------

QCoro::Task<SewooResult> PrinterLink::printOrder(RazeVered order, QString martName)
{
    // Copied before the wait, so a settings change while the job runs does not alter this string.
    const QString conn = setting();
    auto job = SewooJobs::printReceipt(orderLines(order, martName), conn);
    const SewooResult result = co_await job;
    co_return result;
}

QCoro::Task<SewooResult> PrinterLink::testPrint(QString martName)
{
    setBusy(true);
    SewooResult result;
    try {
        const QString conn = setting();
        auto job = SewooJobs::printReceipt(testLines(martName), conn);
        result = co_await job;
    } catch (...) {
        qCWarning(lcPrinter) << "the test page failed:" << BossLog::currentError();
        // message() has no branch of its own for this stage, so the owner reads the general
        // failure text ending in "crash:-999".
        result = SewooResult{-999, "crash"};
    }
    setBusy(false);
    co_return result;
}

QCoro::Task<SewooResult> PrinterLink::printRuler()
{
    setBusy(true);
    SewooResult result;
    std::exception_ptr error;
    try {
        const QString conn = setting();
        auto job = SewooJobs::printReceipt(rulerLines(), conn);
        result = co_await job;
    } catch (...) {
        // Held until setBusy(false) has run; letting it escape from here would skip that call and
        // leave busy true.
        error = std::current_exception();
    }
    setBusy(false);
    if (error)
        std::rethrow_exception(error);
    co_return result;
}

QCoro::Task<PrinterDetection> PrinterLink::detect()
{
    // A serial or network choice without its port or address yet probes USB.
    return m_detector.detect(ready() ? setting() : u"USB,"_s);
}

QCoro::Task<QStringList> PrinterLink::listComPorts()
{
    return m_detector.listComPorts();
}

// --- Messages -------------------------------------------------------------------

QString PrinterLink::permissionText(const QString &conn)
{
    const QString group = conn == u"COM" ? u"dialout"_s : u"lp"_s;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    if (user.isEmpty())
        user = ui("사용자 이름");
    // clang-format off
    return ui("이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.", {group, user});
    // clang-format on
}

QString PrinterLink::message(const SewooResult &result, Job job, const QString &conn)
{
    if (result.code == 0) {
        switch (job) {
        case Job::reprint:
            return ui("영수증을 출력했어요.");
        case Job::test:
            return ui("테스트 출력을 보냈어요.");
        case Job::ruler:
            return ui("눈금을 출력했어요.");
        }
    }
    if (result.stage == "notwindows")
        return ui("Windows 에서만 영수증을 뽑을 수 있어요.");
    if (result.stage == "load")
        return ui("프린터 SDK(printer.sdk.dll)를 못 불렀어요.");
    // Must stand before the plain open test, which would otherwise catch code -4 as well. Being
    // static, the function asks for the build's platform, not the one set on the detector.
    if (result.stage == "open" && result.code == PrinterDetector::permissionCode &&
        buildPlatform() == Platform::posix)
        return permissionText(conn);
    if (result.stage == "open")
        return ui("프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.");
    // The job hung inside the printer's library; later jobs go on without it.
    if (result.stage == "timeout")
        return ui("프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.");
    return ui("보내지 못했어요: {p0}", {QString(QString::fromStdString(result.stage) % u':' %
                                                QString::number(result.code))});
}
