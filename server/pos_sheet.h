#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One product line of a POS price export.
struct PosRow
{
    QString barcode;
    QString name;
    int price = 0;
};

// A price export is held whole in memory while it is read, so what it may hold is bounded:
// far more than a store's catalogue, far less than what would stall the server.
constexpr qint64 PosFileMaxBytes = 10 * 1024 * 1024;
constexpr qsizetype PosMaxRows = 100'000;
constexpr qsizetype PosMaxCells = 1'000'000;
constexpr int PosMaxColumns = 16384; // Excel's own limit, column XFD

// Why a file was not read: 400 when it cannot be read, 413 when it holds more than the
// bounds above; the detail is Korean, for the client. Status 0: read.
struct SheetError
{
    int status = 0;
    QString detail;
    bool isEmpty() const { return status == 0; }
};

// The table of a spreadsheet file: CSV/TSV text (UTF-8 or CP949) or the first sheet of an
// .xlsx workbook. Sets *error when the file is not read.
QList<QStringList> readSheet(const QByteArray &data, const QString &fileName, SheetError *error);

// The product lines of a POS export: columns found by their header ("바코드", "상품명",
// "판매가"…) or, without one, by their look (a 8–14 digit code, a name, a price).
QList<PosRow> readPosRows(const QByteArray &data, const QString &fileName, SheetError *error);
