#include "promotions/flyer_section.h"

#include "core/app_language.h"
#include "models/json_read.h"
#include "platform/date_picker.h"
#include "platform/file_dialogs.h"
#include "promotions/flyer_images.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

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

Q_LOGGING_CATEGORY(lcFlyers, "boss.flyers")

// Kept out of the coroutine: GCC 12 cannot keep a braced list in a coroutine frame.
QList<FileTypeGroup> photoTypes()
{
    return {
        FileTypeGroup{ui("사진"), {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s}}};
}

} // namespace

FlyerSection::FlyerSection(DiveVoz &api, QWidget *parent)
    : QWidget(parent), m_api(api), m_retry(new QTimer(this)), m_column(new QVBoxLayout(this))
{
    setObjectName(u"flyerSection"_s);
    // A blip at start (or later) does not leave the section without flyers all day.
    m_retry->setObjectName(u"flyerRetry"_s);
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryAfter);
    connect(m_retry, &QTimer::timeout, this, [this] { run(load()); });
    m_column->setContentsMargins(0, 0, 0, 0);
    render();
}

void FlyerSection::run(QCoro::Task<void> task)
{
    [](QCoro::Task<void> t) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            qWarning("flyers: %s", e.what());
        }
    }(std::move(task));
}

void FlyerSection::snack(const QString &text)
{
    SnackBar::show(this, text);
}

const Flyer *FlyerSection::find(qint64 id) const
{
    for (const Flyer &f : m_flyers)
        if (f.id == id)
            return &f;
    return nullptr;
}

void FlyerSection::replace(const Flyer &flyer)
{
    for (Flyer &f : m_flyers)
        if (f.id == flyer.id)
            f = flyer;
    render();
}

QCoro::Task<void> FlyerSection::load()
{
    QPointer<FlyerSection> self(this);
    const auto ticket = m_load.begin();
    std::optional<QList<Flyer>> flyers;
    std::optional<LoadFailure> failure;
    try {
        flyers = co_await m_api.flyers();
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self)
        co_return;
    if (failure) {
        if (!m_load.fail(ticket, *failure))
            co_return; // a newer load is under way
        qCWarning(lcFlyers, "load failed: %s", qUtf8Printable(failure->text));
        if (!m_load.hasValue()) {
            m_flyers.clear();
            m_unavailable = true;
        }
        m_retry->start();
    } else {
        if (!m_load.succeed(ticket, *flyers))
            co_return;
        m_flyers = std::move(*flyers);
        m_unavailable = false;
        m_retry->stop();
    }
    render();
}

QCoro::Task<void> FlyerSection::newFlyer()
{
    QPointer<FlyerSection> self(this);
    const QDate today = now().date();
    // Each pick is built before it is awaited: GCC 12 loses temporaries inside co_await.
    const DatePick first{ui("시작일"), now().addSecs(-24 * 3600).date(), today,
                         now().addDays(365).date()};
    const std::optional<QDate> start = co_await DatePicker::i().pickDate(first);
    if (!self || !start)
        co_return;
    const DatePick second{ui("종료일"), *start, start->addDays(6), start->addDays(365)};
    const std::optional<QDate> end = co_await DatePicker::i().pickDate(second);
    if (!self || !end)
        co_return;
    try {
        const Flyer flyer = co_await m_api.createFlyer(*start, *end);
        if (!self)
            co_return;
        m_flyers.prepend(flyer);
        m_unavailable = false;
        render();
    } catch (const ApiError &e) {
        if (self)
            snack(e.message());
    }
}

QCoro::Task<void> FlyerSection::addImage(qint64 flyerId)
{
    QPointer<FlyerSection> self(this);
    const std::optional<QString> path = co_await FileDialogs::i().openFile(photoTypes());
    if (!self || !path)
        co_return;
    try {
        const Flyer flyer = co_await m_api.uploadFlyerImage(flyerId, *path);
        if (self)
            replace(flyer);
    } catch (const ApiError &e) {
        if (self)
            snack(e.message());
    }
}

QCoro::Task<void> FlyerSection::reorder(qint64 flyerId, int from, int to)
{
    QPointer<FlyerSection> self(this);
    const Flyer *current = find(flyerId);
    if (!current || from == to)
        co_return;
    const Flyer next = current->moved(from, to);
    replace(next);
    bool failed = false;
    try {
        const Flyer flyer = co_await m_api.reorderFlyerImages(flyerId, next.imageIds());
        if (self)
            replace(flyer);
    } catch (const ApiError &e) {
        if (!self)
            co_return;
        snack(e.message());
        failed = true;
    }
    // The server's order comes back.
    if (failed)
        co_await load();
}

QCoro::Task<void> FlyerSection::dropImage(qint64 flyerId, qint64 imageId)
{
    QPointer<FlyerSection> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, ui("이 이미지를 지울까요?"),
                                                 ui("손님 앱에서 더는 안 보여요."), ui("지우기"),
                                                 ConfirmDialog::Danger, ui("그만두기"));
    if (!self || !yes)
        co_return;
    try {
        co_await m_api.deleteFlyerImage(flyerId, imageId);
    } catch (const ApiError &e) {
        if (self)
            snack(e.message());
        co_return;
    }
    if (!self)
        co_return;
    if (const Flyer *f = find(flyerId))
        replace(f->without(imageId));
}

QCoro::Task<void> FlyerSection::dropFlyer(qint64 flyerId)
{
    QPointer<FlyerSection> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, ui("이 전단지를 지울까요?"),
                                                 ui("손님 앱에서 더는 안 보여요."), ui("지우기"),
                                                 ConfirmDialog::Danger, ui("그만두기"));
    if (!self || !yes)
        co_return;
    try {
        co_await m_api.deleteFlyer(flyerId);
    } catch (const ApiError &e) {
        if (self)
            snack(e.message());
        co_return;
    }
    if (!self)
        co_return;
    m_flyers.removeIf([flyerId](const Flyer &f) { return f.id == flyerId; });
    render();
}

