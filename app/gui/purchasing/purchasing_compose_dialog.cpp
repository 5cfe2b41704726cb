/*
 * Lets the owner pick quantities from one supplier's products and send them as a purchase order.
 * The constructor builds the widgets and starts load(), which ends on a message or in
 * showProducts(). A press on a stepper goes through bump(), which changes m_cart, redraws that row
 * through its function in m_showQty and then the footer. send() turns the cart into the request
 * and a PlacedOrder, awaits PurchasingActions::place() and closes the dialog on success. m_sending
 * holds the cart, memo and send button still meanwhile.
 */
#include "core/amount.h"
#include "purchasing/purchasing_dialog_parts.h"
#include "purchasing/purchasing_dialogs.h"

#include "core/app_language.h"
#include "core/loadable.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/supply_widgets.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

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
using namespace supply_dialog;

namespace {

// The round minus or plus of the quantity stepper.
class StepButton final : public QAbstractButton
{
public:
    StepButton(bool plus, QWidget *parent = nullptr) : QAbstractButton(parent), m_plus(plus)
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        // The sign is painted and not set as button text, so assistive tools need a name of their
        // own.
        setAccessibleName(plus ? u"+"_s : u"-"_s);
    }

protected:
    // QAbstractButton leaves painting to its subclasses, so the disabled look has to be drawn here
    // too.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the outline, which is drawn half outside the ellipse. A 40
        // pixel button gets a 36 pixel circle centred on (20, 20), and the bar runs from x 13 to
        // 27.
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QColor sign = Zede::color::secondary;
        if (m_plus) {
            p.setPen(Qt::NoPen);
            p.setBrush(isEnabled() ? Zede::color::brand : Zede::alpha(Zede::color::brand, 0.4));
            sign = Zede::color::white;
        } else {
            p.setPen(QPen(Zede::color::line, 1.2));
            p.setBrush(Zede::color::white);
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

// --- composing a purchase order

SupplyComposeDialog::SupplyComposeDialog(PurchasingActions &actions, Supplier supplier,
                                         QWidget *parent)
    : QDialog(parent), m_actions(actions), m_supplier(std::move(supplier))
{
    auto *column = framed(this, u"supplyCompose"_s, parent, {560, 680});
    const QString title =
        m_supplier.name.isEmpty() ? ui("발주하기") : ui("{p0}에 발주", {m_supplier.name});
    setWindowTitle(title);
    auto *titleLabel = plainLabel(title, Zede::font(20, Zede::ExtraBold));
    titleLabel->setObjectName(u"composeTitle"_s);
    column->addLayout(headerRow(this, titleLabel));

    // The order of the addWidget() calls fixes the page numbers used by load() and showProducts():
    // 0 is the spinner, 1 the message, 2 the product list.
    m_pages = new QStackedWidget;
    auto *loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new Spinner(36), 0, Qt::AlignCenter);
    m_pages->addWidget(loading);
    auto *messagePage = new QWidget;
    auto *messageColumn = new QVBoxLayout(messagePage);
    // One label serves both a failed load and a supplier without products.
    m_message =
        plainLabel({}, Zede::font(17, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_message->setObjectName(u"composeMessage"_s);
    m_message->setAlignment(Qt::AlignCenter);
    messageColumn->addWidget(m_message, 0, Qt::AlignVCenter);
    m_pages->addWidget(messagePage);
    auto *scroll = verticalScroll();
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
    // Has to agree with the "/100" that renderFooter() writes into the counter.
    m_memo->setMaxLength(100);
    memoRow->addWidget(m_memo, 1);
    m_counter = plainLabel({}, Zede::font(14), Zede::color::muted);
    m_counter->setObjectName(u"composeCounter"_s);
    memoRow->addWidget(m_counter);
    column->addLayout(memoRow);
    connect(m_memo, &QLineEdit::textChanged, this, [this] { renderFooter(); });

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(plainLabel(ui("합계"), Zede::font(17, Zede::SemiBold)));
    m_total = plainLabel({}, Zede::font(22, Zede::ExtraBold));
    m_total->setObjectName(u"composeTotal"_s);
    bottom->addWidget(m_total, 1);
    m_send = button(QString(), Zede::Role::Filled, u"composeSend"_s);
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    bottom->addWidget(m_send);
    column->addLayout(bottom);

    // Comes after the memo, counter, total and send button exist, since it writes to or reads from
    // all four. The empty cart leaves the send button disabled.
    renderFooter();
    // A QCoro task starts running when it is called, so the load proceeds although nothing awaits
    // it here.
    load();
}

QCoro::Task<void> SupplyComposeDialog::load()
{
    m_pages->setCurrentIndex(0);
    QPointer<SupplyComposeDialog> self(this);
    QList<SupplyProduct> products;
    QString failure;
    try {
        // The dialog can be destroyed during this wait, so the result goes into locals first and
        // members are touched only after the check of self.
        auto fetched = co_await m_actions.products(m_supplier.id);
        products = std::move(fetched);
    } catch (...) {
        failure = LoadFailure::current().text;
    }
    if (!self)
        co_return;
    // The failure text doubles as the sign that the request failed; m_products is left as it was.
    if (!failure.isEmpty()) {
        m_message->setText(failure);
        m_pages->setCurrentIndex(1);
        co_return;
    }
    m_products = std::move(products);
    showProducts();
}

void SupplyComposeDialog::showProducts()
{
    if (m_products.isEmpty()) {
        m_message->setText(ui("이 공급사의 상품이 없어요."));
        m_pages->setCurrentIndex(1);
        return;
    }
    // Rows are appended and old ones are not cleared, so m_rows has to be empty when this runs.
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
        // The size is given in device pixels: at a pixel ratio of 1.5 the 44 pixel thumbnail asks
        // for 66.
        thumb->setSource(QUrl(thumbUrl(product.image, 96)), qRound(44 * devicePixelRatioF()));
        line->addWidget(thumb, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // The placeholder is for the screen only. send() records the name as the server gave it,
        // because placedOrder() compares it with the server's order lines.
        auto *name = plainLabel(product.name.isEmpty() ? ui("이름 없음") : product.name,
                                Zede::font(17, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
        name->setObjectName(u"productName"_s);
        texts->addWidget(name);
        // The price comes first, and empty parts are left out so that no separator stands alone.
        QStringList details{wonRounded(product.price)};
        if (!product.unit.isEmpty())
            details << product.unit;
        if (!product.pack.isEmpty())
            details << product.pack;
        texts->addWidget(
            plainLabel(details.join(u"  ·  "_s), Zede::font(15), Zede::color::secondary));
        line->addLayout(texts, 1);
        // A sold-out row gets no stepper and no entry in m_showQty, so it offers no way into the
        // cart.
        if (product.soldOut) {
            auto *soldOut = plainLabel(ui("품절"), Zede::font(16, Zede::Bold), Zede::color::red);
            soldOut->setObjectName(u"soldOut"_s);
            line->addWidget(soldOut);
        } else {
            auto *minus = new StepButton(false);
            minus->setObjectName(u"minus"_s);
            auto *qty = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::muted);
            qty->setObjectName(u"qty"_s);
            qty->setAlignment(Qt::AlignCenter);
            qty->setFixedWidth(44);
            auto *plus = new StepButton(true);
            plus->setObjectName(u"plus"_s);
            const qint64 id = product.id;
            // Captures the id by value because product is a reference local to this loop. The
            // label and button pointers belong to the row, which lives in the dialog's widget
            // tree.
            const auto show = [this, id, minus, qty] {
                const double q = m_cart.qty(id);
                qty->setText(supplyQtyText(q));
                qty->setColor(q > 0 ? Zede::color::ink : Zede::color::muted);
                // Keeps the owner from stepping below zero.
                minus->setEnabled(q > 0);
            };
            // Called once by hand to fill the empty label and disable minus; later calls come from
            // bump().
            show();
            m_showQty.insert(id, show);
            connect(minus, &QAbstractButton::clicked, this, [this, id] { bump(id, -1); });
            connect(plus, &QAbstractButton::clicked, this, [this, id] { bump(id, 1); });
            line->addWidget(minus);
            line->addWidget(qty);
            line->addWidget(plus);
        }
        m_rows->addWidget(row);
    }
    // Takes up the spare height, so a short list stays at the top.
    m_rows->addStretch(1);
    m_pages->setCurrentIndex(2);
}

void SupplyComposeDialog::bump(qint64 productId, double step)
{
    // The quantities were already copied for the request, so a change now would show an amount
    // that is not being ordered.
    if (m_sending)
        return;
    m_cart.bump(productId, step);
    // An id without an entry yields an empty function, which is skipped.
    if (const auto show = m_showQty.value(productId))
        show();
    renderFooter();
}

void SupplyComposeDialog::renderFooter()
{
    // size() counts UTF-16 units, so one emoji outside the basic plane adds 2 to the counter.
    m_counter->setText(u"%1/100"_s.arg(m_memo->text().size()));
    // Prices come from m_products, so the total is worked out again from cart and products instead
    // of being kept as a running sum.
    m_total->setText(wonRounded(m_cart.total(m_products)));
    m_send->setText(m_sending ? ui("보내는 중…") : ui("발주 넣기 ({p0})", {m_cart.picked()}));
    // The same two conditions guard the start of send(), so a call that does not come from the
    // button is held to them too.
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
    // The dialog and the actions object can go away separately, so each has its own pointer to
    // check after the wait.
    QPointer<PurchasingActions> actions(&m_actions);
    const SupplyCart::Quantities quantities = m_cart.quantities();
    // The trimmed memo is both sent and compared by place(), so a lookup after a lost answer sees
    // the same text.
    PlacedOrder placed{m_supplier.name, m_memo->text().trimmed(), {}};
    // The request names products by id, while a lookup after a lost answer matches by name. A cart
    // entry of product 7 with quantity 2 is sent as (7, 2) and recorded as (its name, 2).
    for (const auto &[productId, qty] : quantities) {
        const auto product = std::find_if(m_products.cbegin(), m_products.cend(),
                                          [id = productId](const auto &p) { return p.id == id; });
        placed.lines.append({product != m_products.cend() ? product->name : QString(), qty});
    }
    const SupplyOutcome outcome =
        co_await m_actions.place(m_supplier.id, quantities, std::move(placed));
    if (!self) {
        // Closed meanwhile: a success was told already, a failure is told now.
        if (actions && !outcome.done && !outcome.message.isEmpty())
            actions->tell(outcome.message);
        co_return;
    }
    // Unlocks the dialog before the outcome is looked at, so after a failure the cart and memo are
    // still there for another press.
    m_sending = false;
    m_memo->setEnabled(true);
    renderFooter();
    if (outcome.done) {
        Q_EMIT sent();
        accept();
        co_return;
    }
    // The message is empty when place() turned the call away because another order was under way;
    // then nothing is shown.
    if (!outcome.message.isEmpty())
        SnackBar::show(this, outcome.message);
}
