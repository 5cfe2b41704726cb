#pragma once

#include "platform/file_dialogs.h"

#include <QList>
#include <QStringList>

#include <optional>

// Records each dialog asked for and answers from a queue; an empty queue (or none)
// answers like a cancelled dialog. Nothing is shown.
class RecordingFileDialogs final : public FileDialogs
{
public:
    struct Save
    {
        QString suggestedName, typeLabel, suffix;
    };
    struct Folder
    {
        QString startFolder, acceptLabel;
    };

    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QString typeLabel,
                                                 QString suffix) override
    {
        saves.append({suggestedName, typeLabel, suffix});
        co_return next();
    }

    QCoro::Task<std::optional<QString>> openFile(QList<FileTypeGroup> groups) override
    {
        opens.append(groups);
        co_return next();
    }

    QCoro::Task<std::optional<QString>> chooseFolder(QString startFolder,
                                                     QString acceptLabel) override
    {
        folders.append({startFolder, acceptLabel});
        co_return next();
    }

    // The next dialog picks this path; std::nullopt: the owner cancels.
    void answer(std::optional<QString> path) { m_answers.append(std::move(path)); }

    QList<Save> saves;
    QList<Folder> folders;
    QList<QList<FileTypeGroup>> opens;

private:
    std::optional<QString> next()
    {
        if (m_answers.isEmpty())
            return std::nullopt;
        return m_answers.takeFirst();
    }

    QList<std::optional<QString>> m_answers;
};
