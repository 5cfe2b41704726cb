#include "promotions/promotions_screen.h"

#include "core/app_language.h"
#include "promotions/flyer_section.h"
#include "promotions/promo_writes.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPreviewFill{0xEA, 0xF6, 0xF0};

QLabel *label(const QString &text, const QFont &font, const QColor &color = Zede::color::ink)
{
    return plainLabel(text, font, color);
}

QLabel *iconLabel(const QString &name, const QColor &tint, int size, QWidget *ref)
{
    auto *l = new QLabel;
    l->setPixmap(Zede::pixmap(name, tint, size, false, ref->devicePixelRatioF()));
    l->setFixedSize(size + 4, size + 4);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A rounded frame filled with one colour.
class Tinted final : public QFrame
{
public:
    Tinted(const QColor &fill, const QColor &border = {}) : m_fill(fill), m_border(border) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_border.isValid() ? QPen(m_border, 1) : Qt::NoPen);
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    QColor m_fill;
    QColor m_border;
};

// The body field: a few lines, cut at a number of whole characters.
void limitText(QPlainTextEdit *edit, int max)
{
    const QString text = edit->toPlainText();
    if (promoLength(text) <= max)
        return;
    const QString cut = promoCut(text, max);
    QTextCursor cursor = edit->textCursor();
    const int pos = std::min<int>(cursor.position(), int(cut.size()));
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

PromotionsScreen::PromotionsScreen(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_root(new QVBoxLayout(this)),
      m_flyers(new FlyerSection(m_services.api))
{
    setObjectName(u"promotionsScreen"_s);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    build();
    [](QPointer<PromotionsScreen> self) -> QCoro::Task<void> {
        try {
            co_await self->loadAll();
        } catch (const std::exception &e) {
            qWarning("promotions: load failed: %s", e.what());
        }
    }(this);
}

PromotionsScreen::~PromotionsScreen()
{
    // Out of the tree while the screen loads or rebuilds: nothing else would delete it.
    if (!m_flyers->parent())
        delete m_flyers;
}

void PromotionsScreen::reload()
{
    if (m_loading)
        return; // the first load is under way
    [](QPointer<PromotionsScreen> self) -> QCoro::Task<void> {
        try {
            QCoro::Task<void> push = self->loadPush();
            QCoro::Task<void> flyers = self->m_flyers->load();
            co_await std::move(push);
            co_await std::move(flyers);
        } catch (const std::exception &e) {
            qWarning("promotions: reload failed: %s", e.what());
        }
    }(this);
}

QDateTime PromotionsScreen::loadedAt() const
{
    return m_flyers->loadedAt();
}

bool PromotionsScreen::night() const
{
    return isPromoNight(m_services.now());
}

bool PromotionsScreen::canSend() const
{
    return !night() && (!m_overview || m_overview->canSend) && !m_sending &&
           !m_typedTitle.trimmed().isEmpty() && !m_typedBody.trimmed().isEmpty();
}

QCoro::Task<void> PromotionsScreen::loadAll()
{
    QPointer<PromotionsScreen> self(this);
    // Both start now and run side by side.
    QCoro::Task<void> push = loadPush();
    QCoro::Task<void> flyers = m_flyers->load();
    co_await std::move(push);
    co_await std::move(flyers);
    if (!self)
        co_return;
    m_loading = false;
    build();
}

QCoro::Task<void> PromotionsScreen::loadPush()
{
    QPointer<PromotionsScreen> self(this);
    try {
        PromoPush answer = co_await m_services.api.promoPushOverview();
        if (!self)
            co_return;
        m_overview = std::move(answer);
    } catch (const ApiError &e) {
        // The last overview stays; the server still decides when sending.
        qWarning("promotions: push overview failed: %s", e.what());
        co_return;
    }
    if (!m_loading) {
        renderHistory();
        refreshPush();
    }
}

QCoro::Task<void> PromotionsScreen::sendPush()
{
    QPointer<PromotionsScreen> self(this);
    if (!canSend()) {
        // The card may have been drawn before night began: show why nothing goes out.
        refreshPush();
        co_return;
    }
    const bool yes = co_await ConfirmDialog::ask(
        this, ui("배달 되는 회원에게 보낼까요?"), ui("하루에 한 번만 보낼 수 있어요. 바로 갑니다."),
        ui("보내기"), ConfirmDialog::Filled, ui("그만두기"));
    if (!self || !yes || m_sending)
        co_return;
    m_sending = true;
    refreshPush();
    std::optional<ApiError> refused;
    try {
        co_await m_services.api.sendPromoPush(m_typedTitle.trimmed(), m_typedBody.trimmed());
        if (!self)
            co_return;
        SnackBar::show(this, ui("보냈어요."));
        m_title->clear();
        m_text->clear();
        m_sending = false;
        refreshPush();
        co_await loadPush();
        co_return;
    } catch (const ApiError &e) {
        refused = e;
    }
    if (!self)
        co_return;
    QString message = refused->message();
    if (answerMayBeLost(*refused)) {
        // Whether it went out is the server's to say, never a guess: the owner must not send
        // the day's push twice, nor be told to send one that went.
        std::optional<bool> went;
        try {
            went = co_await pushWentOut(m_services.api, m_typedTitle.trimmed());
        } catch (const ApiError &) {
        }
        if (!self)
            co_return;
        if (went.value_or(false)) {
            SnackBar::show(this, ui("보냈어요."));
            m_title->clear();
            m_text->clear();
            m_sending = false;
            refreshPush();
            co_await loadPush();
            co_return;
        }
        if (!went)
            message = ui("보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요.");
    }
    m_sending = false;
    refreshPush();
    if (refused->status() == 409) {
        // A rule of the day stopped it; the fresh overview's flags say which, in the
        // owner's words (the refusal itself is the server's Korean).
        co_await loadPush();
        if (!self)
            co_return;
        if (m_overview && !m_overview->blockText().isEmpty())
            message = m_overview->blockText();
    }
    SnackBar::show(this, message);
}

void PromotionsScreen::build()
{
    // The typed texts survive a rebuild (a language change, the end of loading).
    m_flyers->setParent(nullptr);
    if (m_body) {
        // Out of the tree at once, so nothing finds the old rows; deleted once events are done.
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
        m_body = nullptr;
    }
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Shown once built: children added to a shown widget appear only on the next loop turn.
    const auto attach = qScopeGuard([this] {
        m_root->addWidget(m_body);
        m_body->show();
    });
    if (m_loading) {
        column->addWidget(new Spinner(40), 0, Qt::AlignCenter);
        return;
    }
    auto *header = new PaneHeader;
    header->setObjectName(u"promotionsHeader"_s);
    header->setTitle(ui("프로모션"));
    header->setSubtitle(ui("배달 되는 회원에게 전단지와 알림을 보냅니다."));
    column->addWidget(header);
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
    first->addWidget(iconLabel(u"bell"_s, Zede::color::brand, 26, this));
    first->addWidget(label(ui("알림 보내기"), Zede::font(21, Zede::ExtraBold)));
    first->addStretch(1);
    m_audience = label({}, Zede::font(16, Zede::Bold), Zede::color::brandText);
    m_audience->setObjectName(u"pushAudience"_s);
    first->addWidget(m_audience);
    card->body()->addLayout(first);
    auto *note = label(
        ui("제목 앞에 (광고)가 자동으로 붙어요. 하루 한 번, 밤(오후 9시~오전 8시)에는 못 보내요."),
        Zede::font(15), Zede::color::muted);
    note->setWordWrap(true);
    card->body()->addWidget(note);

    const auto counted = [&](QWidget *field, QLabel *&count, const QString &name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(4);
        if (!name.isEmpty())
            box->addWidget(label(name, Zede::font(16, Zede::SemiBold)));
        box->addWidget(field);
        count = label({}, Zede::font(14), Zede::color::muted);
        count->setObjectName(field->objectName() + u"Count"_s);
        box->addWidget(count, 0, Qt::AlignRight);
        card->body()->addLayout(box);
    };
    m_title = new QLineEdit;
    m_title->setObjectName(u"pushTitle"_s);
    m_title->setFont(Zede::font(17));
    m_title->setMinimumHeight(46);
    m_title->setText(m_typedTitle);
    Zede::fieldLabel(m_title, ui("제목"));
    counted(m_title, m_titleCount, {});
    m_text = new QPlainTextEdit;
    m_text->setObjectName(u"pushBody"_s);
    m_text->setFont(Zede::font(17));
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(QFontMetrics(m_text->font()).lineSpacing() * 3 + 24);
    m_text->setPlainText(m_typedBody);
    counted(m_text, m_textCount, ui("내용"));
    connect(m_title, &QLineEdit::textChanged, this, [this] {
        limitText(m_title, kTitleMax);
        m_typedTitle = m_title->text();
        refreshPush();
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        limitText(m_text, kBodyMax);
        m_typedBody = m_text->toPlainText();
        refreshPush();
    });

    auto *preview = new Tinted(kPreviewFill);
    preview->setObjectName(u"pushPreview"_s);
    auto *pv = new QVBoxLayout(preview);
    pv->setContentsMargins(16, 12, 16, 12);
    pv->setSpacing(4);
    pv->addWidget(
        label(ui("손님에게 이렇게 가요"), Zede::font(14, Zede::SemiBold), Zede::color::brandText));
    m_previewTitle = label({}, Zede::font(18, Zede::Bold));
    m_previewTitle->setObjectName(u"pushPreviewTitle"_s);
    m_previewTitle->setWordWrap(true);
    m_previewBody = label({}, Zede::font(16), Zede::color::secondary);
    m_previewBody->setObjectName(u"pushPreviewBody"_s);
    m_previewBody->setWordWrap(true);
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
    warnRow->addWidget(iconLabel(u"schedule"_s, Zede::color::orange, 22, this), 0, Qt::AlignTop);
    m_warnText = label({}, Zede::font(16, Zede::SemiBold), Zede::color::orange);
    m_warnText->setObjectName(u"pushWarnText"_s);
    m_warnText->setWordWrap(true);
    warnRow->addWidget(m_warnText, 1);
    bottom->addWidget(m_warn, 1);
    bottom->addStretch(0);
    m_send = new QPushButton;
    m_send->setObjectName(u"pushSend"_s);
    m_send->setProperty("role", u"filled"_s);
    m_send->setIcon(Zede::icon(u"send"_s, Zede::color::white));
    m_send->setIconSize(QSize(22, 22));
    connect(m_send, &QPushButton::clicked, this, [this] {
        [](QPointer<PromotionsScreen> self) -> QCoro::Task<void> {
            try {
                co_await self->sendPush();
            } catch (const std::exception &e) {
                qWarning("promotions: sending failed: %s", e.what());
            }
        }(this);
    });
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
    m_flyers->show();
    list->addStretch();

    renderHistory();
    refreshPush();
}

void PromotionsScreen::renderHistory()
{
    if (!m_history)
        return;
    while (QLayoutItem *item = m_history->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    if (!m_overview || m_overview->history.isEmpty())
        return;
    m_history->addWidget(label(ui("보낸 이력"), Zede::font(19, Zede::ExtraBold)));
    const auto shown = std::min<qsizetype>(m_overview->history.size(), kHistoryShown);
    for (qsizetype i = 0; i < shown; ++i) {
        const PromoPushLog &log = m_overview->history[i];
        auto *row = new Tinted(Zede::color::white, Zede::color::line);
        row->setObjectName(u"pushLog"_s);
        auto *column = new QVBoxLayout(row);
        column->setContentsMargins(16, 10, 16, 10);
        column->setSpacing(4);
        auto *line = new QHBoxLayout;
        const QString titleText =
            log.title.isEmpty() ? promoAdMark() : promoAdMark() + u' ' + log.title;
        auto *title = label(titleText, Zede::font(17, Zede::Bold));
        title->setObjectName(u"pushLogTitle"_s);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        title->setText(QFontMetrics(title->font()).elidedText(titleText, Qt::ElideRight, 560));
        line->addWidget(title, 1);
        if (!log.at.isEmpty())
            line->addWidget(label(log.at, Zede::font(14), Zede::color::muted));
        column->addLayout(line);
        if (!log.body.isEmpty()) {
            auto *body = label(log.body, Zede::font(15), Zede::color::secondary);
            body->setWordWrap(true);
            body->setMaximumHeight(QFontMetrics(body->font()).lineSpacing() * 2 + 2);
            column->addWidget(body);
        }
        m_history->addWidget(row);
    }
}

void PromotionsScreen::refreshPush()
{
    if (!m_send)
        return;
    if (m_overview && m_overview->audience)
        m_audience->setText(ui("지금 {p0}명에게 갑니다", {*m_overview->audience}));
    else
        m_audience->setText(ui("배달 되는 회원에게 보냅니다."));
    m_titleCount->setText(u"%1/%2"_s.arg(promoLength(m_typedTitle)).arg(kTitleMax));
    m_textCount->setText(u"%1/%2"_s.arg(promoLength(m_typedBody)).arg(kBodyMax));
    const QString title = m_typedTitle.trimmed();
    const QString body = m_typedBody.trimmed();
    m_preview->setVisible(!title.isEmpty() || !body.isEmpty());
    m_previewTitle->setText(promoAdMark() + u' ' + title);
    m_previewBody->setText(body);
    m_previewBody->setVisible(!body.isEmpty());
    QString warning;
    if (night())
        warning = ui("밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요.");
    else if (m_overview)
        warning = m_overview->blockText();
    m_warnText->setText(warning);
    m_warn->setVisible(!warning.isEmpty());
    m_send->setText(m_sending ? ui("보내는 중…") : ui("보내기"));
    m_send->setEnabled(canSend());
}

void PromotionsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !m_loading)
        build();
    QWidget::changeEvent(event);
}
