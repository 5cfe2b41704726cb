#pragma once

#include "models/stats.h"

#include <QDate>
#include <QStackedWidget>

#include <optional>

class BestSellers;
class FigureCard;
class FulfilCard;
class HourChart;
class LoadError;
class PayCard;
class QScrollArea;
class Spinner;
class WeekdayChart;

// The line over the figures: the period they cover, a small spinner while a reload runs,
// and in red that the last reload failed.
class PeriodLine final : public QWidget
{
    Q_OBJECT

public:
    explicit PeriodLine(QWidget *parent = nullptr);
    void set(QString period, bool reloading, QString failure);
    QString period() const { return m_period; }
    QString failure() const { return m_failure; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSpinner();
    QString m_period;
    QString m_failure;
    Spinner *m_spinner;
};

// The analysis view: a spinner on the first load, the error pane when it failed, else the
// figures of the period in one scrolling column whose cards stand in rows from 900 wide.
class AnalysisView final : public QStackedWidget
{
    Q_OBJECT

public:
    struct State
    {
        std::optional<Overview> overview;
        bool loading = true;
        std::optional<QString> error;
        bool errorNoNetwork = false;
        QDate today;
        // When the shown figures were received ("HH:mm"); empty: not said.
        QString asOf;
    };

    explicit AnalysisView(QWidget *parent = nullptr);
    void render(const State &state);
    bool wide() const { return m_wide; }
    // The wide arrangement starts at this content width.
    static constexpr int kWideFrom = 900;

Q_SIGNALS:
    void retry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();

    QWidget *m_spinnerPage;
    LoadError *m_error = nullptr;
    QScrollArea *m_scroll;
    QWidget *m_body;
    PeriodLine *m_period;
    QWidget *m_empty;
    QList<FigureCard *> m_figures;
    PayCard *m_pay;
    FulfilCard *m_fulfil;
    WeekdayChart *m_weekdays;
    HourChart *m_hours;
    BestSellers *m_sellers;
    bool m_hasFigures = false;
    bool m_wide = true;
};
