#include "catalogue/products_screen.h"

#include "catalogue/product_dialog.h"
#include "catalogue/product_row.h"
#include "catalogue/sale_dialog.h"
#include "core/amount.h"
#include "core/api_error.h"
#include "core/app_language.h"
#include "core/signal_wait.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Page
{
    LoadingPage,
    ErrorPage,
    ContentPage
};
enum Body
{
    ListBody,
    EmptyBody
};

QString failureText(const std::exception &e)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&e))
        return api->message();
    return LoadError::textFor(QString::fromUtf8(e.what()));
}

// Fire and forget: the awaited work catches its own failures; this only keeps a stray one
// from ending the program.
QCoro::Task<void> detached(QCoro::Task<void> task)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        qWarning("products: %s", e.what());
    }
}

} // namespace

ProductsScreen::ProductsScreen(DiveVoz &api, QWidget *parent)
    : QWidget(parent), m_api(api), m_now([] { return QDateTime::currentDateTime(); }),
      m_pages(new QStackedWidget(this))
{
    setObjectName(u"productsScreen"_s);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pages);

    auto *loadingPage = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(u"productsLoading"_s);
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_pages->addWidget(loadingPage);
    m_pages->addWidget(new QWidget); // the error pane's place
    m_pages->addWidget(buildContent());

    auto *find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    connect(clear, &QShortcut::activated, this, [this] { m_search->clear(); });

    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this,
            [this] { detached(load()); });
    retranslate();
    sync();
    detached(load());
}

ProductsScreen::~ProductsScreen() = default;

QWidget *ProductsScreen::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new PaneHeader;
    m_header->setSubtitleWraps(); // it ends with how to change a price
    m_search = new QLineEdit;
    m_search->setObjectName(u"productSearch"_s);
    m_search->setFixedWidth(260);
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Zede::icon(u"search"_s, Zede::color::muted), QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { setSearch(text); });
    m_header->addAction(m_search);
    m_export = new QPushButton;
    m_export->setObjectName(u"productsExport"_s);
    m_export->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
    connect(m_export, &QPushButton::clicked, this, [this] { detached(exportShown()); });
    m_header->addAction(m_export);
    m_add = new QPushButton;
    m_add->setObjectName(u"productAdd"_s);
    m_add->setProperty("role", u"filled"_s);
    m_add->setIcon(Zede::icon(u"add"_s, Zede::color::white));
    connect(m_add, &QPushButton::clicked, this, [this] { detached(openProduct(std::nullopt)); });
    m_header->addAction(m_add);
    column->addWidget(m_header);
    column->addWidget(divider());

    m_body = new QStackedWidget;
    m_model = new ProductListModel(this);
    m_list = new QListView;
    m_list->setObjectName(u"productsList"_s);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setSingleStep(24);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(0);
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, Zede::color::page);
    m_list->setPalette(pal);
    m_list->viewport()->installEventFilter(this);
    // The price editor is the list's own item editor, opened only by the screen.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows = new ProductRowDelegate(m_model, m_list);
    m_list->setItemDelegate(m_rows);
    connect(m_rows, &ProductRowDelegate::editorOpened, this,
            [this](PriceEditor *editor) { adoptEditor(editor); });
    connect(m_rows, &ProductRowDelegate::saveAsked, this, [this](PriceEditor *editor) {
        if (editor && editor == m_editor && !m_opening)
            detached(saveEdit());
    });
    // A new list or search takes the editor down with the rows; sync() opens it again.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_refocus = m_editor && m_editor->field()->hasFocus();
        m_editor = nullptr;
    });
    m_body->addWidget(m_list);
    m_empty = new EmptyState(u"products"_s, QString());
    m_empty->setObjectName(u"productsEmpty"_s);
    m_body->addWidget(m_empty);
    column->addSpacing(6);
    column->addWidget(m_body, 1);
    return content;
}

const QList<MartProduct> &ProductsScreen::products() const
{
    return m_model->products();
}

QList<MartProduct> ProductsScreen::shown() const
{
    return m_model->shown();
}

std::optional<qint64> ProductsScreen::editingId() const
{
    return m_model->editing();
}

void ProductsScreen::retranslate()
{
    m_header->setTitle(ui("상품"));
    m_search->setPlaceholderText(ui("상품 이름으로 찾기"));
    m_export->setText(ui("엑셀로 내보내기"));
    m_add->setText(ui("상품 추가"));
    if (m_editor)
        m_editor->retranslate();
}

// Leaving for another screen is a press outside the editor too.
void ProductsScreen::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous() && m_editor)
        detached(saveEdit());
    QWidget::hideEvent(event);
}

void ProductsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        sync();
    }
    QWidget::changeEvent(event);
}

