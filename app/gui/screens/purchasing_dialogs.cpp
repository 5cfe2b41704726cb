/*
 * Three modal dialogs for buying from suppliers: one links a supplier by its code, one fills a
 * cart and places a purchase order, one shows a placed order and lets it be cancelled or received.
 * Their actions are coroutines with one common path: turn away a second start, raise a busy flag,
 * await the server, stop if the dialog is gone, lower the flag. Success emits a signal and accepts
 * the dialog; failure shows the text and leaves the dialog open for another try. What is on screen
 * is redrawn from the members by renderFooter() and render().
 */
#include "screens/purchasing_dialogs.h"
#include "core/amount.h"

#include "services/config.h"
#include "screens/supply_widgets.h"
#include "core/api_error.h"
#include "core/app_language.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An ApiError brings its own message for the owner; for another exception the text of what() has
// to do. The cast works on a pointer, so a different type gives null here and does not throw.
QString failureText(const std::exception &e)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&e))
        return api->message();
    return QString::fromUtf8(e.what());
}

// A label for text that may come from outside: never read as markup.
QLabel *plainLabel(const QFont &font, const QString &name)
{
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setObjectName(name);
    return l;
}

QPushButton *button(const QString &text, const QString &role, const QString &name)
{
    auto *b = new QPushButton(text);
    b->setProperty("role", role);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The header of the dialogs: the title and a close button "닫기".
QHBoxLayout *headerRow(QDialog *dialog, QWidget *title)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(title, 1);
    auto *close = button(ui("닫기"), u"text"_s, u"dialogClose"_s);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(close);
    return row;
}

// Fits a dialog's size into its window.
void fitInto(QDialog *dialog, QWidget *parent, QSize most)
{
    // Keeps 20 pixels free on each side of the parent's window. With most = 560x680 in a window of
    // 1000x640 the bound is 960x600, which gives 560x600. The floor of 360x320 is applied last and
    // so wins in a very small window; without a parent the full size is taken.
    dialog->setMaximumSize(most);
    QSize size = most;
    if (parent && parent->window())
        size = size.boundedTo(parent->window()->size() - QSize(40, 40));
    dialog->resize(size.expandedTo(QSize(360, 320)));
}

