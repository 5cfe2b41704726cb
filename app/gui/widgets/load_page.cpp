/*
 * Turns a LoadView into what is on screen. LoadPage::render() picks one page of the stack and lets
 * LoadBar::render() decide whether the line above it shows. Both count a failure only while no
 * load is running. Neither starts a load: clicks in the bar and the error pane are passed on as
 * retry(), and the owner must call render() again with each new state.
 */
#include "widgets/load_page.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- LoadBar ----

LoadBar::LoadBar(QWidget *parent)
    : QFrame(parent), m_icon(new QLabel(this)), m_text(new QLabel(this)),
      m_retry(new QPushButton(this))
{
    setObjectName(u"loadBar"_s);
    // A child widget does not paint its palette's Window colour unless this is on, so the orange
    // tint below depends on it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Zede::alpha(Zede::color::orange, 0.08));
    setPalette(pal);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 12, 8);
    row->setSpacing(10);
    m_icon->setFixedSize(22, 22);
    row->addWidget(m_icon);
    m_text->setObjectName(u"loadBarText"_s);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    Zede::tone(m_text, Zede::color::ink, 15, Zede::SemiBold);
    row->addWidget(m_text, 1);
    m_retry->setObjectName(u"loadBarRetry"_s);
    m_retry->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_retry);
    connect(m_retry, &QPushButton::clicked, this, &LoadBar::retry);
    hide();
}

QString LoadBar::when(const QDateTime &at, const QDateTime &now)
{
    // Calendar dates are compared, not elapsed time: something received at 23:59 is already shown
    // with its date at 00:01.
    return at.toString(at.date() == now.date() ? u"HH:mm"_s : u"yyyy-MM-dd HH:mm"_s);
}

void LoadBar::setBanner(const char *text, const char *retry)
{
    // Only the pointers are kept, so the retry text needs static storage as well. Nothing is
    // redrawn until the next render().
    m_bannerText = text;
    m_bannerRetry = retry;
}

void LoadBar::setWording(Wording wording, const char *retry)
{
    m_wording = std::move(wording);
    m_wordingRetry = retry;
}

void LoadBar::render(const LoadView &view, bool sayCopy)
{
    // Kept so that changeEvent() can draw the same state again in a new language.
    m_view = view;
    m_sayCopy = sayCopy;
    const bool failed = view.failure && !view.loading;
    if (!view.hasValue && failed && m_bannerText) {
        m_text->setText(ui(m_bannerText));
        m_text->setToolTip(plainToolTip(view.failure->text));
        // The name of the icon in place is kept as a property, so repeated renders do not build
        // the same pixmap again. Both branches must keep it up to date, or the bar would hold on
        // to a stale icon.
        if (m_icon->property("iconName").toString() != u"info") {
            m_icon->setPixmap(
                Zede::pixmap(u"info"_s, Zede::color::orange, 20, false, devicePixelRatioF()));
            m_icon->setProperty("iconName", u"info"_s);
        }
        m_retry->setText(ui(m_bannerRetry));
        m_retry->setEnabled(true);
        show();
        return;
    }
    // The line names a time, so it needs a valid loadedAt. A fresh value without a failure hides
    // the bar; a saved copy with sayCopy false brings it up only once a reload has failed.
    const bool shown =
        view.hasValue && view.loadedAt.isValid() && (failed || (view.savedCopy && sayCopy));
    if (!shown) {
        hide();
        return;
    }
    const QString at = when(view.loadedAt, view.now);
    // A custom wording replaces both shared texts, so it has to tell a failure from a saved copy
    // by itself.
    m_text->setText(m_wording ? m_wording(view)
                    : failed ? ui("새로 불러오지 못했어요 · {p0}에 받은 내용이에요", {at})
                             : ui("저장해 둔 내용이에요 · {p0}에 받았어요", {at}));
    // Cleared for a saved copy, or the tooltip of an earlier failure would linger.
    m_text->setToolTip(failed ? plainToolTip(view.failure->text) : QString());
    const QString icon = failed && !view.failure->noNetwork ? u"error"_s : u"wifi-off"_s;
    if (m_icon->property("iconName").toString() != icon) {
        m_icon->setPixmap(Zede::pixmap(icon, Zede::color::orange, 20, false, devicePixelRatioF()));
        m_icon->setProperty("iconName", icon);
    }
    m_retry->setText(m_wordingRetry ? ui(m_wordingRetry) : ui("다시 시도"));
    // Here loading can only be true for a saved copy, whose line stays up during the reload; the
    // button is off so that a second one is not asked for.
    m_retry->setEnabled(!view.loading);
    show();
}

