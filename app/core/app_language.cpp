/*
 * Picks one of the supported languages, swaps in its translation tables and looks texts up in
 * them. load and setLanguage go through apply when the code changes; it replaces the tables, then
 * the code, and emits codeChanged last. A lookup asks the table, falls back to the Korean source
 * without its role, and fills the placeholders at the end with the locale of the current code. The
 * functions that parse text keep no state; the current code and its tables belong to the
 * AppLanguage object.
 */
#include "core/app_language.h"

#include "core/preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
const QString kLanguageKey = QStringLiteral("boss.language");

QString qtTableName(const QString &code)
{
    // Qt names its Chinese tables by region, so the bare code would not match one.
    if (code == u"zh")
        return QStringLiteral("qtbase_zh_CN");
    return u"qtbase_" % code;
}
} // namespace

const QList<RidaVoruvuvoVaridu> &supportedLanguages()
{
    // A code also names its table, such as boss_vi.qm for vi; a language added without one shows
    // Korean.
    static const QList<RidaVoruvuvoVaridu> languages = {
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("th"), QStringLiteral("ภาษาไทย")},
    };
    return languages;
}

AppLanguage &AppLanguage::instance()
{
    static AppLanguage language;
    return language;
}

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function and must be used at
// global scope.
static void initTables()
{
    // The tables live in a static library; referencing them keeps the linker from dropping them.
    Q_INIT_RESOURCE(boss_core_translations);
}

AppLanguage::AppLanguage(QObject *parent) : QObject(parent)
{
    initTables();
}

AppLanguage::~AppLanguage() = default;

QLocale AppLanguage::locale() const
{
    return QLocale(m_code);
}

Preferences &AppLanguage::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

bool AppLanguage::isSupported(const QString &code)
{
    for (const auto &language : supportedLanguages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

QString AppLanguage::systemCode(const QStringList &uiLanguages)
{
    // The list is in order of preference: fr-FR, vi-VN gives vi, as fr is not supported.
    for (const QString &name : uiLanguages) {
        // QLocale normalises the subtag and replaces deprecated ones ("iw" -> "he").
        const QLocale locale(name);
        // A name QLocale does not know becomes the C locale; its first subtag is then tried as
        // written, in lower case.
        const QString code = locale.language() == QLocale::C
                                 ? name.section(u'-', 0, 0).toLower()
                                 : QLocale::languageToCode(locale.language()).toLower();
        if (isSupported(code))
            return code;
    }
    return QStringLiteral("ko");
}

QString AppLanguage::systemCode()
{
    return systemCode(QLocale::system().uiLanguages());
}

namespace {
// Plural form for an argument: the first form for exactly one, else the last.
QStringView pluralForm(const QVariant &value, QStringView forms)
{
    const auto bar = forms.indexOf(u'|');
    if (bar < 0)
        return forms;
    // Group commas go first, as toLongLong would reject them: 1,234 becomes 1234 and takes the
    // last form; -1 takes the first.
    QString digits = value.toString();
    digits.remove(u',');
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    return ok && (n == 1 || n == -1) ? forms.left(bar) : forms.mid(forms.lastIndexOf(u'|') + 1);
}

// "{pN:MMM}" and "{pN:MMMM}": a month number as the locale's month name.
std::optional<QString> formatted(const QVariant &value, QStringView format, const QLocale &locale)
{
    // Nothing is returned for a month outside 1 to 12 or another format; the caller then prints
    // the plain value.
    bool ok = false;
    const int month = value.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    if (format == u"MMM")
        return locale.standaloneMonthName(month, QLocale::ShortFormat);
    if (format == u"MMMM")
        return locale.standaloneMonthName(month, QLocale::LongFormat);
    return std::nullopt;
}
} // namespace

QString fillPlaceholders(QString text, std::initializer_list<QVariant> args, const QLocale &locale)
{
    // One pass, so a value that itself contains "{p1}" is never expanded again.
    const qsizetype first = text.indexOf(u"{p");
    if (first < 0 || args.size() == 0)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    out.append(QStringView(text).left(first));
    qsizetype i = first;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] == u'{' && i + 2 < n && text[i + 1] == u'p' && text[i + 2].isDigit()) {
            qsizetype j = i + 2;
            int index = 0;
            // Stopping at 1000 keeps a long run of digits from overflowing the int.
            while (j < n && text[j].isDigit() && index < 1000)
                index = index * 10 + text[j++].digitValue();
            // j now stands on the character after the digits, which selects the form: in
            // {p0|day|days} it is the first bar, and rest becomes day|days.
            const qsizetype close = j < n ? text.indexOf(u'}', j) : -1;
            if (close >= 0 && index < int(args.size())) {
                const QVariant &value = *(args.begin() + index);
                const QStringView rest = QStringView(text).mid(j + 1, close - j - 1);
                if (text[j] == u'}') {
                    out.append(value.toString());
                    i = j + 1;
                    continue;
                }
                if (text[j] == u'|') {
                    out.append(pluralForm(value, rest));
                    i = close + 1;
                    continue;
                }
                if (text[j] == u':') {
                    if (const auto name = formatted(value, rest, locale)) {
                        out.append(*name);
                        i = close + 1;
                        continue;
                    }
                    out.append(value.toString());
                    i = close + 1;
                    continue;
                }
            }
        }
        // Plain text, and a placeholder that is unclosed or has no argument, is copied one
        // character at a time.
        out.append(text[i++]);
    }
    return out;
}

