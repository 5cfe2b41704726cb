#pragma once

#include "core/signal_wait.h"
#include "widgets/snack_bar.h"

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

// The end of a save in a dialog the owner may have closed meanwhile (a busy dialog only hides):
// a closed one leaves what happened in the snack bar over the screen below, so no outcome is
// lost. Done: it answers Accepted.
inline void saveDone(QDialog *dialog, bool closed, const QString &said)
{
    if (closed && dialog->parentWidget())
        SnackBar::show(dialog->parentWidget(), said);
    dialog->accept();
}

// Failed: a shown dialog keeps the failure on screen; a closed one says it below and answers
// `answer` (Accepted when something was stored after all, so the list reloads).
inline void saveFailed(QDialog *dialog, bool closed, const QString &failure,
                       int answer = QDialog::Rejected)
{
    if (!closed)
        return;
    if (dialog->parentWidget())
        SnackBar::show(dialog->parentWidget(), failure);
    dialog->done(answer);
}
