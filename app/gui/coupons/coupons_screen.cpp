/*
 * Shows the coupon list beside a pane that holds either the editor or a short guide. Clicks on
 * rows and on the header button set which coupon is open or being made; placeEditor() and
 * drawRows() then bring both sides in line with that. Requests go through the actions object,
 * whose changed() signal leads to sync(), which redraws the load state, the subtitle and the rows
 * from the current list. Withdrawals and saves that outlast their editor are reported in a snack
 * bar.
 */
#include "coupons/coupons_screen.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupon_row.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CouponsScreen::CouponsScreen(DiveVoz &api, BossClock::Wall now, QWidget *parent)
    : QWidget(parent), m_actions(new CouponsActions(api, std::move(now), this))
{
    setObjectName(u"couponsScreen"_s);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new PaneHeader;
    m_header->setObjectName(u"couponsHeader"_s);
    m_make = new QPushButton(Zede::icon(u"add"_s, Zede::color::white), QString());
    m_make->setObjectName(u"couponsMake"_s);
    Zede::setRole(m_make, Zede::Role::Filled);
    m_make->setIconSize(QSize(24, 24));
    connect(m_make, &QPushButton::clicked, this, [this] { edit(); });
    m_header->addAction(m_make);
    column->addWidget(m_header);
    column->addWidget(divider());

    auto *panes = new QHBoxLayout;
    panes->setSpacing(0);
    m_listPages = new QStackedWidget;
    m_listPages->setFixedWidth(400);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"couponsList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(16, 16, 16, 16);
    m_rows->setSpacing(10);
    // Keeps the rows at the top. drawRows() relies on this stretch being the last item and inserts
    // the rows before it.
    m_rows->addStretch(1);
    scroll->setWidget(rows);
    m_listPages->addWidget(scroll);
    m_rowsPage = scroll;
    panes->addWidget(m_listPages);
    panes->addWidget(divider(Qt::Vertical));
    m_rightPane = new QVBoxLayout;
    m_rightPane->setContentsMargins(0, 0, 0, 0);
    panes->addLayout(m_rightPane, 1);
    column->addLayout(panes, 1);

    m_page = new LoadPage(content, nullptr);
    m_page->setObjectName(u"couponsLoadPage"_s);
    root->addWidget(m_page);
    connect(m_page, &LoadPage::retry, this, &CouponsScreen::reload);
    connect(m_actions, &CouponsActions::changed, this, &CouponsScreen::sync);
    connect(m_actions, &CouponsActions::saveSettled, this, &CouponsScreen::saveSettled);

    m_guide = buildGuide();
    m_rightPane->addWidget(m_guide);
    // Sets the first texts and runs sync(), so the header, the button and the row layout must
    // exist by now.
    changeEvent(nullptr);
    // Comes after the connections, since load() emits changed() at its very start and sync() has
    // to hear it.
    reload();
}

// The actions are a child object, deleted by the base class destructor when the members that the
// slots use are already gone.
CouponsScreen::~CouponsScreen()
{
    // The actions go with the screen: nothing it started may reach it after.
    disconnect(m_actions, nullptr, this, nullptr);
}

bool CouponsScreen::loading() const
{
    const auto &list = m_actions->list();
    // Before the first answer there is neither a value nor a failure, and that counts as loading
    // too, even if no request has started.
    return list.loading() || (!list.hasValue() && !list.failure());
}

void CouponsScreen::reload()
{
    // A retry or a repeated call while a request is running adds no second one; load() has no such
    // check.
    if (!m_actions->list().loading())
        detached(m_actions->load(), lcCoupons());
}

QCoro::Task<void> CouponsScreen::load()
{
    return m_actions->load();
}

QString CouponsScreen::error() const
{
    const auto &failure = m_actions->list().failure();
    return failure ? failure->text : QString();
}

QString CouponsScreen::subtitle() const
{
    const QList<MartCoupon> all = coupons();
    if (all.isEmpty())
        return ui("조건이 맞는 주문에서 손님이 바로 골라 써요");
    const auto active =
        std::count_if(all.begin(), all.end(), [](const MartCoupon &c) { return c.active; });
    // With five coupons of which two are active, p0 is 2 and p1 is 5.
    return ui("쓰는 중 {p0}개 · 모두 {p1}개", {qint64(active), qint64(all.size())});
}

void CouponsScreen::sync()
{
    const auto &list = m_actions->list();
    m_page->render(LoadView::of(list));
    // There may be no error widget at the moment, so the name is given on each sync that finds
    // one.
    if (LoadError *error = m_page->error())
        error->setObjectName(u"couponsError"_s);
    m_header->setSubtitle(subtitle());
    drawRows();
}

