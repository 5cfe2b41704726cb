// The installer file on Windows: Authenticode decides who made it. The Win32 work is in
// installer_trust_win.cpp; this file adapts it to Qt types.

#include "platform/installer_check.h"

#include "platform/installer_trust_win.h"

#include <QCryptographicHash>
#include <QDir>

#include <string>

struct InstallerFile::Handles
{
    std::wstring path;
    HANDLE writing = INVALID_HANDLE_VALUE;
    HANDLE held = INVALID_HANDLE_VALUE;

    void closeAll()
    {
        for (HANDLE *h : {&writing, &held}) {
            if (*h != INVALID_HANDLE_VALUE)
                CloseHandle(*h);
            *h = INVALID_HANDLE_VALUE;
        }
    }
};

InstallerFile::InstallerFile(QString path, std::unique_ptr<Handles> handles)
    : m_path(std::move(path)), m_handles(std::move(handles))
{
}

InstallerFile::~InstallerFile()
{
    m_handles->closeAll();
}

std::unique_ptr<InstallerFile> InstallerFile::create(const QString &path)
{
    auto handles = std::make_unique<Handles>();
    handles->path = QDir::toNativeSeparators(path).toStdWString();
    handles->writing = installer_win::createForWriting(handles->path.c_str());
    if (handles->writing == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::unique_ptr<InstallerFile>(new InstallerFile(path, std::move(handles)));
}

bool InstallerFile::write(QByteArrayView chunk)
{
    return installer_win::writeAll(m_handles->writing, chunk.data(), DWORD(chunk.size()));
}

bool InstallerFile::hold()
{
    Handles &h = *m_handles;
    if (h.writing == INVALID_HANDLE_VALUE)
        return false;
    // Our own write handle would keep the loader out, so it closes first; whatever gets in
    // before the reopen shows in the read-back hash.
    CloseHandle(h.writing);
    h.writing = INVALID_HANDLE_VALUE;
    h.held = installer_win::openHeld(h.path.c_str());
    return h.held != INVALID_HANDLE_VALUE;
}

QByteArray InstallerFile::heldSha256() const
{
    if (m_handles->held == INVALID_HANDLE_VALUE)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto sink = [](void *context, const char *data, unsigned long size) {
        static_cast<QCryptographicHash *>(context)->addData(QByteArrayView(data, qsizetype(size)));
    };
    if (!installer_win::readEach(m_handles->held, sink, &hash))
        return {};
    return hash.result();
}

void InstallerFile::discard()
{
    m_handles->closeAll();
    DeleteFileW(m_handles->path.c_str());
}

bool InstallerFile::canCheckSignatures()
{
    return true;
}

bool InstallerFile::signedBy(const QString &publisher) const
{
    if (m_handles->held == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring name = publisher.toStdWString();
    return installer_win::signedBy(m_handles->held, m_handles->path.c_str(), name.c_str());
}

QStringList InstallerFile::launchArguments()
{
    // Unattended, no cancel button or message boxes; the installer closes this application
    // and starts it again when done.
    return {QStringLiteral("/SILENT"), QStringLiteral("/NOCANCEL"),
            QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/CLOSEAPPLICATIONS"),
            QStringLiteral("/RESTARTAPPLICATIONS")};
}