// The round minus or plus of the quantity stepper.
class StepButton final : public QAbstractButton
{
public:
    StepButton(bool plus, QWidget *parent = nullptr)
        : QAbstractButton(parent)
        , m_plus(plus)
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        // The button has no text, only a painted sign, so a screen reader needs this name.
        setAccessibleName(plus ? u"+"_s : u"-"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the outline of the minus. The circle's centre is (20, 20), and
        // both strokes reach 7 pixels to each side of it.
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QColor sign = Zede::color::secondary;
        if (m_plus) {
            p.setPen(Qt::NoPen);
            // As the painting is done by hand, the disabled look has to be drawn here too: the
            // plus fades its disc, the minus fades its sign.
            p.setBrush(isEnabled() ? Zede::color::brand : Zede::alpha(Zede::color::brand, 0.4));
            sign = Qt::white;
        } else {
            p.setPen(QPen(Zede::color::line, 1.2));
            p.setBrush(Qt::white);
            if (!isEnabled())
                sign = Zede::alpha(Zede::color::muted, 0.5);
        }
        p.drawEllipse(r);
        p.setPen(QPen(sign, 2.4, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        p.drawLine(c + QPointF(-7, 0), c + QPointF(7, 0));
        if (m_plus)
            p.drawLine(c + QPointF(0, -7), c + QPointF(0, 7));
    }

private:
    bool m_plus;
};

} // namespace

// --- linking a supplier

SupplyJoinDialog::SupplyJoinDialog(DiveVoz &api, QWidget *parent)
    : QDialog(parent)
    , m_api(api)
{
    setObjectName(u"supplyJoin"_s);
    setWindowTitle(ui("초대 코드 넣기"));
    setModal(true);
    setMinimumWidth(440);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    auto *title = new QLabel(ui("초대 코드 넣기"));
    title->setFont(Zede::font(20, Zede::ExtraBold));
    column->addWidget(title);
    auto *line = new ToneText(Zede::font(16.5), Zede::color::secondary, true);
    line->setText(ui("공급사가 준 코드를 그대로 넣으세요."));
    column->addWidget(line);
    m_code = new QLineEdit;
    m_code->setObjectName(u"supplyCode"_s);
    m_code->setPlaceholderText(ui("초대 코드"));
    m_code->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    // The field itself stops at 40 characters; link() then trims the spaces around what was typed.
    m_code->setMaxLength(40);
    column->addWidget(m_code);
    m_error = new ToneText(Zede::font(15.5, Zede::Medium), Zede::color::red, true);
    m_error->setObjectName(u"supplyJoinError"_s);
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(6);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_cancel = button(ui("그만두기"), u"text"_s, u"supplyJoinCancel"_s);
    m_link = button(ui("연결하기"), u"filled"_s, u"supplyJoinLink"_s);
    m_link->setDefault(true);
    // Buttons in a dialog become the default when they get the focus. Switching that off here
    // keeps Enter on the link button.
    m_cancel->setAutoDefault(false);
    row->addWidget(m_cancel);
    row->addWidget(m_link);
    column->addLayout(row);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_link, &QPushButton::clicked, this, [this] { link(); });
    // One press of Enter can arrive twice, through this signal and through the default button. The
    // m_busy test in link() lets only the first one through.
    connect(m_code, &QLineEdit::returnPressed, this, [this] { link(); });
    // textEdited comes from the user's typing only, so an error goes away when the owner starts to
    // correct the code and not when the program sets the text.
    connect(m_code, &QLineEdit::textEdited, this, [this] { m_error->hide(); });
    m_code->setFocus();
}

