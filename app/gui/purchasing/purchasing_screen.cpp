#include "purchasing/purchasing_screen.h"

#include "core/app_language.h"
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/supply_widgets.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *iconLabel(const QString &icon, const QColor &tint, int size, QWidget *owner)
{
    auto *l = new QLabel;
    l->setPixmap(Zede::pixmap(icon, tint, size, false, owner->devicePixelRatioF()));
    l->setFixedSize(size, size);
    return l;
}

} // namespace

PurchasingScreen::PurchasingScreen(DiveVoz &api, QWidget *parent)
    : QWidget(parent), m_api(api), m_pages(new QStackedWidget(this))
{
    setObjectName(u"purchasingScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pages);

    auto *loadingPage = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loadingPage);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(u"purchasingLoading"_s);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    m_pages->addWidget(loadingPage);

    auto *content = new QWidget;
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    m_header = new PaneHeader;
    m_joinButton = new QPushButton;
    m_joinButton->setObjectName(u"supplyJoinButton"_s);
    m_joinButton->setCursor(Qt::PointingHandCursor);
    connect(m_joinButton, &QPushButton::clicked, this, [this] { join(); });
    m_header->addAction(m_joinButton);
    contentColumn->addWidget(m_header);
    contentColumn->addWidget(divider());

    auto *list = new ReadableList(860, 20, 32);
    list->rows()->setSpacing(12);

    // Shown after a failed load, above whatever the sections still hold.
    auto *banner = new Card;
    banner->setObjectName(u"supplyDownBanner"_s);
    m_banner = banner;
    auto *bannerRow = new QHBoxLayout;
    bannerRow->setSpacing(12);
    bannerRow->addWidget(iconLabel(u"info"_s, Zede::color::orange, 26, this), 0, Qt::AlignVCenter);
    m_bannerText = new ToneText(Zede::font(16.5, Zede::Medium), Zede::color::ink, true);
    bannerRow->addWidget(m_bannerText, 1);
    m_reload = new QPushButton;
    m_reload->setObjectName(u"supplyReload"_s);
    m_reload->setProperty("role", u"text"_s);
    connect(m_reload, &QPushButton::clicked, this, [this] { loadAll(); });
    bannerRow->addWidget(m_reload, 0, Qt::AlignVCenter);
    banner->body()->addLayout(bannerRow);
    list->addRow(banner);

    m_suppliersTitle = new ToneText(Zede::font(19, Zede::ExtraBold), Zede::color::ink);
    list->addRow(m_suppliersTitle);
    auto *supplierBox = new QWidget;
    supplierBox->setObjectName(u"supplierCards"_s);
    m_supplierCards = new QVBoxLayout(supplierBox);
    m_supplierCards->setContentsMargins(0, 0, 0, 0);
    m_supplierCards->setSpacing(10);
    list->addRow(supplierBox);

    list->rows()->addSpacing(12);
    m_historyTitle = new ToneText(Zede::font(19, Zede::ExtraBold), Zede::color::ink);
    list->addRow(m_historyTitle);
    m_historyEmpty = emptyCard(u"historyEmpty"_s, {}, {});
    list->addRow(m_historyEmpty);
    m_model = new SupplyOrderListModel(this);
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
    connect(m_history, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() < m_orders.size())
            detail(m_orders.at(index.row()));
    });
    list->addRow(m_history);
    m_more = new QPushButton;
    m_more->setObjectName(u"supplyMore"_s);
    m_more->setProperty("role", u"text"_s);
    connect(m_more, &QPushButton::clicked, this, [this] { loadMore(); });
    list->rows()->addWidget(m_more, 0, Qt::AlignHCenter);
    list->addStretch();
    contentColumn->addWidget(list, 1);
    m_pages->addWidget(content);

    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
    render();
    loadAll();
}

PurchasingScreen::~PurchasingScreen() = default;

