#include "core/amount.h"
#include "purchasing/purchasing_dialog_parts.h"
#include "purchasing/purchasing_dialogs.h"

#include "core/app_language.h"
#include "purchasing/supply_widgets.h"
#include "purchasing/supply_writes.h"
#include "services/boss_api.h"
#include "services/config.h"
#include "services/lost_answer.h"
#include "theme.h"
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
        setAccessibleName(plus ? u"+"_s : u"-"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QColor sign = Zede::color::secondary;
        if (m_plus) {
            p.setPen(Qt::NoPen);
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

// --- composing a purchase order

SupplyComposeDialog::SupplyComposeDialog(DiveVoz &api, Supplier supplier, QWidget *parent)
    : QDialog(parent), m_api(api), m_supplier(std::move(supplier))
{
    auto *column = framed(this, u"supplyCompose"_s, parent, {560, 680});
    const QString title =
        m_supplier.name.isEmpty() ? ui("발주하기") : ui("{p0}에 발주", {m_supplier.name});
    setWindowTitle(title);
    auto *titleLabel = plainLabel(Zede::font(20, Zede::ExtraBold), u"composeTitle"_s);
    titleLabel->setText(title);
    column->addLayout(headerRow(this, titleLabel));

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
    m_send = button(QString(), u"filled"_s, u"composeSend"_s);
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    bottom->addWidget(m_send);
    column->addLayout(bottom);

    renderFooter();
    load();
}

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
    m_products.clear();
    for (const QJsonObject &row : rows)
        m_products.append(SupplyProduct::fromJson(row));
    showProducts();
}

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
        thumb->setSource(QUrl(thumbUrl(product.image, 96)), qRound(44 * devicePixelRatioF()));
        line->addWidget(thumb, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = plainLabel(Zede::font(17, Zede::SemiBold), u"productName"_s);
        name->setText(product.name.isEmpty() ? ui("이름 없음") : product.name);
        name->setWordWrap(true);
        texts->addWidget(name);
        QStringList details{wonRounded(product.price)};
        if (!product.unit.isEmpty())
            details << product.unit;
        if (!product.pack.isEmpty())
            details << product.pack;
        auto *detail = new ToneText(Zede::font(15), Zede::color::secondary);
        detail->setText(details.join(u"  ·  "_s));
        texts->addWidget(detail);
        line->addLayout(texts, 1);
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
            const auto show = [this, id, minus, qty] {
                const double q = m_cart.qty(id);
                qty->setText(supplyQtyText(q));
                qty->setColor(q > 0 ? Zede::color::ink : Zede::color::muted);
                minus->setEnabled(q > 0);
            };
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
    m_rows->addStretch(1);
    m_pages->setCurrentIndex(2);
}

void SupplyComposeDialog::bump(qint64 productId, double step)
{
    if (m_sending)
        return;
    m_cart.bump(productId, step);
    if (const auto show = m_showQty.value(productId))
        show();
    renderFooter();
}

void SupplyComposeDialog::renderFooter()
{
    m_counter->setText(u"%1/100"_s.arg(m_memo->text().size()));
    m_total->setText(wonRounded(m_cart.total(m_products)));
    m_send->setText(m_sending ? ui("보내는 중…") : ui("발주 넣기 ({p0})", {m_cart.picked()}));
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
    const SupplyCart::Quantities quantities = m_cart.quantities();
    PlacedOrder placed{m_supplier.name, m_memo->text().trimmed(), {}};
    for (const auto &[productId, qty] : quantities) {
        const auto product = std::find_if(m_products.cbegin(), m_products.cend(),
                                          [id = productId](const auto &p) { return p.id == id; });
        placed.lines.append({product != m_products.cend() ? product->name : QString(), qty});
    }
    QString failure;
    std::exception_ptr lost;
    std::optional<qint64> made;
    try {
        // After an order whose outcome is unknown, a press first looks for that order.
        if (m_unsure)
            made = co_await placedOrder(m_api, placed, m_knownOrders);
        if (!made)
            co_await m_api.placeSupplyOrder(quantities, placed.memo, m_supplier.id);
    } catch (const std::exception &e) {
        failure = failureText(e);
        if (answerMayBeLost(e))
            lost = std::current_exception();
    }
    if (!self)
        co_return;
    if (lost) {
        try {
            m_unsure = true;
            made = co_await placedOrder(m_api, placed, m_knownOrders);
            m_unsure = false;
            if (made)
                failure.clear();
        } catch (const std::exception &) {
            failure = ui("발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 "
                         "들어가지 않아요.");
        }
        if (!self)
            co_return;
    }
    m_sending = false;
    m_memo->setEnabled(true);
    renderFooter();
    if (failure.isEmpty()) {
        m_unsure = false;
        Q_EMIT sent();
        accept();
        co_return;
    }
    SnackBar::show(this, failure);
}
