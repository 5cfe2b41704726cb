/*
 * Lets the owner write and send the day's push, lists the pushes sent before and holds the flyer
 * section below them. PromotionsActions keeps the overview and the sending flag; its changed
 * signal redraws the history, the push card and the page. Typing goes another way: each edit is
 * cut to the limit, stored in m_typedTitle or m_typedBody and drawn by refreshPush. A send passes
 * canSend, then a question, then the actions, and m_asking covers the time the question is open.
 * Until the first load of both parts has ended, the page shows just its loading state.
 */
#include "promotions/promotions_screen.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "promotions/flyer_section.h"
#include "promotions/promotions_actions.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPreviewFill{0xEA, 0xF6, 0xF0};

// The body field: a few lines, cut at a number of whole characters.
void limitText(QPlainTextEdit *edit, int max)
{
    const QString text = edit->toPlainText();
    if (promoLength(text) <= max)
        return;
    const QString cut = promoCut(text, max);
    QTextCursor cursor = edit->textCursor();
    // Read before setPlainText, which puts the cursor at the start. Positions and size() both
    // count UTF-16 units: when 12 units are cut to 10, a cursor at 12 lands at 10 and one at 4
    // stays at 4.
    const int pos = std::min<int>(cursor.position(), int(cut.size()));
    // Emits textChanged again, so the slot that called this runs a second time inside the first;
    // the cut text is within the limit, so that run returns early.
    edit->setPlainText(cut);
    cursor = edit->textCursor();
    cursor.setPosition(pos);
    edit->setTextCursor(cursor);
}

// The title field likewise (QLineEdit's own limit counts UTF-16 units and splits emoji).
void limitText(QLineEdit *edit, int max)
{
    const QString text = edit->text();
    if (promoLength(text) <= max)
        return;
    const QString cut = promoCut(text, max);
    const int pos = std::min<int>(edit->cursorPosition(), int(cut.size()));
    edit->setText(cut);
    edit->setCursorPosition(pos);
}

} // namespace

// The order matters: buildList places m_flyers and makes the widgets that retranslate fills, and
// changed is connected before the first load so that its answer is drawn.
PromotionsScreen::PromotionsScreen(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)),
      m_actions(new PromotionsActions(m_services.api, m_services.now, this)),
      m_flyers(new FlyerSection(m_services.api))
{
    setObjectName(u"promotionsScreen"_s);
    m_flyers->now = m_services.now; // one clock for the screen and its flyers
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // No error pane of its own: without an overview the card still sends (the server
    // decides); a failed reload keeps the card with the dated bar.
    m_page = new LoadPage(buildList(), nullptr);
    m_page->setObjectName(u"promotionsLoadPage"_s);
    root->addWidget(m_page);
    connect(m_page, &LoadPage::retry, this, &PromotionsScreen::reload);
    connect(m_actions, &PromotionsActions::changed, this, [this] {
        renderHistory();
        refreshPush();
        renderPage();
    });
    retranslate();
    renderPage();
    detached(loadAll(), lcPromotions());
}

PromotionsScreen::~PromotionsScreen() = default;

bool PromotionsScreen::sending() const
{
    return m_actions->sending();
}

const std::optional<PromoPush> &PromotionsScreen::overview() const
{
    return m_actions->overview().value();
}

void PromotionsScreen::reload()
{
    if (m_loading)
        return; // the first load is under way
    detached(loadAll(), lcPromotions());
}

QDateTime PromotionsScreen::loadedAt() const
{
    // The older of the two: the flyers' review states and the day's push both change.
    const QDateTime flyers = m_flyers->loadedAt();
    const QDateTime push = m_actions->overview().loadedAt();
    // Null until a flyer list has come, even with an overview at hand; without an overview the
    // flyers' time stands alone. With the push read at 10:05 and the flyers at 10:02 the result is
    // 10:02.
    if (!push.isValid() || !flyers.isValid())
        return flyers;
    return std::min(push, flyers);
}

bool PromotionsScreen::night() const
{
    return m_actions->night();
}

// Adds the open question to the rules of PromotionsActions, so the button is off while the owner
// is being asked; the sending flag there covers the request.
bool PromotionsScreen::canSend() const
{
    return !m_asking && m_actions->canSend(m_typedTitle, m_typedBody);
}

