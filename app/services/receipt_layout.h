#pragma once

#include "models/order.h"
#include "services/sewoo_printer.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <vector>

// How a receipt reads on paper: an order, the test page and the width ruler as lines
// of a monospaced thermal receipt. Pure: no preferences, no clock, no device; the caller
// passes the width, the connection text and the time to print.
class ReceiptLayout final
{
public:
    static constexpr int minCols = 24;
    static constexpr int maxCols = 64;
    static constexpr int rulerCols = 64;

    explicit ReceiptLayout(int cols = 42) : m_cols(cols) {}
    int cols() const { return m_cols; }

    std::vector<RLine> orderLines(const RazeVered &order, const QString &martName,
                                  const QDateTime &printedAt) const;
    // connection: the SDK's connection string, printed so the owner sees what was used.
    std::vector<RLine> testLines(const QString &martName, const QString &connection,
                                 const QDateTime &now) const;
    // Always 64 columns, whatever the paper: the owner reads the real width off it.
    static std::vector<RLine> rulerLines();

    // Columns on paper: the text composed (NFC), each character as many columns as its
    // code page 949 bytes (one for a character the code page lacks, printed as "?").
    // The pads and the fit compose their text too.
    static int dispWidth(QStringView s);
    static QString padLeft(const QString &s, int w);
    static QString padRight(const QString &s, int w);
    static QString fit(const QString &s, int w);
    // "#,###" followed by "원".
    static QString won(qint64 amount);

    QString headerRow() const;
    QString itemRow(const QString &name, qint64 qty, qint64 amount) const;
    QString amountRow(const QString &label, qint64 amount) const;

private:
    int m_cols;
};