void FlyerSection::render()
{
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
    column->setSpacing(12);
    // Shown once built: children added to a shown widget appear only on the next loop turn.
    const auto attach = qScopeGuard([this] {
        m_column->addWidget(m_body);
        m_body->show();
    });

    auto *head = new QHBoxLayout;
    head->addWidget(label(ui("전단지"), Zede::font(21, Zede::ExtraBold)), 1);
    auto *post = new QPushButton(Zede::icon(u"add"_s, Zede::color::white), ui("전단지 올리기"));
    post->setObjectName(u"flyerNew"_s);
    post->setProperty("role", u"filled"_s);
    post->setIconSize(QSize(24, 24));
    post->setEnabled(!m_unavailable);
    connect(post, &QPushButton::clicked, this, [this] { run(newFlyer()); });
    head->addWidget(post);
    column->addLayout(head);

    // A list received earlier and not refreshed since: it stays, saying from when.
    auto *bar = new LoadBar;
    bar->setObjectName(u"flyerLoadBar"_s);
    bar->render(LoadView::of(m_load));
    connect(bar, &LoadBar::retry, this, [this] { run(load()); });
    column->addWidget(bar);

    if (m_unavailable) {
        auto *banner = new Card;
        banner->setObjectName(u"flyerBanner"_s);
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(iconLabel(u"info"_s, Zede::color::orange, 26, this), 0, Qt::AlignTop);
        auto *text =
            label(ui("서버 준비 중이에요 — 지금 올리면 서버 작업이 끝난 뒤 손님 앱에 떠요."),
                  Zede::font(16), Zede::color::secondary);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        // Tried again by itself after a while; the owner need not wait for it.
        auto *retry = new QPushButton(ui("다시 시도"));
        retry->setObjectName(u"flyerBannerRetry"_s);
        retry->setCursor(Qt::PointingHandCursor);
        connect(retry, &QPushButton::clicked, this, [this] { run(load()); });
        row->addWidget(retry, 0, Qt::AlignVCenter);
        banner->body()->addLayout(row);
        column->addWidget(banner);
    }
    if (m_flyers.isEmpty()) {
        auto *empty = new Card;
        empty->setObjectName(u"flyerEmpty"_s);
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(iconLabel(u"promotions"_s, Zede::color::muted, 32, this), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->addWidget(label(ui("아직 올린 전단지가 없어요."), Zede::font(18, Zede::Bold)));
        auto *sub = label(ui("「전단지 올리기」로 기간을 정하고 이미지를 올리세요. 최대 10장."),
                          Zede::font(16), Zede::color::muted);
        sub->setWordWrap(true);
        texts->addWidget(sub);
        row->addLayout(texts, 1);
        empty->body()->addLayout(row);
        column->addWidget(empty);
        return;
    }
    for (const Flyer &flyer : std::as_const(m_flyers))
        column->addWidget(flyerCard(flyer));
}

QWidget *FlyerSection::flyerCard(const Flyer &flyer)
{
    auto *card = new Card;
    card->setObjectName(u"flyerCard%1"_s.arg(flyer.id));
    card->body()->setSpacing(12);
    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(iconLabel(u"calendar"_s, Zede::color::brand, 24, this));
    auto *period =
        label(ui("{p0} ~ {p1}", {flyer.startsOn, flyer.endsOn}), Zede::font(19, Zede::Bold));
    period->setObjectName(u"flyerPeriod"_s);
    first->addWidget(period);
    auto *count = label(ui("이미지 {p0}/10", {qint64(flyer.images.size())}),
                        Zede::font(16, Zede::SemiBold), Zede::color::muted);
    count->setObjectName(u"flyerCount"_s);
    first->addWidget(count);
    first->addStretch(1);
    auto *drop = new QToolButton;
    drop->setObjectName(u"flyerDelete"_s);
    drop->setIcon(Zede::icon(u"close"_s, Zede::color::secondary));
    drop->setIconSize(QSize(24, 24));
    drop->setAutoRaise(true);
    drop->setToolTip(ui("전단지 지우기"));
    const qint64 id = flyer.id;
    connect(drop, &QToolButton::clicked, this, [this, id] { run(dropFlyer(id)); });
    first->addWidget(drop);
    card->body()->addLayout(first);

    if (!flyer.images.isEmpty()) {
        auto *images = new FlyerImageList;
        images->setImages(flyer.images);
        connect(images, &FlyerImageList::moved, this,
                [this, id](int from, int to) { run(reorder(id, from, to)); });
        connect(images, &FlyerImageList::deleteAsked, this,
                [this, id](qint64 imageId) { run(dropImage(id, imageId)); });
        card->body()->addWidget(images);
    }

    auto *last = new QHBoxLayout;
    last->setSpacing(12);
    auto *add =
        new QPushButton(Zede::icon(u"add-photo"_s, Zede::color::brand), ui("이미지 고르기"));
    add->setObjectName(u"flyerAddImage"_s);
    add->setIconSize(QSize(24, 24));
    add->setEnabled(!flyer.isFull());
    connect(add, &QPushButton::clicked, this, [this, id] { run(addImage(id)); });
    last->addWidget(add);
    auto *note =
        label(ui("검수를 거쳐요. 통과하면 손님 앱에 떠요."), Zede::font(15), Zede::color::muted);
    note->setWordWrap(true);
    last->addWidget(note, 1);
    card->body()->addLayout(last);
    return card;
}

void FlyerSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}