// Both tasks are awaited before self is tested, as they are locals and waiting for them touches no
// member. loadOverview turns its own failure into load state instead of throwing, so a failed push
// overview does not keep the flyers from being waited for.
QCoro::Task<void> PromotionsScreen::loadAll()
{
    QPointer<PromotionsScreen> self(this);
    // Both start now and run side by side.
    QCoro::Task<void> push = m_actions->loadOverview();
    QCoro::Task<void> flyers = m_flyers->load();
    co_await std::move(push);
    co_await std::move(flyers);
    if (!self)
        co_return;
    m_loading = false;
    renderPage();
}

// Asks, sends and reports. The screen may be deleted during either wait, so self is tested after
// each one before a member is touched.
QCoro::Task<void> PromotionsScreen::sendPush()
{
    QPointer<PromotionsScreen> self(this);
    if (!canSend()) {
        // The card may have been drawn before night began: show why nothing goes out.
        refreshPush();
        co_return;
    }
    // Enter and a click, or a double click: one question, one push.
    m_asking = true;
    refreshPush();
    const bool yes = co_await ConfirmDialog::ask(
        this, ui("배달 되는 회원에게 보낼까요?"), ui("하루에 한 번만 보낼 수 있어요. 바로 갑니다."),
        ui("보내기"), ConfirmDialog::Filled, ui("그만두기"));
    if (!self)
        co_return;
    m_asking = false;
    refreshPush();
    if (!yes || m_actions->sending())
        co_return;
    // The texts go in by value, so typing during the request changes nothing in the push. After a
    // success send has also tried to reload the overview before it returns.
    const PromotionsActions::Sent sent = co_await m_actions->send(m_typedTitle, m_typedBody);
    if (!self || sent.message.isEmpty())
        co_return;
    // Clearing fires textChanged, which empties m_typedTitle and m_typedBody too. After a refusal
    // the texts stay for another try.
    if (sent.went) {
        m_title->clear();
        m_text->clear();
    }
    SnackBar::show(this, sent.message);
}

// Three cases: during the first load the page shows loading even if the overview is already there;
// later, without an overview, it is told there is a value and no failure, so the card shows; with
// one, the view passes unchanged and a failed reload stays visible.
void PromotionsScreen::renderPage()
{
    LoadView view = LoadView::of(m_actions->overview());
    if (m_loading) {
        view.hasValue = false;
        view.loading = true;
        view.failure.reset();
    } else if (!view.hasValue) {
        // No overview yet: the card works without one.
        view.hasValue = true;
        view.failure.reset();
    }
    m_page->render(view);
}

