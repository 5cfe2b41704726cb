// The preferences file: private to its owner, and numbers read back safely.
#include "core/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Leaves out the owner's bits, so that masking with it gives zero exactly when nobody else has
// access.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
}

class PreferencesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileIsPrivate()
    {
#ifdef Q_OS_WIN
        QSKIP("the registry keys of the user are private already");
#endif
        QTemporaryDir dir;
        // A new file, in a folder that does not exist yet.
        const QString fresh = dir.filePath(u"new/prefs.ini"_s);
        {
            // The inner block destroys the object before the file is examined, so the check sees
            // the finished file.
            Preferences prefs(fresh);
            prefs.set(u"boss.cache.orders"_s, u"{\"v\": {\"items\": []}}"_s);
            prefs.sync();
        }
        QVERIFY(QFile::exists(fresh));
        QCOMPARE(QFile::permissions(fresh) & kOthers, QFile::Permissions());

        // A file left readable by an earlier version is narrowed, and stays so across writes.
        const QString old = dir.filePath(u"old.ini"_s);
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nwatch.volume=0.5\n");
        }
        // Adds read access to whatever the system's default mask left. Without this the file might
        // be private from the start, and the check below would prove nothing.
        QVERIFY(QFile::setPermissions(old, QFile::permissions(old) | QFile::ReadGroup |
                                               QFile::ReadOther));
        {
            Preferences prefs(old);
            // Reading the old value shows that narrowing the permissions kept the contents.
            QCOMPARE(prefs.real(u"watch.volume"_s, 1.0), 0.5);
            prefs.set(u"boss.mart_name"_s, u"행복마트"_s);
            prefs.sync();
        }
        QCOMPARE(QFile::permissions(old) & kOthers, QFile::Permissions());
        // Guards against a file that is private because even its owner lost access.
        QVERIFY(QFile::permissions(old) & QFile::ReadOwner);
    }

    // The fallback passed in is -1, so -1 marks a value that was refused. Infinity differs by
    // type: as an integer it stops at the top, as a real it gives the fallback.
    void numbersReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("real");
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        constexpr qint64 bottom = std::numeric_limits<qint64>::min();
        QTest::newRow("whole") << u"42"_s << qint64(42) << 42.0;
        QTest::newRow("fraction") << u"3.7"_s << qint64(3) << 3.7;
        QTest::newRow("not a number") << u"nan"_s << qint64(-1) << -1.0;
        QTest::newRow("infinite") << u"inf"_s << top << -1.0;
        QTest::newRow("huge") << u"1e300"_s << top << 1e300;
        QTest::newRow("huge negative") << u"-1e300"_s << bottom << -1e300;
        // The qint64 limit is about 9.22e18, so 9.3e18 stops there as an integer but stays exact
        // as a real.
        QTest::newRow("just past the range") << u"9.3e18"_s << top << 9.3e18;
        QTest::newRow("text") << u"loud"_s << qint64(-1) << -1.0;
    }

    void numbersReadBack()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, integer);
        QFETCH(double, real);
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"p.ini"_s);
        {
            // There is no sync call here, so the value has to reach the second object merely by
            // the first one being destroyed.
            Preferences prefs(ini);
            prefs.set(u"n"_s, stored);
        }
        Preferences prefs(ini); // read back as text, as after a restart
        QCOMPARE(prefs.integer(u"n"_s, -1), integer);
        QCOMPARE(prefs.real(u"n"_s, -1.0), real);
    }
};

QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