void CouponsScreen::drawRows()
{
    const QList<MartCoupon> all = coupons();
    // While a new coupon is being made no row is highlighted.
    const std::optional<qint64> selected = m_making ? std::nullopt : m_open;
    // The empty state is made the first time there is nothing to list.
    if (all.isEmpty() && m_actions->list().hasValue() && !m_empty) {
        m_empty = new EmptyState(u"coupons"_s, ui("아직 만든 쿠폰이 없어요."),
                                 ui("「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요."));
        m_empty->setObjectName(u"couponsEmpty"_s);
        m_listPages->addWidget(m_empty);
    }
    if (all.isEmpty() && m_empty)
        m_listPages->setCurrentWidget(m_empty);
    else
        m_listPages->setCurrentWidget(m_rowsPage);
    // Rebuilding is skipped when neither the coupons nor the highlighted row changed. A language
    // change alters neither, so changeEvent() clears m_rowsDrawn to get past this.
    if (m_rowsDrawn && all == m_drawn && selected == m_drawnSelected)
        return;
    m_rowsDrawn = true;
    m_drawn = all;
    m_drawnSelected = selected;
    // The last item is the stretch; rows go at once from the tree (a row may be the one
    // whose click led here), and are deleted once events are done.
    while (m_rows->count() > 1) {
        QLayoutItem *item = m_rows->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt() passes the item to the caller, and deleting it leaves the widget alone; that
        // one goes through deleteLater().
        delete item;
    }
    int at = 0;
    for (const MartCoupon &coupon : all) {
        // An empty selection compares unequal to every id, so then no row is drawn as selected.
        auto *row = new CouponRow(coupon, selected == coupon.id);
        connect(row, &CouponRow::opened, this, [this](qint64 id) { edit(id); });
        connect(row, &CouponRow::dropAsked, this,
                [this](qint64 id) { detached(drop(id), lcCoupons()); });
        m_rows->insertWidget(at++, row);
        row->show(); // at once: a widget put into a shown one appears only on the next turn
    }
}

void CouponsScreen::edit(std::optional<qint64> id)
{
    if (id) {
        // An id that is no longer listed is ignored, and whatever the right pane shows stays.
        if (!m_actions->find(*id))
            return;
        m_open = id;
        m_making = false;
    } else {
        m_open.reset();
        m_making = true;
    }
    // Runs after both fields are set, because the editor and the highlighted row are derived from
    // them.
    placeEditor();
    drawRows();
}

void CouponsScreen::closeEditor(bool reload)
{
    m_open.reset();
    m_making = false;
    placeEditor();
    drawRows();
    // The parameter hides the method of the same name, hence the explicit this.
    if (reload)
        this->reload();
}

QCoro::Task<void> CouponsScreen::drop(qint64 id)
{
    // Busy from the first press: a second one while asked or sending does nothing.
    if (!m_actions->claimDrop(id))
        co_return;
    // The dialog and the request both wait, and the screen may be destroyed meanwhile; the
    // pointers turn null then.
    QPointer<CouponsScreen> self(this);
    QPointer<CouponsActions> actions(m_actions);
    const bool yes = co_await ConfirmDialog::ask(
        this, ui("쿠폰을 내릴까요?"),
        ui("손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요."), ui("내리기"),
        ConfirmDialog::Danger, ui("그만두기"));
    if (!self || !actions)
        co_return;
    if (!yes) {
        // Without this the coupon would stay marked as being withdrawn and could be neither saved
        // nor withdrawn again.
        m_actions->releaseDrop(id);
        co_return;
    }
    const CouponsActions::Result result = co_await m_actions->drop(id);
    if (!self)
        co_return;
    // The owner may have opened another coupon during the request, so the editor closes only if it
    // still belongs to the withdrawn one.
    if (result.outcome == CouponsActions::Outcome::done && m_open == id && !m_making)
        closeEditor(false);
    // A plain success carries no message; the row's new state in the reloaded list shows it.
    if (!result.message.isEmpty())
        SnackBar::show(this, result.message);
}

void CouponsScreen::saveSettled(const CouponsActions::Result &result)
{
    // The editor that saved is still open and says it itself; one closed meanwhile cannot.
    if (m_editor && m_editor->saving())
        return;
    if (result.outcome == CouponsActions::Outcome::busy)
        return;
    // A plain success comes with an empty message, so the words for it are supplied here.
    SnackBar::show(this, result.outcome == CouponsActions::Outcome::done && result.message.isEmpty()
                             ? ui("쿠폰을 저장했어요.")
                             : result.message);
}

