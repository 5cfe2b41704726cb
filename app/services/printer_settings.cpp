/*
 * Moves the printer settings between the preferences and a plain struct, limiting numbers on the
 * way in, and derives from them the connection string and whether it is complete.
 */
#include "services/printer_settings.h"

#include "core/preferences.h"
#include "services/receipt_layout.h"

#include <QStringBuilder>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kConnKey = u"printer.conn"_s;
const QString kTargetKey = u"printer.target"_s;
const QString kBaudKey = u"printer.baud"_s;
const QString kAutoPrintKey = u"printer.autoprint"_s;
// The only width key: an older one held a value from a different layout.
const QString kColsKey = u"printer.cols2"_s;

} // namespace

PrinterSettings PrinterSettings::read(const Preferences &p)
{
    PrinterSettings s;
    s.conn = p.text(kConnKey, u"USB"_s);
    s.target = p.text(kTargetKey);
    // Clamped as 64 bits before the cast, so a stored 3000000000 becomes 2147483647 instead of
    // wrapping, and a negative rate becomes 0.
    s.baud = int(std::clamp<qint64>(p.integer(kBaudKey, 9600), 0, std::numeric_limits<int>::max()));
    s.autoPrint = p.flag(kAutoPrintKey, false);
    s.cols = int(std::clamp<qint64>(p.integer(kColsKey, 42), ReceiptLayout::minCols,
                                    ReceiptLayout::maxCols));
    return s;
}

void PrinterSettings::write(Preferences &p) const
{
    p.set(kConnKey, conn);
    p.set(kTargetKey, target);
    p.set(kBaudKey, baud);
    p.set(kAutoPrintKey, autoPrint);
    p.set(kColsKey, cols);
}

// Blanks around the target are dropped here, not when it is stored: " COM3 " at 9600 gives
// "COM3,9600".
QString PrinterSettings::setting() const
{
    if (conn == u"COM")
        return target.trimmed() % u',' % QString::number(baud);
    if (conn == u"NET")
        return u"NET,"_s % target.trimmed();
    return u"USB,"_s;
}

bool PrinterSettings::ready() const
{
    // Trims as setting() does, so a target of blanks counts as missing.
    return conn == u"USB" || !target.trimmed().isEmpty();
}
