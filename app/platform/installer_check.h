#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

// A downloaded installer on disk. It is written through this object and then held:
// from hold() until the object is gone nobody can change, replace or delete the file,
// so what was checked is what gets started.
//
// Windows: written through a handle that lets others read only; hold() reopens it for
// reading with writers, renames and deletes denied (the handle is kept until after the
// start). Elsewhere: made fresh (never through a link), owner-only; hold() makes it
// read-only and executable (0500) and keeps it open for the read-back.
// Implemented once per system: installer_check_win.cpp, installer_check_other.cpp.
class InstallerFile final
{
public:
    // Creates the file anew; an older file of that name goes first. Null when it cannot.
    static std::unique_ptr<InstallerFile> create(const QString &path);
    ~InstallerFile(); // lets go of the file; it stays on disk
    InstallerFile(const InstallerFile &) = delete;
    InstallerFile &operator=(const InstallerFile &) = delete;

    QString path() const { return m_path; }
    bool write(QByteArrayView chunk);
    // Ends writing and holds the file as described above.
    bool hold();
    // SHA-256 of the file as it is now, read through the hold; empty on a read error.
    QByteArray heldSha256() const;
    // Lets go of the file and deletes it.
    void discard();

    // Whether this system can tell who signed an installer.
    static bool canCheckSignatures();
    // A valid signature (the whole chain checked for revocation) of a certificate whose
    // subject's common name or organisation is exactly `publisher`. Needs hold().
    bool signedBy(const QString &publisher) const;
    // The switches the installer is started with on this system.
    static QStringList launchArguments();

private:
    struct Handles; // the system's file handles
    InstallerFile(QString path, std::unique_ptr<Handles> handles);

    QString m_path;
    std::unique_ptr<Handles> m_handles;
};

// Who signed a held installer: the system's check, replaceable in tests.
class SignatureCheck
{
public:
    virtual ~SignatureCheck() = default;
    virtual bool available() const { return InstallerFile::canCheckSignatures(); }
    virtual bool signedBy(const InstallerFile &file, const QString &publisher) const
    {
        return file.signedBy(publisher);
    }

    static SignatureCheck &system()
    {
        static SignatureCheck check;
        return check;
    }
};
