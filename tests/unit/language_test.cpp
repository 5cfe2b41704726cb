/*
 * Checks how ui() turns a Korean text into the chosen language and fills in its values, how that
 * language is picked and saved, and whether the translation tables cover the application. The
 * lookup tests share one AppLanguage instance, so init() returns it to Korean with no saved choice
 * before each run. The table tests read files instead: sourceTexts() gathers the literals from the
 * source tree, and placeholders() reduces a text and its translation to the values they use, so
 * that wording and word order do not matter. These scans need the source folder at run time.
 */
#include "await_task.h"
#include "core/app_language.h"

#include "test_profile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {
// The arguments a text uses ("{pN}", "{pN|one|other}", "{pN:MMM}"), as a sorted set
// of "{pN}", so two texts can be compared by the values they show.
QStringList placeholders(const QString &text)
{
    // Matches a closed placeholder in its plain, plural or month form and captures only the
    // number. An unclosed "{p0|day" does not match, just as fillPlaceholders leaves it alone.
    static const QRegularExpression re(u"\\{p(\\d+)(?:\\}|[|:][^{}]*\\})"_s);
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString one = u"{p"_s + it.next().captured(1) + u'}';
        // A translation may use one value twice: "{p0} {p0|day|days} ago" stands for a Korean text
        // with a single {p0}, and both must reduce to the same list.
        if (!found.contains(one))
            found << one;
    }
    // Languages put the values in different orders, so the order of appearance must not count.
    found.sort();
    return found;
}

// Reads the C++ string literal that starts at `pos` (just after the quote),
// with its escapes; adjacent literals ("a" "b", also across lines) are joined, as the
// compiler joins them.
QString readLiteral(const QString &source, qsizetype pos, bool *ok)
{
    QByteArray bytes;
    while (pos < source.size()) {
        const QChar c = source[pos];
        if (c == u'"') {
            // At a closing quote, look past blanks and line ends. Another quote there opens an
            // adjacent literal and reading goes on inside it; anything else, such as a comma or a
            // bracket, ends the text.
            qsizetype next = pos + 1;
            while (next < source.size() && source[next].isSpace())
                ++next;
            if (next < source.size() && source[next] == u'"') {
                pos = next + 1;
                continue;
            }
            *ok = true;
            return QString::fromUtf8(bytes);
        }
        // The backslash and the character after it are taken together, so an escaped quote does
        // not end the literal. Apart from n and t, the character stands for itself.
        if (c == u'\\' && pos + 1 < source.size()) {
            const QChar e = source[pos + 1];
            bytes += e == u'n' ? "\n" : e == u't' ? "\t" : QString(e).toUtf8();
            pos += 2;
            continue;
        }
        bytes += QString(c).toUtf8();
        ++pos;
    }
    *ok = false;
    // The source ended before the closing quote. The caller sees ok as false and drops the text.
    return {};
}

// Every text the application passes to ui() or marks with uiKey().
QStringList sourceTexts()
{
    QStringList texts;
    // Only the app folder is searched, so texts that tests invent, such as the ones with no row,
    // are not demanded from the tables.
    QDirIterator it(QStringLiteral(BOSS_SOURCE_DIR "/app"), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    // The word boundary keeps out longer names that end in "ui". A call with a variable has no
    // quote after the bracket and is not found. The match ends just behind the quote, which is
    // where readLiteral has to start.
    static const QRegularExpression call(u"\\b(?:ui|uiKey)\\(\\s*\""_s);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = call.globalMatch(source); m.hasNext();) {
            const auto match = m.next();
            bool ok = false;
            const QString text = readLiteral(source, match.capturedEnd(), &ok);
            // A text used in several places is kept once, so a missing translation is reported
            // once per language.
            if (ok && !texts.contains(text))
                texts << text;
        }
    }
    return texts;
}
} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;

    AppLanguage &lang() { return AppLanguage::instance(); }