QWidget *PurchasingScreen::emptyCard(const QString &name, const QString &title, const QString &line)
{
    auto *card = new Card;
    card->setObjectName(name);
    auto *column = card->body();
    column->setSpacing(4);
    column->setContentsMargins(16, 20, 16, 20);
    column->addWidget(iconLabel(u"empty"_s, Zede::color::muted, 30, this), 0, Qt::AlignHCenter);
    auto *titleText = new ToneText(Zede::font(18, Zede::Bold), Zede::color::secondary, true);
    titleText->setObjectName(u"emptyTitle"_s);
    titleText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleText->setText(title);
    column->addWidget(titleText);
    auto *lineText = new ToneText(Zede::font(15), Zede::color::muted, true);
    lineText->setObjectName(u"emptyLine"_s);
    lineText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lineText->setText(line);
    column->addWidget(lineText);
    return card;
}

void PurchasingScreen::render()
{
    m_pages->setCurrentIndex(m_loading ? 0 : 1);
    m_header->setTitle(ui("발주"));
    m_header->setSubtitle(ui("공급사에서 물건을 받아요."));
    m_joinButton->setText(ui("공급사 연결"));
    m_banner->setVisible(m_loadFailed);
    m_bannerText->setText(ui("지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요."));
    m_reload->setText(ui("다시 불러오기"));
    m_suppliersTitle->setText(ui("거래 공급사"));
    m_historyTitle->setText(ui("발주 내역"));
    renderSuppliers();

    m_historyEmpty->findChild<ToneText *>(u"emptyTitle"_s)
        ->setText(ui("아직 발주한 내역이 없어요."));
    m_historyEmpty->findChild<ToneText *>(u"emptyLine"_s)
        ->setText(ui("위에서 공급사를 골라 발주하세요."));
    m_historyEmpty->setVisible(m_orders.isEmpty());
    m_history->setVisible(!m_orders.isEmpty());
    // The painted rows and the rows a click opens are the same list: a reload that brings
    // as many orders as before still replaces them.
    if (m_model->orders() != m_orders)
        m_model->setOrders(m_orders);
    else
        m_model->refresh();
    m_history->setFixedHeight(int(m_orders.size()) *
                              (SupplyOrderDelegate::kRowHeight + SupplyOrderDelegate::kGap));
    m_more->setVisible(m_moreToLoad);
    m_more->setEnabled(!m_loadingMore);
    m_more->setText(m_loadingMore ? ui("불러오는 중…") : ui("더 보기"));
}

