// The CSV writer: cells from the input (split at 0x1F, rows at 0x1E, a leading 0x01
// makes a number), written and read back with a strict RFC 4180 reader.
#include "fuzz_support.h"

#include "services/export.h"

#include <QStringList>

namespace {

// RFC 4180 with CRLF row ends; false when the text is not well-formed CSV.
bool readCsv(const QString &text, QList<QStringList> *rows)
{
    // The row and cell being built outlive each loop pass. Commas and line ends move them on only
    // outside quotes; inside quotes both are plain cell text.
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool quoted = false;
    // Set once the cell has any content or an opening quote, so a quote in the middle of a bare
    // cell, as in ab"c, is refused.
    bool cellStarted = false;
    while (i < n) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one quote character: "a""b" reads as a"b. A single
                // one closes the cell.
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    cell += u'"';
                    i += 2;
                    continue;
                }
                quoted = false;
                ++i;
                // After the closing quote only a comma, a CR or the end of the text may follow, so
                // "a"b is refused.
                if (i < n && text.at(i) != u',' && text.at(i) != u'\r')
                    return false;
                continue;
            }
            cell += c;
            ++i;
            continue;
        }
        if (c == u'"') {
            if (cellStarted)
                return false;
            quoted = true;
            cellStarted = true;
            ++i;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            cellStarted = false;
            ++i;
        } else if (c == u'\r') {
            if (i + 1 >= n || text.at(i + 1) != u'\n')
                return false;
            row << cell;
            *rows << row;
            row.clear();
            cell.clear();
            cellStarted = false;
            i += 2;
        } else if (c == u'\n') {
            return false;
        } else {
            cell += c;
            cellStarted = true;
            ++i;
        }
    }
    if (quoted)
        return false;
    // The last row has no line end to close it, so it is added here. Text ending in CRLF therefore
    // yields one extra row holding an empty cell, and the row count check below would fail on it.
    row << cell;
    *rows << row;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    CsvTable table;
    CsvRow row;
    for (const QByteArray &rowBytes : bytes(data, size).split('\x1e')) {
        row.clear();
        for (const QByteArray &cellBytes : rowBytes.split('\x1f')) {
            // A number needs the marker plus eight bytes, hence 9; a shorter cell stays text,
            // marker included. Splitting comes first, so a number never contains the bytes 0x1E or
            // 0x1F.
            if (cellBytes.startsWith('\x01') && cellBytes.size() >= 9) {
                qint64 number = 0;
                memcpy(&number, cellBytes.constData() + 1, sizeof number);
                row << QVariant(number);
            } else {
                // Invalid UTF-8 is replaced during decoding, so the checks below compare with this
                // decoded text and not with the raw input.
                row << QVariant(QString::fromUtf8(cellBytes));
            }
        }
        table << row;
    }
    const QString csv = toCsv(table);
    QList<QStringList> back;
    FUZZ_CHECK(readCsv(csv, &back));
    FUZZ_CHECK(back.size() == table.size());
    for (qsizetype r = 0; r < table.size(); ++r) {
        FUZZ_CHECK(back[r].size() == table[r].size());
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            const QString &read = back[r][c];
            // A spreadsheet never sees a formula: text that would start one is prefixed.
            if (!read.isEmpty() && table[r][c].typeId() == QMetaType::QString) {
                const QChar first = read.front();
                // Only text cells are held to this; a negative number may still start with a minus
                // sign.
                FUZZ_CHECK(first != u'=' && first != u'+' && first != u'-' && first != u'@' &&
                           first != u'\t' && first != u'\r' && first != u'\n' && first != u'＝' &&
                           first != u'＋' && first != u'－' && first != u'＠');
                const QString original = table[r][c].toString();
                // Text such as =1 can pass only as '=1, since the check above bars the bare form.
                FUZZ_CHECK(read == original || read == u'\'' + original);
            }
        }
    }
    return 0;
}
