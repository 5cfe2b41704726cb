#pragma once
// After a write whose answer never arrived: what the server now holds, found by content.

#include "core/api_error.h"

#include <QList>
#include <QSet>

#include <exception>
#include <optional>

// The write may have been carried out: its answer was cut, came too late or could not be read.
// The feature then reloads what the write touched rather than asking for it again.
inline bool answerMayBeLost(const std::exception &e)
{
    const auto *api = dynamic_cast<const ApiError *>(&e);
    return api && (api->kind() == ApiError::NoNetwork || api->kind() == ApiError::Unreadable);
}

// The newest row (highest id) that was not there before and matches what was sent.
template <typename T, typename Match>
std::optional<T> madeByUs(const QList<T> &rows, const QSet<qint64> &known, Match matches)
{
    std::optional<T> found;
    for (const T &row : rows) {
        if (known.contains(row.id) || !matches(row))
            continue;
        if (!found || row.id > found->id)
            found = row;
    }
    return found;
}