// The handlers drop the returned task, and the coroutine runs on by itself. Nobody awaits it, so a
// failure of the server call has to be caught in here and shown.
QCoro::Task<void> SupplyJoinDialog::link()
{
    const QString code = m_code->text().trimmed();
    if (code.isEmpty() || m_busy)
        co_return;
    m_busy = true;
    // Read-only rather than disabled: a disabled field hands the focus (and with it the
    // Enter key's default button) to "그만두기".
    m_link->setEnabled(false);
    m_code->setReadOnly(true);
    m_error->hide();
    // The dialog can be closed and deleted while the request is under way. After the co_await no
    // member may be touched before this pointer has been tested.
    QPointer<SupplyJoinDialog> self(this);
    // A local of the coroutine outlives the dialog, so the catch block may fill it before it is
    // known whether the dialog is still there.
    QString failure;
    try {
        co_await m_api.supplyJoin(code);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    m_busy = false;
    m_link->setEnabled(true);
    m_code->setReadOnly(false);
    if (failure.isEmpty()) {
        Q_EMIT linked();
        accept();
        co_return;
    }
    m_error->setText(failure);
    m_error->show();
    m_code->setFocus();
    // The rejected code stays in the field but selected, so typing replaces it and a small mistake
    // can still be corrected.
    m_code->selectAll();
}

// --- composing a purchase order

SupplyComposeDialog::SupplyComposeDialog(DiveVoz &api, Supplier supplier, QWidget *parent)
    : QDialog(parent)
    , m_api(api)
    , m_supplier(std::move(supplier))
{
    setObjectName(u"supplyCompose"_s);
    setModal(true);
    const QString title = m_supplier.name.isEmpty() ? ui("발주하기") : ui("{p0}에 발주", {m_supplier.name});
    setWindowTitle(title);
    // The size asked for is the upper limit as well; fitInto() makes the dialog smaller when the
    // parent's window is small.
    fitInto(this, parent, {560, 680});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 16, 18);
    column->setSpacing(10);
    auto *titleLabel = plainLabel(Zede::font(20, Zede::ExtraBold), u"composeTitle"_s);
    titleLabel->setText(title);
    column->addLayout(headerRow(this, titleLabel));

    // The order in which the pages are added fixes their indexes: 0 is the spinner, 1 the message,
    // 2 the product list. load() and showProducts() switch by these numbers, so a page put in
    // between would shift them.
    m_pages = new QStackedWidget;
    auto *loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new Spinner(36), 0, Qt::AlignCenter);
    m_pages->addWidget(loading);
    auto *messagePage = new QWidget;
    auto *messageColumn = new QVBoxLayout(messagePage);
    m_message = new ToneText(Zede::font(17, Zede::Medium), Zede::color::secondary, true);
    m_message->setObjectName(u"composeMessage"_s);
    m_message->setAlignment(Qt::AlignCenter);
    messageColumn->addWidget(m_message, 0, Qt::AlignVCenter);
    m_pages->addWidget(messagePage);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    list->setObjectName(u"composeList"_s);
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 8, 0);
    m_rows->setSpacing(0);
    scroll->setWidget(list);
    m_pages->addWidget(scroll);
    column->addWidget(m_pages, 1);

    column->addWidget(divider());
    auto *memoRow = new QHBoxLayout;
    m_memo = new QLineEdit;
    m_memo->setObjectName(u"composeMemo"_s);
    m_memo->setPlaceholderText(ui("메모 (선택)"));
    // The counter text in renderFooter() has the same 100 written into it; the two must change
    // together.
    m_memo->setMaxLength(100);
    memoRow->addWidget(m_memo, 1);
    m_counter = new ToneText(Zede::font(14), Zede::color::muted);
    m_counter->setObjectName(u"composeCounter"_s);
    memoRow->addWidget(m_counter);
    column->addLayout(memoRow);
    connect(m_memo, &QLineEdit::textChanged, this, [this] { renderFooter(); });

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    auto *sumCaption = new QLabel(ui("합계"));
    sumCaption->setFont(Zede::font(17, Zede::SemiBold));
    bottom->addWidget(sumCaption);
    m_total = plainLabel(Zede::font(22, Zede::ExtraBold), u"composeTotal"_s);
    bottom->addWidget(m_total, 1);
    // Created without text, as renderFooter() writes the caption for the present state.
    m_send = button(QString(), u"filled"_s, u"composeSend"_s);
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    bottom->addWidget(m_send);
    column->addLayout(bottom);

    // These two calls come last because they use the widgets made above. renderFooter() needs the
    // counter, the total and the send button, and load() runs inside the constructor up to its
    // first wait.
    renderFooter();
    load();
}

// Shows the spinner while waiting, then exactly one of the other pages: the failure text, the
// notice that there are no products, or the list. The memo and the footer lie outside the pages
// and stay visible throughout.
QCoro::Task<void> SupplyComposeDialog::load()
{
    m_pages->setCurrentIndex(0);
    QPointer<SupplyComposeDialog> self(this);
    QList<QJsonObject> rows;
    QString failure;
    try {
        auto fetched = co_await m_api.supplyProducts(m_supplier.id);
        rows = std::move(fetched);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        m_message->setText(failure);
        m_pages->setCurrentIndex(1);
        co_return;
    }
    // The old list is dropped only after an answer has come; a failure returns above and leaves
    // m_products as it was.
    m_products.clear();
    for (const QJsonObject &row : rows)
        m_products.append(SupplyProduct::fromJson(row));
    showProducts();
}

