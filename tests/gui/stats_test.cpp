// The statistics screen offscreen: against the stand-in server for its loads, switching and
// export, and against a canned peer for answers of the wrong shape.
#include "core/app_language.h"
#include "platform/file_dialogs.h"
#include "services/boss_api.h"
#include "stats/stats_analysis.h"
#include "stats/stats_cards.h"
#include "stats/stats_charts.h"
#include "stats/stats_monthly.h"
#include "stats/stats_screen.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "canned_http.h"
#include "gui_helpers.h"
#include "recording_file_dialogs.h"
#include "signed_in.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {
// True once none of the three loads is running. The tests wait for it before they dereference
// overview(), yearStats() and days(), which hold nothing until a load has succeeded.
bool settled(const StatsScreen &s)
{
    return !s.overviewLoading() && !s.yearLoading() && !s.daysLoading();
}

// A well-formed overview whose figures agree with each other: 4 orders at an average of 13000 make
// 52000. wrongTypesAreFailuresNotFigures() uses it as the good answer that later bad ones must not
// replace.
const QByteArray kOverview =
    R"({"days": 30, "from": "2026-11-16", "orders": 4, "amount": 52000, "avg": 13000,
    "by_pay": [{"method": "card", "label": "카드", "count": 4, "amount": 52000, "received": 52000}],
    "weekday": [{"weekday": 2, "count": 4, "amount": 52000}], "hour": [{"hour": 18, "count": 4}],
    "prev": {"orders": 2, "amount": 26000}})";
} // namespace

class StatsGuiTest : public QObject
{
    Q_OBJECT

