/*
 * Shows the store's products as a searchable list with prices edited in place, and opens the
 * dialogs and the export from it. ProductsActions holds the load state and the fetched list; its
 * changed signal runs adoptList(), which puts a new revision into the list model, and render()
 * then draws header, empty text and page from both. The edited id lives in the model and the typed
 * text in m_typed, so the editor widget can be destroyed and opened again around a model reset
 * without losing the edit. Slots start coroutines through detached(), and a coroutine that touches
 * the screen after a wait checks a QPointer first.
 */
#include "catalogue/products_screen.h"

#include "catalogue/product_dialog.h"
#include "catalogue/product_row.h"
#include "catalogue/products_actions.h"
#include "catalogue/sale_dialog.h"
#include "core/amount.h"
#include "core/api_error.h"
#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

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

// An ApiError brings a message that is shown as it stands; the text of other exceptions goes
// through LoadError::textFor(). The pointer form of dynamic_cast gives null on a mismatch instead
// of throwing.
QString failureText(const std::exception &e)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&e))
        return api->message();
    return LoadError::textFor(QString::fromUtf8(e.what()));
}

} // namespace

// The order matters at the end: adoptList() and render() use the model, the header and the page,
// so these are built and the signals connected before reload() starts the first load.
ProductsScreen::ProductsScreen(DiveVoz &api, BossClock::Wall now, QWidget *parent)
    : QWidget(parent), m_api(api), m_now(now), m_actions(new ProductsActions(api, now, this))
{
    setObjectName(u"productsScreen"_s);
    // Lets the screen itself hold the keyboard focus; eventFilter() moves it here to take it from
    // the price field.
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new PaneHeader;
    m_header->setSubtitleWraps(); // it ends with how to change a price
    m_search = new QLineEdit;
    m_search->setObjectName(u"productSearch"_s);
    m_search->setFixedWidth(260);
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Zede::icon(u"search"_s, Zede::color::muted), QLineEdit::LeadingPosition);
    // Typing, the clear button and the Esc shortcut below all reach setSearch() through this one
    // signal.
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { setSearch(text); });
    m_header->addAction(m_search);
    m_export = new QPushButton;
    m_export->setObjectName(u"productsExport"_s);
    m_export->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
    connect(m_export, &QPushButton::clicked, this,
            [this] { detached(exportShown(), lcCatalogue()); });
    m_header->addAction(m_export);
    m_add = new QPushButton;
    m_add->setObjectName(u"productAdd"_s);
    Zede::setRole(m_add, Zede::Role::Filled);
    m_add->setIcon(Zede::icon(u"add"_s, Zede::color::white));
    // No id means a new product.
    connect(m_add, &QPushButton::clicked, this,
            [this] { detached(openProduct(std::nullopt), lcCatalogue()); });
    m_header->addAction(m_add);
    column->addWidget(m_header);
    m_divider = divider();
    column->addWidget(m_divider);
    column->addSpacing(6);

    m_empty = new EmptyState(u"products"_s, QString());
    m_empty->setObjectName(u"productsEmpty"_s);
    // buildList() creates m_model and m_rows, so it has to run before anything that reads them.
    m_page = new LoadPage(buildList(), m_empty);
    m_page->setObjectName(u"productsLoadPage"_s);
    connect(m_page, &LoadPage::retry, this, [this] { reload(); });
    column->addWidget(m_page, 1);

    auto *find = new QShortcut(QKeySequence::Find, this);
    // Active only while the focus is inside this screen; the default context would take the key
    // anywhere in the window.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    // Clearing emits textChanged, which resets the filter; on an empty field nothing is emitted
    // and nothing happens.
    connect(clear, &QShortcut::activated, this, [this] { m_search->clear(); });

    connect(m_actions, &ProductsActions::changed, this, [this] { adoptList(); });
    // One changed product replaces its row without a new list. render() still has to follow,
    // because the subtitle counts sold-out and on-sale products; an id no longer known leaves only
    // that redraw.
    connect(m_actions, &ProductsActions::productChanged, this, [this](qint64 id) {
        if (const auto p = m_actions->byId(id))
            m_model->replace(*p);
        render();
    });
    connect(m_actions, &ProductsActions::loaded, this, &ProductsScreen::loaded);
    // The editor is released before the signal goes on, so a listener finds it usable again.
    connect(m_actions, &ProductsActions::priceSaveEnded, this, [this] {
        if (m_editor)
            m_editor->setSaving(false);
        Q_EMIT priceSaveEnded();
    });
    connect(m_actions, &ProductsActions::writeEnded, this, &ProductsScreen::writeEnded);
    connect(m_actions, &ProductsActions::failed, this,
            [this](const QString &text) { notify(text); });
    // The widgets' own texts change in changeEvent(); this asks for the product list again.
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { reload(); });
    retranslate();
    render();
    reload();
}