// Adds the rows to m_rows without clearing it, so it must run once per dialog; a second call would
// list the products again below the first ones.
void SupplyComposeDialog::showProducts()
{
    if (m_products.isEmpty()) {
        m_message->setText(ui("이 공급사의 상품이 없어요."));
        m_pages->setCurrentIndex(1);
        return;
    }
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const SupplyProduct &product = m_products.at(i);
        if (i > 0)
            m_rows->addWidget(divider());
        auto *row = new QWidget;
        row->setObjectName(u"composeProduct%1"_s.arg(i));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 10, 0, 10);
        line->setSpacing(12);
        auto *thumb = new NetImage;
        thumb->setFixedSize(44, 44);
        // The picture is asked for in real pixels: at a pixel ratio of 1.5 the 44 pixel square
        // needs qRound(66.0) = 66.
        thumb->setSource(QUrl(thumbUrl(product.image, 96)), qRound(44 * devicePixelRatioF()));
        line->addWidget(thumb, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = plainLabel(Zede::font(17, Zede::SemiBold), u"productName"_s);
        name->setText(product.name.isEmpty() ? ui("이름 없음") : product.name);
        name->setWordWrap(true);
        texts->addWidget(name);
        // The price always leads; unit and pack follow only when they are filled in, so the
        // separator never stands next to an empty part.
        QStringList details{wonRounded(product.price)};
        if (!product.unit.isEmpty())
            details << product.unit;
        if (!product.pack.isEmpty())
            details << product.pack;
        auto *detail = new ToneText(Zede::font(15), Zede::color::secondary);
        detail->setText(details.join(u"  ·  "_s));
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        // A sold-out product gets no stepper and no entry in m_showQty, so nothing in this dialog
        // can put it into the cart.
        if (product.soldOut) {
            auto *soldOut = new ToneText(Zede::font(16, Zede::Bold), Zede::color::red);
            soldOut->setObjectName(u"soldOut"_s);
            soldOut->setText(ui("품절"));
            line->addWidget(soldOut);
        } else {
            auto *minus = new StepButton(false);
            minus->setObjectName(u"minus"_s);
            auto *qty = new ToneText(Zede::font(18, Zede::Bold), Zede::color::muted);
            qty->setObjectName(u"qty"_s);
            qty->setAlignment(Qt::AlignCenter);
            qty->setFixedWidth(44);
            auto *plus = new StepButton(true);
            plus->setObjectName(u"plus"_s);
            const qint64 id = product.id;
            // Redraws one row from the cart, which alone holds the quantity. It captures the id by
            // value and two widgets that live as long as the dialog's list. At 0 the minus is
            // switched off, so the buttons cannot take the quantity below zero.
            const auto show = [this, id, minus, qty] {
                const double q = m_cart.qty(id);
                qty->setText(supplyQtyText(q));
                qty->setColor(q > 0 ? Zede::color::ink : Zede::color::muted);
                minus->setEnabled(q > 0);
            };
            show();
            // Kept under the product id so that bump() can redraw just this row. The call just
            // above has already set the starting state.
            m_showQty.insert(id, show);
            connect(minus, &QAbstractButton::clicked, this, [this, id] { bump(id, -1); });
            connect(plus, &QAbstractButton::clicked, this, [this, id] { bump(id, 1); });
            line->addWidget(minus);
            line->addWidget(qty);
            line->addWidget(plus);
        }
        m_rows->addWidget(row);
    }
    // Takes up the free space below, so that a short list stays at the top.
    m_rows->addStretch(1);
    m_pages->setCurrentIndex(2);
}

// The only way from the step buttons to the cart: change the quantity, redraw the row, then the
// footer. While an order is being sent the tap is ignored, so that the rows and the total keep
// showing what was sent.
void SupplyComposeDialog::bump(qint64 productId, double step)
{
    if (m_sending)
        return;
    m_cart.bump(productId, step);
    // value() gives an empty function for an id without a row, and calling that would throw.
    if (const auto show = m_showQty.value(productId))
        show();
    renderFooter();
}

// Derives the whole footer from the memo, the cart and m_sending. It has to be called after a
// change to one of them, or the total and the send button show an old state.
void SupplyComposeDialog::renderFooter()
{
    m_counter->setText(u"%1/100"_s.arg(m_memo->text().size()));
    m_total->setText(wonRounded(m_cart.total(m_products)));
    m_send->setText(m_sending ? ui("보내는 중…") : ui("발주 넣기 ({p0})", {m_cart.picked()}));
    // The button works only with something in the cart and no order on its way; send() tests the
    // same two conditions itself before it starts.
    m_send->setEnabled(m_cart.picked() > 0 && !m_sending);
}