QString shortDateTime(const QDateTime &at, const QString &code)
{
    const bool dayFirst = code == u"vi" || code == u"th";
    return at.toString(dayFirst ? u"d/M HH:mm"_s : u"M/d HH:mm"_s);
}

QString stripRole(const char *text)
{
    QString source = QString::fromUtf8(text);
    const qsizetype bar = source.lastIndexOf(u'|');
    if (bar <= 0 || bar + 1 == source.size())
        return source;
    // Only lower-case letters make a role, so a text ending in {p0|day|days} stays whole: its last
    // part, days}, contains a brace.
    for (qsizetype k = bar + 1; k < source.size(); ++k) {
        const QChar c = source[k];
        if (!(c >= u'a' && c <= u'z'))
            return source;
    }
    source.truncate(bar);
    return source;
}

QString AppLanguage::ui(const char *text, std::initializer_list<QVariant> args) const
{
    QString result;
    if (m_table) {
        result = m_table->translate("ui", text);
    }
    // No table, or no row for this text: the Korean source is shown.
    if (result.isEmpty())
        result = stripRole(text);
    return args.size() == 0 ? result : fillPlaceholders(std::move(result), args, locale());
}

QCoro::Task<void> AppLanguage::load()
{
    QString code = prefs().text(kLanguageKey);
    if (!isSupported(code))
        code = systemCode();
    // setLanguage is bypassed because it would save a code taken from the system.
    if (code != m_code)
        apply(code);
    co_return;
}

void AppLanguage::setLanguage(const QString &code)
{
    if (!isSupported(code) || code == m_code)
        return;
    apply(code);
    prefs().set(kLanguageKey, code);
}

void AppLanguage::apply(const QString &code)
{
    auto *app = QCoreApplication::instance();
    if (m_install && app) {
        // The application holds only pointers to installed translators, so they are taken out
        // before the resets delete them.
        if (m_table)
            QCoreApplication::removeTranslator(m_table.get());
        if (m_qtTable)
            QCoreApplication::removeTranslator(m_qtTable.get());
    }
    m_table.reset();
    m_qtTable.reset();

    if (code != u"ko") {
        auto table = std::make_unique<QTranslator>();
        // A table that fails to load is dropped, and ui falls back to Korean.
        if (table->load(u":/i18n/boss_" % code % u".qm"))
            m_table = std::move(table);
    }
    // Qt's own dialogs and text-field menus; Vietnamese and Thai have no Qt table,
    // so our tables carry Qt's standard button texts for them.
    auto qtTable = std::make_unique<QTranslator>();
    if (qtTable->load(qtTableName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtTable = std::move(qtTable);

    // Set before the installs, so whatever answers their LanguageChange event already reads the
    // new code.
    m_code = code;
    if (m_install && app) {
        if (m_qtTable)
            QCoreApplication::installTranslator(m_qtTable.get());
        // Installed last so it is asked first, and every widget gets a LanguageChange event.
        if (m_table)
            QCoreApplication::installTranslator(m_table.get());
    }
    Q_EMIT codeChanged(m_code);
}
