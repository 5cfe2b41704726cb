#pragma once

#include <QLoggingCategory>
#include <QString>

// One category per service, so a field log can be filtered by area
// (QT_LOGGING_RULES="boss.printer.debug=true"). Never log a token, an
// account number or a customer's phone number.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcWatcher)
Q_DECLARE_LOGGING_CATEGORY(lcAlerts)
Q_DECLARE_LOGGING_CATEGORY(lcPrinter)
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcStart)
// The store screens, one category each, so QT_LOGGING_RULES can reach one area.
Q_DECLARE_LOGGING_CATEGORY(lcOrders)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
Q_DECLARE_LOGGING_CATEGORY(lcCoupons)
Q_DECLARE_LOGGING_CATEGORY(lcPromotions)
Q_DECLARE_LOGGING_CATEGORY(lcPurchasing)
Q_DECLARE_LOGGING_CATEGORY(lcStats)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace BossLog {

// Writes every message also to `dir`/boss.log, rotated to boss.1.log … boss.3.log
// once it passes `maxBytes`, so a problem at a store can be read after the fact.
// Returns the log file's path, or an empty string when the folder cannot be written.
QString installFileSink(const QString &dir, qint64 maxBytes = 1024 * 1024);
// Stops writing to the file (tests; the sink is process-wide).
void removeFileSink();

// The text of the exception being handled, for a log line inside a catch block.
QString currentError();

} // namespace BossLog
