#pragma once

#include "core/loadable.h"

#include <QFrame>

#include <functional>
#include <optional>

class LoadError;
class QLabel;
class QPushButton;
class QStackedWidget;

// What a load state shows, without its value: enough to draw the page and the bar.
struct LoadView
{
    bool hasValue = false;
    bool loading = false;
    std::optional<LoadFailure> failure;
    QDateTime loadedAt;
    bool savedCopy = false;
    QDateTime now;

    template <class T> static LoadView of(const Loadable<T> &state)
    {
        return {state.hasValue(), state.loading(),   state.failure(),
                state.loadedAt(), state.savedCopy(), state.now()};
    }
};

// The dated line over content that is not fresh from the server: a saved copy, or what was
// shown before a reload failed, with the time it was received and a retry.
class LoadBar final : public QFrame
{
    Q_OBJECT

public:
    explicit LoadBar(QWidget *parent = nullptr);
    // Shown for a saved copy or a failed reload with content kept; hidden otherwise.
    // sayCopy false: a saved copy shows without the line (a failure still shows it).
    void render(const LoadView &view, bool sayCopy = true);
    QString text() const;
    // A failed load with nothing to show says text (a source text with static storage, looked up
    // when shown) with a retry button saying retry, instead of hiding. Empty text: hidden as
    // before.
    void setBanner(const char *text, const char *retry);
    // A screen's own words for the line and its button (the orders list names its age);
    // empty: the shared wording.
    using Wording = std::function<QString(const LoadView &)>;
    void setWording(Wording wording, const char *retry);
    // The time as the bar says it: the clock time today, else the date with it.
    static QString when(const QDateTime &at, const QDateTime &now);

Q_SIGNALS:
    void retry();

protected:
    void changeEvent(QEvent *event) override;

private:
    LoadView m_view;
    bool m_sayCopy = true;
    const char *m_bannerText = nullptr;
    const char *m_bannerRetry = nullptr;
    Wording m_wording;
    const char *m_wordingRetry = nullptr;
    QLabel *m_icon;
    QLabel *m_text;
    QPushButton *m_retry;
};

// One page for what a screen loads: a spinner on the first load, the error pane with retry
// when it failed, the empty state, or the content with the dated bar over it.
class LoadPage final : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // A failed reload keeps the content with the bar; false: the error pane takes over.
        bool keepOnFailure = true;
        // A saved copy says so in the bar; false: it shows silently until the server answers.
        bool sayCopy = true;
        // Not empty: a failed first load shows the content (with nothing in it) under the bar
        // saying this source text, with a retry button saying bannerRetry, instead of the
        // error pane.
        const char *banner = nullptr;
        const char *bannerRetry = nullptr;
        // Not empty: the bar's own text for a saved copy or a failed reload, and its button's
        // source text.
        LoadBar::Wording wording = {};
        const char *wordingRetry = nullptr;
    };
    enum class Shows
    {
        spinner,
        error,
        empty,
        content
    };

    // content and empty become the page's; empty may be null (never shown then).
    LoadPage(QWidget *content, QWidget *empty, Options options, QWidget *parent = nullptr);
    LoadPage(QWidget *content, QWidget *empty, QWidget *parent = nullptr)
        : LoadPage(content, empty, Options(), parent)
    {
    }

    // isEmpty: the value holds nothing to list.
    void render(const LoadView &view, bool isEmpty = false);
    Shows shows() const { return m_shows; }
    LoadBar *bar() const { return m_bar; }
    LoadError *error() const { return m_error; }

Q_SIGNALS:
    void retry();

private:
    void showPage(Shows shows, QWidget *page);

    Options m_options;
    Shows m_shows = Shows::spinner;
    LoadBar *m_bar;
    QStackedWidget *m_stack;
    QWidget *m_spinner;
    QWidget *m_content;
    QWidget *m_empty;
    LoadError *m_error = nullptr;
};
