#pragma once

#include "core/signal_wait.h"

#include <QCoroTask>
#include <QDialog>

// Waits, without blocking the event loop, for the answer of a dialog that has been opened:
// its result code, or QDialog::Rejected when it went with its parent before answering. The
// dialog stays; the caller reads what it needs from it and deletes it.
inline QCoro::Task<int> dialogAnswer(QDialog *dialog)
{
    int answer = QDialog::Rejected;
    const QMetaObject::Connection taken =
        QObject::connect(dialog, &QDialog::finished, dialog, [&answer](int r) { answer = r; });
    co_await signalOrGone(dialog, &QDialog::finished);
    QObject::disconnect(taken); // the answer lives in this frame, which ends now
    co_return answer;
}
