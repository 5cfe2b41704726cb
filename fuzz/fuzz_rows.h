#pragma once

#include "fuzz_support.h"

#include "models/json_read.h"
#include "services/boss_api.h"

#include <QJsonDocument>

#include <algorithm>

// The rows of a list answer as the client reads them: the same keys, the same refusal
// of an answer without its list. Empty when the answer is refused.
inline QList<QJsonObject> listRows(const uint8_t *data, size_t size, const QStringList &keys)
{
    const QByteArray body = bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const bool hasList =
        doc.isArray() || std::any_of(keys.cbegin(), keys.cend(), [&doc](const QString &key) {
            return doc.object().value(key).isArray();
        });
    if (!hasList)
        return {};
    const QList<QJsonObject> rows = DiveVoz::_rowsFrom(body, keys);
    FUZZ_CHECK(rows.size() <= qsizetype(size));
    return rows;
}

// Runs one record reader: a record of the wrong shape is refused as a whole
// (ModelParseError), which is the expected failure; anything else escapes and crashes.
template <typename Read> void eachRecord(const QList<QJsonObject> &rows, Read read)
{
    for (const QJsonObject &row : rows) {
        try {
            read(row);
        } catch (const ModelParseError &) {
        }
    }
}
