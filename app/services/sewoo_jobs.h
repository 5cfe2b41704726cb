#pragma once

#include "services/sewoo_printer.h"

#include <QCoroTask>
#include <QString>

#include <vector>

// Job dispatch for the printer bridge: jobs run one at a time and in order on one
// worker thread, so that the UI thread only awaits the result and jobs never hold the
// port together. An error the job does not turn into a result (a function missing from
// the library) is thrown again to the awaiting caller, and so is a failure to start the
// thread.
namespace SewooJobs {

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting);
QCoro::Task<SewooResult> probe(QString setting);

} // namespace SewooJobs
