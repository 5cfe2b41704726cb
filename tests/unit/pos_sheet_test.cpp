// The stand-in server's reader of POS price exports, on crafted files: workbooks and text
// files that would exhaust its memory or hand it unwritten bytes, and prices that are no
// numbers.
#include "pos_sheet.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// One archive member for zip(). Stored uncompressed with its true size unless a test asks
// otherwise.
struct ZipPart
{
    QString name;
    QByteArray data;
    bool deflate = false;
    qint64 declaredSize = -1; // the size the directory claims; -1: the real one
};

// Zip fields are little-endian, so the bytes are converted explicitly instead of copied from
// memory.
void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// The standard CRC-32 used by zip, worked out bit by bit over the unpacked data. It starts from
// all ones and is inverted at the end; without both steps a reader would reject every archive
// built here.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and disturb the upper 24 bits.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A zip archive of the given parts: local headers, the directory and its end.
QByteArray zip(const QList<ZipPart> &parts)
{
    // The directory is collected on the side because it has to follow all the parts, yet each
    // entry needs the offset its part received in out.
    QByteArray out, directory;
    for (const ZipPart &part : parts) {
        QByteArray packed = part.data;
        if (part.deflate) {
            // qCompress gives a 4-byte length and a zlib stream; the zip holds the raw deflate.
            const QByteArray z = qCompress(part.data, 9);
            // Skips 4 length bytes and the 2-byte zlib header, and leaves off the 4-byte checksum
            // at the end: 6 + 4 = 10 bytes fewer than z.
            packed = z.mid(6, z.size() - 10);
        }
        // A declared size replaces just the unpacked size, in the local header and the directory
        // alike. The packed size and the CRC stay true, so the false size is the sole defect in
        // such a file.
        const quint32 size = quint32(part.declaredSize >= 0 ? part.declaredSize : part.data.size());
        const QByteArray name = part.name.toUtf8();
        // Must be read before the local header is appended, since the directory entry points at
        // the header's first byte.
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        // Method 8 is deflate, 0 is stored.
        put16(out, part.deflate ? 8 : 0);
        put32(out, 0); // time and date
        put32(out, crc32(part.data));
        put32(out, quint32(packed.size()));
        put32(out, size);
        put16(out, quint16(name.size()));
        put16(out, 0);
        out += name + packed;

        // The directory entry repeats the local header's values and adds the offset, so a change
        // to one block needs the same change in the other.
        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, part.deflate ? 8 : 0);
        put32(directory, 0);
        put32(directory, crc32(part.data));
        put32(directory, quint32(packed.size()));
        put32(directory, size);
        put16(directory, quint16(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // Taken before the directory is appended; the end record tells readers where to find it.
    const quint32 directoryAt = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The number of entries is written twice, for this disk and for the whole archive, which are
    // the same in a single file.
    put16(out, quint16(parts.size()));
    put16(out, quint16(parts.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

// Inline strings keep the sheet independent of a shared string table. The text is inserted without
// XML escaping, so callers must not pass markup characters.
QByteArray cell(const QString &ref, const QString &text)
{
    return u"<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>"_s.arg(ref, text).toUtf8();
}

// A sheet whose first row is the header and whose second row is one product.
QByteArray sheet(const QByteArray &extraRows = {})
{
    // The price sits in column AA with nothing between it and B, so a reader has to place cells by
    // their reference; counting cells would put the price in the third column.
    return "<worksheet><sheetData><row r=\"1\">" + cell(u"A1"_s, u"바코드"_s) +
           cell(u"B1"_s, u"상품명"_s) + cell(u"AA1"_s, u"판매가"_s) + "</row><row r=\"2\">" +
           cell(u"A2"_s, u"8801234567890"_s) + cell(u"B2"_s, u"두부"_s) +
           cell(u"AA2"_s, u"2,500"_s) + "</row>" + extraRows + "</sheetData></worksheet>";
}

QByteArray workbook(const QByteArray &sheetXml, bool deflate = true, qint64 declaredSize = -1)
{
    return zip({{u"xl/worksheets/sheet1.xml"_s, sheetXml, deflate, declaredSize}});
}

// Reserves the full size first, as some callers build tens of megabytes.
QByteArray repeated(const QByteArray &piece, qsizetype times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Compared as whole texts, so these must match the reader's messages to the letter.
const QString Unreadable = u"엑셀 파일을 열 수 없어요. 다시 내보내 올려 주세요."_s;
const QString TooLarge = u"POS 파일이 너무 커요. 100,000줄, 1,000,000칸까지 읽을 수 있어요."_s;

} // namespace

class PosSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workbooks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");

        QTest::newRow("deflated sheet, column AA") << workbook(sheet()) << true;
        QTest::newRow("stored sheet") << workbook(sheet(), false) << true;
        // XFD is 24 * 676 + 6 * 26 + 4 = 16,384. The extra row has no barcode, so the workbook
        // still yields one product.
        QTest::newRow("column XFD, the last there is")
            << workbook(sheet("<row r=\"3\">" + cell(u"XFD3"_s, u"x"_s) + "</row>")) << true;
        QTest::newRow("column past XFD")
            << workbook(sheet("<row r=\"3\">" + cell(u"XFE3"_s, u"x"_s) + "</row>")) << false;
        // 321 million cells for one row before these were bounded.
        QTest::newRow("column ZZZZZZ")
            << workbook(sheet("<row r=\"3\">" + cell(u"ZZZZZZ3"_s, u"x"_s) + "</row>")) << false;
        // Eight letters come to about 217 billion, so the bound has to be applied while the
        // letters are being added up, before an int overflows.
        QTest::newRow("column ZZZZZZZZ, past an int")
            << workbook(sheet("<row r=\"3\">" + cell(u"ZZZZZZZZ3"_s, u"x"_s) + "</row>")) << false;
        // The directory promises more than the data inflates to.
        QTest::newRow("inflates shorter than declared")
            << workbook(sheet(), true, sheet().size() + 4096) << false;
        QTest::newRow("stored shorter than declared")
            << workbook(sheet(), false, sheet().size() + 4096) << false;
        // Stored without compression so the barcode can be found in the raw bytes. Changing one
        // digit keeps all lengths right and leaves the CRC as the one thing that is wrong.
        QByteArray damaged = workbook(sheet(), false);
        damaged[damaged.indexOf("8801234567890")] = '9'; // the CRC no longer matches
        QTest::newRow("data that fails its CRC") << damaged << false;
        QTest::newRow("no zip directory") << QByteArray("PK\x03\x04 and nothing else") << false;
    }
    void workbooks()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        SheetError error;
        const QList<PosRow> rows = readPosRows(file, u"prices.xlsx"_s, &error);
        // The error object decides between success and refusal; a refused file must also return no
        // rows, not those read before the fault.
        QCOMPARE(error.isEmpty(), readable);
        if (readable) {
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().barcode, u"8801234567890"_s);
            QCOMPARE(rows.first().name, u"두부"_s);
            QCOMPARE(rows.first().price, 2500);
        } else {
            QCOMPARE(error.status, 400);
            QCOMPARE(error.detail, Unreadable);
            QVERIFY(rows.isEmpty());
        }
    }

    // Files past the row or cell bound are refused before they are held whole; files at the
    // bound are read.
    void bounds_data()
    {
        // Status 0 stands for no error, and rows counts products, not lines of the file.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("rows");

        // These are two rows already, which is why the cases at the bound add 100,000 - 2 empty
        // ones. Empty rows count towards the bound but give no product.
        const QByteArray header = "바코드,상품명,판매가\n8801234567890,두부,2500\n"_ba;
        QTest::newRow("csv: line breaks past the row bound")
            << header + repeated("\n", 100'000) << u"x.csv"_s << 413 << 0;
        QTest::newRow("csv: rows up to the bound")
            << header + repeated("\n", 100'000 - 2) << u"x.csv"_s << 0 << 1;
        QTest::newRow("csv: CR LF pairs past the row bound")
            << header + repeated("\r\n", 100'000) << u"x.csv"_s << 413 << 0;
        // 16,384 separators make 16,385 cells, one more than the last column allows, in a file of
        // just three rows.
        QTest::newRow("csv: one row past the column bound")
            << header + repeated(",", 16'384) << u"x.csv"_s << 413 << 0;
        // 1,000 cells in each of 1,001 rows make 1,001,000, past the cell bound while the row and
        // column counts stay well inside theirs.
        QTest::newRow("csv: separators past the cell bound")
            << header + repeated(repeated(",", 999) + "\n", 1'001) << u"x.csv"_s << 413 << 0;
        QTest::newRow("csv: larger than the file bound")
            << header + repeated("a", 10 * 1024 * 1024) << u"x.csv"_s << 413 << 0;
        // Empty rows escaped the cell count: 677 MB for a 232 KB workbook.
        QTest::newRow("xlsx: empty rows past the row bound")
            << workbook(sheet(repeated("<row/>", 100'000))) << u"x.xlsx"_s << 413 << 0;
        QTest::newRow("xlsx: empty rows up to the bound")
            << workbook(sheet(repeated("<row/>", 100'000 - 2))) << u"x.xlsx"_s << 0 << 1;
        // The sheet refers to none of these strings, so the table has to be bounded while it is
        // read, regardless of use.
        QByteArray strings = "<sst>" + repeated("<si><t>a</t></si>", 1'000'001) + "</sst>";
        QTest::newRow("xlsx: shared strings past the cell bound")
            << zip({{u"xl/worksheets/sheet1.xml"_s, sheet(), true},
                    {u"xl/sharedStrings.xml"_s, strings, true}})
            << u"x.xlsx"_s << 413 << 0;
        // Each of the 197 rows writes one cell but spans 16,384 columns, about 3.2 million in all.
        // Counting just the written cells would let this through.
        QByteArray farRows;
        for (int r = 3; r < 200; ++r)
            farRows += "<row>" + cell(u"XFD%1"_s.arg(r), u"x"_s) + "</row>";
        QTest::newRow("xlsx: a far column in every row")
            << workbook(sheet(farRows)) << u"x.xlsx"_s << 413 << 0;
        // The blanks hold no rows or cells and compress to very little, so only a limit on the
        // inflated size can stop this file.
        QTest::newRow("xlsx: a part that inflates past its bound")
            << workbook(sheet(repeated(" ", 33 * 1024 * 1024))) << u"x.xlsx"_s << 413 << 0;
    }
    void bounds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, rows);
        SheetError error;
        const QList<PosRow> read = readPosRows(file, name, &error);
        QCOMPARE(error.status, status);
        // A refusal may name either the row and cell bounds or the 10MB file size, depending on
        // which limit was hit first.
        if (status == 413)
            QVERIFY2(error.detail == TooLarge || error.detail.contains(u"10MB"_s),
                     qPrintable(error.detail));
        QCOMPARE(read.size(), rows);
    }

    // A price that is no finite number is no price (it became -2147483648).
    void pricesThatAreNoNumbers_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("price");
        QTest::newRow("nan") << "바코드,상품명,판매가\n8801234567890,두부,nan\n"_ba << 0;
        QTest::newRow("-nan") << "바코드,상품명,판매가\n8801234567890,두부,-nan\n"_ba << 0;
        QTest::newRow("inf") << "바코드,상품명,판매가\n8801234567890,두부,inf\n"_ba << 0;
        // The quoted field keeps its comma, and both the thousands separator and the currency word
        // are stripped: 1,980원 gives 1980.
        QTest::newRow("plain") << "바코드,상품명,판매가\n8801234567890,두부,\"1,980원\"\n"_ba
                               << 1980;
        // Without a header the reader has to work out the columns from the values, and nan must
        // not be taken for a number there either.
        QTest::newRow("no header, nan") << "8801234567890,두부,nan\n"_ba << 0;
        // Here nan stands where the name would be, and the price must still come from the last
        // field.
        QTest::newRow("no header, price last") << "8801234567890,nan,1500\n"_ba << 1500;
    }
    void pricesThatAreNoNumbers()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, price);
        SheetError error;
        const QList<PosRow> rows = readPosRows(csv, u"prices.csv"_s, &error);
        // A price that cannot be read is not an error: the row is kept with price 0, so one bad
        // cell does not refuse the file.
        QVERIFY2(error.isEmpty(), qPrintable(error.detail));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().price, price);
    }
};

QTEST_GUILESS_MAIN(PosSheetTest)
#include "pos_sheet_test.moc"
