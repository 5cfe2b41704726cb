#pragma once

#include "services/sewoo_printer.h"

#include <QCoroTask>
#include <QString>

#include <vector>

// The printer bridge's jobs, each run on a thread of its own so that the UI thread
// only awaits the result. An error the job does not turn into a result (a function
// missing from the library) is thrown again to the awaiting caller, and so is a
// failure to start the thread.
namespace SewooJobs {

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting);
QCoro::Task<SewooResult> probe(QString setting);

} // namespace SewooJobs
