#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One group of file types an open-file dialog offers: a label and extensions without the dot.
struct FileTypeGroup
{
    QString label;
    QStringList extensions;
};

// The system's file dialogs. Tests install a recording fake; main() installs QtFileDialogs.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // Asks where to save a file, suggesting `suggestedName`, with one file type
    // (`typeLabel`, extension `suffix` without the dot). Gives the path that will be
    // written: the chosen name with ".suffix" added unless it already ends so (in any
    // case); when that file exists the owner has confirmed replacing it. None when cancelled.
    virtual QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QString typeLabel,
                                                         QString suffix) = 0;
    // Asks for an existing file of one of `groups`. None when cancelled.
    virtual QCoro::Task<std::optional<QString>> openFile(QList<FileTypeGroup> groups) = 0;
    // Asks for a folder, starting in `startFolder` when it is not empty; the confirm
    // button reads `acceptLabel`. None when cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseFolder(QString startFolder,
                                                             QString acceptLabel) = 0;

    // The dialogs the application uses. Until some are installed every call fails
    // with an ExportError (app_core alone has no windows to show).
    static FileDialogs &i();
    static void install(FileDialogs *dialogs);
};

// The name a save dialog's answer is written under: ".suffix" added unless the name
// already ends so, compared in lower case.
QString withSuffix(const QString &path, const QString &suffix);

// QFileDialog, window-modal to the active window. Defined in file_dialogs_gui.cpp (app_gui).
class QtFileDialogs final : public FileDialogs
{
public:
    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QString typeLabel,
                                                 QString suffix) override;
    QCoro::Task<std::optional<QString>> openFile(QList<FileTypeGroup> groups) override;
    QCoro::Task<std::optional<QString>> chooseFolder(QString startFolder,
                                                     QString acceptLabel) override;
};