QString ProductsScreen::subtitleFor(const QList<MartProduct> &products)
{
    qint64 soldOut = 0, onSale = 0;
    for (const MartProduct &p : products) {
        soldOut += p.inStock ? 0 : 1;
        onSale += p.onSale ? 1 : 0;
    }
    QStringList parts{ui("{p0}개|count", {products.size()})};
    if (soldOut > 0)
        parts << ui("품절 {p0}", {soldOut});
    if (onSale > 0)
        parts << ui("타임세일 {p0}", {onSale});
    parts << ui("값을 눌러 바로 고칩니다");
    return parts.join(u" · "_s);
}

void ProductsScreen::sync()
{
    if (m_loading) {
        m_pages->setCurrentIndex(LoadingPage);
        return;
    }
    if (m_error) {
        auto *pane = new LoadError(m_error->first, m_error->second);
        pane->setObjectName(u"productsError"_s);
        connect(pane, &LoadError::retry, this, [this] { detached(load()); });
        // A new failure gets a pane with its own text; the one before goes.
        m_pages->insertWidget(ErrorPage, pane);
        QWidget *before = m_pages->widget(ErrorPage + 1);
        m_pages->removeWidget(before);
        before->deleteLater();
        m_pages->setCurrentIndex(ErrorPage);
        return;
    }
    m_pages->setCurrentIndex(ContentPage);
    m_header->setSubtitle(subtitleFor(m_model->products()));
    m_export->setEnabled(m_model->shownCount() > 0);
    if (m_model->shownCount() > 0) {
        m_body->setCurrentIndex(ListBody);
    } else {
        if (!m_search->text().isEmpty())
            m_empty->setTexts(ui("'{p0}' 로 찾은 상품이 없어요.", {m_search->text()}),
                              ui("띄어쓰기 없이 이름 일부만 넣어도 찾습니다."));
        else
            m_empty->setTexts(ui("아직 등록한 상품이 없어요."),
                              ui("오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요."));
        m_body->setCurrentIndex(EmptyBody);
    }
    if (!m_editor)
        openEditor(false);
}

QCoro::Task<void> ProductsScreen::load()
{
    QPointer<ProductsScreen> self(this);
    const int serial = ++m_loadSerial;
    std::optional<std::pair<QString, bool>> failure;
    try {
        QList<MartProduct> list = co_await m_api.products();
        if (!self || serial != m_loadSerial)
            co_return;
        showProducts(std::move(list));
        Q_EMIT loaded();
        co_return;
    } catch (const ApiError &e) {
        failure = std::pair{e.message(), e.isNoNetwork()};
    } catch (const std::exception &e) {
        failure = std::pair{failureText(e), false};
    }
    if (!self || serial != m_loadSerial)
        co_return;
    if (failure->second && m_model->products().isEmpty()) {
        // Network down and nothing on screen: the copy of the last good load, shown as is.
        if (auto saved = m_api.cachedProducts(); saved && !saved->second.isEmpty()) {
            showProducts(saved->second);
            Q_EMIT loaded();
            co_return;
        }
    }
    m_error = failure;
    m_loading = false;
    sync();
    Q_EMIT loaded();
}

void ProductsScreen::showProducts(QList<MartProduct> products)
{
    m_model->setProducts(std::move(products));
    m_error.reset();
    m_loading = false;
    if (m_model->editing() && m_model->rowOf(*m_model->editing()) < 0)
        closeEditor();
    sync();
}

void ProductsScreen::setSearch(const QString &text)
{
    if (m_search->text() != text)
        m_search->setText(text); // comes back here through textChanged
    m_model->setSearch(text);
    if (m_model->editing() && m_model->rowOf(*m_model->editing()) < 0)
        closeEditor();
    sync();
}

void ProductsScreen::notify(const QString &message)
{
    SnackBar::show(this, message);
}

QLineEdit *ProductsScreen::priceEditor() const
{
    return m_editor ? m_editor->field() : nullptr;
}

void ProductsScreen::startEdit(qint64 id)
{
    const auto product = m_model->byId(id);
    if (!product || m_model->rowOf(id) < 0)
        return;
    closeEditor();
    m_model->setEditing(id);
    m_typed = QString::number(product->price);
    openEditor(true);
}

// Opens the list's editor over the edited row when it is on screen and none is open: a new
// edit (all selected), or the same edit again once a reload or a search rebuilt the rows.
void ProductsScreen::openEditor(bool selectAll)
{
    const auto id = m_model->editing();
    const int row = id ? m_model->rowOf(*id) : -1;
    if (row < 0 || m_editor || m_body->currentIndex() != ListBody || m_loading || m_error)
        return;
    // A new edit takes the focus; one rebuilt under a search being typed leaves it where it
    // was (the view focuses every editor it opens).
    const bool focus = selectAll || std::exchange(m_refocus, false);
    const QPointer<QWidget> before = QApplication::focusWidget();
    m_opening = true;
    m_list->edit(m_model->index(row));
    if (m_editor && focus)
        m_editor->field()->setFocus(Qt::OtherFocusReason);
    else if (before)
        before->setFocus(Qt::OtherFocusReason);
    m_opening = false;
    if (m_editor && selectAll)
        m_editor->field()->selectAll();
}

