/*
 * Turns each file request into a QFileDialog and suspends the caller until the user has answered.
 * The public methods only configure a dialog; ask() then shows it, sees to its deletion and
 * reduces the outcome to one path or none.
 */
#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace {

// Shows the dialog window-modal and waits for it without blocking the event loop.
QCoro::Task<std::optional<QString>> ask(QFileDialog *dialog)
{
    // Closing must not delete the dialog, because its selection is read after it has finished.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // Without a parent there is no window to be modal to, so the whole application is blocked
    // instead.
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    QPointer<QFileDialog> guard(dialog);
    dialog->open();
    auto finished = qCoro(dialog, &QDialog::finished);
    const int result = co_await finished;
    // The parent window may have been destroyed during the wait and taken the dialog with it;
    // nothing of the dialog may be touched then.
    if (!guard)
        co_return std::nullopt;
    // value(0) of an empty list is an empty string, so accepting without a file ends like
    // cancelling.
    const QString chosen =
        result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    // This can still be running inside the dialog's own finished signal, so the deletion is left
    // to the event loop.
    dialog->deleteLater();
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen;
}

} // namespace

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(QString suggestedName,
                                                            QString typeLabel, QString suffix)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(typeLabel % u" (*."_s % suffix % u')');
    // The dialog adds the extension itself, so it also asks before replacing "x.csv".
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(suggestedName);
    auto asking = ask(dialog);
    std::optional<QString> path = co_await asking;
    co_return path;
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
            patterns << u"*."_s + extension.toLower();
            // Cameras and some phones write upper-case extensions.
            patterns << u"*."_s + extension.toUpper();
        }
        // A group "Photos" with the extension "jpg" becomes "Photos (*.jpg *.JPG)".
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
    // When empty, the dialog keeps its own starting folder.
    if (!startFolder.isEmpty())
        dialog->setDirectory(startFolder);
    auto asking = ask(dialog);
    std::optional<QString> path = co_await asking;
    co_return path;
}
