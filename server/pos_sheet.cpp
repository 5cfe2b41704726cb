/*
 * Turns an uploaded price sheet into product lines. readSheet() picks a reader by the first bytes
 * of the file: zip data goes through readXlsx(), which unpacks XML parts with zlib and walks them,
 * while text goes through decodeText() and parseDelimited(). Both paths yield the same plain table
 * of trimmed strings, so readPosRows() can look for columns without knowing the format. Bad data
 * comes back as nullopt or as a text in *error; no exceptions are used. Callers pass *error in
 * empty, since it is set on failure but not cleared on success.
 */
#include "pos_sheet.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <optional>

namespace {

// --- text files -------------------------------------------------------------------------------

QString decodeText(const QByteArray &data)
{
    // Tries the strictest encoding first: Korean text in CP949 rarely happens to be valid UTF-8,
    // while the reverse order could accept UTF-8 bytes as wrong characters.
    QByteArray bytes = data;
    // A byte order mark left in place would become part of the first header cell, which would then
    // match no column name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works when its result is converted to QString, so hasError() has meaning only
    // after this line.
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Korean Windows tills still write the old code page.
    QStringDecoder cp949("CP949");
    if (cp949.isValid())
        return cp949(bytes);
    // Last resort where Qt has no CP949 codec: Latin-1 maps every byte to some character, so
    // digits and separators survive even though Korean names do not.
    return QString::fromLatin1(bytes);
}

QList<QStringList> parseDelimited(const QString &text)
{
    // The separator is judged from the first line alone. With "a;b;c,d" there are two semicolons
    // against one comma, so ';' wins; a tie keeps the comma.
    const QString firstLine = text.section(u'\n', 0, 0);
    QChar separator = u',';
    if (firstLine.count(u'\t') > firstLine.count(u','))
        separator = u'\t';
    else if (firstLine.count(u';') > firstLine.count(u','))
        separator = u';';

    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so "5"" pipe" gives 5" pipe. This test
            // has to come before the closing-quote test, which would otherwise end the cell there.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Separators and line breaks inside quotes land here and stay part of the cell.
                cell.append(c);
            }
        } else if (c == u'"' && cell.isEmpty()) {
            // A quote opens a quoted cell only at its very start; later in an unquoted cell it is
            // an ordinary character.
            quoted = true;
        } else if (c == separator) {
            row.append(cell.trimmed());
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end; without the skip each Windows line would be followed
            // by an extra row holding one empty cell.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row.append(cell.trimmed());
            cell.clear();
            rows.append(row);
            row.clear();
        } else {
            cell.append(c);
        }
    }
    // Keeps a last line that has no line break. After a final line break both are empty, so no
    // extra row appears.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell.trimmed());
        rows.append(row);
    }
    return rows;
}

// --- .xlsx: a zip of XML parts ----------------------------------------------------------------

struct ZipEntry
{
    // zipRead() accepts 0 (stored) and 8 (deflate) and refuses the others.
    quint16 method = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    // Where the entry's local header begins, counted from the start of the file.
    quint32 localOffset = 0;
};

// Does no bounds check: the caller must first make sure the bytes exist, as the +22, +30 and +46
// tests below do. The same holds for u32().
quint16 u16(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}

quint32 u32(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

QHash<QString, ZipEntry> zipDirectory(const QByteArray &zip)
{
    QHash<QString, ZipEntry> entries;
    // The end record sits at the tail of a zip, behind all the entries, so the search runs
    // backwards. Its fixed part is 22 bytes long.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return entries;
    const quint16 count = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    for (int i = 0; i < count; ++i) {
        // A truncated or damaged directory ends the walk, and the entries read so far are still
        // returned.
        if (at + 46 > zip.size() || u32(zip, at) != 0x02014b50)
            break;
        ZipEntry e;
        e.method = u16(zip, at + 10);
        e.compressedSize = u32(zip, at + 20);
        e.size = u32(zip, at + 24);
        const quint16 nameLength = u16(zip, at + 28);
        const quint16 extraLength = u16(zip, at + 30);
        const quint16 commentLength = u16(zip, at + 32);
        e.localOffset = u32(zip, at + 42);
        entries.insert(QString::fromUtf8(zip.mid(at + 46, nameLength)), e);
        // Each record is 46 fixed bytes followed by three parts of variable length; all of them
        // must be skipped to reach the next one.
        at += 46 + nameLength + extraLength + commentLength;
    }
    return entries;
}

std::optional<QByteArray> zipRead(const QByteArray &zip, const ZipEntry &e)
{
    const qsizetype header = e.localOffset;
    if (header + 30 > zip.size() || u32(zip, header) != 0x04034b50)
        return std::nullopt;
    // The name and extra lengths are read again from the local header, because its extra field may
    // differ in length from the one in the directory.
    const qsizetype start = header + 30 + u16(zip, header + 26) + u16(zip, header + 28);
    // The declared size is checked before the output buffer is allocated from it, so one entry can
    // take at most 64 MB.
    if (start + qsizetype(e.compressedSize) > zip.size() || e.size > 64u * 1024 * 1024)
        return std::nullopt;
    const QByteArray packed = zip.mid(start, e.compressedSize);
    if (e.method == 0)
        return e.compressedSize == e.size ? std::optional<QByteArray>(packed) : std::nullopt;
    if (e.method != 8)
        return std::nullopt;

    QByteArray out(qsizetype(e.size), Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data, which is how zip stores it,
    // without the zlib header and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // One call is enough because the buffer has the full declared size. Data that unpacks to more
    // than that does not reach Z_STREAM_END and is refused below.
    const int result = inflate(&stream, Z_FINISH);
    const uLong inflated = stream.total_out;
    inflateEnd(&stream);
    // Data shorter than the directory declares would leave the buffer's tail unwritten.
    if (result != Z_STREAM_END || inflated != e.size)
        return std::nullopt;
    return out;
}

QStringList sharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    bool inItem = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (reader.isStartElement() && reader.name() == u"t" && inItem) {
            // An item with mixed formatting is split over several text runs, which are joined into
            // one string. The position in the list matters: cells refer to these strings by index.
            current += reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == u"si") {
            strings.append(current);
            inItem = false;
        }
    }
    return strings;
}

