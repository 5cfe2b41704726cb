#pragma once

#include "core/loadable.h"
#include "models/stats.h"

#include <QDate>
#include <QWidget>

class BestSellers;
class FigureCard;
class FulfilCard;
class HourChart;
class LoadPage;
class PayCard;
class QScrollArea;
class TintedLabel;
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

// The analysis view: its load page (a spinner on the first load, the error pane when it
// failed) over the figures of the period in one scrolling column whose cards stand in rows
// from 900 wide.
class AnalysisView final : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisView(QWidget *parent = nullptr);
    // asOf: when the shown figures were received ("HH:mm"); empty: not said.
    void render(const Loadable<Overview> &overview, QDate today, const QString &asOf);
    LoadPage *page() const { return m_page; }
    // What the page shows: the figures' scroll, the error pane, or the page itself (spinner).
    QWidget *currentWidget() const;
    bool wide() const { return m_wide; }
    // The wide arrangement starts at this content width.
    static constexpr int kWideFrom = 900;

Q_SIGNALS:
    void retry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();

    QScrollArea *m_scroll;
    LoadPage *m_page;
    QWidget *m_body;
    PeriodLine *m_period;
    TintedLabel *m_empty;
    QList<FigureCard *> m_figures;
    PayCard *m_pay;
    FulfilCard *m_fulfil;
    WeekdayChart *m_weekdays;
    HourChart *m_hours;
    BestSellers *m_sellers;
    bool m_hasFigures = false;
    bool m_wide = true;
};
