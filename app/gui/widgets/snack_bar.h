#pragma once

#include <QFrame>
#include <QPointer>

#include <chrono>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// A floating message at the bottom of the window: 520 wide, ink background,
// an optional action; it goes away by itself unless told to stay.
class SnackBar final : public QFrame
{
    Q_OBJECT

public:
    struct Action
    {
        QString label;
        std::function<void()> run;
    };

    // Shows a message in the window of `anchor`, replacing the one shown there.
    // A duration of zero keeps it until it is dismissed (close button) or replaced.
    static SnackBar *show(QWidget *anchor, const QString &text, std::optional<Action> action = {},
                          std::chrono::milliseconds duration = std::chrono::milliseconds(4000));
    // The same, centred over `area` (window coordinates, asked again whenever the window
    // resizes) rather than at the bottom: for a notice that must not cover the controls
    // the owner is about to press.
    static SnackBar *showOver(QWidget *anchor, const QString &text, std::function<QRect()> area,
                              std::chrono::milliseconds duration = std::chrono::milliseconds(4000));
    // The message shown in the window of `anchor`, or nullptr.
    static SnackBar *current(QWidget *anchor);

    QString text() const;
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SnackBar(QWidget *host, const QString &text, std::optional<Action> action, bool stays);
    void place();

    QLabel *m_text;
    QPushButton *m_action = nullptr;
    std::function<void()> m_run;
    std::function<QRect()> m_area;
    QTimer *m_timer;
};
