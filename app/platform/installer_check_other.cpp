// The installer file on systems without code signatures (Linux: builds, tests, the demo).
// What is started is only trusted through the published SHA-256, so the file must not
// change between the read-back that is hashed and the start.

#include "platform/installer_check.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct InstallerFile::Handles
{
    int writing = -1;
    int held = -1;

    void closeAll()
    {
        for (int *fd : {&writing, &held}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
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
    const QByteArray name = QFile::encodeName(path);
    // The temporary folder may be shared: whatever has the name now (an older installer,
    // a planted link) is removed rather than followed, and the new file must not exist.
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return nullptr;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->writing = fd;
    return std::unique_ptr<InstallerFile>(new InstallerFile(path, std::move(handles)));
}

bool InstallerFile::write(QByteArrayView chunk)
{
    const char *at = chunk.data();
    qsizetype left = chunk.size();
    while (left > 0) {
        const ssize_t n = ::write(m_handles->writing, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

bool InstallerFile::hold()
{
    Handles &h = *m_handles;
    if (h.writing < 0)
        return false;
    // Read-only before the second open, so no new writer can get in after it.
    if (::fchmod(h.writing, S_IRUSR | S_IXUSR) != 0)
        return false;
    h.held = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat written = {};
    struct stat held = {};
    const bool same = h.held >= 0 && ::fstat(h.writing, &written) == 0 &&
                      ::fstat(h.held, &held) == 0 && written.st_dev == held.st_dev &&
                      written.st_ino == held.st_ino;
    // A file still open for writing cannot be started (ETXTBSY).
    ::close(h.writing);
    h.writing = -1;
    return same;
}

QByteArray InstallerFile::heldSha256() const
{
    const int fd = m_handles->held;
    if (fd < 0)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            return hash.result();
        hash.addData(QByteArrayView(buffer, n));
        offset += n;
    }
}

void InstallerFile::discard()
{
    m_handles->closeAll();
    ::unlink(QFile::encodeName(m_path).constData());
}

bool InstallerFile::canCheckSignatures()
{
    return false;
}

bool InstallerFile::signedBy(const QString &) const
{
    return false;
}

QStringList InstallerFile::launchArguments()
{
    return {};
}