// Excel's own limit is column XFD; a sheet is also held whole in memory, so its cells
// (the gaps before a far column included) are bounded too.
constexpr int MaxColumns = 16384;
constexpr qsizetype MaxCells = 2'000'000;

// The zero-based column of a reference such as "B7"; nullopt beyond MaxColumns or
// without letters.
std::optional<int> columnIndex(const QString &cellRef)
{
    // Letters are base-26 digits from 1 to 26: "B7" gives 2 and returns 1, "AA10" gives 1 * 26 + 1
    // = 27 and returns 26, and "XFD" gives 16384, the last one allowed.
    int column = 0;
    int letters = 0;
    for (const QChar c : cellRef) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // Stopping after three letters also keeps the sum far from overflowing an int.
        if (++letters > 3)
            return std::nullopt;
        column = column * 26 + (u - u'A' + 1);
    }
    if (column < 1 || column > MaxColumns)
        return std::nullopt;
    return column - 1;
}

std::optional<QList<QStringList>> sheetRows(const QByteArray &xml, const QStringList &strings)
{
    QList<QStringList> rows;
    qsizetype cells = 0;
    QXmlStreamReader reader(xml);
    QStringList row;
    int column = -1;
    QString type;
    QString value;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"row") {
                row.clear();
            } else if (reader.name() == u"c") {
                const QString ref = reader.attributes().value(QLatin1String("r")).toString();
                if (ref.isEmpty()) {
                    // A cell without a reference follows the last one stored in its row.
                    column = int(row.size());
                } else {
                    const std::optional<int> at = columnIndex(ref);
                    if (!at)
                        return std::nullopt;
                    column = *at;
                }
                // columnIndex() has its own limit; this one covers cells without a reference.
                if (column >= MaxColumns)
                    return std::nullopt;
                type = reader.attributes().value(QLatin1String("t")).toString();
                value.clear();
            } else if (reader.name() == u"v" || reader.name() == u"t") {
                value += reader.readElementText();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == u"c" && column >= 0) {
                QString text = value;
                // For type "s" the value is an index into the shared strings; an index past their
                // end yields an empty text.
                if (type == u"s")
                    text = strings.value(value.toInt());
                if (row.size() <= column) {
                    // Counts the gap as well as the cell. A row holding only a cell in XFD costs
                    // 16384, so 122 such rows fit under MaxCells and the next one is refused.
                    cells += column + 1 - row.size();
                    if (cells > MaxCells)
                        return std::nullopt;
                    row.resize(column + 1);
                }
                row[column] = text.trimmed();
            } else if (reader.name() == u"row") {
                rows.append(row);
            }
        }
    }
    return rows;
}

std::optional<QList<QStringList>> readXlsx(const QByteArray &data)
{
    const QHash<QString, ZipEntry> entries = zipDirectory(data);
    QString sheetName = QStringLiteral("xl/worksheets/sheet1.xml");
    if (!entries.contains(sheetName)) {
        sheetName.clear();
        // The hash has no order, so the smallest name is picked by comparison to give the same
        // sheet on each run.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key().startsWith(u"xl/worksheets/sheet") &&
                (sheetName.isEmpty() || it.key() < sheetName))
                sheetName = it.key();
        }
    }
    if (sheetName.isEmpty())
        return std::nullopt;
    QStringList strings;
    if (entries.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        const auto xml = zipRead(data, entries.value(QStringLiteral("xl/sharedStrings.xml")));
        if (!xml)
            return std::nullopt;
        strings = sharedStrings(*xml);
    }
    const auto sheet = zipRead(data, entries.value(sheetName));
    if (!sheet)
        return std::nullopt;
    return sheetRows(*sheet, strings);
}

