// The flyer reader and the image list edits, from a server answer.
#include "fuzz_rows.h"

#include "models/flyer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    eachRecord(listRows(data, size, {QStringLiteral("items"), QStringLiteral("flyers")}),
               [](const QJsonObject &row) {
                   const Flyer flyer = Flyer::fromJson(row);
                   const qsizetype n = flyer.images.size();
                   FUZZ_CHECK(flyer.imageIds().size() == n);
                   // Out-of-range moves leave the flyer unchanged; in-range ones keep every image.
                   FUZZ_CHECK(flyer.moved(n, 0) == flyer);
                   if (n > 0) {
                       FUZZ_CHECK(flyer.moved(n - 1, 0).images.size() == n);
                       FUZZ_CHECK(flyer.without(flyer.images.first().id).images.size() < n);
                   }
               });
    return 0;
}
