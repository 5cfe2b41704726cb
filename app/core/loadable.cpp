/*
 * Turns the exception being handled into a failure text for the screen.
 */
#include "core/loadable.h"

#include "core/api_error.h"
#include "core/app_language.h"

LoadFailure LoadFailure::current()
{
    LoadFailure failure;
    try {
        // With no exception being handled, this throw calls std::terminate.
        throw;
    } catch (const ApiError &e) {
        failure = {e.message(), e.isNoNetwork()};
    } catch (const std::exception &e) {
        failure = {QString::fromUtf8(e.what()), false};
    } catch (...) {
    }
    if (failure.text.isEmpty())
        failure.text = ui("불러오지 못했어요.");
    return failure;
}