// --- finding the columns ------------------------------------------------------------------------

std::optional<int> amount(QString text)
{
    // "1,200원" becomes 1200. An empty cell fails to parse and gives nullopt rather than 0.
    text.remove(u',').remove(u'원').remove(u' ');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" read as numbers too; neither is a price.
    if (!ok || !std::isfinite(value) || value < 0 || value > 100'000'000)
        return std::nullopt;
    // The range test above keeps this conversion within int; a fraction is cut off, so 1200.9
    // gives 1200.
    return int(value);
}

int findColumn(const QStringList &header, const QStringList &names)
{
    // The leftmost matching cell wins, whatever the order of the names. The names must be lower
    // case and without spaces, as the cell is brought to that form first.
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString cell = header.at(i).toLower().remove(u' ');
        for (const QString &name : names) {
            if (cell == name)
                return int(i);
        }
    }
    return -1;
}

} // namespace

QList<QStringList> readSheet(const QByteArray &data, const QString &fileName, QString *error)
{
    const QString lower = fileName.toLower();
    // Content comes before the file name, so a workbook in the newer format is read even when it
    // is named .xls.
    if (data.startsWith("PK\x03\x04")) {
        const auto rows = readXlsx(data);
        if (!rows)
            *error = QStringLiteral("엑셀 파일을 열 수 없어요. 다시 내보내 올려 주세요.");
        return rows.value_or(QList<QStringList>());
    }
    if (data.startsWith("\xD0\xCF\x11\xE0") || lower.endsWith(u".xls")) {
        *error = QStringLiteral(
            "예전 엑셀(.xls) 파일은 읽지 못해요. .xlsx나 .csv로 저장해 올려 주세요.");
        return {};
    }
    // UTF-8 and CP949 text holds no zero bytes, so one of them marks binary data.
    if (data.contains('\0')) {
        *error = QStringLiteral("표 파일이 아니에요. .xlsx나 .csv 파일을 올려 주세요.");
        return {};
    }
    return parseDelimited(decodeText(data));
}

QList<PosRow> readPosRows(const QByteArray &data, const QString &fileName, QString *error)
{
    const QList<QStringList> table = readSheet(data, fileName, error);
    if (!error->isEmpty())
        return {};

    static const QRegularExpression Code(QStringLiteral("^\\d{8,14}$"));
    int barcodeColumn = -1, nameColumn = -1, priceColumn = -1;
    qsizetype first = 0;
    // Up to four title lines may stand above the header. The barcode column alone decides which
    // row is the header.
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 5); ++i) {
        const QStringList &row = table.at(i);
        barcodeColumn = findColumn(
            row, {QStringLiteral("바코드"), QStringLiteral("barcode"), QStringLiteral("상품코드")});
        if (barcodeColumn >= 0) {
            nameColumn = findColumn(
                row, {QStringLiteral("상품명"), QStringLiteral("품명"), QStringLiteral("name")});
            priceColumn = findColumn(row, {QStringLiteral("판매가"), QStringLiteral("판매단가"),
                                           QStringLiteral("가격"), QStringLiteral("price")});
            first = i + 1;
            break;
        }
    }

    QList<PosRow> rows;
    for (qsizetype i = first; i < table.size(); ++i) {
        const QStringList &cells = table.at(i);
        PosRow row;
        if (barcodeColumn >= 0) {
            // value() gives an empty string for a column of -1 or past the end of a short row, so
            // a missing name stays empty and a missing price becomes 0.
            row.barcode = cells.value(barcodeColumn);
            row.name = cells.value(nameColumn);
            row.price = amount(cells.value(priceColumn)).value_or(0);
        } else {
            // Without a header: the code, the first wording and the last amount on the line.
            for (const QString &cell : cells) {
                // The code is tested first because an 8-digit code would also pass as an amount.
                // For "8801234567890, 우유, 900, 1200" the price ends up as 1200, the later amount
                // replacing the earlier one.
                if (row.barcode.isEmpty() && Code.match(cell).hasMatch())
                    row.barcode = cell;
                else if (const auto value = amount(cell))
                    row.price = *value;
                else if (row.name.isEmpty() && !cell.isEmpty())
                    row.name = cell;
            }
        }
        // Drops totals, blank lines and other rows without a product code of 8 to 14 digits.
        if (Code.match(row.barcode).hasMatch())
            rows.append(row);
    }
    return rows;
}