QCoro::Task<void> SupplyComposeDialog::send()
{
    if (m_sending || m_cart.picked() == 0)
        co_return;
    m_sending = true;
    m_memo->setEnabled(false);
    renderFooter();
    QPointer<SupplyComposeDialog> self(this);
    QString failure;
    try {
        // Copies in the coroutine's own frame: they stay valid while the call is waiting, even if
        // the dialog with its cart and memo field is deleted meanwhile.
        const SupplyCart::Quantities quantities = m_cart.quantities();
        const QString memo = m_memo->text().trimmed();
        co_await m_api.placeSupplyOrder(quantities, memo, m_supplier.id);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    m_sending = false;
    m_memo->setEnabled(true);
    // Cart and memo are left as they were, so after a failure the button comes back with the same
    // count and the order can be sent again unchanged.
    renderFooter();
    if (failure.isEmpty()) {
        Q_EMIT sent();
        accept();
        co_return;
    }
    SnackBar::show(this, failure);
}

// --- one purchase order

SupplyDetailDialog::SupplyDetailDialog(DiveVoz &api, SupplyOrder listed, QWidget *parent)
    : QDialog(parent)
    , m_api(api)
    , m_o(std::move(listed))
{
    setObjectName(u"supplyDetail"_s);
    setModal(true);
    fitInto(this, parent, {520, 640});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 16, 18);
    column->setSpacing(10);
    auto *titleBox = new QWidget;
    auto *titleRow = new QHBoxLayout(titleBox);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(10);
    m_pill = new SupplyPill;
    m_pill->setObjectName(u"detailPill"_s);
    titleRow->addWidget(m_pill);
    m_title = plainLabel(Zede::font(20, Zede::ExtraBold), u"detailTitle"_s);
    titleRow->addWidget(m_title, 1);
    column->addLayout(headerRow(this, titleBox));
    m_time = new ToneText(Zede::font(15), Zede::color::muted);
    m_time->setObjectName(u"detailTime"_s);
    column->addWidget(m_time);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 4, 8, 4);
    bodyColumn->setSpacing(10);
    auto *linesBox = new QWidget;
    linesBox->setObjectName(u"detailLines"_s);
    m_lines = new QVBoxLayout(linesBox);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    bodyColumn->addWidget(linesBox);
    auto *memoCard = new Card;
    // Kept apart from the label inside it, because render() hides the whole card when there is no
    // memo.
    m_memoBox = memoCard;
    m_memo = new ToneText(Zede::font(16), Zede::color::ink, true);
    m_memo->setObjectName(u"detailMemo"_s);
    memoCard->body()->addWidget(m_memo);
    bodyColumn->addWidget(memoCard);
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    m_totalRow = new QWidget;
    auto *totalRow = new QHBoxLayout(m_totalRow);
    totalRow->setContentsMargins(0, 0, 8, 0);
    auto *sumCaption = new QLabel(ui("합계"));
    sumCaption->setFont(Zede::font(17, Zede::SemiBold));
    totalRow->addWidget(sumCaption);
    totalRow->addStretch(1);
    m_total = plainLabel(Zede::font(22, Zede::ExtraBold), u"detailTotal"_s);
    totalRow->addWidget(m_total);
    column->addWidget(m_totalRow);

    m_actions = new QWidget;
    auto *actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 4, 8, 0);
    actions->setSpacing(10);
    m_cancel = new DangerOutlineButton;
    m_cancel->setObjectName(u"detailCancel"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    actions->addWidget(m_cancel);
    actions->addStretch(1);
    m_receive = button(ui("입고 확정"), u"filled"_s, u"detailReceive"_s);
    connect(m_receive, &QPushButton::clicked, this, [this] { receive(); });
    actions->addWidget(m_receive);
    column->addWidget(m_actions);

    // The copy from the list is shown at once, and refresh() replaces it when the server has
    // answered. Both rely on the widgets above being there already.
    render();
    refresh();
}

