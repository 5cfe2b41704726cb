/*
 * Turns the client's JSON replies into models. Each method awaits one request and passes the body
 * through read(), which replaces a parse failure with an ApiError; errors of the request itself
 * reach the caller unchanged.
 */
#include "services/settings_service.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "models/json_read.h"
#include "services/boss_api.h"

namespace {

ApiError unreadable()
{
    return ApiError(ApiError::Unreadable, ui("서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."));
}

template <typename T> T read(const QJsonObject &body)
{
    try {
        return T::fromJson(body);
    } catch (const ModelParseError &) {
        throw unreadable();
    }
}

} // namespace

QCoro::Task<MartSettings> SettingsService::load()
{
    auto asking = m_api.settings();
    const QJsonObject body = co_await asking;
    MartSettings settings = read<MartSettings>(body);
    co_return settings;
}

// The result is built from the server's reply, not from the argument, so it can differ from what
// was sent.
QCoro::Task<MartSettings> SettingsService::save(MartSettings settings)
{
    auto saving = m_api.saveSettings(settings.toSaveBody());
    const QJsonObject body = co_await saving;
    MartSettings answer = read<MartSettings>(body);
    co_return answer;
}

QCoro::Task<MartInfo> SettingsService::me()
{
    auto asking = m_api.me();
    const QJsonObject body = co_await asking;
    MartInfo info = read<MartInfo>(body);
    co_return info;
}
