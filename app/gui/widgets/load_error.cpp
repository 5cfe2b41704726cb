/*
 * Builds the screen shown when a first load fails: a scrolling column with an icon, the error's
 * text and a retry button. The raw error text is kept and the shown text is derived from it on
 * each render, so a language change swaps the wording without building the widget again. The
 * button just emits retry(); loading again is up to whoever listens.
 */
#include "widgets/load_error.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LoadError::LoadError(const QString &errorText, bool noNetwork, QWidget *parent)
    : QScrollArea(parent), m_errorText(errorText), m_noNetwork(noNetwork), m_icon(new QLabel),
      m_text(new QLabel), m_retry(new QPushButton)
{
    setObjectName(u"loadError"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(28, 96, 28, 24);
    column->setSpacing(0);
    m_icon->setObjectName(u"loadErrorIcon"_s);
    m_icon->setPixmap(Zede::pixmap(noNetwork ? u"no-network"_s : u"error"_s, Zede::color::secondary,
                                   40, false, devicePixelRatioF()));
    // A pixmap does not carry its name, so the name is kept here as a property.
    m_icon->setProperty("iconName", noNetwork ? u"no-network"_s : u"error"_s);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(14);
    m_text->setObjectName(u"loadErrorText"_s);
    m_text->setTextFormat(Qt::PlainText); // the server's "detail" is shown as it came
    Zede::tone(m_text, Zede::color::secondary, 18, Zede::Medium);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    column->addSpacing(20);
    m_retry->setObjectName(u"retryButton"_s);
    m_retry->setMinimumSize(140, 50);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setWidget(body);
    connect(m_retry, &QPushButton::clicked, this, &LoadError::retry);
    render();
}

LoadError *LoadError::fromException(const std::exception &error, QWidget *parent)
{
    // The pointer form of dynamic_cast gives null instead of throwing, so other exceptions fall
    // through to what(), read as UTF-8 and shown with the general error icon.
    if (const auto *api = dynamic_cast<const ApiError *>(&error))
        return new LoadError(api->message(), api->isNoNetwork(), parent);
    return new LoadError(QString::fromUtf8(error.what()), false, parent);
}

QString LoadError::textFor(const QString &errorText)
{
    QString text = errorText;
    // The marker is 11 characters long and is found anywhere in the text, not just at the start:
    // "Load Exception: timeout" becomes "Load timeout". A second marker stays.
    const qsizetype at = text.indexOf(u"Exception: "_s);
    if (at >= 0)
        text.remove(at, 11);
    return text.isEmpty() ? ui("불러오지 못했어요.") : text;
}

QString LoadError::text() const
{
    return textFor(m_errorText);
}

void LoadError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QScrollArea::changeEvent(event);
}

void LoadError::render()
{
    m_text->setText(text());
    m_retry->setText(ui("다시 시도"));
}