// Redraws the dialog from m_o, m_busy and m_refreshing and changes none of them, so it can be
// called as often as needed. Whoever changes one of the three calls it afterwards to bring the
// change on screen.
void SupplyDetailDialog::render()
{
    m_pill->setOrder(m_o);
    const QString title = SupplyOrderDelegate::titleOf(m_o);
    m_title->setText(title);
    setWindowTitle(title);
    m_time->setText(m_o.createdAt);
    m_time->setVisible(!m_o.createdAt.isEmpty());

    // takeAt() hands over the layout item only; the widget still belongs to the box around it.
    // Both have to be deleted, or the old lines would stay on screen under the new ones.
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_o.lines.isEmpty()) {
        // An order without lines can mean that they are still on their way. The spinner stands for
        // that, and the notice appears only when no refresh is running.
        if (m_refreshing) {
            m_lines->addWidget(new Spinner(32), 0, Qt::AlignCenter);
        } else {
            auto *none = new ToneText(Zede::font(16.5, Zede::Medium), Zede::color::secondary, true);
            none->setObjectName(u"detailNoLines"_s);
            none->setText(ui("담긴 상품을 못 받았어요."));
            m_lines->addWidget(none);
        }
    }
    for (qsizetype i = 0; i < m_o.lines.size(); ++i) {
        const SupplyOrderLine &l = m_o.lines.at(i);
        if (i > 0)
            m_lines->addWidget(divider());
        auto *row = new QWidget;
        row->setObjectName(u"detailLine%1"_s.arg(i));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 10, 0, 10);
        line->setSpacing(12);
        auto *name = plainLabel(Zede::font(17, Zede::SemiBold), u"lineName"_s);
        name->setText(l.name.isEmpty() ? ui("이름 없음") : l.name);
        name->setWordWrap(true);
        line->addWidget(name, 1);
        auto *qty = new ToneText(Zede::font(16), Zede::color::secondary);
        qty->setObjectName(u"lineQty"_s);
        // A missing received quantity counts as received in full. With 10 ordered and 8 received
        // the label reads "10 → 받음 8" in orange; with 10 and 10 it is a plain "10개".
        const bool asOrdered = !l.recvQty || *l.recvQty == l.qty;
        qty->setText(asOrdered ? ui("{p0}개", {supplyQtyText(l.qty)})
                               : ui("{p0} → 받음 {p1}", {supplyQtyText(l.qty), supplyQtyText(*l.recvQty)}));
        if (!asOrdered)
            qty->setColor(Zede::color::orange);
        line->addWidget(qty, 0, Qt::AlignVCenter);
        // A line that comes to 0 shows no amount at all, and the total row below follows the same
        // rule.
        if (l.lineTotal() > 0) {
            auto *amount = plainLabel(Zede::font(17, Zede::Bold), u"lineTotal"_s);
            amount->setText(wonRounded(l.lineTotal()));
            amount->setMinimumWidth(110);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            line->addWidget(amount);
        }
        m_lines->addWidget(row);
    }

    m_memo->setText(ui("메모: {p0}", {m_o.memo}));
    m_memoBox->setVisible(!m_o.memo.isEmpty());
    m_total->setText(wonRounded(m_o.total));
    m_totalRow->setVisible(m_o.total > 0);

    const bool canCancel = m_o.canCancel();
    // The accepted state changes only the wording, from cancelling to asking for it. Whether the
    // button is there at all is decided by canCancel().
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    m_cancel->setText(accepted ? ui("취소 요청") : ui("발주 취소"));
    m_cancel->setVisible(canCancel);
    m_receive->setVisible(m_o.canReceive());
    // The row is hidden as a whole when neither action is open, so that it leaves no empty strip
    // at the bottom.
    m_actions->setVisible(canCancel || m_o.canReceive());
    // A running request disables the buttons but does not hide them, so the layout does not jump
    // while waiting.
    m_cancel->setEnabled(!m_busy);
    m_receive->setEnabled(!m_busy);
}

