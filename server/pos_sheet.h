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

// The table of a spreadsheet file: CSV/TSV text (UTF-8 or CP949) or the first sheet of an
// .xlsx workbook. Sets *error (Korean, for the client) when the file cannot be read.
QList<QStringList> readSheet(const QByteArray &data, const QString &fileName, QString *error);

// The product lines of a POS export: columns found by their header ("바코드", "상품명",
// "판매가"…) or, without one, by their look (a 8–14 digit code, a name, a price).
QList<PosRow> readPosRows(const QByteArray &data, const QString &fileName, QString *error);
