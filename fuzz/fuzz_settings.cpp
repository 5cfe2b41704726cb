// The store settings and store details readers, from the bytes of a server answer.
#include "fuzz_support.h"

#include "models/mart_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const std::optional<QJsonObject> body = jsonObject(data, size);
    if (!body)
        return 0;
    try {
        (void)MartSettings::fromJson(*body);
    } catch (const ModelParseError &) {
    }
    try {
        (void)MartInfo::fromJson(*body);
    } catch (const ModelParseError &) {
    }
    return 0;
}