QCoro::Task<void> SupplyDetailDialog::refresh()
{
    m_refreshing = true;
    // Copied because the catch block logs it before it is known whether the dialog, and m_o with
    // it, still exists.
    const qint64 id = m_o.id;
    QPointer<SupplyDetailDialog> self(this);
    // Stays empty when the request or the reading of its answer fails; m_o is then kept as it was.
    std::optional<SupplyOrder> fresh;
    try {
        const QJsonObject body = co_await m_api.supplyOrder(id);
        fresh = SupplyOrder::fromJson(body);
    } catch (const std::exception &e) {
        // The listed copy stays; the owner sees nothing of it.
        qWarning("purchase order %lld: no fresh copy: %s", static_cast<long long>(id), e.what());
    }
    if (!self)
        co_return;
    m_refreshing = false;
    // An answer that is not this order (an empty or foreign body) is no fresher copy.
    if (fresh && fresh->id == id)
        m_o = *fresh;
    else if (fresh)
        qWarning("purchase order %lld: the answer was another order", static_cast<long long>(id));
    // Runs after a failure too, as the spinner has to give way to the notice when there are still
    // no lines.
    render();
}

QCoro::Task<void> SupplyDetailDialog::cancel()
{
    // Tested again although the buttons are disabled or hidden in these states, because the
    // coroutine can be started from elsewhere than a visible button.
    if (m_busy || !m_o.canCancel())
        co_return;
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    QPointer<SupplyDetailDialog> self(this);
    // Arguments as locals: GCC 12 mishandles temporaries (above all of a ?:) inside co_await.
    const QString title = accepted ? ui("취소를 요청할까요?") : ui("이 발주를 취소할까요?");
    const QString yesText = accepted ? ui("취소 요청") : ui("발주 취소");
    const QString body = ui("공급사에 전해져요.");
    const QString noText = ui("그만두기");
    const bool yes = co_await ConfirmDialog::ask(this, title, body, yesText, ConfirmDialog::Danger, noText);
    // m_busy is not raised while the question is open, so another action may have begun in the
    // meantime; that is why it is tested a second time. The dialog itself may also have gone while
    // the owner was deciding.
    if (!self || !yes || m_busy)
        co_return;
    m_busy = true;
    render();
    QString failure;
    try {
        // refresh() may have replaced m_o during the question, but it accepts only a copy with the
        // same id, so this is still the order the owner was asked about.
        co_await m_api.cancelSupplyOrder(m_o.id);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    // Lowered before render() below, which would otherwise leave both buttons disabled after a
    // failure.
    m_busy = false;
    if (failure.isEmpty()) {
        // The message travels with the signal because this dialog closes right away. A failure is
        // shown in the dialog itself, which stays open.
        Q_EMIT changed(ui("취소했어요."));
        accept();
        co_return;
    }
    render();
    SnackBar::show(this, failure);
}

// Takes the same path as cancel(): ask, test again, raise m_busy, call the server, then close or
// show the failure. The two share m_busy, so one cannot run its request while the other's is under
// way.
QCoro::Task<void> SupplyDetailDialog::receive()
{
    if (m_busy || !m_o.canReceive())
        co_return;
    QPointer<SupplyDetailDialog> self(this);
    const QString title = ui("다 받았어요?");
    const QString body = ui("발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요.");
    const QString yesText = ui("입고 확정");
    const QString noText = ui("그만두기");
    const bool yes = co_await ConfirmDialog::ask(this, title, body, yesText, ConfirmDialog::Filled, noText);
    if (!self || !yes || m_busy)
        co_return;
    m_busy = true;
    render();
    QString failure;
    try {
        // Only the order's id is sent, no quantities, which is why the question tells the owner
        // that the ordered amounts will be booked as they stand.
        co_await m_api.receiveSupplyOrder(m_o.id);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    m_busy = false;
    if (failure.isEmpty()) {
        Q_EMIT changed(ui("입고했어요."));
        accept();
        co_return;
    }
    render();
    SnackBar::show(this, failure);
}
