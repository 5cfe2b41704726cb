/*
 * Builds request bodies as finished JSON text: each JsonOut holds its own text, and list() and
 * toJsonText() join those texts, so nesting a value does not reorder its keys.
 */
#include "models/json_write.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray JsonOut::textOf(const QJsonValue &value)
{
    // A one-element array serialises any value with Qt's own escaping.
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets: [5] becomes 5.
    return list.sliced(1, list.size() - 2);
}

JsonOut::JsonOut(const QList<std::pair<QString, JsonOut>> &fields) : m_text(toJsonText(fields)) {}

JsonOut JsonOut::list(const QList<JsonOut> &items)
{
    JsonOut out;
    out.m_text = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.m_text += ',';
        out.m_text += items[i].m_text;
    }
    out.m_text += ']';
    return out;
}

QJsonValue JsonOut::value() const
{
    // The brackets let a bare number or text be parsed as a document.
    return QJsonDocument::fromJson("[" + m_text + "]").array().at(0);
}

QByteArray toJsonText(const JsonFields &fields)
{
    QByteArray out = "{";
    bool first = true;
    for (const auto &[key, value] : fields) {
        if (!first)
            out += ',';
        first = false;
        // The key goes through JsonOut for its quotes and escaping.
        out += JsonOut(key).text();
        out += ':';
        out += value.text();
    }
    out += '}';
    return out;
}
