// The one CSV writer: cell text, quoting, formula neutralising, rows, and saving.
#include "core/app_language.h"
#include "services/export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "await_task.h"
#include "recording_file_dialogs.h"

using namespace Qt::StringLiterals;

namespace {
// A file that cannot be opened reads as empty, which then fails the check for the leading bytes in
// the caller.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class ExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The language object is one shared instance, so turning this off before the first test holds
    // for the whole run.
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

    void cell_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("csv");
        QTest::newRow("none") << QVariant() << u""_s;
        QTest::newRow("plain text") << QVariant(u"대파 1단"_s) << u"대파 1단"_s;
        QTest::newRow("spaces kept, not quoted") << QVariant(u"  두부 "_s) << u"  두부 "_s;
        QTest::newRow("comma") << QVariant(u"사과,배"_s) << u"\"사과,배\""_s;
        // A quote inside a cell is doubled and the cell is then wrapped, so 12" 피자 gets two quotes
        // after the 12 and one at each end.
        QTest::newRow("double quote") << QVariant(u"12\" 피자"_s) << u"\"12\"\" 피자\""_s;
        QTest::newRow("line feed kept") << QVariant(u"첫줄\n둘째줄"_s) << u"\"첫줄\n둘째줄\""_s;
        QTest::newRow("carriage return") << QVariant(u"a\rb"_s) << u"\"a\rb\""_s;
        QTest::newRow("integer") << QVariant(qint64(2980)) << u"2980"_s;
        QTest::newRow("no grouping") << QVariant(1234567) << u"1234567"_s;
        // This number does not fit in 32 bits, so a narrower conversion on the way would change
        // the barcode.
        QTest::newRow("long barcode number")
            << QVariant(qint64(8801576608063)) << u"8801576608063"_s;
        // The type decides, not the look: a number may start with a minus sign, while the text
        // "-500" further down gets the apostrophe. Marking numbers too would turn them into text
        // in the spreadsheet.
        QTest::newRow("negative number untouched") << QVariant(-500) << u"-500"_s;
        QTest::newRow("real shortest") << QVariant(0.1) << u"0.1"_s;
        QTest::newRow("real whole") << QVariant(2.0) << u"2"_s;
        QTest::newRow("negative real untouched") << QVariant(-1.25) << u"-1.25"_s;
        // Plain decimals, never an exponent.
        QTest::newRow("real 1e5") << QVariant(1e5) << u"100000"_s;
        QTest::newRow("real 1.5e7") << QVariant(1.5e7) << u"15000000"_s;
        QTest::newRow("real 1e-7") << QVariant(1e-7) << u"0.0000001"_s;
        // A float arrives in the QVariant as a type of its own, apart from double, and must be
        // written by the same rule.
        QTest::newRow("float 2.5e6") << QVariant(2.5e6f) << u"2500000"_s;
        QTest::newRow("boolean") << QVariant(true) << u"true"_s;
        // Text a spreadsheet would run as a formula gets an apostrophe in front.
        QTest::newRow("formula =")
            << QVariant(u"=HYPERLINK(\"x\")"_s) << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
        QTest::newRow("formula +") << QVariant(u"+82 10"_s) << u"'+82 10"_s;
        QTest::newRow("formula - as text") << QVariant(u"-500"_s) << u"'-500"_s;
        QTest::newRow("formula @") << QVariant(u"@SUM(A1)"_s) << u"'@SUM(A1)"_s;
        // A leading tab is guarded but does not need quotes. The carriage return and line feed
        // below need both.
        QTest::newRow("leading tab") << QVariant(u"\t=1"_s) << u"'\t=1"_s;
        QTest::newRow("leading CR") << QVariant(u"\r=1"_s) << u"\"'\r=1\""_s;
        QTest::newRow("leading LF") << QVariant(u"\n=1"_s) << u"\"'\n=1\""_s;
        // The NUL is kept in the cell; the apostrophe goes in front of it.
        QTest::newRow("leading NUL")
            << QVariant(QString(QChar(0)) + u"=1"_s) << u"'"_s + QChar(0) + u"=1"_s;
        // The full-width forms of the four formula characters are guarded in the same way as the
        // plain ones.
        QTest::newRow("full-width =") << QVariant(u"＝1+1"_s) << u"'＝1+1"_s;
        QTest::newRow("full-width +") << QVariant(u"＋1"_s) << u"'＋1"_s;
        QTest::newRow("full-width -") << QVariant(u"－1"_s) << u"'－1"_s;
        QTest::newRow("full-width @") << QVariant(u"＠x"_s) << u"'＠x"_s;
        QTest::newRow("formula char later is fine") << QVariant(u"a=b+c"_s) << u"a=b+c"_s;
        // The apostrophe is added before the quoting, so it ends up inside the quotes: =1,2
        // becomes '=1,2 and is then wrapped because of its comma.
        QTest::newRow("comma and formula") << QVariant(u"=1,2"_s) << u"\"'=1,2\""_s;
    }
    void cell()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, csv);
        // A table of one cell has no separators and no final line end, so the whole output is the
        // text of that cell.
        QCOMPARE(toCsv({{value}}), csv);
    }

    void rows()
    {
        // The second row has no cells and the last has two empty ones. They must stay different:
        // the first gives an empty line, the other a single comma.
        const CsvTable table{
            {u"바코드"_s, u"가격"_s}, {}, {u"880"_s, 1500}, {QVariant(), QVariant()}};
        // An empty row is an empty line; no line end after the last row.
        QCOMPARE(toCsv(table), u"바코드,가격\r\n\r\n880,1500\r\n,"_s);
        QCOMPARE(toCsv({}), QString());
        QCOMPARE(toCsv({{u"a"_s}, {u"b"_s}}), u"a\r\nb"_s);
    }

    void extension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << u"목록"_s << u"목록.csv"_s;
        QTest::newRow("lower") << u"목록.csv"_s << u"목록.csv"_s;
        // The ending is recognised in any letter case and kept as it was typed, so no second
        // ".csv" is added.
        QTest::newRow("capitals") << u"목록.CSV"_s << u"목록.CSV"_s;
        QTest::newRow("mixed") << u"목록.Csv"_s << u"목록.Csv"_s;
        // Another ending is kept and ".csv" is put behind it. Replacing it would save under a name
        // the user did not choose.
        QTest::newRow("other extension") << u"목록.txt"_s << u"목록.txt.csv"_s;
        QTest::newRow("csv inside the name") << u"목록.csv.bak"_s << u"목록.csv.bak.csv"_s;
    }
    void extension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        RecordingFileDialogs dialogs;
        // The answer is set before the call, since saveCsv() asks the dialogs for a path while it
        // runs. The name suggested below differs from the chosen one, so the result must follow
        // the answer.
        dialogs.answer(dir.filePath(chosen));
        const auto path = awaitTask(saveCsv(u"POS_값 바뀜.csv"_s, {{u"a"_s}}, dialogs));
        QCOMPARE(path, std::optional<QString>(dir.filePath(saved)));
        QVERIFY(QFile::exists(dir.filePath(saved)));
        // One file in the folder shows that nothing was also written under the name without the
        // ending, and that no temporary file stayed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void savesWithBomAndReplaces()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"scale_received.csv"_s);
        // The old content is longer than the new. Writing over it without cutting the file would
        // leave its tail behind the new rows.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file that must be gone afterwards\r\n");
        old.close();

        RecordingFileDialogs dialogs;
        dialogs.answer(target);
        const CsvTable table{{u"상품명"_s, u"가격"_s}, {u"한우, 1등급"_s, 18900}};
        const auto path = awaitTask(saveCsv(u"scale_received.csv"_s, table, dialogs));
        QCOMPARE(path, std::optional<QString>(target));
        QCOMPARE(dialogs.saves.size(), 1);
        QCOMPARE(dialogs.saves.first().suggestedName, u"scale_received.csv"_s);
        QCOMPARE(dialogs.saves.first().typeLabel, u"CSV (엑셀)"_s);
        QCOMPARE(dialogs.saves.first().suffix, u"csv"_s);

        const QByteArray bytes = readAll(target);
        // These three bytes are the UTF-8 byte order mark, by which a spreadsheet program
        // recognises the encoding and shows Korean text correctly. The next check skips them with
        // mid(3).
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.mid(3), u"상품명,가격\r\n\"한우, 1등급\",18900"_s.toUtf8());
    }

    void cancelWritesNothing()
    {
        QTemporaryDir dir;
        RecordingFileDialogs dialogs;
        // An empty answer stands for a closed dialog. It is a normal result, an empty optional,
        // and not an error.
        dialogs.answer(std::nullopt);
        const auto path = awaitTask(saveCsv(u"x.csv"_s, {{u"a"_s}}, dialogs));
        QVERIFY(!path);
        QCOMPARE(dialogs.saves.size(), 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    // A folder that cannot be written, and a name taken by a folder: a message for the
    // owner, and no file, half-written or temporary, left behind.
    void unwritableLeavesNothing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        const QString cannot = u"여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요."_s;
        // The folder "gone" is never created, and saving must not create it.
        QTest::newRow("folder gone") << u"gone/목록.csv"_s << cannot;
        // The name already ends in ".csv", so it is used as it is and meets the folder made below.
        QTest::newRow("name is a folder") << u"taken.csv"_s << cannot;
    }
    void unwritableLeavesNothing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"taken.csv"_s));
        RecordingFileDialogs dialogs;
        dialogs.answer(dir.filePath(chosen));
        // Stays empty if nothing is thrown, so a save that wrongly succeeds fails the comparison
        // with the message.
        QString error;
        try {
            awaitTask(saveCsv(u"목록.csv"_s, {{u"a"_s}}, dialogs));
        } catch (const ExportError &e) {
            error = e.message();
        }
        QCOMPARE(error, message);
        // Hidden entries are listed as well, since a temporary file may be hidden. The folder made
        // above is expected in both rows, whichever name was chosen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"taken.csv"_s});
        // The folder must still be a folder: replacing the target on saving must not remove it.
        QVERIFY(QFileInfo(dir.filePath(u"taken.csv"_s)).isDir());
    }
};

QTEST_GUILESS_MAIN(ExportTest)
#include "export_test.moc"