// Makes the widgets once, most texts still empty. refreshPush touches the preview, the warning and
// the button made further down, so the two fields must be given no text before those exist.
QWidget *PromotionsScreen::buildList()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new PaneHeader;
    m_header->setObjectName(u"promotionsHeader"_s);
    column->addWidget(m_header);
    column->addWidget(divider());
    auto *list = new ReadableList(820);
    list->setObjectName(u"promotionsList"_s);
    column->addWidget(list, 1);

    // Push card
    auto *card = new Card;
    card->setObjectName(u"pushCard"_s);
    card->body()->setSpacing(12);
    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(iconLabel(u"bell"_s, Zede::color::brand, 26, this, 4));
    m_cardTitle = plainLabel({}, Zede::font(21, Zede::ExtraBold));
    first->addWidget(m_cardTitle);
    first->addStretch(1);
    m_audience = plainLabel({}, Zede::font(16, Zede::Bold), Zede::color::brandText);
    m_audience->setObjectName(u"pushAudience"_s);
    first->addWidget(m_audience);
    card->body()->addLayout(first);
    m_note = plainLabel({}, Zede::font(15), Zede::color::muted, LabelWrap::Wrap);
    card->body()->addWidget(m_note);

    // Stacks a field above its counter and hands the new labels back through `count` and `name`.
    // The counter's object name is derived, pushTitle giving pushTitleCount, so the field must be
    // named before the call. With a null `name` no caption is made; the title gets its label in
    // retranslate.
    const auto counted = [&](QWidget *field, QLabel *&count, QLabel **name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(4);
        if (name) {
            *name = plainLabel({}, Zede::font(16, Zede::SemiBold));
            box->addWidget(*name);
        }
        box->addWidget(field);
        count = plainLabel({}, Zede::font(14), Zede::color::muted);
        count->setObjectName(field->objectName() + u"Count"_s);
        box->addWidget(count, 0, Qt::AlignRight);
        card->body()->addLayout(box);
    };
    m_title = new QLineEdit;
    m_title->setObjectName(u"pushTitle"_s);
    m_title->setFont(Zede::font(17));
    m_title->setMinimumHeight(46);
    counted(m_title, m_titleCount, nullptr);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(u"pushBody"_s);
    m_text->setFont(Zede::font(17));
    m_text->setTabChangesFocus(true);
    // Room for three lines: a line spacing of 22 gives 22 * 3 + 24 = 90 pixels.
    m_text->setFixedHeight(QFontMetrics(m_text->font()).lineSpacing() * 3 + 24);
    counted(m_text, m_textCount, &m_bodyName);
    connect(m_title, &QLineEdit::textChanged, this, [this] {
        // Cut first, then store: the counter, the preview and the send read m_typedTitle and not
        // the field.
        limitText(m_title, kTitleMax);
        m_typedTitle = m_title->text();
        refreshPush();
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        limitText(m_text, kBodyMax);
        m_typedBody = m_text->toPlainText();
        refreshPush();
    });

    auto *preview = new QFrame;
    preview->setObjectName(u"pushPreview"_s);
    Zede::surface(preview, Zede::Surface{kPreviewFill, 10});
    auto *pv = new QVBoxLayout(preview);
    pv->setContentsMargins(16, 12, 16, 12);
    pv->setSpacing(4);
    m_previewHead = plainLabel({}, Zede::font(14, Zede::SemiBold), Zede::color::brandText);
    pv->addWidget(m_previewHead);
    m_previewTitle = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_previewTitle->setObjectName(u"pushPreviewTitle"_s);
    m_previewBody = plainLabel({}, Zede::font(16), Zede::color::secondary, LabelWrap::Wrap);
    m_previewBody->setObjectName(u"pushPreviewBody"_s);
    pv->addWidget(m_previewTitle);
    pv->addWidget(m_previewBody);
    m_preview = preview;
    card->body()->addWidget(preview);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    m_warn = new QWidget;
    m_warn->setObjectName(u"pushWarn"_s);
    auto *warnRow = new QHBoxLayout(m_warn);
    warnRow->setContentsMargins(0, 0, 0, 0);
    warnRow->setSpacing(8);
    warnRow->addWidget(iconLabel(u"schedule"_s, Zede::color::orange, 22, this, 4), 0, Qt::AlignTop);
    m_warnText =
        plainLabel({}, Zede::font(16, Zede::SemiBold), Zede::color::orange, LabelWrap::Wrap);
    m_warnText->setObjectName(u"pushWarnText"_s);
    warnRow->addWidget(m_warnText, 1);
    bottom->addWidget(m_warn, 1);
    // Keeps the button at the right. A visible warning has stretch 1 and takes the spare width;
    // when it is hidden, this spacer takes it instead.
    bottom->addStretch(0);
    m_send = new QPushButton;
    m_send->setObjectName(u"pushSend"_s);
    Zede::setRole(m_send, Zede::Role::Filled);
    m_send->setIcon(Zede::icon(u"send"_s, Zede::color::white));
    m_send->setIconSize(QSize(22, 22));
    connect(m_send, &QPushButton::clicked, this, [this] { detached(sendPush(), lcPromotions()); });
    bottom->addWidget(m_send, 0, Qt::AlignBottom);
    card->body()->addLayout(bottom);
    list->addRow(card);

    auto *history = new QWidget;
    history->setObjectName(u"pushHistory"_s);
    m_history = new QVBoxLayout(history);
    m_history->setContentsMargins(0, 8, 0, 0);
    m_history->setSpacing(8);
    list->addRow(history);

    auto *gapTop = new QWidget;
    gapTop->setFixedHeight(12);
    list->addRow(gapTop);
    list->addRow(divider());
    auto *gapBottom = new QWidget;
    gapBottom->setFixedHeight(12);
    list->addRow(gapBottom);
    list->addRow(m_flyers);
    list->addStretch();
    return body;
}