ProductsScreen::~ProductsScreen() = default;

void ProductsScreen::reload()
{
    // Starts the load without waiting for it; load() is the variant a caller can await.
    detached(m_actions->load(), lcCatalogue());
}

QDateTime ProductsScreen::loadedAt() const
{
    return m_actions->list().loadedAt();
}

bool ProductsScreen::loading() const
{
    return m_actions->list().loading();
}

bool ProductsScreen::failed() const
{
    const auto &state = m_actions->list();
    // A failure while an older list is still held does not count, since that list stays on the
    // page.
    return !state.hasValue() && state.failure().has_value();
}

bool ProductsScreen::savingPrice() const
{
    return m_actions->savingPrice();
}

QWidget *ProductsScreen::buildList()
{
    m_model = new ProductListModel(this);
    m_list = new QListView;
    m_list->setObjectName(u"productsList"_s);
    m_list->setModel(m_model);
    // The view may measure one row and use its size for all, so the rows must keep the same
    // height.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setSingleStep(24);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(0);
    // The view fills its background with the Base colour, which is set to the page's so that the
    // list shows no box of its own.
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, Zede::color::page);
    m_list->setPalette(pal);
    // A scroll area gets its mouse events on the viewport and not on the view, so the filter sits
    // there and eventFilter() compares against it.
    m_list->viewport()->installEventFilter(this);
    // The price editor is the list's own item editor, opened only by the screen.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows = new ProductRowDelegate(m_model, m_list);
    m_list->setItemDelegate(m_rows);
    connect(m_rows, &ProductRowDelegate::editorOpened, this,
            [this](PriceEditor *editor) { adoptEditor(editor); });
    // The first check drops requests from an editor already closed or replaced, since
    // closeEditor() empties m_editor before the widget goes. The m_opening check drops those
    // caused by the focus moving inside openEditor().
    connect(m_rows, &ProductRowDelegate::saveAsked, this, [this](PriceEditor *editor) {
        if (editor && editor == m_editor && !m_opening)
            detached(saveEdit(), lcCatalogue());
    });
    // A new list or search takes the editor down with the rows; render() opens it again.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The focus has to be read before the pointer is emptied. m_typed and the model's edited
        // id are left alone, and from these openEditor() and adoptEditor() restore the edit.
        m_refocus = m_editor && m_editor->field()->hasFocus();
        m_editor = nullptr;
    });
    return m_list;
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

// Sets only the fixed texts. The subtitle and the empty-state texts depend on the list and are set
// in render(), so callers run that afterwards.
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
    // A spontaneous hide comes from the window system, such as the window being minimised, and
    // leaves the edit open; only a hide made by the application saves.
    if (!event->spontaneous() && m_editor)
        detached(saveEdit(), lcCatalogue());
    QWidget::hideEvent(event);
}

void ProductsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
    }
    QWidget::changeEvent(event);
}

// Joins the total, the sold-out count, the sale count and a hint, leaving out zero counts. Twelve
// products with two sold out and none on sale give three parts: 12, sold out 2 and the hint. A
// product that is both sold out and on sale is counted in both.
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

