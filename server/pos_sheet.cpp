/*
 * Turns an uploaded price table into rows of text and then into product lines. readPosRows calls
 * readSheet, which picks a reader by the leading bytes: a zip goes through Workbook and sheetRows,
 * other accepted data through decodeText and parseDelimited. Both readers count rows and cells on
 * a Budget as they go, so an oversized table is dropped midway instead of being built in full. A
 * refusal travels up as a SheetError or nullopt and ends in *error. That is written only on
 * failure, so callers must pass one that starts empty.
 */
#include "pos_sheet.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <optional>
#include <variant>

namespace {

// --- text files -------------------------------------------------------------------------------

QString decodeText(const QByteArray &data)
{
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Strict UTF-8 goes first because CP949 Korean seldom forms valid UTF-8, while the CP949
    // decoder could accept UTF-8 bytes and give wrong letters. hasError tells something only once
    // the conversion into text has run.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Korean Windows tills still write the old code page.
    QStringDecoder cp949("CP949");
    // Qt may be built without this code page. Latin-1 then maps every byte to some character, so
    // digits and separators still come through even though Korean names do not.
    if (cp949.isValid())
        return cp949(bytes);
    return QString::fromLatin1(bytes);
}

// Rows and cells as they are read, against the bounds.
class Budget
{
public:
    // False once the table has grown past a bound.
    bool addRow() { return ++m_rows <= PosMaxRows; }
    // Adds first and compares after, so a table of exactly PosMaxCells cells still passes and the
    // next cell fails.
    bool addCells(qsizetype n) { return (m_cells += n) <= PosMaxCells; }

private:
    qsizetype m_rows = 0;
    qsizetype m_cells = 0;
};

SheetError tooLarge()
{
    // The English locale groups the digits, so the bounds read 100,000 and 1,000,000 whatever
    // locale the server runs in.
    const QLocale english(QLocale::English);
    return {413, QStringLiteral("POS 파일이 너무 커요. %1줄, %2칸까지 읽을 수 있어요.")
                     .arg(english.toString(PosMaxRows), english.toString(PosMaxCells))};
}

SheetError unreadableWorkbook()
{
    return {400, QStringLiteral("엑셀 파일을 열 수 없어요. 다시 내보내 올려 주세요.")};
}

// Walks the text once, character by character, with quoted as its only mode. nullopt means a bound
// was passed; odd quoting is never refused, and a quote left open takes the rest of the text into
// one cell.
std::optional<QList<QStringList>> parseDelimited(const QString &text)
{
    // Only the first line decides the separator, and a comma wins ties: "a;b;c" has two semicolons
    // against no comma, so it splits on semicolons. Tabs are tested before semicolons.
    const QString firstLine = text.section(u'\n', 0, 0);
    QChar separator = u',';
    if (firstLine.count(u'\t') > firstLine.count(u','))
        separator = u'\t';
    else if (firstLine.count(u';') > firstLine.count(u','))
        separator = u';';

    Budget budget;
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // Moves the finished cell into the row and empties it for the next one. False means the row is
    // wider than PosMaxColumns or the cell budget is spent. Trimming applies to quoted cells as
    // well.
    const auto endCell = [&] {
        row.append(cell.trimmed());
        cell.clear();
        return row.size() <= PosMaxColumns && budget.addCells(1);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes stands for one, so "a ""b""" becomes a "b". The second
            // quote has to be skipped here, or it would be taken as the closing one.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell.append(c);
            }
        } else if (c == u'"' && cell.isEmpty()) {
            // A quote opens a quoted cell only as its first character; in 5" pipe it stays part of
            // the text.
            quoted = true;
        } else if (c == separator) {
            if (!endCell())
                return std::nullopt;
        } else if (c == u'\n' || c == u'\r') {
            // CRLF counts as one line end, otherwise every Windows line would be followed by an
            // extra row. A blank line still yields a row holding one empty cell.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            if (!endCell() || !budget.addRow())
                return std::nullopt;
            rows.append(row);
            row.clear();
        } else {
            cell.append(c);
        }
    }
    // Picks up a last line without a line end. Text that ends in a newline leaves both empty here,
    // so no extra row is added.
    if (!cell.isEmpty() || !row.isEmpty()) {
        if (!endCell() || !budget.addRow())
            return std::nullopt;
        rows.append(row);
    }
    return rows;
}

