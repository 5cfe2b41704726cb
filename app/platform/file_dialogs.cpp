/*
 * Holds the process-wide choice of file dialogs and the naming rule for saved files.
 * FileDialogs::i() gives what install() last stored, or else a fallback whose requests all fail
 * with a message for the user.
 */
#include "platform/file_dialogs.h"

#include "core/app_language.h"
#include "core/export_error.h"

namespace {

// What app_core can do without QtWidgets: nothing to show, so it says so.
class NoFileDialogs final : public FileDialogs
{
public:
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QString) override
    {
        throw ExportError(ui("파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요."));
        // Never reached, but it makes the function a coroutine, so the exception travels in the
        // task to the one awaiting it.
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> openFile(QList<FileTypeGroup>) override
    {
        throw ExportError(ui("파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요."));
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> chooseFolder(QString, QString) override
    {
        throw ExportError(ui("파일 창을 열 수 없어요. 프로그램을 다시 켜 주세요."));
        co_return std::nullopt;
    }
};

// Not owned here; null selects the fallback again.
FileDialogs *g_instance = nullptr;

} // namespace

QString withSuffix(const QString &path, const QString &suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

FileDialogs &FileDialogs::i()
{
    if (!g_instance) {
        static NoFileDialogs fallback;
        return fallback;
    }
    return *g_instance;
}

void FileDialogs::install(FileDialogs *dialogs)
{
    g_instance = dialogs;
}
