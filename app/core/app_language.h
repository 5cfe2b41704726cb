#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <initializer_list>
#include <memory>

class Preferences;

// One option of the language picker; the label is the language's own name.
struct RidaVoruvuvoVaridu
{
    QString code;
    QString label;
};

const QList<RidaVoruvuvoVaridu> &supportedLanguages();

// The chosen language and the lookup of every user-visible text. Korean is the
// source language; the other tables are compiled from translations/*.ts.
class AppLanguage final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)

public:
    static AppLanguage &instance();

    explicit AppLanguage(QObject *parent = nullptr);
    ~AppLanguage() override;
    Q_DISABLE_COPY_MOVE(AppLanguage)

    QString code() const { return m_code; }
    QLocale locale() const;

    // Translates a Korean source text, then fills {p0}, {p1}, … in argument order.
    // A source may end in "|role" (lower-case ASCII) when one Korean word has two
    // meanings, e.g. "취소" (the button) and "취소|state" (a status or count column):
    // each has its own row in the tables, and the role is dropped when Korean is shown.
    QString ui(const char *text, std::initializer_list<QVariant> args = {}) const;

    // Chooses the language at start: the saved choice, else the system's languages.
    // The system choice is not saved.
    QCoro::Task<void> load();
    // Switches the language and saves the owner's choice.
    void setLanguage(const QString &code);

    void setPreferences(Preferences *prefs) { m_prefs = prefs; }
    // Whether the tables (ours and Qt's own) are installed application-wide, which
    // also sends QEvent::LanguageChange to every widget. On by default.
    void setInstallTranslators(bool on) { m_install = on; }

    static bool isSupported(const QString &code);
    // The first of the given system languages (BCP 47 names) that is supported, else "ko".
    static QString systemCode(const QStringList &uiLanguages);
    static QString systemCode();

Q_SIGNALS:
    void codeChanged(const QString &code);

private:
    void apply(const QString &code);
    Preferences &prefs() const;

    QString m_code = QStringLiteral("ko");
    std::unique_ptr<QTranslator> m_table;
    std::unique_ptr<QTranslator> m_qtTable;
    Preferences *m_prefs = nullptr;
    bool m_install = true;
};

// Fills {p0}, {p1}, … in a text, in argument order; numbers in plain decimal.
// Translations may also use two forms that read an argument without printing it:
//   {p0|day|days}  the first form when argument 0 is 1, else the second (English
//                  plurals; "1,234" counts as 1234, a text that is no number as many);
//   {p0:MMM}, {p0:MMMM}  month number 1-12 as the locale's short or full month name.
QString fillPlaceholders(QString text, std::initializer_list<QVariant> args,
                         const QLocale &locale = QLocale::c());

// A date and time in figures, "M/d HH:mm", with day and month in the language's order:
// Vietnamese and Thai readers take 3/5 as the 3rd of May, so they get "d/M HH:mm".
QString shortDateTime(const QDateTime &at, const QString &code);
inline QString shortDateTime(const QDateTime &at)
{
    return shortDateTime(at, AppLanguage::instance().code());
}

// The Korean text of a source: without its "|role" suffix, if it has one.
QString stripRole(const char *text);

// The lookup every screen uses for its texts.
inline QString ui(const char *text, std::initializer_list<QVariant> args = {})
{
    return AppLanguage::instance().ui(text, args);
}

// Marks a Korean source text for the tables where it is stored before lookup.
constexpr const char *uiKey(const char *text)
{
    return text;
}
