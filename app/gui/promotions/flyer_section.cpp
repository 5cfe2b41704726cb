/*
 * Shows the owner's flyers as one card each and runs the dialogs that come before a write: two
 * date picks for a new flyer, a file dialog for an image, a question before a delete. FlyerActions
 * holds the list and does the requests; its changed signal leads to render, which brings the bar,
 * the banner and the cards in line with that state. m_picking is shared by these dialogs, so a
 * second one is not opened over the first. The coroutines keep a QPointer to the section and test
 * it after a dialog, since the widget may be gone by then.
 */
#include "promotions/flyer_section.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "platform/date_picker.h"
#include "platform/file_dialogs.h"
#include "promotions/flyer_images.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Kept out of the coroutine: GCC 12 cannot keep a braced list in a coroutine frame.
QList<FileTypeGroup> photoTypes()
{
    return {
        FileTypeGroup{ui("사진"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s}}};
}

} // namespace

// The clock goes in as a lambda that reads the member `now` at each call, so a clock assigned
// after construction is used as well.
FlyerSection::FlyerSection(DiveVoz &api, QWidget *parent)
    : QWidget(parent), m_api(api), m_actions(new FlyerActions(
                                       api, [this] { return now(); }, this)),
      m_column(new QVBoxLayout(this))
{
    setObjectName(u"flyerSection"_s);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);

    auto *head = new QHBoxLayout;
    m_heading = plainLabel({}, Zede::font(21, Zede::ExtraBold));
    head->addWidget(m_heading, 1);
    m_post = new QPushButton(Zede::icon(u"add"_s, Zede::color::white), {});
    m_post->setObjectName(u"flyerNew"_s);
    Zede::setRole(m_post, Zede::Role::Filled);
    m_post->setIconSize(QSize(24, 24));
    connect(m_post, &QPushButton::clicked, this, [this] { detached(newFlyer(), lcPromotions()); });
    head->addWidget(m_post);
    m_column->addLayout(head);

    // A list received earlier and not refreshed since: it stays, saying from when.
    m_bar = new LoadBar;
    m_bar->setObjectName(u"flyerLoadBar"_s);
    connect(m_bar, &LoadBar::retry, this, [this] { detached(load(), lcPromotions()); });
    m_column->addWidget(m_bar);

    m_empty = new Card;
    m_empty->setObjectName(u"flyerEmpty"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(iconLabel(u"promotions"_s, Zede::color::muted, 32, this, 4), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    m_emptyTitle = plainLabel({}, Zede::font(18, Zede::Bold));
    texts->addWidget(m_emptyTitle);
    m_emptyText = plainLabel({}, Zede::font(16), Zede::color::muted, LabelWrap::Wrap);
    texts->addWidget(m_emptyText);
    row->addLayout(texts, 1);
    m_empty->body()->addLayout(row);
    m_column->addWidget(m_empty);

    m_cards = new QVBoxLayout;
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(12);
    m_column->addLayout(m_cards);

    connect(m_actions, &FlyerActions::changed, this, &FlyerSection::render);
    connect(m_actions, &FlyerActions::told, this, &FlyerSection::snack);
    // Comes last: the labels above are made empty, and retranslate fills them and then calls
    // render, which needs the bar, the empty card and the card column.
    retranslate();
}

void FlyerSection::snack(const QString &text)
{
    SnackBar::show(this, text);
}

// Hands on the task of the actions instead of being a coroutine itself, so no code of the section
// runs after the load and no QPointer is needed.
QCoro::Task<void> FlyerSection::load()
{
    return m_actions->load();
}

// Creates the flyer only when both dates are given. m_picking stays set across the two picks, so
// no other dialog gets in between them.
QCoro::Task<void> FlyerSection::newFlyer()
{
    QPointer<FlyerSection> self(this);
    if (m_picking || m_actions->creating())
        co_return;
    m_picking = true;
    render();
    // Without this a cancelled pick would leave the post button off and make each later call
    // return at its first test. It checks self because the flag dies with the section.
    const auto picked = [&] {
        if (!self)
            return;
        m_picking = false;
        render();
    };
    const QDate today = now().date();
    // Each pick is built before it is awaited: GCC 12 loses temporaries inside co_await.
    const DatePick first{ui("시작일"), now().addSecs(-24 * 3600).date(), today,
                         now().addDays(365).date()};
    const std::optional<QDate> start = co_await DatePicker::i().pickDate(first);
    if (!self || !start) {
        picked();
        co_return;
    }
    // The end depends on the chosen start: a start of 1 May gives 1 May, 7 May and the day 365
    // days on. Adding 6 makes a week with both ends counted.
    const DatePick second{ui("종료일"), *start, start->addDays(6), start->addDays(365)};
    const std::optional<QDate> end = co_await DatePicker::i().pickDate(second);
    // Runs before the result is looked at, so a cancel clears the flag too, and before create, so
    // the flag does not span the request.
    picked();
    if (!self || !end)
        co_return;
    co_await m_actions->create(*start, *end);
}

// m_picking concerns the whole section, busy just this flyer. The flag is cleared before the
// upload, so a file on its way does not keep the other cards from opening a dialog.
QCoro::Task<void> FlyerSection::addImage(qint64 flyerId)
{
    QPointer<FlyerSection> self(this);
    if (m_picking || m_actions->busy(flyerId))
        co_return;
    m_picking = true;
    render();
    const std::optional<QString> path = co_await FileDialogs::i().openFile(photoTypes());
    if (!self)
        co_return;
    m_picking = false;
    render();
    if (!path)
        co_return;
    co_await m_actions->upload(flyerId, *path);
}

QCoro::Task<void> FlyerSection::reorder(qint64 flyerId, int from, int to)
{
    return m_actions->reorder(flyerId, from, to);
}

// The image list is not told of m_picking, so a press on one of its delete buttons can still
// arrive while a dialog is open; the test at the top drops it.
QCoro::Task<void> FlyerSection::dropImage(qint64 flyerId, qint64 imageId)
{
    QPointer<FlyerSection> self(this);
    // A second press while the question is open or the delete on its way asks nothing more.
    if (m_picking || m_actions->busy(flyerId))
        co_return;
    m_picking = true;
    render();
    const bool yes = co_await ConfirmDialog::ask(this, ui("이 이미지를 지울까요?"),
                                                 ui("손님 앱에서 더는 안 보여요."), ui("지우기"),
                                                 ConfirmDialog::Danger, ui("그만두기"));
    if (!self)
        co_return;
    m_picking = false;
    render();
    if (!yes)
        co_return;
    co_await m_actions->dropImage(flyerId, imageId);
}

// The same path as dropImage. fill turns the card's delete button off for a busy flyer but not for
// m_picking, so the test is needed here too.
QCoro::Task<void> FlyerSection::dropFlyer(qint64 flyerId)
{
    QPointer<FlyerSection> self(this);
    // A second press while the question is open or the delete on its way asks nothing more.
    if (m_picking || m_actions->busy(flyerId))
        co_return;
    m_picking = true;
    render();
    const bool yes = co_await ConfirmDialog::ask(this, ui("이 전단지를 지울까요?"),
                                                 ui("손님 앱에서 더는 안 보여요."), ui("지우기"),
                                                 ConfirmDialog::Danger, ui("그만두기"));
    if (!self)
        co_return;
    m_picking = false;
    render();
    if (!yes)
        co_return;
    co_await m_actions->dropFlyer(flyerId);
}

// Sets the texts that render leaves alone; the render at the end writes the rest through fill. A
// banner made later gets its texts when render makes it.
void FlyerSection::retranslate()
{
    m_heading->setText(ui("전단지"));
    m_post->setText(ui("전단지 올리기"));
    m_emptyTitle->setText(ui("아직 올린 전단지가 없어요."));
    m_emptyText->setText(ui("「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장."));
    if (m_banner) {
        m_bannerText->setText(
            ui("서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요."));
        m_bannerRetry->setText(ui("다시 시도"));
    }
    for (CardParts &parts : m_cardsById)
        parts.note->setText(ui("검수를 거쳐요. 통과하면 손님 앱에 떠요."));
    render();
}

// Runs after each change of the actions or of m_picking, so repeating it must alter nothing: the
// banner and the cards are made only where they are absent.
void FlyerSection::render()
{
    const QList<Flyer> &flyers = m_actions->flyers();
    m_post->setEnabled(!m_actions->unavailable() && !m_actions->creating() && !m_picking);
    m_bar->render(LoadView::of(m_actions->state()));

    if (m_actions->unavailable() && !m_banner) {
        m_banner = new Card;
        m_banner->setObjectName(u"flyerBanner"_s);
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(iconLabel(u"info"_s, Zede::color::orange, 26, this, 4), 0, Qt::AlignTop);
        m_bannerText =
            plainLabel(ui("서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요."),
                       Zede::font(16), Zede::color::secondary, LabelWrap::Wrap);
        row->addWidget(m_bannerText, 1);
        // Tried again by itself after a while; the owner need not wait for it.
        m_bannerRetry = new QPushButton(ui("다시 시도"));
        m_bannerRetry->setObjectName(u"flyerBannerRetry"_s);
        m_bannerRetry->setCursor(Qt::PointingHandCursor);
        connect(m_bannerRetry, &QPushButton::clicked, this,
                [this] { detached(load(), lcPromotions()); });
        row->addWidget(m_bannerRetry, 0, Qt::AlignVCenter);
        m_banner->body()->addLayout(row);
        // The head is item 0 of m_column and the bar item 1, so the banner goes in at 2, above the
        // empty card and the cards.
        m_column->insertWidget(m_column->indexOf(m_bar) + 1, m_banner);
    } else if (!m_actions->unavailable() && m_banner) {
        // The QPointer turns null with the delete, which lets render build a new banner later. The
        // plain pointers to its children do not, so they are reset by hand.
        delete m_banner;
        m_bannerText = nullptr;
        m_bannerRetry = nullptr;
    }
    m_empty->setVisible(flyers.isEmpty());

    // The cards in list order; a card stays while its flyer does, so nothing the owner is
    // dragging or looking at is made anew.
    QSet<qint64> shown;
    // Empties the layout so that the loop below can add the cards in list order; a layout item
    // does not own its widget.
    while (QLayoutItem *item = m_cards->takeAt(0))
        delete item; // the card itself stays
    for (const Flyer &flyer : flyers) {
        // With cards for flyers 7 and 8 and a new list of 9 and 7, the card of 7 is reused behind
        // a new one for 9, and 8, missing from `shown`, goes in the last loop.
        shown.insert(flyer.id);
        auto it = m_cardsById.find(flyer.id);
        if (it == m_cardsById.end())
            it = m_cardsById.insert(flyer.id, makeCard(flyer.id));
        fill(*it, flyer);
        m_cards->addWidget(it->card);
    }
    for (auto it = m_cardsById.begin(); it != m_cardsById.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        // Hidden at once, because deleteLater waits for the event loop and a card outside the
        // layout would stay painted at its old place until then.
        it->card->hide();
        it->card->deleteLater();
        it = m_cardsById.erase(it);
    }
}

// Builds the card without the flyer's data, which fill adds. The handlers capture the id and not
// the flyer, since the card outlives reloads that replace the list.
FlyerSection::CardParts FlyerSection::makeCard(qint64 id)
{
    CardParts parts;
    parts.card = new Card(this);
    parts.card->setObjectName(u"flyerCard%1"_s.arg(id));
    parts.card->body()->setSpacing(12);
    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(iconLabel(u"calendar"_s, Zede::color::brand, 24, this, 4));
    parts.period = plainLabel({}, Zede::font(19, Zede::Bold));
    parts.period->setObjectName(u"flyerPeriod"_s);
    first->addWidget(parts.period);
    parts.count = plainLabel({}, Zede::font(16, Zede::SemiBold), Zede::color::muted);
    parts.count->setObjectName(u"flyerCount"_s);
    first->addWidget(parts.count);
    first->addStretch(1);
    auto *drop = new QToolButton;
    drop->setObjectName(u"flyerDelete"_s);
    drop->setIcon(Zede::icon(u"close"_s, Zede::color::secondary));
    drop->setIconSize(QSize(24, 24));
    drop->setAutoRaise(true);
    connect(drop, &QToolButton::clicked, this,
            [this, id] { detached(dropFlyer(id), lcPromotions()); });
    first->addWidget(drop);
    parts.drop = drop;
    parts.card->body()->addLayout(first);

    parts.images = new FlyerImageList;
    connect(parts.images, &FlyerImageList::moved, this,
            [this, id](int from, int to) { detached(reorder(id, from, to), lcPromotions()); });
    connect(parts.images, &FlyerImageList::deleteAsked, this,
            [this, id](qint64 imageId) { detached(dropImage(id, imageId), lcPromotions()); });
    parts.card->body()->addWidget(parts.images);

    auto *last = new QHBoxLayout;
    last->setSpacing(12);
    parts.add = new QPushButton(Zede::icon(u"add-photo"_s, Zede::color::brand), {});
    parts.add->setObjectName(u"flyerAddImage"_s);
    parts.add->setIconSize(QSize(24, 24));
    connect(parts.add, &QPushButton::clicked, this,
            [this, id] { detached(addImage(id), lcPromotions()); });
    last->addWidget(parts.add);
    parts.note = plainLabel(ui("검수를 거쳐요. 통과하면 손님 앱에 떠요."), Zede::font(15),
                            Zede::color::muted, LabelWrap::Wrap);
    last->addWidget(parts.note, 1);
    parts.card->body()->addLayout(last);
    return parts;
}

void FlyerSection::fill(CardParts &parts, const Flyer &flyer)
{
    parts.period->setText(ui("{p0} ~ {p1}", {flyer.startsOn, flyer.endsOn}));
    parts.count->setText(ui("이미지 {p0}/10", {qint64(flyer.images.size())}));
    parts.drop->setToolTip(ui("전단지 지우기"));
    parts.drop->setEnabled(!m_actions->busy(flyer.id));
    // Compared first, so that a render with another cause, such as a dialog opening, does not hand
    // the same images over during a drag.
    if (parts.images->images() != flyer.images)
        parts.images->setImages(flyer.images);
    parts.images->setVisible(!flyer.images.isEmpty());
    parts.add->setText(ui("이미지 고르기"));
    parts.add->setEnabled(!flyer.isFull() && !m_actions->busy(flyer.id) && !m_picking);
}

void FlyerSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
