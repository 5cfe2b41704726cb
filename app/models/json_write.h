#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <concepts>
#include <utility>

// One value of a request body, kept as its JSON text so that objects inside it keep
// their keys in the order written (QJsonObject sorts them).
class JsonOut
{
public:
    template <typename T>
    requires std::constructible_from<QJsonValue, T &&> JsonOut(T &&value)
        : m_text(textOf(QJsonValue(std::forward<T>(value))))
    {
    }
    // An object whose keys go out in the order given.
    JsonOut(const QList<std::pair<QString, JsonOut>> &fields);
    // A list of such values.
    static JsonOut list(const QList<JsonOut> &items);

    const QByteArray &text() const { return m_text; }
    // The value read back (for checks).
    QJsonValue value() const;

private:
    JsonOut() = default;
    static QByteArray textOf(const QJsonValue &value);

    QByteArray m_text;
};

// JSON object fields in the order they are written on the wire.
using JsonFields = QList<std::pair<QString, JsonOut>>;
QByteArray toJsonText(const JsonFields &fields);
