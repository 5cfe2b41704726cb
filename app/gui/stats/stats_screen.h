#pragma once

#include "core/clock.h"
#include "models/stats.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class AnalysisView;
class ChoiceChip;
class DiveVoz;
class MonthlyView;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QTimer;
class StatsActions;
class ViewChip;

// The "통계" screen: the analysis of a recent period and the year month by month with a
// calendar of the chosen month. Both views stay built; switching only shows the other.
class StatsScreen final : public QWidget, public Reloadable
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
        // The time the figures are received at ("HH:mm 기준") and aged by.
        BossClock::Wall now = BossClock::wallNow;
        // How often the shown screen looks whether its figures are older than kFreshFor.
        std::chrono::milliseconds checkEvery = std::chrono::minutes(1);
    };
    // The figures include today, so they change while the store is open: while shown they
    // are asked again once they are older than this.
    static constexpr std::chrono::minutes kFreshFor{5};
    enum View
    {
        Analysis = 0,
        Monthly = 1
    };
    static constexpr int kPeriods[5] = {1, 7, 30, 90, 0};

    explicit StatsScreen(Services services, QWidget *parent = nullptr);
    ~StatsScreen() override;

    View view() const { return m_view; }
    int period() const;
    const std::optional<Overview> &overview() const;
    // Also before the first answer (or failure) is in.
    bool overviewLoading() const;
    std::optional<QString> overviewError() const;
    const std::optional<OrderStats> &yearStats() const;
    bool yearLoading() const;
    std::optional<QString> yearError() const;
    int chosenMonth() const;
    const std::optional<MonthDays> &days() const;
    bool daysLoading() const;
    StatsActions &actions() const { return *m_actions; }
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

    // Both views' figures again (F5, shown again after a while).
    void reload() override;
    QDateTime loadedAt() const override;
    bool loading() const override { return overviewLoading() || yearLoading(); }
    // Asks again for what is older than kFreshFor or failed, unless already asking; runs
    // every checkEvery while shown.
    void checkFreshness();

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
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildHeader();
    void sync(); // brings both views and the header in line with the state
    void renderHeader();
    void renderYearChips();
    void retranslate();
    void fitHeader();

    Services m_services;
    View m_view = Analysis;
    StatsActions *m_actions;
    QTimer *m_freshness;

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