// --- .xlsx: a zip of XML parts, opened with libzip ----------------------------------------------

// An XML part inflates to at most this much; a sheet at the row and cell bounds fits.
constexpr qint64 XmlPartMaxBytes = 32 * 1024 * 1024;

// Owns the libzip handle for one workbook held in memory. The bytes are borrowed, so they must
// outlive this object, and the other methods may be called only when isOpen is true.
class Workbook
{
public:
    explicit Workbook(const QByteArray &data)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source =
            zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &error);
        if (source) {
            // On success the archive takes over the source and frees it when discarded. On failure
            // the source still belongs to the caller, hence the explicit free.
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!m_zip)
                zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Workbook()
    {
        // Discarding closes the archive without trying to write anything back, and releases the
        // source with it.
        if (m_zip)
            zip_discard(m_zip);
    }
    // A copy would discard the same handle a second time.
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    bool isOpen() const { return m_zip != nullptr; }

    // The first worksheet: sheet1.xml, else the first by name.
    QString firstSheet() const
    {
        const QString usual = QStringLiteral("xl/worksheets/sheet1.xml");
        if (contains(usual))
            return usual;
        // Names are compared as text, so sheet10.xml comes before sheet2.xml. The result stays
        // empty when the archive holds no worksheet, which readXlsx takes as an unreadable file.
        QString first;
        const zip_int64_t count = zip_get_num_entries(m_zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char *name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            const QString entry = name ? QString::fromUtf8(name) : QString();
            if (entry.startsWith(u"xl/worksheets/sheet") && (first.isEmpty() || entry < first))
                first = entry;
        }
        return first;
    }

    bool contains(const QString &name) const
    {
        return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
    }

    // A part inflated and checked (size and CRC); nullopt when it is broken or too large.
    std::optional<QByteArray> read(const QString &name, bool *tooBig) const
    {
        // *tooBig is only ever set to true here, so the caller has to start it at false; nullopt
        // with it still false means a missing or broken part.
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
        if (index < 0)
            return std::nullopt;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0)
            return std::nullopt;
        // A part that declares itself too large is refused before a byte of it is inflated.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(XmlPartMaxBytes)) {
            *tooBig = true;
            return std::nullopt;
        }
        zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file)
            return std::nullopt;
        QByteArray out;
        char chunk[64 * 1024];
        bool broken = false;
        for (;;) {
            const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
            if (got < 0) {
                broken = true;
                break;
            }
            if (got == 0)
                break;
            // The directory's size is the sender's word; the data itself is bounded too.
            if (out.size() + got > XmlPartMaxBytes) {
                *tooBig = true;
                // Marks the part as broken so that the bytes gathered so far are not handed out;
                // leaving by break lets the file be closed below.
                broken = true;
                break;
            }
            out.append(chunk, qsizetype(got));
        }
        zip_fclose(file);
        // Also catches data that ended without an error but at another length than the directory
        // gave.
        if (broken || ((stat.valid & ZIP_STAT_SIZE) && zip_uint64_t(out.size()) != stat.size))
            return std::nullopt;
        return out;
    }

private:
    zip_t *m_zip = nullptr;
};

// Cells refer to these strings by position, so each si adds exactly one entry, even an empty one.
// Text split into formatted runs is joined: t parts "AB" and "C" in one si give "ABC".
std::optional<QStringList> sharedStrings(const QByteArray &xml)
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
            // readElementText leaves the reader on the end tag of t, so the loop carries on right
            // behind it.
            current += reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == u"si") {
            // More strings than cells could ever use is no export of a till.
            if (strings.size() >= PosMaxCells)
                return std::nullopt;
            strings.append(current);
            inItem = false;
        }
    }
    return strings;
}