void PurchasingScreen::renderSuppliers()
{
    while (QLayoutItem *item = m_supplierCards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_suppliers.isEmpty()) {
        m_supplierCards->addWidget(
            emptyCard(u"suppliersEmpty"_s, ui("아직 연결된 공급사가 없어요."),
                      ui("공급사에게 받은 초대 코드를 「공급사 연결」로 넣으세요.")));
        return;
    }
    for (qsizetype i = 0; i < m_suppliers.size(); ++i) {
        const Supplier &s = m_suppliers.at(i);
        auto *card = new Card;
        card->setObjectName(u"supplierCard%1"_s.arg(i));
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        auto *iconBox = new QLabel;
        iconBox->setPixmap(
            Zede::pixmap(u"purchasing"_s, Zede::color::brand, 26, false, devicePixelRatioF()));
        iconBox->setFixedSize(26, 26);
        row->addWidget(iconBox, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(8);
        auto *name = new QLabel;
        name->setObjectName(u"supplierName"_s);
        name->setTextFormat(Qt::PlainText);
        name->setFont(Zede::font(19, Zede::Bold));
        name->setText(s.name.isEmpty() ? ui("공급사") : s.name);
        name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        nameRow->addWidget(name);
        if (!s.tier.isEmpty()) {
            auto *tier = new Pill(ui("{p0} 등급", {s.tier}), Zede::alpha(Zede::color::brand, 0.12),
                                  Zede::color::brandText);
            tier->setObjectName(u"supplierTier"_s);
            nameRow->addWidget(tier, 0, Qt::AlignVCenter);
        }
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        QStringList contact;
        if (!s.tel.isEmpty())
            contact << s.tel;
        if (!s.address.isEmpty())
            contact << s.address;
        if (!contact.isEmpty()) {
            auto *line = new ToneText(Zede::font(15), Zede::color::secondary, true);
            line->setObjectName(u"supplierContact"_s);
            line->setText(contact.join(u"  ·  "_s));
            texts->addWidget(line);
        }
        row->addLayout(texts, 1);
        auto *order = new QPushButton(ui("발주하기"));
        order->setObjectName(u"supplierOrder"_s);
        order->setProperty("role", u"filled"_s);
        order->setCursor(Qt::PointingHandCursor);
        const Supplier supplier = s;
        connect(order, &QPushButton::clicked, this, [this, supplier] { compose(supplier); });
        row->addWidget(order, 0, Qt::AlignVCenter);
        card->body()->addLayout(row);
        m_supplierCards->addWidget(card);
    }
}

QCoro::Task<void> PurchasingScreen::loadAll()
{
    const int serial = ++m_loadSerial;
    m_loading = true;
    m_loadFailed = false;
    render();
    QPointer<PurchasingScreen> self(this);
    // Both requests go out together; each is awaited so neither is left behind.
    auto suppliersTask = m_api.supplySuppliers();
    auto ordersTask = m_api.supplyOrders();
    std::optional<QList<QJsonObject>> supplierRows;
    std::optional<SupplyOrderPage> page;
    QString failure;
    try {
        auto rows = co_await std::move(suppliersTask);
        supplierRows = std::move(rows);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    try {
        auto first = co_await std::move(ordersTask);
        page = std::move(first);
    } catch (const std::exception &e) {
        if (failure.isEmpty())
            failure = QString::fromUtf8(e.what());
    }
    if (!self || serial != m_loadSerial)
        co_return;
    if (supplierRows && page) {
        m_suppliers.clear();
        for (const QJsonObject &row : *supplierRows)
            m_suppliers.append(Supplier::fromJson(row));
        m_orders.clear();
        for (const QJsonObject &row : page->items)
            m_orders.append(SupplyOrder::fromJson(row));
        m_moreToLoad = page->hasMore;
    } else {
        qWarning("purchasing: loading failed: %s", qPrintable(failure));
        m_loadFailed = true;
    }
    m_loading = false;
    render();
    Q_EMIT loaded();
}

QCoro::Task<void> PurchasingScreen::loadMore()
{
    if (m_orders.isEmpty() || m_loadingMore)
        co_return;
    const int serial = m_loadSerial;
    m_loadingMore = true;
    render();
    QPointer<PurchasingScreen> self(this);
    std::optional<SupplyOrderPage> page;
    QString failure;
    try {
        auto next = co_await m_api.supplyOrders(m_orders.last().id);
        page = std::move(next);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_loadingMore = false;
    // A full reload that started meanwhile owns the list now.
    if (serial == m_loadSerial && page) {
        for (const QJsonObject &row : page->items)
            m_orders.append(SupplyOrder::fromJson(row));
        m_moreToLoad = !page->items.isEmpty();
    }
    render();
    if (!failure.isEmpty())
        SnackBar::show(this, failure);
    Q_EMIT loaded();
}

SupplyJoinDialog *PurchasingScreen::join()
{
    auto *dialog = new SupplyJoinDialog(m_api, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SupplyJoinDialog::linked, this, [this] {
        loadAll();
        SnackBar::show(this, ui("공급사와 연결했어요."));
    });
    dialog->open();
    return dialog;
}

SupplyComposeDialog *PurchasingScreen::compose(const Supplier &supplier)
{
    auto *dialog = new SupplyComposeDialog(m_api, supplier, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QSet<qint64> known;
    for (const SupplyOrder &order : m_orders)
        known.insert(order.id);
    dialog->setKnownOrders(known);
    connect(dialog, &SupplyComposeDialog::sent, this, [this] {
        loadAll();
        SnackBar::show(this, ui("발주했어요."));
    });
    dialog->open();
    return dialog;
}

SupplyDetailDialog *PurchasingScreen::detail(const SupplyOrder &order)
{
    auto *dialog = new SupplyDetailDialog(m_api, order, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SupplyDetailDialog::changed, this, [this](const QString &message) {
        loadAll();
        SnackBar::show(this, message);
    });
    dialog->open();
    return dialog;
}