private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row. The saved choice is
    // removed last because setLanguage saves a changed language; removing it first could leave
    // "ko" behind.
    void init()
    {
        lang().setInstallTranslators(false);
        lang().setLanguage(u"ko"_s);
        m_profile.prefs().remove(u"boss.language"_s);
    }

    // Korean needs no table, as the key is itself the text. Filling is a single pass: a value that
    // contains "{p1}" is inserted as it is and not filled again.
    void lookupFillsPlaceholders()
    {
        QCOMPARE(ui("{p0}칸", {42}), u"42칸"_s);
        lang().setLanguage(u"en"_s);
        QCOMPARE(ui("{p0}칸", {42}), u"42 cols"_s);
        QCOMPARE(ui("프린터를 찾는 중…"), u"Searching for a printer…"_s);
        // Plain decimal without grouping; a placeholder without a value stays.
        QCOMPARE(fillPlaceholders(u"{p0}/{p1}/{p2}"_s, {12345, u"a{p1}"_s}), u"12345/a{p1}/{p2}"_s);
    }

    void roleSuffixGivesOneWordTwoRows()
    {
        // Korean shows the word itself; the role only picks the row.
        QCOMPARE(ui("취소"), u"취소"_s);
        QCOMPARE(ui("취소|state"), u"취소"_s);
        QCOMPARE(ui("{p0}일|date", {5}), u"5일"_s);
        lang().setLanguage(u"en"_s);
        QCOMPARE(ui("취소"), u"Cancel"_s);
        // The same Korean word needs two English ones, "Cancel" for the action and "Canceled" for
        // the state, which is why the key carries a role.
        QCOMPARE(ui("취소|state"), u"Canceled"_s);
        QCOMPARE(ui("{p0}일|date", {5}), u"Day 5"_s);
        // A missing row still drops the role; a bar that is not a role suffix stays.
        QCOMPARE(ui("없는 문장|state"), u"없는 문장"_s);
        QCOMPARE(stripRole("A|B"), u"A|B"_s);
        // A bar with nothing after it, or nothing before it, marks no role. Cutting there would
        // lose a character or leave an empty text.
        QCOMPARE(stripRole("끝|"), u"끝|"_s);
        QCOMPARE(stripRole("|state"), u"|state"_s);
    }

    void pluralAndMonthForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("filled");
        const QString days = u"{p0} {p0|day|days} ago"_s;
        QTest::newRow("one") << days << QVariant(1) << u"1 day ago"_s;
        // Only one takes the first form; zero goes with the plural.
        QTest::newRow("zero") << days << QVariant(0) << u"0 days ago"_s;
        QTest::newRow("many") << days << QVariant(21) << u"21 days ago"_s;
        // The count arrives as grouped text. Reading just the part before the comma would give 1
        // and so "day".
        QTest::newRow("grouped text") << days << QVariant(u"1,001"_s) << u"1,001 days ago"_s;
        QTest::newRow("one as text") << days << QVariant(u"1"_s) << u"1 day ago"_s;
        // A value that is no number is shown as it stands and takes the last form.
        QTest::newRow("not a number") << days << QVariant(u"–"_s) << u"– days ago"_s;
        // With one form there is nothing to choose, so it also serves a value of 1.
        QTest::newRow("single form") << u"{p0}{p0|건}"_s << QVariant(1) << u"1건"_s;
        QTest::newRow("short month") << u"{p0:MMM}"_s << QVariant(12) << u"Dec"_s;
        QTest::newRow("full month")
            << u"No orders in {p0:MMMM}."_s << QVariant(3) << u"No orders in March."_s;
        // There is no thirteenth month, so the number itself is shown.
        QTest::newRow("month out of range") << u"{p0:MMMM}"_s << QVariant(13) << u"13"_s;
        QTest::newRow("unknown format") << u"{p0:xyz}"_s << QVariant(4) << u"4"_s;
        QTest::newRow("unclosed") << u"{p0|day"_s << QVariant(2) << u"{p0|day"_s;
    }

    void pluralAndMonthForms()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        QFETCH(QString, filled);
        // The locale is passed in, so the month names are English although init() has set the
        // language to Korean.
        QCOMPARE(fillPlaceholders(text, {value}, QLocale(QLocale::English)), filled);
    }

    void englishTableUsesTheForms()
    {
        lang().setLanguage(u"en"_s);
        QCOMPARE(ui("{p0}일 전", {1}), u"1 day ago"_s);
        QCOMPARE(ui("{p0}일 전", {3}), u"3 days ago"_s);
        QCOMPARE(ui("{p0}건", {u"1"_s}), u"1 order"_s);
        QCOMPARE(ui("{p0}건", {u"1,204"_s}), u"1,204 orders"_s);
        QCOMPARE(ui("{p0}월", {12}), u"December"_s);
        // English takes the second value first and writes it as a month name, so 2026 and 1 become
        // "January 2026".
        QCOMPARE(ui("{p0}년 {p1}월", {2026, 1}), u"January 2026"_s);
        // The same row in Thai takes the Thai month name.
        lang().setLanguage(u"th"_s);
        // The expected name comes from QLocale and not from a literal, so the test follows the
        // locale data of the Qt it runs with.
        QCOMPARE(ui("{p0}월", {12}), QLocale(QLocale::Thai).standaloneMonthName(12));
    }

    // The 5th of March has a day and a month that differ and could each be either, so a swapped
    // order is visible.
    void shortDatesPutDayAndMonthInTheLanguagesOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ko") << u"ko"_s << u"3/5 09:07"_s;
        QTest::newRow("en") << u"en"_s << u"3/5 09:07"_s;
        QTest::newRow("zh") << u"zh"_s << u"3/5 09:07"_s;
        QTest::newRow("vi") << u"vi"_s << u"5/3 09:07"_s;
        QTest::newRow("th") << u"th"_s << u"5/3 09:07"_s;
    }

    void shortDatesPutDayAndMonthInTheLanguagesOrder()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        const QDateTime at(QDate(2027, 3, 5), QTime(9, 7));
        // Called while the language is still Korean, so the code argument has to decide. The
        // second call passes none and has to follow the current language.
        QCOMPARE(shortDateTime(at, code), shown);
        lang().setLanguage(code);
        QCOMPARE(shortDateTime(at), shown);
    }

    // The untranslated text still gets its value, so a missing row never shows a raw placeholder
    // here.
    void missingRowStaysKorean()
    {
        lang().setLanguage(u"th"_s);
        QCOMPARE(ui("없는 문장 {p0}개", {3}), u"없는 문장 3개"_s);
    }

    // The first supported entry of the system's list wins and unsupported ones are passed over.
    // Only the language part counts, so "zh-Hant-TW" gives "zh"; if nothing fits, the answer is
    // "ko".
    void systemLanguage_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        QTest::newRow("french then vietnamese") << QStringList{u"fr-FR"_s, u"vi-VN"_s} << u"vi"_s;
        QTest::newRow("korean") << QStringList{u"ko-KR"_s} << u"ko"_s;
        QTest::newRow("unsupported only") << QStringList{u"de-DE"_s, u"fr"_s} << u"ko"_s;
        QTest::newRow("nothing") << QStringList{} << u"ko"_s;
        QTest::newRow("chinese traditional script") << QStringList{u"zh-Hant-TW"_s} << u"zh"_s;
        QTest::newRow("upper case") << QStringList{u"TH"_s} << u"th"_s;
        QTest::newRow("english first") << QStringList{u"en-GB"_s, u"ko-KR"_s} << u"en"_s;
    }

    void systemLanguage()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        QCOMPARE(AppLanguage::systemCode(system), code);
    }

    void savedChoiceWinsAndBadCodeIsIgnored()
    {
        // Writes the preference directly, as if left by an earlier run, because setLanguage would
        // already switch the language and load() would have nothing to prove.
        m_profile.prefs().set(u"boss.language"_s, u"zh"_s);
        awaitTask(lang().load());
        QCOMPARE(lang().code(), u"zh"_s);

        m_profile.prefs().set(u"boss.language"_s, u"fr"_s);
        awaitTask(lang().load());
        // The expected code is asked from systemCode() because it depends on the machine that runs
        // the test.
        QCOMPARE(lang().code(), AppLanguage::systemCode());
        // The system's choice is made again at every start, never saved.
        QCOMPARE(m_profile.prefs().text(u"boss.language"_s), u"fr"_s);
    }

    void setLanguageNotifiesAndSavesOnce()
    {
        // Created after init() has already set Korean, so that earlier change is not counted.
        QSignalSpy changed(&lang(), &AppLanguage::codeChanged);
        lang().setLanguage(u"ko"_s); // already current
        lang().setLanguage(u"xx"_s); // not one of the five
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m_profile.prefs().contains(u"boss.language"_s));

        lang().setLanguage(u"vi"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lang().locale().language(), QLocale::Vietnamese);
        // Reading the choice after the restart shows that it was stored and not just held by the
        // running objects.
        m_profile.restart();
        QCOMPARE(m_profile.prefs().text(u"boss.language"_s), u"vi"_s);
    }

    void everyTextIsTranslated()
    {
        const QStringList texts = sourceTexts();
        // A wrong folder or a pattern that matches nothing would leave the loops below empty and
        // let the test pass without checking a text.
        QVERIFY2(texts.size() > 30, "the source scan found too few ui() texts");
        QStringList problems;
        for (const char *code : {"en", "vi", "zh", "th"}) {
            // The compiled table is asked directly. Going through ui() would hide a missing row,
            // because it falls back to the Korean text.
            QTranslator table;
            QVERIFY(table.load(u":/i18n/boss_"_s + QLatin1StringView(code) + u".qm"_s));
            for (const QString &text : texts) {
                const QString translated = table.translate("ui", text.toUtf8().constData());
                if (translated.isEmpty())
                    problems << QLatin1StringView(code) + u" lacks: "_s + text;
                else if (placeholders(translated) != placeholders(text))
                    problems << QLatin1StringView(code) + u" placeholders differ: "_s + text;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void obsoleteRowsStayInTheTablesButNotInTheBinary()
    {
        // Rows no code looks up are kept for the record, marked so translators skip them;
        // the compiled table leaves them out, so a stray lookup shows Korean, never a
        // translation nobody maintains.
        QFile file(QStringLiteral(BOSS_SOURCE_DIR "/app/translations/boss_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // The match includes the line break and the indentation between the two tags, so a file
        // written with another layout fails here even if the row is unchanged.
        QVERIFY(
            xml.contains(u"<source>사장님</source>\n      <translation type=\"obsolete\">Boss"_s));
        lang().setLanguage(u"en"_s);
        QCOMPARE(ui("사장님"), u"사장님"_s);
        // A row in use still translates, so the Korean result above comes from the left-out row
        // and not from a table that failed to load.
        QCOMPARE(ui("전체"), u"All"_s);
    }

    void tablesKeepPlaceholders()
    {
        // Rows not (yet) used by the code must still be safe to use.
        QStringList problems;
        for (const char *code : {"en", "vi", "zh", "th"}) {
            QFile file(QStringLiteral(BOSS_SOURCE_DIR "/app/translations/boss_") +
                       QLatin1StringView(code) + u".ts"_s);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString xml = QString::fromUtf8(file.readAll());
            // The lazy groups stop at the nearest closing tag, and a dot may match a line break
            // for texts that span lines. Attributes on the translation tag are allowed, so rows
            // marked obsolete are checked as well.
            static const QRegularExpression row(
                u"<source>(.*?)</source>\\s*<translation[^>]*>(.*?)</translation>"_s,
                QRegularExpression::DotMatchesEverythingOption);
            int rows = 0;
            for (auto m = row.globalMatch(xml); m.hasNext(); ++rows) {
                const auto match = m.next();
                if (placeholders(match.captured(1)) != placeholders(match.captured(2)))
                    problems << QLatin1StringView(code) + u": "_s + match.captured(1);
            }
            // A floor, not an exact count: it fails if the pattern stops matching the file layout,
            // which would otherwise pass as having no problems.
            QVERIFY(rows > 600);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