    SignedIn m_s;
    // Stands in for the system's file dialogs: answer() sets the path that the next save gets, and
    // saves records what was asked for, including the suggested name.
    RecordingFileDialogs m_dialogs;

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        QVERIFY(m_s.start());
        FileDialogs::install(&m_dialogs);
    }

    void cleanupTestCase() { FileDialogs::install(nullptr); }

    void loadsBothViewsAndSwitches()
    {
        StatsScreen screen({m_s.api()});
        screen.resize(1280, 760);
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        QCOMPARE(screen.period(), 30);
        QCOMPARE(screen.overview()->days, 30);
        QVERIFY(screen.overview()->orders > 0);
        QVERIFY(!screen.yearStats()->months.isEmpty());
        QCOMPARE(screen.chosenMonth(),
                 screen.yearStats()->months.last().month); // the last month is chosen
        QCOMPARE(screen.days()->month, screen.chosenMonth());
        QVERIFY(screen.canExport());

        // The analysis shows the figures: the order count with its comparison line.
        auto *orders = child<FigureCard>(&screen, u"statsFigure0"_s);
        QVERIFY(orders->isVisible());
        QCOMPARE(orders->value(),
                 ui("{p0}건", {QLocale(QLocale::English).toString(screen.overview()->orders)}));
        QVERIFY(orders->line().contains(u"직전 30일보다"_s));

        // Switching views keeps both built and asks the server nothing.
        m_s.server().clearJournal();
        QTest::mouseClick(child(&screen, u"statsViewMonthly"_s), Qt::LeftButton);
        QCOMPARE(screen.view(), StatsScreen::Monthly);
        QVERIFY(screen.monthlyView()->isVisible());
        QVERIFY(screen.monthlyView()->dayPane()->shows() == DayPane::Shows::Month);
        QTest::mouseClick(child(&screen, u"statsViewAnalysis"_s), Qt::LeftButton);
        QCOMPARE(screen.view(), StatsScreen::Analysis);
        QCOMPARE(m_s.server().journal().size(), 0);

        // Clicking another month's row loads its days.
        QTest::mouseClick(child(&screen, u"statsViewMonthly"_s), Qt::LeftButton);
        MonthList *list = screen.monthlyView()->monthList();
        const int other = screen.yearStats()->months.size() > 1
                              ? screen.yearStats()->months.first().month
                              : screen.chosenMonth();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(other).center());
        QCOMPARE(screen.chosenMonth(), other);
        QTRY_VERIFY(!screen.daysLoading());
        QCOMPARE(screen.days()->month, other);
        // The calendar's hover text of the first day names its weekday or says it was closed.
        const QString hover = screen.monthlyView()->dayPane()->hoverText(0);
        QVERIFY2(hover.startsWith(u"1일"_s), qPrintable(hover));
    }

    void periodReplyAfterChangeIsDropped()
    {
        StatsScreen screen({m_s.api()});
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        // The 7-day answer comes late; 90 days is chosen meanwhile and answered first.
        m_s.server().failNext(1, {{u"mode"_s, u"delay"_s},
                                  {u"delay_ms"_s, 400},
                                  {u"path"_s, u"/marts/me/stats/overview"_s}});
        QSignalSpy replies(m_s.api().network(), &QNetworkAccessManager::finished);
        screen.choosePeriod(7);
        screen.choosePeriod(90);
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(screen.period(), 90);
        QCOMPARE(screen.overview()->days, 90);
        QVERIFY(!screen.overviewLoading());
        // Choosing the shown period again asks nothing.
        m_s.server().clearJournal();
        screen.choosePeriod(90);
        QVERIFY(!screen.overviewLoading());
        QCOMPARE(m_s.server().journal().size(), 0);
    }

    void failedReloadKeepsOlderFigures()
    {
        StatsScreen screen({m_s.api()});
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        const qint64 shown = screen.overview()->orders;
        m_s.server().failNext(1, {{u"mode"_s, u"status"_s},
                                  {u"status"_s, 500},
                                  {u"path"_s, u"/marts/me/stats/overview"_s}});
        screen.choosePeriod(7);
        QTRY_VERIFY(!screen.overviewLoading());
        QCOMPARE(screen.overview()->days, 30); // the older figures stay
        QCOMPARE(screen.overview()->orders, shown);
        auto *line = child<PeriodLine>(&screen, u"statsPeriodLine"_s);
        QCOMPARE(line->failure(), u"서버가 잠깐 쉬고 있어요(500)."_s);
        QVERIFY(screen.analysisView()->currentWidget()->objectName() == u"statsAnalysisScroll");
        // The next load that works clears the red line.
        screen.choosePeriod(90);
        QTRY_VERIFY(!screen.overviewLoading());
        QCOMPARE(screen.overview()->days, 90);
        QVERIFY(line->failure().isEmpty());
    }

    // The figures include today: while shown they are asked again once older than five
    // minutes, say as of when they are, and a failed reload keeps them with that time.
    void figuresOfTodayStayFresh()
    {
        QDateTime now(QDate::currentDate(), QTime(9, 0));
        StatsScreen screen({m_s.api(), [&] { return now.date(); }, true, [&] { return now; },
                            std::chrono::hours(1)});
        screen.resize(1280, 760);
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        auto *line = child<PeriodLine>(&screen, u"statsPeriodLine"_s);
        QVERIFY2(line->period().endsWith(u"09:00 기준"_s), qPrintable(line->period()));
        auto *check = child<QTimer>(&screen, u"statsFreshness"_s);
        QVERIFY(check->isActive());

        now = now.addSecs(4 * 60);
        screen.checkFreshness();
        QVERIFY(!screen.overviewLoading() && !screen.yearLoading()); // still fresh: nothing asked

        now = now.addSecs(2 * 60);
        screen.checkFreshness();
        QVERIFY(screen.overviewLoading() && screen.yearLoading());
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        QVERIFY2(line->period().endsWith(u"09:06 기준"_s), qPrintable(line->period()));

        // The reload fails: the figures and their time stay, with the failure beside them.
        const qint64 shown = screen.overview()->orders;
        m_s.server().failNext(1, {{u"mode"_s, u"status"_s},
                                  {u"status"_s, 500},
                                  {u"path"_s, u"/marts/me/stats/overview"_s}});
        now = now.addSecs(6 * 60);
        screen.checkFreshness();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        QCOMPARE(screen.overview()->orders, shown);
        QVERIFY(line->period().endsWith(u"09:06 기준"_s));
        QCOMPARE(line->failure(), u"서버가 잠깐 쉬고 있어요(500)."_s);
        // The next check asks again (the failed figures are still old) and clears the line.
        screen.checkFreshness();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        QVERIFY(line->failure().isEmpty());
        QVERIFY(line->period().endsWith(u"09:12 기준"_s));

        // Hidden, it asks nothing; the checks run only while it is shown.
        screen.hide();
        QVERIFY(!check->isActive());
        screen.show();
        QVERIFY(check->isActive());
    }

    // A reload that fails keeps both views' figures under the dated bar; each bar's retry,
    // clicked, asks again and the bar goes once the answer is in.
    void failedReloadKeepsBothViewsUnderTheBar()
    {
        StatsScreen screen({m_s.api()});
        screen.resize(1280, 760);
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        const qint64 orders = screen.overview()->orders;
        const qsizetype months = screen.yearStats()->months.size();
        m_s.server().failNext(
            2, {{u"mode"_s, u"status"_s}, {u"status"_s, 500}, {u"path"_s, u"/marts/me/stats"_s}});
        screen.reload();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
        QCOMPARE(screen.overview()->orders, orders);
        QCOMPARE(screen.yearStats()->months.size(), months);

        for (const StatsScreen::View view : {StatsScreen::Analysis, StatsScreen::Monthly}) {
            screen.setView(view);
            LoadPage *page = view == StatsScreen::Analysis ? screen.analysisView()->page()
                                                           : screen.monthlyView()->page();
            QCOMPARE(page->shows(), LoadPage::Shows::content);
            QVERIFY2(page->bar()->text().startsWith(u"새로 불러오지 못했어요"_s),
                     qPrintable(page->bar()->text()));
            auto *retry = child<QPushButton>(page->bar(), u"loadBarRetry"_s);
            QTRY_VERIFY(retry->isVisible());
            QTest::mouseClick(retry, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);
            QVERIFY(page->bar()->text().isEmpty());
            QCOMPARE(page->shows(), LoadPage::Shows::content);
        }
        QVERIFY(!screen.overviewError() && !screen.yearError());
        QVERIFY(screen.monthlyView()->monthList()->isVisible());
    }

    void wrongTypesAreFailuresNotFigures()
    {
        CannedHttp canned;
        DiveVoz api(m_s.profile().prefs(), m_s.secrets(), canned.baseUrl());
        canned.setJson(R"({"orders": "12", "months": {"month": 1}, "years": [2026]})");
        StatsScreen first({api});
        first.show();
        QTRY_VERIFY(!first.overviewLoading() && !first.yearLoading());
        // Nothing was loaded before: the error panes, with the owner's words.
        QVERIFY(!first.overview() && !first.yearStats());
        auto *pane = child<LoadError>(&first, u"statsAnalysisError"_s);
        QCOMPARE(pane->text(), u"서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."_s);
        QVERIFY(child<LoadError>(&first, u"statsMonthlyError"_s)->isVisibleTo(first.monthlyView()));
        QVERIFY(!first.canExport());

        // Figures first, then an answer of the wrong shape: the period line says so, the figures
        // stay.
        canned.setJson(kOverview);
        StatsScreen second({api});
        second.show();
        QTRY_VERIFY(!second.overviewLoading());
        QCOMPARE(second.overview()->orders, 4);
        canned.setJson(R"({"days": 7, "orders": 5, "by_pay": "card"})");
        second.choosePeriod(7);
        QTRY_VERIFY(!second.overviewLoading());
        QCOMPARE(second.overview()->orders, 4);
        QCOMPARE(child<PeriodLine>(&second, u"statsPeriodLine"_s)->failure(),
                 u"서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."_s);
        // A body that is no JSON object at all is no figures either.
        canned.setJson("[1, 2, 3]");
        second.choosePeriod(90);
        QTRY_VERIFY(!second.overviewLoading());
        QCOMPARE(second.overview()->orders, 4);
        QVERIFY(second.overviewError().has_value());
    }

    // Hovering a chart's solid bar, found by its colour where it is painted, tells that bar's
    // figures in the tip.
    void hoveringASolidBarTellsItsFigures()
    {
        CannedHttp canned;
        DiveVoz api(m_s.profile().prefs(), m_s.secrets(), canned.baseUrl());
        canned.setJson(kOverview); // 4 orders, all on Wednesday, all at 18 o'clock
        StatsScreen screen({api});
        screen.resize(1280, 760);
        screen.show();
        QTRY_VERIFY(!screen.overviewLoading());
        auto *scroll = child<QScrollArea>(&screen, u"statsAnalysisScroll"_s);
        const QList<std::pair<BarChart *, int>> charts{
            {child<WeekdayChart>(&screen, u"statsWeekdays"_s), 2},
            {child<HourChart>(&screen, u"statsHours"_s), 18}};
        for (const auto &[chart, solid] : charts) {
            scroll->ensureWidgetVisible(chart);
            const QImage painted = chart->grab().toImage();
            QPoint at(-1, -1);
            for (int y = painted.height() - 1; y >= 0 && at.x() < 0; --y)
                for (int x = 0; x < painted.width(); ++x)
                    if (painted.pixelColor(x, y) == Zede::color::brand) {
                        at = QPoint(x, y);
                        break;
                    }
            QVERIFY2(at.x() >= 0, chart->objectName().toLatin1());
            QTest::mouseMove(chart, at);
            QTRY_COMPARE(QToolTip::text(), chart->hoverText(solid));
        }
    }

    // No orders in the period and no months in the year: each view says so in its words.
    void emptyFiguresSayTheyAreEmpty()
    {
        CannedHttp canned;
        DiveVoz api(m_s.profile().prefs(), m_s.secrets(), canned.baseUrl());
        canned.setJson(R"({"days": 30, "from": "2026-11-16", "orders": 0, "canceled": 0,
            "year": 2026, "years": [2026], "months": []})");
        StatsScreen screen({api});
        screen.resize(1280, 760);
        screen.show();
        QTRY_VERIFY(!screen.overviewLoading() && !screen.yearLoading());
        auto *none = child<QLabel>(&screen, u"statsNoOrders"_s);
        QVERIFY(none->isVisible());
        QCOMPARE(none->text(), u"이 기간에는 주문이 없어요."_s);
        QVERIFY(!child<QWidget>(&screen, u"statsFigure0"_s)->isVisible());
        screen.setView(StatsScreen::Monthly);
        QCOMPARE(screen.monthlyView()->page()->shows(), LoadPage::Shows::empty);
        auto *nothing = child<QLabel>(&screen, u"statsNothingYet"_s);
        QVERIFY(nothing->isVisible());
        QCOMPARE(nothing->text(), u"아직 볼 것이 없어요."_s);
    }

    void exportsBothViews()
    {
        QTemporaryDir dir;
        StatsScreen screen({m_s.api(), [] { return QDate(2026, 12, 15); }});
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(settled(screen), 10000);

        m_dialogs.answer(dir.filePath(u"analysis"_s));
        QSignalSpy exported(&screen, &StatsScreen::exported);
        child<QPushButton>(&screen, u"statsExport"_s)->click();
        QTRY_COMPARE(exported.size(), 1);
        QCOMPARE(m_dialogs.saves.last().suggestedName,
                 u"통계_분석_%1~2026-12-15.csv"_s.arg(screen.overview()->from));
        const QString path = dir.filePath(u"analysis.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF기간,"));
        QVERIFY(bytes.contains("\r\n요일,주문 수,주문 금액\r\n월,"));
        QCOMPARE(snackText(&screen), u"저장했어요 — "_s + path);

        // Monthly: the chosen month's days are included and name the file.
        screen.setView(StatsScreen::Monthly);
        m_dialogs.answer(dir.filePath(u"month.CSV"_s));
        child<QPushButton>(&screen, u"statsExport"_s)->click();
        QTRY_COMPARE(exported.size(), 2);
        QCOMPARE(m_dialogs.saves.last().suggestedName,
                 u"통계_%1-%2.csv"_s.arg(screen.yearStats()->year)
                     .arg(screen.chosenMonth(), 2, 10, QChar(u'0')));
        QVERIFY(QFile::exists(dir.filePath(u"month.CSV"_s)));

        // Cancelled: nothing written, nothing said.
        SnackBar::current(&screen)->dismiss();
        child<QPushButton>(&screen, u"statsExport"_s)->click();
        QTRY_COMPARE(exported.size(), 3);
        QVERIFY(!SnackBar::current(&screen) || !SnackBar::current(&screen)->isVisible());

        // A folder that cannot be written: the failure in the snack bar.
        m_dialogs.answer(dir.filePath(u"missing/folder/x.csv"_s));
        child<QPushButton>(&screen, u"statsExport"_s)->click();
        QTRY_COMPARE(exported.size(), 4);
        QVERIFY(snackText(&screen).startsWith(u"저장하지 못했어요 — "_s));
    }
};

QTEST_MAIN(StatsGuiTest)
#include "stats_test.moc"
