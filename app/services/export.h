#pragma once

#include "core/export_error.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class FileDialogs;

// A table for a spreadsheet: rows of cells; a cell is any value, or none (an invalid QVariant).
using CsvRow = QList<QVariant>;
using CsvTable = QList<CsvRow>;

// The CSV text of a table: cells joined with ",", rows with CRLF, no line end after the last.
// A text cell that a spreadsheet would run as a formula gets a leading apostrophe;
// numbers are written as they are.
QString toCsv(const CsvTable &rows);

// One cell's text as toCsv writes it (quoted and neutralised as needed).
QString csvCell(const QVariant &cell);

// Asks where to save (suggesting fileName), then writes the table as UTF-8 with a byte
// order mark, replacing any file of that name in one step. Gives the final path, or none
// when the owner cancels. Fails with ExportError when the file cannot be written.
QCoro::Task<std::optional<QString>> saveCsv(QString fileName, CsvTable rows);
QCoro::Task<std::optional<QString>> saveCsv(QString fileName, CsvTable rows, FileDialogs &dialogs);

// Writes the file of saveCsv at `path` (no dialog). Fails with ExportError.
void writeCsvFile(const QString &path, const CsvTable &rows);
// The chosen path with ".csv" added unless it already ends so (in any case).
QString withCsvExtension(const QString &path);
