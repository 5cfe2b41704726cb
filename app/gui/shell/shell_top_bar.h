#pragma once

#include <QDateTime>
#include <QFrame>
#include <QList>

class AlertHistory;
class DiveVoz;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QToolButton;
class Watcher;

// The shell's top bar, the counter's dashboard: the store, the orders waiting, today's
// figures, the clock, the sound button and the bell. Red while new orders cannot be
// received.
class ShellTopBar final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHeight = 66;

    struct Figures
    {
        qint64 pending = 0;
        qint64 todayCount = 0;
        qint64 todayAmount = 0;
        QDateTime now;
    };

    ShellTopBar(DiveVoz &api, Watcher &watcher, AlertHistory &history, QWidget *parent = nullptr);

    void render(const Figures &figures);
    // Again with the figures last given (the watcher, the session or the history changed).
    void render() { render(m_figures); }
    QToolButton *bell() const { return m_bell; }
    QSize minimumSizeHint() const override;
    // Where a passing notice covers nothing to press: from the chips to the sound button
    // (over the figures and the clock), or from the left edge when that is too narrow.
    QRect quietArea() const;

Q_SIGNALS:
    void soundClicked();
    void historyClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Folds the chips and tightens the gaps when the row does not fit in one line.
    void fit();
    int widthNeeded(bool compact) const;

    DiveVoz &m_api;
    Watcher &m_watcher;
    AlertHistory &m_history;
    Figures m_figures;

    QLabel *m_storeIcon = nullptr;
    QLabel *m_martName = nullptr;
    QLabel *m_pendingChip = nullptr;
    QLabel *m_todayCountCaption = nullptr;
    QLabel *m_todayCountValue = nullptr;
    QLabel *m_todayAmountCaption = nullptr;
    QLabel *m_todayAmountValue = nullptr;
    QList<QWidget *> m_separators;
    QList<std::pair<QSpacerItem *, int>> m_gaps; // with its width when there is room
    QHBoxLayout *m_row = nullptr;
    bool m_compact = false;
    QLabel *m_clockLabel = nullptr;
    QPushButton *m_soundButton = nullptr;
    QToolButton *m_bell = nullptr;
    QLabel *m_silentWarning = nullptr;
};
