#pragma once

#include "models/stats.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class AnalysisView;
class ChoiceChip;
class DiveVoz;
class MonthlyView;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class ViewChip;

// The "통계" screen: the analysis of a recent period and the year month by month with a
// calendar of the chosen month. Both views stay built; switching only shows the other.
class StatsScreen final : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        // Today's date (tests and screenshots fix it).
        std::function<QDate()> today = [] { return QDate::currentDate(); };
        // Load at once when built (the shell's screens do).
        bool loadNow = true;
    };
    enum View
    {
        Analysis = 0,
        Monthly = 1
    };
    static constexpr int kPeriods[5] = {1, 7, 30, 90, 0};

    explicit StatsScreen(Services services, QWidget *parent = nullptr);
    ~StatsScreen() override;

    View view() const { return m_view; }
    int period() const { return m_period; }
    const std::optional<Overview> &overview() const { return m_overview; }
    bool overviewLoading() const { return m_overviewLoading; }
    std::optional<QString> overviewError() const;
    const std::optional<OrderStats> &yearStats() const { return m_stats; }
    bool yearLoading() const { return m_statsLoading; }
    std::optional<QString> yearError() const;
    int chosenMonth() const { return m_month; }
    const std::optional<MonthDays> &days() const { return m_days; }
    bool daysLoading() const { return m_daysLoading; }
    // The shown view has data to export.
    bool canExport() const;
    AnalysisView *analysisView() const { return m_analysis; }
    MonthlyView *monthlyView() const { return m_monthly; }

    void setView(View view);
    // Another period reloads the figures; the current one does nothing.
    void choosePeriod(int days);
    QCoro::Task<void> loadOverview();
    QCoro::Task<void> loadYear(int year);
    QCoro::Task<void> chooseMonth(int month);
    QCoro::Task<void> loadDays();
    // Saves the shown view as CSV through the save dialog; says in a snack bar how it went.
    QCoro::Task<void> exportShown();

Q_SIGNALS:
    void overviewSettled();
    void yearSettled();
    void daysSettled();
    void exported();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Failure
    {
        QString text;
        bool noNetwork = false;
    };

    QWidget *buildHeader();
    void sync(); // brings both views and the header in line with the state
    void renderHeader();
    void renderYearChips();
    void retranslate();
    void fitHeader();

    Services m_services;
    View m_view = Analysis;
    int m_period = 30;
    std::optional<Overview> m_overview;
    bool m_overviewLoading = true;
    std::optional<Failure> m_overviewError;
    int m_overviewSerial = 0;
    std::optional<OrderStats> m_stats;
    bool m_statsLoading = true;
    std::optional<Failure> m_statsError;
    int m_askedYear = 0;
    int m_statsSerial = 0;
    int m_month;
    std::optional<MonthDays> m_days;
    bool m_daysLoading = false;
    int m_daysSerial = 0;

    QWidget *m_header = nullptr;
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_chipRow = nullptr;
    QWidget *m_headerRule = nullptr;
    QList<ViewChip *> m_viewChips;
    QStackedWidget *m_chipPages;
    QList<ChoiceChip *> m_periodChips;
    QWidget *m_yearChipBox;
    QHBoxLayout *m_yearChipRow;
    QList<int> m_yearChipYears;
    QPushButton *m_export;
    QStackedWidget *m_views;
    AnalysisView *m_analysis;
    MonthlyView *m_monthly;
};