// Draws the load state; the list itself is the model's, which adoptList() fills.
void ProductsScreen::render()
{
    const auto &state = m_actions->list();
    LoadView view = LoadView::of(state);
    // A saved copy shown for a load that failed says it is the saved copy, and from when.
    if (view.savedCopy)
        view.failure.reset();
    // Without a list the spinner or the error pane stands in for the whole screen.
    m_header->setVisible(view.hasValue);
    m_divider->setVisible(view.hasValue);
    // The subtitle counts the whole list, while the export button and the empty state go by the
    // rows left after the search.
    m_header->setSubtitle(subtitleFor(m_model->products()));
    m_export->setEnabled(m_model->shownCount() > 0);
    // An empty list has two causes with different advice: a search without a match, or no products
    // at all.
    if (m_model->shownCount() == 0) {
        if (!m_search->text().isEmpty())
            m_empty->setTexts(ui("'{p0}' 로 찾은 상품이 없어요.", {m_search->text()}),
                              ui("띄어쓰기 없이 이름 일부만 넣어도 찾습니다."));
        else
            m_empty->setTexts(ui("아직 등록한 상품이 없어요."),
                              ui("오른쪽 위 「상품 추가」로 첫 상품을 넣어 보세요."));
    }
    m_page->render(view, m_model->shownCount() == 0);
    // The error pane may not exist, so it is named only when the page has one.
    if (LoadError *pane = m_page->error())
        pane->setObjectName(u"productsError"_s);
    // Reopens the editor that a model reset took down. This must come after m_page->render(),
    // because openEditor() asks the page whether it shows its content; with no edit under way it
    // returns at once.
    if (!m_editor)
        openEditor(false);
}

// A load ended or began: a new list goes into the model (the editor and what is typed in it
// stay), and the page shows the state.
void ProductsScreen::adoptList()
{
    // The signal also comes when only the load state changed. Comparing revisions keeps such a
    // call from resetting the model and rebuilding the rows; m_adopted starts at -1, before the
    // first list is taken over.
    if (m_adopted != m_actions->revision()) {
        m_adopted = m_actions->revision();
        m_model->setProducts(m_actions->products());
        // The edited product is gone from the new list or hidden by the search, so its edit ends
        // unsaved.
        if (m_model->editing() && m_model->rowOf(*m_model->editing()) < 0)
            closeEditor();
    }
    render();
}

QCoro::Task<void> ProductsScreen::load()
{
    co_await m_actions->load();
}

void ProductsScreen::showProducts(QList<MartProduct> products)
{
    m_actions->show(std::move(products));
}

void ProductsScreen::setSearch(const QString &text)
{
    // With a text the field does not hold yet, setText() runs this method a second time from
    // inside, where the texts match and the recursion stops; the outer call then repeats the same
    // filter. Typing arrives with matching texts and passes straight through.
    if (m_search->text() != text)
        m_search->setText(text); // comes back here through textChanged
    m_model->setSearch(text);
    // An edit whose row the search filters out is dropped without saving.
    if (m_model->editing() && m_model->rowOf(*m_model->editing()) < 0)
        closeEditor();
    render();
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
    // An id that is unknown or hidden by the search is ignored, and an edit already open stays as
    // it is.
    if (!product || m_model->rowOf(id) < 0)
        return;
    // closeEditor() clears the edited id, so it has to run before setEditing(). m_typed is set
    // before openEditor(), because adoptEditor() fills the field from it.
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
    if (row < 0 || m_editor || m_page->shows() != LoadPage::Shows::content)
        return;
    // A new edit takes the focus; one rebuilt under a search being typed leaves it where it
    // was (the view focuses every editor it opens).
    const bool focus = selectAll || std::exchange(m_refocus, false);
    // The view moves the focus into the editor it opens, so the former owner is remembered and
    // gets it back when the edit was merely rebuilt, for example while the search is being typed.
    const QPointer<QWidget> before = QApplication::focusWidget();
    m_opening = true;
    // Opens the editor although the edit triggers are off, as those cover only user actions. The
    // delegate's editorOpened signal runs adoptEditor() during this call, so m_editor can be
    // tested right after it.
    m_list->edit(m_model->index(row));
    if (m_editor && focus)
        m_editor->field()->setFocus(Qt::OtherFocusReason);
    else if (before)
        before->setFocus(Qt::OtherFocusReason);
    m_opening = false;
    // With the old price selected, the first digit typed replaces it.
    if (m_editor && selectAll)
        m_editor->field()->selectAll();
}

