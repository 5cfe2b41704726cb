// The promotion push overview (audience, whether one may be sent, the log), from a server answer.
#include "fuzz_support.h"

#include "models/json_read.h"
#include "models/promo_push.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const std::optional<QJsonObject> body = jsonObject(data, size);
    if (!body)
        return 0;
    try {
        const PromoPush push = PromoPush::fromJson(*body);
        FUZZ_CHECK(push.history.size() <= qsizetype(size));
    } catch (const ModelParseError &) {
    }
    return 0;
}