void PromotionsScreen::retranslate()
{
    m_header->setTitle(ui("프로모션"));
    m_header->setSubtitle(ui("배달 되는 회원에게 전단지와 알림을 보냅니다."));
    m_cardTitle->setText(ui("알림 보내기"));
    m_note->setText(
        ui("제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요."));
    Zede::fieldLabel(m_title, ui("제목"));
    m_bodyName->setText(ui("내용"));
    m_previewHead->setText(ui("손님에게 이렇게 가요"));
    renderHistory();
    refreshPush();
}

// Rebuilds all the rows at each call, which also renews the heading after a language change.
// Without an overview or a log the area stays empty, heading included.
void PromotionsScreen::renderHistory()
{
    while (QLayoutItem *item = m_history->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Taking an item out of the layout leaves its widget on the screen, so the old row is
            // hidden now and deleted once the event loop runs.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const std::optional<PromoPush> &overview = m_actions->overview().value();
    if (!overview || overview->history.isEmpty())
        return;
    m_history->addWidget(plainLabel(ui("보낸 이력"), Zede::font(19, Zede::ExtraBold)));
    const auto shown = std::min<qsizetype>(overview->history.size(), kHistoryShown);
    for (qsizetype i = 0; i < shown; ++i) {
        const PromoPushLog &log = overview->history[i];
        auto *row = new QFrame;
        row->setObjectName(u"pushLog"_s);
        Zede::surface(row, Zede::Surface{Zede::color::white, 10, Zede::color::line});
        auto *column = new QVBoxLayout(row);
        column->setContentsMargins(16, 10, 16, 10);
        column->setSpacing(4);
        auto *line = new QHBoxLayout;
        const QString titleText =
            log.title.isEmpty() ? promoAdMark() : promoAdMark() + u' ' + log.title;
        auto *title = plainLabel(titleText, Zede::font(17, Zede::Bold));
        title->setObjectName(u"pushLogTitle"_s);
        // An ignored width hint keeps a long title from widening the row; the text itself is cut
        // with an ellipsis at 560 pixels, measured in the label's own font.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        title->setText(QFontMetrics(title->font()).elidedText(titleText, Qt::ElideRight, 560));
        line->addWidget(title, 1);
        if (!log.at.isEmpty())
            line->addWidget(plainLabel(log.at, Zede::font(14), Zede::color::muted));
        column->addLayout(line);
        if (!log.body.isEmpty()) {
            auto *body =
                plainLabel(log.body, Zede::font(15), Zede::color::secondary, LabelWrap::Wrap);
            body->setMaximumHeight(QFontMetrics(body->font()).lineSpacing() * 2 + 2);
            column->addWidget(body);
        }
        m_history->addWidget(row);
    }
}

void PromotionsScreen::refreshPush()
{
    const std::optional<PromoPush> &overview = m_actions->overview().value();
    if (overview && overview->audience)
        m_audience->setText(ui("지금 {p0}명에게 갑니다", {*overview->audience}));
    else
        m_audience->setText(ui("배달 되는 회원에게 보냅니다."));
    // The counters take the text as typed, while the preview below takes it trimmed, as send does.
    m_titleCount->setText(u"%1/%2"_s.arg(promoLength(m_typedTitle)).arg(kTitleMax));
    m_textCount->setText(u"%1/%2"_s.arg(promoLength(m_typedBody)).arg(kBodyMax));
    const QString title = m_typedTitle.trimmed();
    const QString body = m_typedBody.trimmed();
    m_preview->setVisible(!title.isEmpty() || !body.isEmpty());
    m_previewTitle->setText(promoAdMark() + u' ' + title);
    m_previewBody->setText(body);
    m_previewBody->setVisible(!body.isEmpty());
    QString warning;
    // Night comes first because the clock tells it even without an overview. By day the overview
    // names the rule that blocks, and an empty text hides the warning row.
    if (night())
        warning = ui("밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.");
    else if (overview)
        warning = overview->blockText();
    m_warnText->setText(warning);
    m_warn->setVisible(!warning.isEmpty());
    m_send->setText(sending() ? ui("보내는 중…") : ui("보내기"));
    m_send->setEnabled(canSend());
}

void PromotionsScreen::changeEvent(QEvent *event)
{
    // The header stands for all the widgets of buildList: retranslate uses them unchecked, so
    // without it the event is only passed on.
    if (event->type() == QEvent::LanguageChange && m_header)
        retranslate();
    QWidget::changeEvent(event);
}