// Takes over an editor the view has just created. The field gets m_typed, which is the product's
// price for a new edit and the unfinished input for a rebuilt one.
void ProductsScreen::adoptEditor(PriceEditor *editor)
{
    m_editor = editor;
    editor->field()->setText(m_typed);
    // An editor rebuilt while a price save is running starts out in the saving state.
    editor->setSaving(m_actions->savingPrice());
    // The comparison keeps an editor that is on its way out from overwriting the text kept for its
    // successor.
    connect(editor->field(), &QLineEdit::textChanged, this, [this, editor](const QString &text) {
        if (editor == m_editor)
            m_typed = text;
    });
    connect(editor->field(), &QLineEdit::returnPressed, this, [this, editor] {
        if (editor == m_editor)
            detached(saveEdit(), lcCatalogue());
    });
}

void ProductsScreen::closeEditor()
{
    // Clearing the edited id first means that a later render() has no edit to reopen. Calling this
    // with no editor open is harmless.
    m_model->setEditing(std::nullopt);
    if (PriceEditor *editor = m_editor) {
        m_editor = nullptr; // its focus going as it closes is no press outside
        // The view owns the editor, so it is asked to remove it through the delegate's signal;
        // NoHint keeps it from moving on to another item.
        Q_EMIT m_rows->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Checks the typed price, sends it and closes the editor on success. Enter, a lost focus, a press
// outside and leaving the screen all end up here, so a call without an edit, or during a running
// save, returns at once.
QCoro::Task<void> ProductsScreen::saveEdit()
{
    const auto id = m_model->editing();
    if (!id || m_actions->savingPrice())
        co_return;
    const auto product = m_model->byId(*id);
    if (!product)
        co_return;
    // The text comes from m_typed and not from the field, so a save works even when no editor
    // widget exists. A result of zero or less brings a message and leaves the edit open.
    const qint64 price = digitsNumber(m_typed);
    if (price <= 0) {
        notify(ui("값을 숫자로 적어 주세요."));
        co_return;
    }
    // An unchanged price closes the editor without a request: 5000 typed over 5000 sends nothing.
    if (price == product->price) {
        closeEditor();
        co_return;
    }
    // Refused before sending, with the edit left open so that the price can be corrected.
    if (product->undercutsSale(price)) {
        notify(ProductRow::undercutText(*product));
        co_return;
    }
    QPointer<ProductsScreen> self(this);
    // The task is started here and awaited further down, which leaves room to mark the editor as
    // saving in between.
    auto saving = m_actions->savePrice(*id, price);
    if (m_editor)
        m_editor->setSaving(true);
    const std::optional<QString> failure = co_await saving;
    // The screen may be destroyed while the request runs; no member may be touched before this
    // check.
    if (!self)
        co_return;
    if (!failure) {
        closeEditor();
        render();
        co_return;
    }
    // After a failure the edit and its text stay for another try. The editor is tested again
    // because a reload or a search during the wait may have taken it down.
    if (m_editor)
        m_editor->field()->setFocus(Qt::OtherFocusReason);
    notify(*failure);
}

QCoro::Task<void> ProductsScreen::toggle(qint64 id)
{
    co_await m_actions->toggle(id);
}

// Without an id the dialog gets no product and adds a new one; an id the model does not know opens
// nothing.
QCoro::Task<void> ProductsScreen::openProduct(std::optional<qint64> id)
{
    std::optional<MartProduct> product;
    if (id) {
        product = m_model->byId(*id);
        if (!product)
            co_return;
    }
    QPointer<ProductsScreen> self(this);
    const QPointer<ProductsActions> actions(m_actions);
    // Captures the actions through a QPointer instead of the screen, since the dialog may ask
    // after both are gone; a vanished object counts as stale.
    const auto stale = [actions] {
        return !actions || actions->list().olderThan(ProductsActions::kFreshFor);
    };
    const bool changed = co_await ProductDialog::run(this, m_api, product, m_actions->ids(), stale);
    if (self && changed)
        co_await m_actions->load();
}

QCoro::Task<void> ProductsScreen::openSale(qint64 id)
{
    const auto product = m_model->byId(id);
    if (!product)
        co_return;
    QPointer<ProductsScreen> self(this);
    // The result is also true when the server refused a sale, so the list is fetched again in that
    // case too.
    const bool changed = co_await SaleDialog::run(this, m_api, *product, m_now);
    if (self && changed)
        co_await m_actions->load();
}

// The titles and the cells are matched by position alone, so a new column has to go into both
// lists at the same place. Three products give four rows.
CsvTable ProductsScreen::exportTable(const QList<MartProduct> &products)
{
    // Times are written in local time down to the minute; a missing one becomes an empty cell.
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
        // A finished photo wins over a pending one, so a product with both counts as having a
        // photo.
        const QString photo = !p.photoUrl.isEmpty()       ? ui("있음")
                              : !p.photoPending.isEmpty() ? ui("확인 중")
                                                          : ui("없음");
        // A sale price of 0 means none is set and is written as an empty cell, not as a 0.
        rows.append({p.id, p.name, p.size, p.price, p.priceNow, p.inStock ? ui("판매") : ui("품절"),
                     p.onSale ? ui("세일 중") : QString(),
                     p.salePrice != 0 ? QVariant(p.salePrice) : QVariant(QString()),
                     when(p.saleFrom), when(p.saleTo), photo});
    }
    return rows;
}

QCoro::Task<void> ProductsScreen::exportShown()
{
    // Exports what the search leaves, not the whole list. The copy is taken before the wait, so a
    // reload meanwhile does not change the file.
    const QList<MartProduct> rows = m_model->shown();
    if (rows.isEmpty())
        co_return;
    QPointer<ProductsScreen> self(this);
    const QString name = ui("상품") + u"_"_s + m_now().date().toString(u"yyyy-MM-dd"_s) + u".csv"_s;
    try {
        const std::optional<QString> path = co_await saveCsv(name, exportTable(rows));
        // A result without a path ends quietly, with no message.
        if (self && path)
            notify(ui("저장했어요 · {p0}", {*path}));
    } catch (const ExportError &e) {
        if (self)
            notify(ui("저장하지 못했어요 · {p0}", {e.message()}));
    } catch (const std::exception &e) {
        // ExportError is caught above with its own message; other exceptions get their text from
        // failureText().
        if (self)
            notify(ui("저장하지 못했어요 · {p0}", {failureText(e)}));
    }
}

void ProductsScreen::clicked(const QPoint &pos)
{
    const QModelIndex index = m_list->indexAt(pos);
    // The space below the last row belongs to no product.
    if (!index.isValid())
        return;
    // A copy, so the actions started below may change the model without altering it.
    const MartProduct p = m_model->at(index.row());
    // The rectangle the delegate paints the row in: items have no width of their own, so
    // this is the viewport's width, as painted.
    const ProductRow::Parts parts = ProductRow::layout(m_list->visualRect(index), p);
    // The first part containing the point wins, and a click elsewhere in the row does nothing.
    if (parts.price.contains(pos))
        startEdit(p.id);
    else if (parts.toggle.contains(pos))
        detached(toggle(p.id), lcCatalogue());
    else if (parts.sale.contains(pos))
        detached(openSale(p.id), lcCatalogue());
    else if (parts.edit.contains(pos))
        detached(openProduct(p.id), lcCatalogue());
}

// The list's presses and releases are the screen's: a release runs the part under it once,
// and a press outside the open price editor takes the focus from it, which saves it.
bool ProductsScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    // Left-button events return true, which keeps them from the list view; other buttons and event
    // types pass on to it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A double click is one press of the owner's: its second release runs nothing.
        m_secondClick = event->type() == QEvent::MouseButtonDblClick;
        // The editor is a child of the viewport, so its geometry and the mouse position share the
        // same coordinates.
        if (m_editor && !m_editor->geometry().contains(mouse->position().toPoint())) {
            // Taking the focus saves through the editor; one scrolled away has none to give.
            const bool focused = m_editor->field()->hasFocus();
            // The focus was read just before, because this call takes it from the field. A field
            // that had it saves through the delegate's saveAsked signal; otherwise no focus is
            // lost and the save is started directly.
            setFocus(Qt::MouseFocusReason);
            if (!focused)
                detached(saveEdit(), lcCatalogue());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Qt sends press, release, double click, release. The first release finds false and runs
        // the part under it; the second finds true and stops here, with the flag reset for the
        // next press.
        if (std::exchange(m_secondClick, false))
            return true;
        // The editor's own unit and ring pass their clicks on; they are the editor's.
        if (!m_editor || !m_editor->geometry().contains(mouse->position().toPoint()))
            clicked(mouse->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}
