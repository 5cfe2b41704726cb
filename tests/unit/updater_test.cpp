/*
 * Checks how versions are ordered, how a version becomes an installer path, and how an installer
 * file is written, held and deleted. The version tests are data tables run through one check per
 * row. The file tests work on real files in a temporary folder and follow one order: create,
 * write, hold, then read the digest. The helpers reach the same path without going through
 * InstallerFile, so a test can plant a file beforehand, change it midway and see what is really on
 * disk.
 */
#include "platform/installer_check.h"
#include "services/updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// An unreadable file gives a marker instead of an empty array, so it cannot pass for a file that
// is merely empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write counts as failure. The file is closed when the function returns, so the bytes are
// there for the next reader.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class UpdaterUnitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("numbers, not text") << u"1.2.10"_s << u"1.2.9"_s << 1;
        QTest::newRow("missing positions are 0") << u"1.3"_s << u"1.3.0"_s << 0;
        QTest::newRow("fifth position ignored") << u"1.2.3.4.5"_s << u"1.2.3.4.9"_s << 0;
        QTest::newRow("fourth position counts") << u"1.2.3.5"_s << u"1.2.3.4"_s << 1;
        QTest::newRow("leading digits of a piece") << u"1.2.3b"_s << u"1.2.3"_s << 0;
        QTest::newRow("letters first count as 0") << u"1.b3"_s << u"1.0"_s << 0;
        QTest::newRow("beta suffix") << u"2.0.1-beta"_s << u"2.0.0"_s << 1;
        QTest::newRow("blanks around pieces") << u" 2 . 1 "_s << u"2.1"_s << 0;
        QTest::newRow("first position decides") << u"10.0"_s << u"9.99.99"_s << 1;
        QTest::newRow("empty is 0.0.0.0") << u""_s << u"0.0.0.0"_s << 0;
        QTest::newRow("leading zeros") << u"1.02"_s << u"1.2"_s << 0;
        QTest::newRow("older minor") << u"1.2"_s << u"1.10"_s << -1;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::compareVersion(a, b), expected);
        // Swapping the arguments must flip the sign, so each row covers both directions: 1.2.10
        // against 1.2.9 gives 1 and the reverse gives -1.
        QCOMPARE(::compareVersion(b, a), -expected);
    }

    void installerFileName_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"2.0.1"_s << u"kelbo-mart-boss-setup-2.0.1.exe"_s;
        // Only digits and dots are kept: "2.1.0-beta.3" loses "-beta" and its dot before the 3
        // stays, which gives 2.1.0.3.
        QTest::newRow("beta suffix") << u"2.1.0-beta.3"_s << u"kelbo-mart-boss-setup-2.1.0.3.exe"_s;
        // The 1 of "rc1" moves up against the 0 before it, hence 3.01.
        QTest::newRow("blanks and letters")
            << u" v3.0 (rc1) "_s << u"kelbo-mart-boss-setup-3.01.exe"_s;
        // Nothing of the version may lead out of the folder.
        QTest::newRow("separators") << u"..\\..\\x/1.0"_s << u"kelbo-mart-boss-setup-....1.0.exe"_s;
    }

    void installerFileName()
    {
        QFETCH(QString, version);
        QFETCH(QString, name);
        QCOMPARE(Updater::installerFileName(version), name);

        Updater updater;
        updater.setDownloadFolder(u"/somewhere/tmp"_s);
        QCOMPARE(updater.installerPath(version), u"/somewhere/tmp/"_s + name);
    }

    void heldFileIsWhatWasWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"setup.exe"_s);
        // An older installer of the same name, left read-only by an earlier update.
        QVERIFY(writeFile(path, "old installer"));
        // Without owner write permission the old file cannot simply be opened and overwritten, so
        // create() has to get past it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));

        auto file = InstallerFile::create(path);
        QVERIFY(file);
        QVERIFY(file->write("new "));
        QVERIFY(file->write("installer"));
        QVERIFY(file->hold());
        // The two writes follow each other in the file, so the digest covers "new " and
        // "installer" joined.
        QCOMPARE(file->heldSha256(), sha256("new installer"));
        QCOMPARE(contents(path), "new installer");
#ifndef Q_OS_WIN
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Once held, the owner may read and execute but not write, and group and others get
        // nothing. The mask 07777 also takes in the set-id and sticky bits, so a stray one would
        // show.
        QCOMPARE(st.st_mode & 07777, mode_t(0500));
#endif
        file.reset(); // letting go keeps the file
        QVERIFY(QFile::exists(path));
    }

    void changeBehindOurBackShowsInReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"setup.exe"_s);
        auto file = InstallerFile::create(path);
        QVERIFY(file);
        QVERIFY(file->write("what came over the wire"));
        // Someone else writes into it before it is held.
        QVERIFY(writeFile(path, "something else entirely"));
        QVERIFY(file->hold());
        // The digest comes from the file on disk, not from the bytes given to write(). Both texts
        // are 23 bytes long, so comparing sizes would not reveal the change.
        QCOMPARE(file->heldSha256(), sha256("something else entirely"));
    }

    void discardDeletes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"setup.exe"_s);
        auto file = InstallerFile::create(path);
        QVERIFY(file);
        QVERIFY(file->write("half"));
        QVERIFY(file->hold());
        file->discard();
        // Unlike letting go of the object, discard() removes the file, even after hold().
        QVERIFY(!QFile::exists(path));
    }

#ifndef Q_OS_WIN
    void plantedLinkIsNotFollowed()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"precious.txt"_s);
        const QString path = dir.filePath(u"setup.exe"_s);
        QVERIFY(writeFile(target, "keep me"));
        QVERIFY(QFile::link(target, path));

        auto file = InstallerFile::create(path);
        QVERIFY(file);
        QVERIFY(file->write("installer"));
        QVERIFY(file->hold());
        QCOMPARE(contents(target), "keep me");
        // The link itself must be replaced by a regular file. Writing through it would have
        // overwritten the target instead.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(contents(path), "installer");
    }

    void unwritableFolderGivesNoFile()
    {
        QVERIFY(!InstallerFile::create(u"/nonexistent-folder/setup.exe"_s));
    }
#endif
};

QTEST_GUILESS_MAIN(UpdaterUnitTest)
#include "updater_test.moc"
