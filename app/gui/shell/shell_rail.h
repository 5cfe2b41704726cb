#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <QAbstractButton>

#include "shell/shell.h"

#include <array>
#include <functional>
#include <utility>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QSpacerItem;

// The shell's menu: its seven entries, their labels and icons.
namespace ShellMenu {
constexpr int kEntries = 7;

// What a screen is built with: the session's services, the shell's clock (tests move it) and
// a call that redraws the shell when the screen changed its state (such as the sound).
struct Context
{
    const Shell::Services &services;
    BossClock::Wall now;
    std::function<void()> redraw;
};

// One entry of the menu, in the rail's order: its name (looked up), its icon, the object
// name of its screen and how the shell builds that screen; no builder: the shell makes the
// screen itself.
struct Entry
{
    const char *label;
    const char *icon;
    const char *screenName;
    QWidget *(*build)(const Context &context);
};
// Defined where the screens are composed (the shell).
const std::array<Entry, kEntries> &entries();

// The label of an entry, looked up.
QString label(int index);
QString icon(int index);
} // namespace ShellMenu

// One entry of the navigation rail, painted.
class RailItem final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kHeight = 52;
    static constexpr int kCompactHeight = 44;

    RailItem(int index, QWidget *parent);
    void set(bool selected, bool folded, qint64 badge);
    qint64 badge() const { return m_badge; }
    bool selected() const { return m_selected; }
    // The label as it is painted at the present width (cut with "…" when it does not fit).
    QString shownText() const;
    // The badge at the row's end; false when there is none or it sits on the icon.
    bool badgeAtEnd() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect textRect(bool roomForBadge) const;
    int badgeWidth() const;
    QFont labelFont(bool roomForBadge) const;

    int m_index;
    bool m_selected = false;
    bool m_folded = false;
    qint64 m_badge = 0;
};

// The rail's sound control.
class SoundState final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SoundState(QWidget *parent);
    void set(bool on, bool folded, bool compact);
    bool on() const { return m_on; }
    QString hint() const { return m_hint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_on = true;
    bool m_folded = false;
    QString m_hint;
};

// The navigation rail on the left of the shell: the seven entries, the sound control,
// the keyboard hint, the fold button and the version. Scrolls when the window is short;
// when that happens the entries close up first.
class ShellRail final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kWide = 196;
    static constexpr int kNarrow = 68;

    explicit ShellRail(QWidget *parent = nullptr);

    struct State
    {
        int index = 0;
        bool folded = false;
        qint64 pending = 0; // the badge of the orders entry
        bool soundOn = true;
        QString versionText;
    };
    void render(const State &state);
    // The width for the folded state; animated when asked.
    void setWidthFor(bool folded, bool animate);
    // The entries closed up to fit a short window.
    bool compact() const { return m_compact; }

Q_SIGNALS:
    void chosen(int index);
    void soundClicked();
    void foldClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fit();
    void setCompact(bool compact);

    State m_state;
    bool m_compact = false;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QList<RailItem *> m_items;
    // The gaps around the divider and the keyboard hint, with their usual height.
    QList<std::pair<QSpacerItem *, int>> m_gaps;
    SoundState *m_soundState = nullptr;
    QLabel *m_keyboardIcon = nullptr;
    QLabel *m_keyboardText = nullptr;
    QPushButton *m_foldButton = nullptr;
    QLabel *m_version = nullptr;
};
