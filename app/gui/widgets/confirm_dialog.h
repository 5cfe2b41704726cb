#pragma once

#include <QCoroTask>
#include <QDialog>

// A question before a destructive or important step. "No" (the cancel button,
// Escape, closing the window) answers false; the red or filled button answers true.
class ConfirmDialog final : public QDialog
{
    Q_OBJECT

public:
    enum Kind
    {
        Filled,
        Danger
    };
    // Which button Enter presses: "yes", or "no" where the safe answer is to keep things.
    enum Default
    {
        YesByDefault,
        NoByDefault
    };
    ConfirmDialog(QWidget *parent, const QString &title, const QString &body, const QString &yes,
                  Kind kind = Filled, const QString &no = {}, Default preferred = YesByDefault);

    // Shows the dialog and waits for the answer without blocking the event loop.
    static QCoro::Task<bool> ask(QWidget *parent, QString title, QString body, QString yes,
                                 Kind kind = Filled, QString no = {},
                                 Default preferred = YesByDefault);
};
