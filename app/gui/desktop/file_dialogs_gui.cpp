/*
 * Runs Qt's file dialogs as coroutines that return the chosen path, or nothing when the owner
 * cancels. Each public method sets up a new QFileDialog and passes it to ask(), which opens it,
 * waits, reads the choice and frees it, so a caller must not touch the dialog afterwards. Saving
 * also goes through confirmReplace() when the final name already exists, and loops until a name is
 * settled or the dialog is cancelled.
 */
#include "platform/file_dialogs.h"

#include "core/app_language.h"
#include "widgets/confirm_dialog.h"
#include "widgets/dialog_answer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Shows the dialog window-modal and waits for it without blocking the event loop.
QCoro::Task<std::optional<QString>> ask(QFileDialog *dialog)
{
    // The dialog must outlive its own closing, because the selected files are read from it after
    // the wait; it is freed by deleteLater() below.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // Window modality blocks only the parent's window, so without a parent the whole application
    // is blocked instead.
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    QPointer<QFileDialog> guard(dialog);
    dialog->open();
    const int result = co_await dialogAnswer(dialog);
    // The parent may have been destroyed during the wait and taken the dialog with it; `dialog`
    // would then dangle.
    if (!guard)
        co_return std::nullopt;
    // value(0) gives an empty string for an empty list, so an accepted dialog without a file ends
    // like a cancelled one.
    const QString chosen =
        result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    dialog->deleteLater();
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen;
}

// Whether the owner lets `target` be replaced. The name is the owner's own text: plain.
QCoro::Task<bool> confirmReplace(QString target)
{
    QPointer<ConfirmDialog> dialog = new ConfirmDialog(
        QApplication::activeWindow(), ui("같은 이름의 파일이 벌써 있어요. 바꿀까요?"),
        QDir::toNativeSeparators(target), ui("바꿔 저장"), ConfirmDialog::Danger,
        ui("다른 이름으로"));
    // Left to detect the format itself, a QLabel would render a file name that looks like HTML as
    // rich text.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog->open();
    const int answer = co_await dialogAnswer(dialog.data());
    if (dialog)
        dialog->deleteLater();
    // Only an explicit accept replaces the file; every other answer counts as no.
    co_return answer == QDialog::Accepted;
}

} // namespace

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(QString suggestedName,
                                                            QString typeLabel, QString suffix)
{
    QString start = suggestedName;
    // One round per name offered. Cancelling the file dialog ends the loop with nothing; refusing
    // the replacement starts another round.
    for (;;) {
        auto *dialog = new QFileDialog(QApplication::activeWindow());
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilter(typeLabel % u" (*."_s % suffix % u')');
        dialog->setDefaultSuffix(suffix);
        // The dialog would ask about the name as typed ("x.txt") while "x.txt.csv" is
        // what gets written: the question is asked here, about the real name.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog->selectFile(start);
        auto asking = ask(dialog);
        const std::optional<QString> chosen = co_await asking;
        if (!chosen)
            co_return std::nullopt;
        const QString target = withSuffix(*chosen, suffix);
        if (!QFileInfo::exists(target))
            co_return target;
        auto confirming = confirmReplace(target);
        if (co_await confirming)
            co_return target;
        // `target` carries its folder and suffix, so selectFile() reopens there with the full name
        // filled in.
        start = target; // "another name": the dialog again, where the owner was
    }
}

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(QList<FileTypeGroup> groups)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileTypeGroup &group : groups) {
        QStringList patterns;
        for (const QString &extension : group.extensions) {
            // Both cases are listed for file systems that tell them apart: "jpg" under the label
            // "Photos" becomes "Photos (*.jpg *.JPG)".
            patterns << u"*."_s + extension.toLower();
            // Cameras and some phones write upper-case extensions.
            patterns << u"*."_s + extension.toUpper();
        }
        filters << group.label % u" ("_s % patterns.join(u' ') % u')';
    }
    dialog->setNameFilters(filters);
    auto asking = ask(dialog);
    std::optional<QString> path = co_await asking;
    co_return path;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::chooseFolder(QString startFolder,
                                                                QString acceptLabel)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    if (!startFolder.isEmpty())
        dialog->setDirectory(startFolder);
    auto asking = ask(dialog);
    std::optional<QString> path = co_await asking;
    co_return path;
}
