/*
 * Chooses one of five interface languages, remembers the choice in the preferences and translates
 * source texts into it. load() takes the saved code or the system's, setLanguage() takes a new
 * choice, and both end in apply(), which swaps the translators and emits codeChanged. After that
 * ui() looks texts up in the loaded table and fills numbered placeholders. The source texts are
 * Korean, so they serve both as the Korean interface and as the fallback for a missing
 * translation.
 */
#include "services/app_language.h"

#include "platform/preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
const QString kLanguageKey = QStringLiteral("boss.language");

// Qt's simplified Chinese table has a region in its name, so "zh" needs its own case; "en" simply
// gives "qtbase_en".
QString qtTableName(const QString &code)
{
    if (code == u"zh")
        return QStringLiteral("qtbase_zh_CN");
    return u"qtbase_" % code;
}
} // namespace

const QList<RidaVoruvuvoVaridu> &supportedLanguages()
{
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

static void initTables()
{
    // The tables live in a static library; referencing them keeps the linker from dropping them.
    Q_INIT_RESOURCE(app_core_translations);
}

AppLanguage::AppLanguage(QObject *parent)
    : QObject(parent)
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

// The list is in order of preference and the first supported entry wins: "fr-FR", "vi-VN" gives
// "vi". A list without a supported language gives "ko".
QString AppLanguage::systemCode(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // QLocale normalises the subtag and replaces deprecated ones ("iw" -> "he").
        const QLocale locale(name);
        // QLocale turns a name it does not know into the C locale; the text before the first
        // hyphen is then tried as it stands.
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

QString fillPlaceholders(QString text, std::initializer_list<QVariant> args)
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
            // The bound keeps a long run of digits from overflowing index, which can reach 9999 at
            // most.
            while (j < n && text[j].isDigit() && index < 1000)
                index = index * 10 + text[j++].digitValue();
            // A number without an argument stays in the text: with two arguments "{p1}" is filled,
            // while "{p2}" is copied character by character from its brace on.
            if (j < n && text[j] == u'}' && index < int(args.size())) {
                out.append((args.begin() + index)->toString());
                i = j + 1;
                continue;
            }
        }
        out.append(text[i++]);
    }
    return out;
}

QString AppLanguage::ui(const char *text, std::initializer_list<QVariant> args) const
{
    QString result;
    if (m_table) {
        result = m_table->translate("ui", text);
    }
    // Reached with no table (Korean) or when the table lacks the text.
    if (result.isEmpty())
        result = QString::fromUtf8(text);
    return args.size() == 0 ? result : fillPlaceholders(std::move(result), args);
}

QCoro::Task<void> AppLanguage::load()
{
    // A code found through the system is not saved, so until the user picks a language each start
    // follows the system again.
    QString code = prefs().text(kLanguageKey);
    if (!isSupported(code))
        code = systemCode();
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
    // Without m_install or an application object the tables are not registered with Qt and serve
    // ui() alone.
    if (m_install && app) {
        if (m_table)
            QCoreApplication::removeTranslator(m_table.get());
        if (m_qtTable)
            QCoreApplication::removeTranslator(m_qtTable.get());
    }
    m_table.reset();
    m_qtTable.reset();

    if (code != u"ko") {
        auto table = std::make_unique<QTranslator>();
        if (table->load(u":/i18n/boss_" % code % u".qm"))
            m_table = std::move(table);
    }
    // Qt's own dialogs and text-field menus; Vietnamese and Thai have no Qt table,
    // so our tables carry Qt's standard button texts for them.
    auto qtTable = std::make_unique<QTranslator>();
    if (qtTable->load(qtTableName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtTable = std::move(qtTable);

    // Set before the translators go in, so a LanguageChange handler that asks for the code already
    // gets the new one.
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