// Brings the right pane in line with m_open and m_making. An editor whose key still fits is kept,
// along with what was typed into it; otherwise it is replaced, or the guide takes its place.
void CouponsScreen::placeEditor()
{
    const bool wantEditor = m_making || m_open.has_value();
    std::optional<MartCoupon> wanted;
    if (!m_making && m_open)
        wanted = m_actions->find(*m_open);
    if (m_editor && (!wantEditor || m_editor->key() != CouponEditor::keyFor(wanted))) {
        m_editor->hide();
        m_editor->setParent(nullptr);
        // Deletion is put off because the editor may be the sender of the closed() signal that led
        // here.
        m_editor->deleteLater();
        // The QPointer would keep pointing at the old editor until its deletion, and the check
        // below would then make no new one.
        m_editor = nullptr;
    }
    if (wantEditor && !m_editor) {
        m_editor = new CouponEditor(*m_actions, wanted);
        connect(m_editor, &CouponEditor::closed, this, &CouponsScreen::closeEditor);
        m_rightPane->addWidget(m_editor);
    }
    m_guide->setVisible(!wantEditor);
    if (m_editor)
        m_editor->show();
}

QWidget *CouponsScreen::buildGuide()
{
    auto *list = new ReadableList(640);
    list->setObjectName(u"couponsGuide"_s);
    auto *card = new Card;
    card->body()->setSpacing(14);
    card->body()->addWidget(plainLabel(ui("쿠폰은 이렇게 써요"), Zede::font(21, Zede::ExtraBold),
                                       Zede::color::ink, LabelWrap::Wrap));
    struct Step
    {
        const char *icon;
        const char *title;
        const char *text;
    };
    // Only the keys are stored here; ui() looks up the words as the labels are built, which is why
    // a language change needs a new guide.
    const Step steps[] = {
        {"coupons", uiKey("1. 얼마를 깎을지"),
         uiKey(
             "정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.")},
        {"basket", uiKey("2. 얼마 이상 살 때"),
         uiKey("최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.")},
        {"person", uiKey("3. 몇 번까지"),
         uiKey("한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.")},
        {"calendar", uiKey("4. 언제까지"),
         uiKey("기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.")},
        {"check-circle", uiKey("손님은 받을 필요 없어요"),
         uiKey("조건이 맞는 주문이면 주문서에서 바로 골라 써요.")},
    };
    for (const Step &step : steps) {
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        auto *icon = new QLabel;
        // Drawn for the screen's current pixel ratio, so the icon stays sharp on scaled displays.
        icon->setPixmap(Zede::pixmap(QString::fromLatin1(step.icon), Zede::color::brand, 28, false,
                                     devicePixelRatioF()));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(plainLabel(ui(step.title), Zede::font(18, Zede::Bold), Zede::color::ink,
                                    LabelWrap::Wrap));
        texts->addWidget(
            plainLabel(ui(step.text), Zede::font(16), Zede::color::secondary, LabelWrap::Wrap));
        row->addLayout(texts, 1);
        card->body()->addLayout(row);
    }
    list->addRow(card);
    list->addStretch();
    return list;
}

void CouponsScreen::changeEvent(QEvent *event)
{
    // Called with none once from the constructor, for the first texts.
    if (!event || event->type() == QEvent::LanguageChange) {
        m_header->setTitle(ui("쿠폰"));
        m_make->setText(ui("쿠폰 만들기"));
        if (m_empty)
            m_empty->setTexts(ui("아직 만든 쿠폰이 없어요."),
                              ui("「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요."));
        if (event) {
            // The labels keep the words they were built with, so the whole guide is built anew and
            // swapped in at the same place.
            QWidget *guide = buildGuide();
            delete m_rightPane->replaceWidget(m_guide, guide); // the old widget's item is ours
            // Carried over so that a guide hidden behind an open editor does not appear beside it.
            guide->setVisible(m_guide->isVisible());
            m_guide->deleteLater();
            m_guide = guide;
            m_rowsDrawn = false; // the rows' words are looked up as they are built
        }
        // Fetches the subtitle again and, with m_rowsDrawn cleared, rebuilds the rows in the new
        // language.
        sync();
    }
    // The base class reads the event, so the constructor's null must not get there.
    if (event)
        QWidget::changeEvent(event);
}
