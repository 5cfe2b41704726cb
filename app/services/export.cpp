#include "services/export.h"

#include "core/app_language.h"
#include "platform/file_dialogs.h"

#include <QDateTime>
#include <QLocale>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Characters that make a spreadsheet treat a cell as a formula (or, for the control
// characters, let one hide behind a line break); the full-width forms count too.
bool startsLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\0':
    case u'＝':
    case u'＋':
    case u'－':
    case u'＠':
        return true;
    default:
        return false;
    }
}

QString plainText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Plain decimals: a spreadsheet reads "1e+05" as text in some locales, and
        // owners read it as nothing at all.
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return QString::number(v.toULongLong());
    default:
        return v.toString();
    }
}

} // namespace

QString csvCell(const QVariant &cell)
{
    QString text = plainText(cell);
    if (!isNumber(cell) && startsLikeFormula(text))
        text.prepend(u'\'');
    if (text.contains(u'"') || text.contains(u',') || text.contains(u'\r') || text.contains(u'\n'))
        return u'"' % QString(text).replace(u"\""_s, u"\"\""_s) % u'"';
    return text;
}

QString toCsv(const CsvTable &rows)
{
    QString out;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += u"\r\n"_s;
        const CsvRow &row = rows.at(r);
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += u',';
            out += csvCell(row.at(c));
        }
    }
    return out;
}

QString withCsvExtension(const QString &path)
{
    return path.toLower().endsWith(u".csv"_s) ? path : path + u".csv"_s;
}

void writeCsvFile(const QString &path, const CsvTable &rows)
{
    // QSaveFile writes beside the target and renames at commit, so a failure never
    // leaves a half-written file under the chosen name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError(ui("여기에는 저장할 수 없어요. 다른 폴더나 다른 이름을 골라 주세요."));
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += toCsv(rows).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        // One literal: the language test reads each text whole.
        // clang-format off
        throw ExportError(ui("파일을 저장하지 못했어요. 같은 이름의 파일이 엑셀에 열려 있으면 닫고 다시 저장해 주세요."));
        // clang-format on
    }
}

QCoro::Task<std::optional<QString>> saveCsv(QString fileName, CsvTable rows)
{
    auto saving = saveCsv(std::move(fileName), std::move(rows), FileDialogs::i());
    std::optional<QString> path = co_await saving;
    co_return path;
}

QCoro::Task<std::optional<QString>> saveCsv(QString fileName, CsvTable rows, FileDialogs &dialogs)
{
    // The dialog gives the name with ".csv" added and has confirmed replacing that file.
    auto asking = dialogs.saveFile(fileName, ui("CSV (엑셀)"), u"csv"_s);
    const std::optional<QString> chosen = co_await asking;
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    const QString path = withCsvExtension(*chosen);
    writeCsvFile(path, rows);
    co_return path;
}
