/*
 * Lays out a scale record as export cells, header and row in the same six-column order, with an
 * empty cell for an invalid time.
 */
#include "models/scale_record.h"

#include "core/app_language.h"

using namespace Qt::StringLiterals;

QList<QVariant> ScaleRecord::csvHeader()
{
    return {ui("시각"), ui("이력번호"), ui("상품명"), ui("가격"), ui("바코드"), ui("무게")};
}

QList<QVariant> ScaleRecord::csvRow() const
{
    return {time.isValid() ? QVariant(time.toString(u"yyyy-MM-dd HH:mm:ss"_s)) : QVariant(),
            traceNo,
            name,
            price,
            barcode,
            weight};
}
