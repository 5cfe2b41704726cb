/*
 * Shows the linked suppliers and the history of purchase orders, and opens the dialogs that act on
 * them. The data lives in PurchasingActions; the screen keeps only a copy of the suppliers and the
 * language it last drew, to tell when the cards are out of date. Loads go to the actions, whose
 * changed signal leads back to render(), and the accessors read the same lists. Messages from the
 * actions, including those of dialogs closed too early, appear in this screen's snack bar.
 */
#include "purchasing/purchasing_screen.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/supply_widgets.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// suppliers() and orders() return references, so before the first load they need an empty list
// that outlives the call; a temporary would leave the caller with a dangling reference.
const QList<Supplier> kNoSuppliers;
const QList<SupplyOrder> kNoOrders;

} // namespace

PurchasingScreen::PurchasingScreen(Services services, QWidget *parent)
    : QWidget(parent), m_actions(new PurchasingActions(services.api, std::move(services.now), this))
{
    setObjectName(u"purchasingScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new PaneHeader;
    m_joinButton = new QPushButton;
    m_joinButton->setObjectName(u"supplyJoinButton"_s);
    m_joinButton->setCursor(Qt::PointingHandCursor);
    connect(m_joinButton, &QPushButton::clicked, this, [this] { join(); });
    m_header->addAction(m_joinButton);
    column->addWidget(m_header);
    column->addWidget(divider());

    auto *list = new ReadableList(860, 20, 32);
    list->rows()->setSpacing(12);

    m_suppliersTitle = plainLabel({}, Zede::font(19, Zede::ExtraBold));
    list->addRow(m_suppliersTitle);
    auto *supplierBox = new QWidget;
    supplierBox->setObjectName(u"supplierCards"_s);
    m_supplierCards = new QVBoxLayout(supplierBox);
    m_supplierCards->setContentsMargins(0, 0, 0, 0);
    m_supplierCards->setSpacing(10);
    list->addRow(supplierBox);

    list->rows()->addSpacing(12);
    m_historyTitle = plainLabel({}, Zede::font(19, Zede::ExtraBold));
    list->addRow(m_historyTitle);
    m_historyEmpty = emptyCard(u"historyEmpty"_s);
    list->addRow(m_historyEmpty.card);
    m_model = new SupplyOrderListModel(this);
    // The history is as tall as all its rows, a height render() sets, so it needs no scroll bar of
    // its own.
    m_history = new QListView;
    m_history->setObjectName(u"supplyHistory"_s);
    m_history->setModel(m_model);
    m_history->setItemDelegate(new SupplyOrderDelegate(m_model, m_history));
    m_history->setFrameShape(QFrame::NoFrame);
    m_history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_history->setSelectionMode(QAbstractItemView::NoSelection);
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setMouseTracking(true);
    m_history->setUniformItemSizes(true);
    m_history->viewport()->setAutoFillBackground(false);
    m_history->setCursor(Qt::PointingHandCursor);
    // The row is checked against the model's orders before at(), which asserts on an index out of
    // range: with 5 orders, rows 0 to 4 open a dialog and row 5 does nothing.
    connect(m_history, &QListView::clicked, this, [this](const QModelIndex &index) {
        // The painted rows are the ones a click opens.
        if (index.row() < m_model->orders().size())
            detail(m_model->orders().at(index.row()));
    });
    list->addRow(m_history);
    m_more = new QPushButton;
    m_more->setObjectName(u"supplyMore"_s);
    Zede::setRole(m_more, Zede::Role::Text);
    connect(m_more, &QPushButton::clicked, this, [this] { loadMore(); });
    list->rows()->addWidget(m_more, 0, Qt::AlignHCenter);
    list->addStretch();

    // A failed first load shows the sections, empty, under the banner with its reload.
    LoadPage::Options options;
    options.banner = "지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요.";
    options.bannerRetry = "다시 불러오기";
    m_page = new LoadPage(list, nullptr, options);
    m_page->setObjectName(u"purchasingLoadPage"_s);
    connect(m_page, &LoadPage::retry, this, [this] { reload(); });
    column->addWidget(m_page, 1);

    // Results of a load reach the widgets through this signal, so the load methods below don't
    // touch the widgets themselves.
    connect(m_actions, &PurchasingActions::changed, this, [this] { render(); });
    connect(m_actions, &PurchasingActions::moreFailed, this,
            [this](const QString &text) { SnackBar::show(this, text); });
    connect(m_actions, &PurchasingActions::told, this,
            [this](const QString &text) { SnackBar::show(this, text); });
    // The constructor leaves titles and button texts empty; render() sets them, which is why a new
    // language needs no more than another call.
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
    // Drawn once before loading, so the headings and texts are there while the first request is
    // out.
    render();
    reload();
}

PurchasingScreen::~PurchasingScreen() = default;

// The reference points into the loaded lists, so a caller that keeps suppliers past the next load
// has to copy them.
const QList<Supplier> &PurchasingScreen::suppliers() const
{
    const auto &value = m_actions->lists().value();
    return value ? value->suppliers : kNoSuppliers;
}

const QList<SupplyOrder> &PurchasingScreen::orders() const
{
    const auto &value = m_actions->lists().value();
    return value ? value->orders : kNoOrders;
}

// Before the first load there is no value, and the answer is false, which keeps the button for
// more orders hidden.
bool PurchasingScreen::moreToLoad() const
{
    const auto &value = m_actions->lists().value();
    return value && value->moreToLoad;
}

bool PurchasingScreen::loadingMore() const
{
    return m_actions->loadingMore();
}

// An earlier failure doesn't count while a new load is running, so a retry reads as loading and
// not as failed.
bool PurchasingScreen::loadFailed() const
{
    return m_actions->lists().failure() && !m_actions->lists().loading();
}

// For callers that can't wait, such as the retry signal: the task is handed to detached() with the
// purchasing log category. loadAll() returns the same task to callers that want to await it.
void PurchasingScreen::reload()
{
    detached(m_actions->loadAll(), lcPurchasing());
}

QDateTime PurchasingScreen::loadedAt() const
{
    return m_actions->lists().loadedAt();
}

bool PurchasingScreen::loading() const
{
    return m_actions->lists().loading();
}

QCoro::Task<void> PurchasingScreen::loadAll()
{
    return m_actions->loadAll();
}

QCoro::Task<void> PurchasingScreen::loadMore()
{
    return m_actions->loadMore();
}

// Builds the card with empty texts and returns its labels, so the caller fills them in. The
// history keeps one such card and sets its texts again in each render(), while the suppliers' card
// is thrown away and rebuilt with the others.
PurchasingScreen::EmptyCard PurchasingScreen::emptyCard(const QString &name)
{
    auto *card = new Card;
    card->setObjectName(name);
    auto *column = card->body();
    column->setSpacing(4);
    column->setContentsMargins(16, 20, 16, 20);
    column->addWidget(iconLabel(u"empty"_s, Zede::color::muted, 30, this), 0, Qt::AlignHCenter);
    auto *title =
        plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
    title->setObjectName(u"emptyTitle"_s);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(title);
    auto *line = plainLabel({}, Zede::font(15), Zede::color::muted, LabelWrap::Wrap);
    line->setObjectName(u"emptyLine"_s);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(line);
    return {card, title, line};
}

void PurchasingScreen::render()
{
    m_page->render(LoadView::of(m_actions->lists()));
    m_header->setTitle(ui("발주"));
    m_header->setSubtitle(ui("공급사에서 물건을 받아요."));
    m_joinButton->setText(ui("공급사 연결"));
    m_suppliersTitle->setText(ui("거래 공급사"));
    m_historyTitle->setText(ui("발주 내역"));
    renderSuppliers();

    // The card and the list take turns on this one condition. Below, equal orders still go through
    // refresh() rather than being skipped, as render() also runs when only the language changed.
    const QList<SupplyOrder> &shown = orders();
    m_historyEmpty.title->setText(ui("아직 발주한 내역이 없어요."));
    m_historyEmpty.line->setText(ui("위에서 공급사를 골라 발주하세요."));
    m_historyEmpty.card->setVisible(shown.isEmpty());
    m_history->setVisible(!shown.isEmpty());
    // The painted rows and the rows a click opens are the same list: a reload that brings
    // as many orders as before still replaces them.
    if (m_model->orders() != shown)
        m_model->setOrders(shown);
    else
        m_model->refresh();
    // Each row counts with its gap, the last one included: 3 orders give 3 * (kRowHeight + kGap).
    // The height has to follow the count on each render, or rows added by loading more would be
    // cut off.
    m_history->setFixedHeight(int(shown.size()) *
                              (SupplyOrderDelegate::kRowHeight + SupplyOrderDelegate::kGap));
    const bool loadingMore = m_actions->loadingMore();
    m_more->setVisible(moreToLoad());
    m_more->setEnabled(!loadingMore);
    m_more->setText(loadingMore ? ui("불러오는 중…") : ui("더 보기"));
}

void PurchasingScreen::renderSuppliers()
{
    // Cards are made again only when the suppliers or the language changed.
    const QList<Supplier> &now = suppliers();
    if (m_shownSuppliers == now && m_shownLanguage == AppLanguage::instance().code())
        return;
    // Remembered before the cards are built, so that the early return for an empty list below is
    // covered too and the empty card isn't remade on each render.
    m_shownSuppliers = now;
    m_shownLanguage = AppLanguage::instance().code();
    // takeAt() gives up the layout item but doesn't delete the widget it holds, so both are
    // deleted here; it returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_supplierCards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (now.isEmpty()) {
        // Goes into the same layout as the supplier cards, so the next rebuild clears it away with
        // them.
        const EmptyCard empty = emptyCard(u"suppliersEmpty"_s);
        empty.title->setText(ui("아직 연결된 공급사가 없어요."));
        empty.line->setText(ui("공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요."));
        m_supplierCards->addWidget(empty.card);
        return;
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        const Supplier &s = now.at(i);
        auto *card = new Card;
        card->setObjectName(u"supplierCard%1"_s.arg(i));
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(iconLabel(u"purchasing"_s, Zede::color::brand, 26, this), 0,
                       Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        auto *name =
            plainLabel(s.name.isEmpty() ? ui("공급사") : s.name, Zede::font(19, Zede::Bold));
        name->setObjectName(u"supplierName"_s);
        nameRow->addWidget(name);
        if (!s.tier.isEmpty()) {
            auto *tier = new Pill(ui("{p0} 등급", {s.tier}), Zede::alpha(Zede::color::brand, 0.12),
                                  Zede::color::brandText);
            tier->setObjectName(u"supplierTier"_s);
            nameRow->addWidget(tier, 0, Qt::AlignVCenter);
        }
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        // Only the parts that are there get joined: with both, the separator stands between them;
        // with one, it appears without a separator; with none, no line is added and the card stays
        // shorter.
        QStringList contact;
        if (!s.tel.isEmpty())
            contact << s.tel;
        if (!s.address.isEmpty())
            contact << s.address;
        if (!contact.isEmpty()) {
            auto *line = plainLabel(contact.join(u"  ·  "_s), Zede::font(15),
                                    Zede::color::secondary, LabelWrap::Wrap);
            line->setObjectName(u"supplierContact"_s);
            texts->addWidget(line);
        }
        row->addLayout(texts, 1);
        auto *order = new QPushButton(ui("발주하기"));
        order->setObjectName(u"supplierOrder"_s);
        Zede::setRole(order, Zede::Role::Filled);
        order->setCursor(Qt::PointingHandCursor);
        // The supplier is captured by value. s refers to an element of the loaded list, which a
        // reload can replace while the button is still on screen.
        connect(order, &QPushButton::clicked, this, [this, supplier = s] { compose(supplier); });
        row->addWidget(order, 0, Qt::AlignVCenter);
        card->body()->addLayout(row);
        m_supplierCards->addWidget(card);
    }
}

// open() shows the dialog modally and returns at once, so the caller gets a pointer to a dialog
// still in use. WA_DeleteOnClose deletes it after closing; a caller that keeps the pointer longer
// needs a QPointer.
SupplyJoinDialog *PurchasingScreen::join()
{
    auto *dialog = new SupplyJoinDialog(*m_actions, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

SupplyComposeDialog *PurchasingScreen::compose(const Supplier &supplier)
{
    auto *dialog = new SupplyComposeDialog(*m_actions, supplier, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

// The dialog takes its order by value, so it goes on working when a reload replaces the list the
// clicked row came from. It also borrows m_actions, which belongs to this screen.
SupplyDetailDialog *PurchasingScreen::detail(const SupplyOrder &order)
{
    auto *dialog = new SupplyDetailDialog(*m_actions, order, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
