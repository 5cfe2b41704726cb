#pragma once

#include "services/sewoo_printer.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <vector>

// Job dispatch for the printer bridge: jobs run one at a time and in order, each on a
// worker thread of its own, so that the UI thread only awaits the result and jobs never
// hold the port together. A job that does not end within its time limit answers
// (SewooPrinter::timedOut, "timeout") and is left to finish on its own, and the next job
// starts: one hung call into the library holds up no later receipt. An error the job
// does not turn into a result (a function missing from the library) is thrown again to
// the awaiting caller, and so is a failure to start a thread.
namespace SewooJobs {

// How long a job may take: `base`, and `perByte` more for each byte it sends, so that a
// long receipt on a slow serial line is not cut off while it still prints.
struct TimeLimit
{
    std::chrono::milliseconds base{30000};
    // About 4800 baud.
    std::chrono::microseconds perByte{2000};
};
void setTimeLimit(TimeLimit limit);
TimeLimit timeLimit();

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting);
QCoro::Task<SewooResult> probe(QString setting);

} // namespace SewooJobs
