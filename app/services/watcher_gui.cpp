#include "services/watcher.h"

#include "platform/preferences.h"
#include "platform/system_alerts.h"
#include "services/api_error.h"
#include "services/auto_printer.h"
#include "services/boss_api.h"
#include "services/printer_link.h"

#include <QCoreApplication>

namespace {
// Automatic printing of new orders through the receipt printer's settings.
class PrinterLinkPrinter final : public AutoPrinter
{
public:
    QCoro::Task<void> load() override { co_await PrinterLink::i().load(); }
    bool enabled() const override { return PrinterLink::i().autoPrint() && PrinterLink::i().ready(); }
    QCoro::Task<void> print(RazeVered order, QString martName) override
    {
        PrinterLink &link = PrinterLink::i();
        const SewooResult result = co_await link.printOrder(order, martName);
        // The watcher tells the owner; the message names the fix for this connection.
        if (!result.ok())
            throw ApiError(ApiError::Local, PrinterLink::message(result, PrinterLink::Job::reprint, link.conn()));
    }
};
} // namespace

Watcher &Watcher::i()
{
    if (!s_instance) {
        // Made on first use, after the QApplication: the tray and the audio need it.
        // Both live as long as the application; SystemAlerts lets go of the system
        // resources on aboutToQuit.
        auto *alerts = new SystemAlerts(qApp);
        static PrinterLinkPrinter printer;
        install(new Watcher(DiveVoz::i(), Preferences::i(), *alerts, &printer, {}, {}, qApp));
    }
    return *s_instance;
}