// The zero-based column of a reference such as "B7"; nullopt beyond PosMaxColumns or
// without letters.
std::optional<int> columnIndex(const QString &cellRef)
{
    // The letters are digits in base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28, and 27 is
    // returned. The row digits end the loop.
    int column = 0;
    int letters = 0;
    for (const QChar c : cellRef) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // Three letters reach at most ZZZ, 18278, which is already past PosMaxColumns; stopping
        // there keeps a long run of letters from overflowing the int.
        if (++letters > 3)
            return std::nullopt;
        column = column * 26 + (u - u'A' + 1);
    }
    if (column < 1 || column > PosMaxColumns)
        return std::nullopt;
    return column - 1;
}

// The rows of a worksheet; a cell past the last column is a broken sheet (400), a sheet past
// the row or cell bound (the gaps before a far column count as cells, empty rows as rows)
// one too large (413).
std::variant<QList<QStringList>, SheetError> sheetRows(const QByteArray &xml,
                                                       const QStringList &strings)
{
    Budget budget;
    QList<QStringList> rows;
    QXmlStreamReader reader(xml);
    QStringList row;
    int column = -1;
    QString type;
    QString value;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"row") {
                if (!budget.addRow())
                    return tooLarge();
                // The row's own number is not read, so rows the sheet leaves out are not filled in
                // with empty ones.
                row.clear();
            } else if (reader.name() == u"c") {
                const QString ref = reader.attributes().value(QLatin1String("r")).toString();
                if (ref.isEmpty()) {
                    // A cell without a reference takes the place after the last one in the row.
                    column = int(row.size());
                } else {
                    const std::optional<int> at = columnIndex(ref);
                    if (!at)
                        return unreadableWorkbook();
                    column = *at;
                }
                // Matters for cells without a reference; columnIndex has already bounded the
                // others.
                if (column >= PosMaxColumns)
                    return unreadableWorkbook();
                type = reader.attributes().value(QLatin1String("t")).toString();
                value.clear();
            } else if (reader.name() == u"v" || reader.name() == u"t") {
                // v holds the stored value and t the text of an inline string, possibly in several
                // runs, hence the append. The formula itself is not read, only its stored result.
                value += reader.readElementText();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == u"c" && column >= 0) {
                QString text = value;
                // For type "s" the value is a position in the shared strings; one outside the list
                // gives an empty text.
                if (type == u"s")
                    text = strings.value(value.toInt());
                // Only growth is charged: a row of 2 cells followed by one in column D (index 3)
                // costs 3 + 1 - 2 = 2, the empty C and D itself. The charge comes before the
                // resize, so a refused row is never enlarged.
                if (row.size() <= column) {
                    if (!budget.addCells(column + 1 - row.size()))
                        return tooLarge();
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

std::variant<QList<QStringList>, SheetError> readXlsx(const QByteArray &data)
{
    const Workbook book(data);
    if (!book.isOpen())
        return unreadableWorkbook();
    const QString sheetName = book.firstSheet();
    if (sheetName.isEmpty())
        return unreadableWorkbook();
    bool tooBig = false;
    QStringList strings;
    const QString stringsName = QStringLiteral("xl/sharedStrings.xml");
    // The shared strings are optional, since a workbook can keep its text inline; only a part that
    // is present and fails to read refuses the file.
    if (book.contains(stringsName)) {
        const auto xml = book.read(stringsName, &tooBig);
        if (!xml)
            return tooBig ? tooLarge() : unreadableWorkbook();
        const auto read = sharedStrings(*xml);
        if (!read)
            return tooLarge();
        strings = *read;
    }
    const auto sheet = book.read(sheetName, &tooBig);
    if (!sheet)
        return tooBig ? tooLarge() : unreadableWorkbook();
    return sheetRows(*sheet, strings);
}

// --- finding the columns ------------------------------------------------------------------------

std::optional<int> amount(QString text)
{
    // "12,500원" becomes 12500, and a fraction is cut off: "1500.9" gives 1500. The upper limit
    // below also keeps the cast within int.
    text.remove(u',').remove(u'원').remove(u' ');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" read as numbers too; neither is a price.
    if (!ok || !std::isfinite(value) || value < 0 || value > 100'000'000)
        return std::nullopt;
    return int(value);
}

// The leftmost cell matching any of the names wins. Header cells are lowercased and stripped of
// spaces, so "Bar Code" matches "barcode"; the names passed in must already have that form.
int findColumn(const QStringList &header, const QStringList &names)
{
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

QList<QStringList> readSheet(const QByteArray &data, const QString &fileName, SheetError *error)
{
    const QString lower = fileName.toLower();
    if (data.size() > PosFileMaxBytes) {
        *error = {413, QStringLiteral("POS 파일은 %1MB까지 올릴 수 있어요.")
                           .arg(PosFileMaxBytes / (1024 * 1024))};
        return {};
    }
    // The content decides, not the name, so a zip workbook named .xls is still read because this
    // test comes before the one for old files.
    if (data.startsWith("PK\x03\x04")) {
        auto rows = readXlsx(data);
        if (auto *refused = std::get_if<SheetError>(&rows)) {
            *error = *refused;
            return {};
        }
        return std::get<QList<QStringList>>(std::move(rows));
    }
    // These bytes open the compound file that old Excel workbooks are stored in. The name alone is
    // enough too, so text saved as .xls is refused as well.
    if (data.startsWith("\xD0\xCF\x11\xE0") || lower.endsWith(u".xls")) {
        *error = {400, QStringLiteral("예전 엑셀(.xls) 파일은 읽지 못해요. .xlsx나 .csv로 저장해 "
                                      "올려 주세요.")};
        return {};
    }
    // Ordinary UTF-8 or CP949 text holds no zero byte, so binary files stop here, as does UTF-16
    // text with ASCII characters in it.
    if (data.contains('\0')) {
        *error = {400, QStringLiteral("표 파일이 아니에요. .xlsx나 .csv 파일을 올려 주세요.")};
        return {};
    }
    auto rows = parseDelimited(decodeText(data));
    if (!rows) {
        *error = tooLarge();
        return {};
    }
    return *std::move(rows);
}

QList<PosRow> readPosRows(const QByteArray &data, const QString &fileName, SheetError *error)
{
    const QList<QStringList> table = readSheet(data, fileName, error);
    if (!error->isEmpty())
        return {};

    static const QRegularExpression Code(QStringLiteral("^\\d{8,14}$"));
    int barcodeColumn = -1, nameColumn = -1, priceColumn = -1;
    qsizetype first = 0;
    // Looks for the header in the first five rows, so title lines may stand above it. Only the
    // barcode column makes a row a header; with it in the third row, i is 2 and products are read
    // from index 3.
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
            row.barcode = cells.value(barcodeColumn);
            // A column that was not found is -1, for which value() returns an empty text: the name
            // stays empty and the price becomes 0.
            row.name = cells.value(nameColumn);
            row.price = amount(cells.value(priceColumn)).value_or(0);
        } else {
            // Without a header: the code, the first wording and the last amount on the line.
            for (const QString &cell : cells) {
                // The order of these tests matters: an 8-digit code such as 12345678 would also
                // pass as an amount. Cells "12345678", "우유", "1,200", "1,500" give that code, the
                // name 우유 and the price 1500, as each later amount replaces the one before.
                if (row.barcode.isEmpty() && Code.match(cell).hasMatch())
                    row.barcode = cell;
                else if (const auto value = amount(cell))
                    row.price = *value;
                else if (row.name.isEmpty() && !cell.isEmpty())
                    row.name = cell;
            }
        }
        // Drops titles, totals and blank lines, which carry no code, in both ways of reading.
        if (Code.match(row.barcode).hasMatch())
            rows.append(row);
    }
    return rows;
}
