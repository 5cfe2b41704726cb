/*
 * Writes through the real logging categories into a temporary folder, reads the files back, and
 * checks the text made from a caught exception. installFileSink() returns the path of the current
 * file, or an empty string if the folder cannot be used. The sink serves the whole process, so
 * cleanup() removes it after each test.
 */
#include "core/api_error.h"
#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class LogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { BossLog::removeFileSink(); }

    void writesCategoryAndRotates()
    {
        QTemporaryDir dir;
        const QString path = BossLog::installFileSink(dir.path(), 4096);
        QCOMPARE(path, QDir(dir.path()).filePath(QStringLiteral("boss.log")));

        qCWarning(lcPrinter) << "first line";
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray text = first.readAll();
        QVERIFY2(text.contains("warning boss.printer: first line"), text.constData());
        first.close();

        // Far more than four files' worth: only the newest three old files are kept.
        const QString filler(200, QLatin1Char('x'));
        // Over 200 characters in each of 200 lines makes more than 40000 bytes, against 16384 for
        // four files of 4096.
        for (int i = 0; i < 200; ++i)
            qCWarning(lcApi).noquote() << i << filler;
        const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"boss.1.log", "boss.2.log", "boss.3.log", "boss.log"}));
        // The extra 512 bytes leave room for the line that crosses the limit.
        for (const QString &f : files)
            QVERIFY2(QFileInfo(dir.filePath(f)).size() <= 4096 + 512, qPrintable(f));
        QFile newest(path);
        QVERIFY(newest.open(QIODevice::ReadOnly));
        QVERIFY(!newest.readAll().contains("first line"));
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir dir;
        // A plain file stands where a folder is needed, so this fails whatever rights the user
        // has.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(BossLog::installFileSink(blocker.fileName() + QStringLiteral("/logs")), QString());
    }

    void currentErrorNamesTheFailure()
    {
        QString text;
        try {
            throw ApiError(ApiError::Refused, QStringLiteral("주문을 찾을 수 없어요."), 404);
        } catch (...) {
            // Must be called inside the catch block, while the exception is still being handled.
            text = BossLog::currentError();
        }
        QCOMPARE(text, QStringLiteral("refused (status 404): 주문을 찾을 수 없어요."));
        try {
            throw std::runtime_error("disk full");
        } catch (...) {
            text = BossLog::currentError();
        }
        QCOMPARE(text, QStringLiteral("disk full"));
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "log_test.moc"
