#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// One weighed item as the label scale reports it.
struct ScaleRecord
{
    QDateTime time;
    QString traceNo; // the meat's trace number (이력번호)
    QString name;
    qint64 price = 0; // won
    QString barcode;
    double weight = 0; // kilograms

    // The export's header and one row in its column order.
    static QList<QVariant> csvHeader();
    QList<QVariant> csvRow() const;
};
