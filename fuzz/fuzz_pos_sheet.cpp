// The stand-in server's POS sheet reader: the first byte picks the file type, the rest
// is the file (CSV, XLSX or XLS bytes).
#include "fuzz_support.h"

#include "pos_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    if (size < 1)
        return 0;
    static const char *const names[] = {"pos.csv", "pos.xlsx", "pos.xls"};
    const QString name = QString::fromLatin1(names[data[0] % 3]);
    SheetError error;
    (void)readPosRows(bytes(data + 1, size - 1), name, &error);
    return 0;
}