void ProductsScreen::adoptEditor(PriceEditor *editor)
{
    m_editor = editor;
    editor->field()->setText(m_typed);
    editor->setSaving(m_savingPrice);
    connect(editor->field(), &QLineEdit::textChanged, this, [this, editor](const QString &text) {
        if (editor == m_editor)
            m_typed = text;
    });
    connect(editor->field(), &QLineEdit::returnPressed, this, [this, editor] {
        if (editor == m_editor)
            detached(saveEdit());
    });
}

void ProductsScreen::closeEditor()
{
    m_model->setEditing(std::nullopt);
    if (PriceEditor *editor = m_editor) {
        m_editor = nullptr; // its focus going as it closes is no press outside
        Q_EMIT m_rows->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QCoro::Task<void> ProductsScreen::saveEdit()
{
    const auto id = m_model->editing();
    if (!id || m_savingPrice)
        co_return;
    const auto product = m_model->byId(*id);
    if (!product)
        co_return;
    const qint64 price = digitsNumber(m_typed);
    if (price <= 0) {
        notify(ui("값을 숫자로 적어 주세요."));
        co_return;
    }
    if (price == product->price) {
        closeEditor();
        co_return;
    }
    if (product->undercutsSale(price)) {
        notify(ProductRow::undercutText(*product));
        co_return;
    }
    QPointer<ProductsScreen> self(this);
    m_savingPrice = true;
    m_savingId = product->id;
    if (m_editor)
        m_editor->setSaving(true);
    const auto ended = [this] {
        m_savingPrice = false;
        m_savingId.reset();
        if (m_editor)
            m_editor->setSaving(false);
        Q_EMIT priceSaveEnded();
    };
    while (m_writing.contains(*id)) {
        if (!co_await signalOrGone(this, &ProductsScreen::writeEnded))
            co_return;
    }
    m_writing.insert(*id);
    // The list's entry now, with a switch clicked meanwhile: the price never undoes it.
    // No ?: here: GCC 12 mishandles its temporaries inside a coroutine.
    MartProduct send = *product;
    if (const auto current = m_model->byId(*id))
        send = *current;
    send = send.copyWith(std::nullopt, price);
    std::optional<QString> failure;
    bool lost = false;
    try {
        co_await m_api.saveProduct(send.id, send.toJson());
    } catch (const std::exception &e) {
        failure = failureText(e);
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (failure && lost) {
        // The server's copy says whether it landed.
        const auto held = co_await serverCopy(send.id);
        if (!self)
            co_return;
        if (held && held->price == price)
            failure.reset();
    }
    if (!failure) {
        if (auto now = m_model->byId(send.id))
            m_model->replace(now->copyWith(std::nullopt, price));
        closeEditor();
        ended();
        sync();
        endTurn(send.id); // last: the next write of this product may run at once
        co_return;
    }
    ended();
    if (m_editor)
        m_editor->field()->setFocus(Qt::OtherFocusReason);
    notify(*failure);
    endTurn(send.id);
}

QCoro::Task<void> ProductsScreen::toggle(qint64 id)
{
    const auto product = m_model->byId(id);
    if (!product)
        co_return;
    QPointer<ProductsScreen> self(this);
    const bool was = product->inStock;
    m_model->replace(product->copyWith(!was));
    sync();
    // A price of this product on its way goes first: the switch then sends the new price
    // instead of putting the old one back.
    while (m_writing.contains(id)) {
        if (!co_await signalOrGone(this, &ProductsScreen::writeEnded))
            co_return;
    }
    m_writing.insert(id);
    MartProduct send = product->copyWith(!was);
    if (const auto now = m_model->byId(id))
        send = *now;
    std::optional<QString> failure;
    bool lost = false;
    try {
        co_await m_api.saveProduct(id, send.toJson());
    } catch (const std::exception &e) {
        failure = failureText(e);
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (failure) {
        // Back to what the server holds, which a lost answer may show saved after all.
        const auto held = co_await serverCopy(id);
        if (!self)
            co_return;
        bool serverInStock = was;
        if (held)
            serverInStock = held->inStock;
        if (auto current = m_model->byId(id))
            m_model->replace(current->copyWith(serverInStock));
        sync();
        if (!(lost && held && held->inStock == send.inStock))
            notify(*failure);
    }
    endTurn(id);
}

void ProductsScreen::endTurn(qint64 id)
{
    m_writing.remove(id);
    Q_EMIT writeEnded();
}

QCoro::Task<std::optional<MartProduct>> ProductsScreen::serverCopy(qint64 id)
{
    try {
        const QList<MartProduct> fresh = co_await m_api.products();
        for (const MartProduct &p : fresh)
            if (p.id == id)
                co_return p;
    } catch (const std::exception &e) {
        qWarning("products: no fresh copy of %lld: %s", static_cast<long long>(id), e.what());
    }
    co_return std::nullopt;
}

QCoro::Task<void> ProductsScreen::openProduct(std::optional<qint64> id)
{
    std::optional<MartProduct> product;
    if (id) {
        product = m_model->byId(*id);
        if (!product)
            co_return;
    }
    QPointer<ProductsScreen> self(this);
    QSet<qint64> known;
    for (const MartProduct &p : m_model->products())
        known.insert(p.id);
    const bool changed = co_await ProductDialog::run(this, m_api, product, known);
    if (self && changed)
        co_await load();
}

QCoro::Task<void> ProductsScreen::openSale(qint64 id)
{
    const auto product = m_model->byId(id);
    if (!product)
        co_return;
    QPointer<ProductsScreen> self(this);
    const bool changed = co_await SaleDialog::run(this, m_api, *product, m_now);
    if (self && changed)
        co_await load();
}

CsvTable ProductsScreen::exportTable(const QList<MartProduct> &products)
{
    const auto when = [](const std::optional<QDateTime> &at) {
        return at ? QVariant(at->toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s))
                  : QVariant(QString());
    };
    CsvTable rows;
    rows.reserve(products.size() + 1);
    rows.append({ui("번호"), ui("상품 이름"), ui("중량·개수"), ui("평소 값"), ui("지금 값"),
                 ui("판매"), ui("타임세일"), ui("세일 값"), ui("세일 시작"), ui("세일 끝"),
                 ui("사진")});
    for (const MartProduct &p : products) {
        const QString photo = !p.photoUrl.isEmpty()       ? ui("있음")
                              : !p.photoPending.isEmpty() ? ui("확인 중")
                                                          : ui("없음");
        rows.append({p.id, p.name, p.size, p.price, p.priceNow, p.inStock ? ui("판매") : ui("품절"),
                     p.onSale ? ui("세일 중") : QString(),
                     p.salePrice != 0 ? QVariant(p.salePrice) : QVariant(QString()),
                     when(p.saleFrom), when(p.saleTo), photo});
    }
    return rows;
}

QCoro::Task<void> ProductsScreen::exportShown()
{
    const QList<MartProduct> rows = m_model->shown();
    if (rows.isEmpty())
        co_return;
    QPointer<ProductsScreen> self(this);
    const QString name = ui("상품") + u"_"_s + m_now().date().toString(u"yyyy-MM-dd"_s) + u".csv"_s;
    try {
        const std::optional<QString> path = co_await saveCsv(name, exportTable(rows));
        if (self && path)
            notify(ui("저장했어요 · {p0}", {*path}));
    } catch (const ExportError &e) {
        if (self)
            notify(ui("저장하지 못했어요 · {p0}", {e.message()}));
    } catch (const std::exception &e) {
        if (self)
            notify(ui("저장하지 못했어요 · {p0}", {failureText(e)}));
    }
}

void ProductsScreen::clicked(const QPoint &pos)
{
    const QModelIndex index = m_list->indexAt(pos);
    if (!index.isValid())
        return;
    const MartProduct p = m_model->at(index.row());
    // The rectangle the delegate paints the row in: items have no width of their own, so
    // this is the viewport's width, as painted.
    const ProductRow::Parts parts = ProductRow::layout(m_list->visualRect(index), p);
    if (parts.price.contains(pos))
        startEdit(p.id);
    else if (parts.toggle.contains(pos))
        detached(toggle(p.id));
    else if (parts.sale.contains(pos))
        detached(openSale(p.id));
    else if (parts.edit.contains(pos))
        detached(openProduct(p.id));
}

// The list's presses and releases are the screen's: a release runs the part under it once,
// and a press outside the open price editor takes the focus from it, which saves it.
bool ProductsScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (m_editor && !m_editor->geometry().contains(mouse->position().toPoint())) {
            // Taking the focus saves through the editor; one scrolled away has none to give.
            const bool focused = m_editor->field()->hasFocus();
            setFocus(Qt::MouseFocusReason);
            if (!focused)
                detached(saveEdit());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The editor's own unit and ring pass their clicks on; they are the editor's.
        if (!m_editor || !m_editor->geometry().contains(mouse->position().toPoint()))
            clicked(mouse->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}
