/*
 * Builds a modal yes/no question and turns it into an awaitable bool. ask() creates the dialog,
 * opens it and suspends; the two buttons lead to reject() and accept(), and dialogAnswer() hands
 * back the resulting code, of which only Accepted becomes true. ask() also deletes the dialog
 * afterwards, unless the parent has destroyed it first.
 */
#include "widgets/confirm_dialog.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/dialog_answer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ConfirmDialog::ConfirmDialog(QWidget *parent, const QString &title, const QString &body,
                             const QString &yes, Kind kind, const QString &no, Default preferred)
    : QDialog(parent)
{
    setObjectName(u"confirmDialog"_s);
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(420);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    // Titles and bodies may quote a product or customer name: plain text only.
    auto *titleLabel = new QLabel;
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(title);
    titleLabel->setObjectName(u"confirmTitle"_s);
    titleLabel->setFont(Zede::font(20, Zede::ExtraBold));
    titleLabel->setWordWrap(true);
    column->addWidget(titleLabel);
    // With no body the label is left out altogether, so the column does not spend its 12-pixel
    // spacing on a blank row.
    if (!body.isEmpty()) {
        auto *bodyLabel = new QLabel;
        bodyLabel->setTextFormat(Qt::PlainText);
        bodyLabel->setText(body);
        bodyLabel->setObjectName(u"confirmBody"_s);
        bodyLabel->setFont(Zede::font(18));
        bodyLabel->setWordWrap(true);
        column->addWidget(bodyLabel);
    }
    column->addSpacing(8);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *noButton = new QPushButton(no.isEmpty() ? ui("취소") : no);
    noButton->setObjectName(u"confirmNo"_s);
    Zede::setRole(noButton, Zede::Role::Text);
    auto *yesButton = new QPushButton(yes);
    yesButton->setObjectName(u"confirmYes"_s);
    Zede::setRole(yesButton, kind == Danger ? Zede::Role::Danger : Zede::Role::Filled);
    (preferred == NoByDefault ? noButton : yesButton)->setDefault(true);
    row->addWidget(noButton);
    row->addWidget(yesButton);
    column->addLayout(row);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    // A button with the focus answers Enter itself: where "no" is the safe answer it has it.
    if (preferred == NoByDefault)
        noButton->setFocus();
}

// If the parent is destroyed while the question is open, the wait ends with Rejected and the
// caller gets false. The caller's own widgets may be gone by then, so check them before use.
QCoro::Task<bool> ConfirmDialog::ask(QWidget *parent, QString title, QString body, QString yes,
                                     Kind kind, QString no, Default preferred)
{
    // Turns null when the parent takes the dialog with it during the wait; a raw pointer would
    // dangle at the check below.
    QPointer<ConfirmDialog> dialog =
        new ConfirmDialog(parent, title, body, yes, kind, no, preferred);
    // open() returns at once, and nothing runs the event loop before dialogAnswer() connects, so
    // no click can be missed in between.
    dialog->open();
    const int answer = co_await dialogAnswer(dialog.data());
    // Deleted only now: the awaited signal arrives after finished() has returned.
    if (dialog)
        dialog->deleteLater();
    co_return answer == QDialog::Accepted;
}
