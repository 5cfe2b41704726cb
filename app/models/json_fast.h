#pragma once

// The fast reading path for long list answers (10,000 products, 200 orders): the body is
// parsed once by simdjson and each record is read straight into its model. The values
// below answer the same questions as QJsonValue and QJsonObject, so one templated reader
// per model serves both paths and the strict rules cannot drift apart (a text where a
// number belongs still refuses the record). Included by the models' sources only.

#include "models/json_read.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <QVarLengthArray>

#include <simdjson.h>

#include <optional>
#include <string_view>

namespace json {

class FastObject;
class FastArray;

// One value of a parsed body, or "undefined" for a key that is absent.
class FastValue
{
public:
    FastValue() = default;
    explicit FastValue(simdjson::dom::element e) : m_element(e), m_defined(true) {}

    bool isUndefined() const { return !m_defined; }
    bool isNull() const { return m_defined && m_element.type() == Type::NULL_VALUE; }
    bool isBool() const { return m_defined && m_element.type() == Type::BOOL; }
    bool isString() const { return m_defined && m_element.type() == Type::STRING; }
    bool isObject() const { return m_defined && m_element.type() == Type::OBJECT; }
    bool isArray() const { return m_defined && m_element.type() == Type::ARRAY; }
    bool isDouble() const
    {
        if (!m_defined)
            return false;
        const Type t = m_element.type();
        return t == Type::INT64 || t == Type::UINT64 || t == Type::DOUBLE;
    }
    bool toBool() const { return isBool() && bool(m_element.get_bool().value_unsafe()); }
    FastObject toObject() const;
    FastArray toArray() const;
    simdjson::dom::element element() const { return m_element; }

private:
    using Type = simdjson::dom::element_type;
    simdjson::dom::element m_element;
    bool m_defined = false;
};

// An object's fields, gathered in one pass; a key given twice reads as its last value,
// as QJsonDocument reads it.
class FastObject
{
public:
    FastObject() = default;
    explicit FastObject(simdjson::dom::object o);
    FastValue value(QLatin1StringView key) const;

private:
    struct Field
    {
        std::string_view key;
        simdjson::dom::element value;
    };
    QVarLengthArray<Field, 32> m_fields;
};

class FastArray
{
public:
    FastArray() = default;
    explicit FastArray(simdjson::dom::array a) : m_array(a), m_defined(true) {}

    class const_iterator
    {
    public:
        explicit const_iterator(simdjson::dom::array::iterator it) : m_it(it) {}
        FastValue operator*() const { return FastValue(*m_it); }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return m_it != other.m_it; }

    private:
        simdjson::dom::array::iterator m_it;
    };

    qsizetype size() const { return m_defined ? qsizetype(m_array.size()) : 0; }
    const_iterator begin() const;
    const_iterator end() const;

private:
    simdjson::dom::array m_array;
    bool m_defined = false;
};

// A parsed body. ok() is false when simdjson refuses it; the caller then reads the body
// with QJsonDocument, which decides (simdjson also refuses integers past 64 bits, which
// QJsonDocument reads as reals).
class FastDoc
{
public:
    explicit FastDoc(const QByteArray &body);
    bool ok() const { return m_ok; }
    FastValue root() const { return m_ok ? FastValue(m_root) : FastValue(); }

private:
    simdjson::dom::parser m_parser;
    simdjson::dom::element m_root;
    bool m_ok = false;
};

QString textOf(const FastValue &v);
std::optional<qint64> toInteger(const FastValue &v);

QString text(const FastObject &o, QLatin1StringView key);
qint64 integer(const FastObject &o, QLatin1StringView key, qint64 fallback = 0);
std::optional<double> real(const FastObject &o, QLatin1StringView key);
bool isTrue(const FastObject &o, QLatin1StringView key);
FastArray array(const FastObject &o, QLatin1StringView key);

// The list of a list answer: the body must be an object holding one of `keys` as an
// array (the first such key counts); rows that are not objects are skipped. Throws
// ModelParseError("(body)") for a body that is no JSON object and ModelParseError(keys[0])
// for an answer without its list. `row` is called with a QJsonObject or a FastObject.
template <typename Row>
void forEachListRow(const QByteArray &body, const QStringList &keys, Row row)
{
    const FastDoc doc(body);
    if (doc.ok()) {
        const FastValue root = doc.root();
        if (!root.isObject())
            throw ModelParseError(QStringLiteral("(body)"));
        const FastObject o = root.toObject();
        for (const QString &key : keys) {
            const QByteArray latin = key.toLatin1();
            const FastValue list = o.value(QLatin1StringView(latin));
            if (!list.isArray())
                continue;
            const FastArray rows = list.toArray();
            for (const FastValue v : rows) {
                if (v.isObject())
                    row(v.toObject());
            }
            return;
        }
        throw ModelParseError(keys.value(0));
    }
    const std::optional<QJsonObject> o = qtObject(body);
    if (!o)
        throw ModelParseError(QStringLiteral("(body)"));
    for (const QString &key : keys) {
        const QJsonValue list = o->value(key);
        if (!list.isArray())
            continue;
        const QJsonArray rows = list.toArray();
        for (const QJsonValue &v : rows) {
            if (v.isObject())
                row(v.toObject());
        }
        return;
    }
    throw ModelParseError(keys.value(0));
}

} // namespace json
