#pragma once

#include <QString>

class Preferences;

// The receipt printer's preferences: how it is connected, whether new orders print by
// themselves and the paper's width in columns.
struct PrinterSettings
{
    QString conn = QStringLiteral("USB"); // "USB", "COM" or "NET"
    QString target;                       // COM port for "COM", address for "NET"
    int baud = 9600;
    bool autoPrint = false;
    int cols = 42; // always within ReceiptLayout::minCols..maxCols

    // Missing keys take the defaults above; the width is clamped.
    static PrinterSettings read(const Preferences &prefs);
    void write(Preferences &prefs) const;

    // The connection string for the SDK: "COM3,9600", "NET,192.168.0.50" or "USB,".
    QString setting() const;
    // USB needs nothing more; a serial or network printer needs its port or address.
    bool ready() const;
};