QString LoadBar::text() const
{
    // isHidden() reflects the bar's own hide(), so the text is also returned while the window
    // itself is not yet shown.
    return isHidden() ? QString() : m_text->text();
}

void LoadBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !isHidden())
        render(m_view, m_sayCopy);
    QFrame::changeEvent(event);
}

// ---- LoadPage ----

LoadPage::LoadPage(QWidget *content, QWidget *empty, Options options, QWidget *parent)
    : QWidget(parent), m_options(options), m_bar(new LoadBar(this)),
      m_stack(new QStackedWidget(this)), m_spinner(new QWidget), m_content(content), m_empty(empty)
{
    setObjectName(u"loadPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_stack, 1);
    auto *spinnerColumn = new QVBoxLayout(m_spinner);
    spinnerColumn->addWidget(new Spinner(44, m_spinner), 0, Qt::AlignCenter);
    // Adding a page to the stack also makes the stack its parent, which is how content and empty
    // become the page's own.
    m_stack->addWidget(m_spinner);
    m_stack->addWidget(m_content);
    if (m_empty)
        m_stack->addWidget(m_empty);
    m_bar->setBanner(m_options.banner, m_options.bannerRetry);
    m_bar->setWording(m_options.wording, m_options.wordingRetry);
    connect(m_bar, &LoadBar::retry, this, &LoadPage::retry);
}

void LoadPage::showPage(Shows shows, QWidget *page)
{
    m_shows = shows;
    m_stack->setCurrentWidget(page);
    // Leaving the error page drops its pane. The deletion is deferred because this may run inside
    // the pane's own retry signal, when the owner renders the loading state straight away.
    if (m_error && page != m_error) {
        m_error->deleteLater();
        m_error = nullptr;
    }
}

void LoadPage::render(const LoadView &view, bool isEmpty)
{
    const bool failed = view.failure && !view.loading;
    if (!view.hasValue && failed && m_options.banner) {
        m_bar->render(view, m_options.sayCopy);
        showPage(Shows::content, m_content);
        return;
    }
    // With keepOnFailure false a failed reload lands here even though a value exists. While the
    // retry runs, failed is false again, so the old content returns instead of the spinner.
    if (!view.hasValue || (failed && !m_options.keepOnFailure)) {
        m_bar->hide();
        // No value and no current failure covers both a running first load and one that has not
        // started.
        if (!failed) {
            showPage(Shows::spinner, m_spinner);
            return;
        }
        // A new pane for a new failure: its text and icon are set when it is made.
        if (!m_error || m_error->text() != LoadError::textFor(view.failure->text) ||
            m_error->showsNoNetwork() != view.failure->noNetwork) {
            if (m_error)
                m_error->deleteLater();
            m_error = new LoadError(view.failure->text, view.failure->noNetwork);
            connect(m_error, &LoadError::retry, this, &LoadPage::retry);
            m_stack->addWidget(m_error);
        }
        m_shows = Shows::error;
        m_stack->setCurrentWidget(m_error);
        return;
    }
    m_bar->render(view, m_options.sayCopy);
    // Without an empty widget, an empty value shows the content page. The bar above is rendered
    // either way.
    if (isEmpty && m_empty)
        showPage(Shows::empty, m_empty);
    else
        showPage(Shows::content, m_content);
}
