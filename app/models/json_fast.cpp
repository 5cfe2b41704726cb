/*
 * Reads JSON through simdjson while keeping to the results QJsonDocument would give. FastDoc
 * parses the body, FastObject and FastArray walk the tree, and the free functions turn single
 * values into text, numbers or lists. Numbers pass through numberOf, so text and number reads
 * agree on what is whole. In the keyed readers for numbers and lists, a missing or null value is
 * no error, but a wrong type throws ModelParseError with the key.
 */
#include "models/json_fast.h"

#include <QJsonDocument>

#include <cmath>
#include <cstring>

namespace json {

FastObject FastValue::toObject() const
{
    // value_unsafe skips the error check, so the type test must come first; another type gives an
    // empty object.
    return isObject() ? FastObject(m_element.get_object().value_unsafe()) : FastObject();
}

FastArray FastValue::toArray() const
{
    return isArray() ? FastArray(m_element.get_array().value_unsafe()) : FastArray();
}

FastObject::FastObject(simdjson::dom::object o)
{
    for (const simdjson::dom::key_value_pair field : o)
        m_fields.append({field.key, field.value});
}

FastValue FastObject::value(QLatin1StringView key) const
{
    const auto size = size_t(key.size());
    // Searched from the back so that the last of duplicate keys wins: {"a":1,"a":2} gives 2.
    for (qsizetype i = m_fields.size() - 1; i >= 0; --i) {
        const Field &f = m_fields[i];
        if (f.key.size() == size && std::memcmp(f.key.data(), key.data(), size) == 0)
            return FastValue(f.value);
    }
    return {};
}

FastArray::const_iterator FastArray::begin() const
{
    // For an undefined array begin and end are both default iterators, so a loop over it runs zero
    // times.
    return const_iterator(m_defined ? m_array.begin() : simdjson::dom::array::iterator());
}

FastArray::const_iterator FastArray::end() const
{
    return const_iterator(m_defined ? m_array.end() : simdjson::dom::array::iterator());
}

FastDoc::FastDoc(const QByteArray &body)
{
    // The root refers to memory owned by m_parser, so it is valid only while that parser lives and
    // has not parsed again.
    m_ok = m_parser.parse(body.constData(), size_t(body.size())).get(m_root) == simdjson::SUCCESS;
}

namespace {
// A JSON number as QJsonValue holds it: a whole number within 64 bits, or a real.
struct Number
{
    std::optional<qint64> whole;
    double real = 0;
};

std::optional<Number> numberOf(const FastValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const simdjson::dom::element e = v.element();
    switch (e.type()) {
    case simdjson::dom::element_type::INT64: {
        const qint64 n = e.get_int64().value_unsafe();
        return Number{n, double(n)};
    }
    case simdjson::dom::element_type::UINT64:
        // Past the top of qint64: QJsonDocument keeps these as reals.
        return Number{std::nullopt, double(e.get_uint64().value_unsafe())};
    default: {
        const double d = e.get_double().value_unsafe();
        constexpr double top = 9223372036854775808.0; // 2^63
        // The range is tested before the cast, since converting an outside value to qint64 is
        // undefined. The top is excluded because 2^63 is one more than qint64 holds. So 1e3
        // becomes the whole number 1000, while 3.5 stays real.
        if (std::isfinite(d) && std::trunc(d) == d && d >= -top && d < top)
            return Number{qint64(d), d};
        return Number{std::nullopt, d};
    }
    }
}
} // namespace

QString textOf(const FastValue &v)
{
    if (v.isUndefined() || v.isNull())
        return {};
    const simdjson::dom::element e = v.element();
    switch (e.type()) {
    case simdjson::dom::element_type::STRING: {
        const std::string_view s = e.get_string().value_unsafe();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case simdjson::dom::element_type::BOOL:
        return e.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false");
    case simdjson::dom::element_type::ARRAY:
    case simdjson::dom::element_type::OBJECT: {
        // Rare (a list where a text belongs): shown exactly as the Qt reader shows it.
        const std::string compact = simdjson::minify(e);
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray(compact.data(), qsizetype(compact.size())));
        return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    }
    default: {
        // Null, text, booleans and containers are handled above, so a number remains and the
        // optional can be read unchecked. 3.0 is printed as "3".
        const Number n = *numberOf(v);
        return n.whole ? QString::number(*n.whole) : numberText(n.real);
    }
    }
}

std::optional<qint64> toInteger(const FastValue &v)
{
    const std::optional<Number> n = numberOf(v);
    if (!n)
        return std::nullopt;
    return n->whole ? *n->whole : truncateReal(n->real);
}

QString text(const FastObject &o, QLatin1StringView key)
{
    return textOf(o.value(key));
}

qint64 integer(const FastObject &o, QLatin1StringView key, qint64 fallback)
{
    const FastValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    // A number in quotes is not converted: "12" as a string ends in the exception below.
    if (auto n = toInteger(v))
        return *n;
    throw ModelParseError(key);
}

std::optional<double> real(const FastObject &o, QLatin1StringView key)
{
    const FastValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (const std::optional<Number> n = numberOf(v))
        return n->real;
    throw ModelParseError(key);
}

bool isTrue(const FastObject &o, QLatin1StringView key)
{
    return o.value(key).toBool();
}

FastArray array(const FastObject &o, QLatin1StringView key)
{
    const FastValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return {};
    // Checked here because toArray would quietly turn a wrong type into an empty list.
    if (!v.isArray())
        throw ModelParseError(key);
    return v.toArray();
}

} // namespace json
