/*
 * A modal dialog that sends a sale price and an end time for one product, or takes a running sale
 * down. run() opens it, waits for the answer and tells its caller whether the list needs a reload.
 * choose() and send() change the plain state (hours, sending, error) and then call sync(), which
 * copies it to the widgets. Closing during a request only hides the dialog; send() goes on and
 * hands the wish to close to saveDone() or saveFailed().
 */
#include "catalogue/sale_dialog.h"

#include "catalogue/product_dialog.h"
#include "catalogue/products_actions.h"
#include "core/amount.h"
#include "core/api_error.h"
#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/dialog_answer.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The product is the dialog's own copy, so the price check in send() uses the ordinary price known
// when it opened.
SaleDialog::SaleDialog(QWidget *parent, DiveVoz &api, MartProduct product, Clock now)
    : QDialog(parent), m_api(api), m_product(std::move(product)), m_now(std::move(now))
{
    setObjectName(u"saleDialog"_s);
    setModal(true);
    setFixedWidth(420);
    setWindowTitle(ui("타임세일"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(10);
    auto *title = new QLabel(windowTitle());
    title->setFont(Zede::font(21, Zede::ExtraBold));
    column->addWidget(title);
    // The English locale groups the digits with commas whatever the system is set to: 12000 reads
    // 12,000.
    auto *line =
        new QLabel(ui("{p0} · 평소 {p1}원", {m_product.shownName(),
                                             QLocale(QLocale::English).toString(m_product.price)}));
    line->setObjectName(u"saleProduct"_s);
    // A product name containing markup characters is shown literally.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setFont(Zede::font(16.5, Zede::Medium));
    column->addWidget(line);

    column->addSpacing(4);
    auto *priceRow = new QHBoxLayout;
    // A sale price already set is filled in for changing; without one the field starts empty.
    m_price =
        new QLineEdit(m_product.salePrice > 0 ? QString::number(m_product.salePrice) : QString());
    m_price->setObjectName(u"salePrice"_s);
    m_price->setFont(Zede::font(24, Zede::Bold));
    Zede::fieldLabel(m_price, ui("세일 값"));
    m_price->setInputMethodHints(Qt::ImhDigitsOnly);
    m_price->setValidator(new DigitsOnly(m_price));
    m_price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_price->setMaxLength(14);
    connect(m_price, &QLineEdit::returnPressed, this, [this] {
        if (!m_sending)
            detached(send(true), lcCatalogue());
    });
    priceRow->addWidget(m_price, 1);
    auto *unit = new QLabel(ui("원"));
    unit->setFont(Zede::font(20, Zede::SemiBold));
    priceRow->addWidget(unit);
    column->addLayout(priceRow);

    column->addSpacing(4);
    auto *howLong = new QLabel(ui("얼마 동안"));
    howLong->setFont(Zede::font(15, Zede::SemiBold));
    column->addWidget(howLong);
    // One row of choices; "until taken down" goes to a second row where a language's
    // words do not fit in one.
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    // Adds up chip widths plus 8 for spacing. The choice 0 comes last, so the sum then covers the
    // whole row, measured against 420 less the two side margins of 24, which is 372. Four chips of
    // 60 and a last one of 110 make 272 + 118 = 390 and wrap; a last one of 80 makes 360 and
    // stays.
    int rowWidth = 0;
    QHBoxLayout *row = chips;
    for (int hours : {1, 2, 3, 6, 0}) {
        auto *chip = new ChoiceChip(hours > 0 ? ui("{p0}시간", {hours}) : ui("내릴 때까지"));
        chip->setObjectName(u"saleHours%1"_s.arg(hours));
        connect(chip, &QAbstractButton::clicked, this, [this, hours] { choose(hours); });
        m_chips.append({hours, chip});
        rowWidth += chip->sizeHint().width() + 8;
        if (hours == 0 && rowWidth > 420 - 48) {
            // The full row is added here and replaced by a new one for the last chip. The call
            // after the loop adds whichever row is current, so each layout enters the column once.
            chips->addStretch(1);
            column->addLayout(chips);
            row = new QHBoxLayout;
        }
        row->addWidget(chip);
    }
    row->addStretch(1);
    column->addLayout(row);

    m_errorLabel =
        plainLabel(QString(), Zede::font(15, Zede::SemiBold), Zede::color::red, LabelWrap::Wrap);
    m_errorLabel->setObjectName(u"saleError"_s);
    column->addWidget(m_errorLabel);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 0);
    // Without a running sale there is nothing to end, and m_end stays null, which sync() checks.
    if (m_product.onSale) {
        m_end = new RedTextButton(ui("세일 걷기"));
        m_end->setObjectName(u"saleEnd"_s);
        connect(m_end, &QAbstractButton::clicked, this,
                [this] { detached(send(false), lcCatalogue()); });
        actions->addWidget(m_end);
    }
    actions->addStretch(1);
    m_close = new QPushButton(ui("닫기"));
    m_close->setObjectName(u"saleClose"_s);
    Zede::setRole(m_close, Zede::Role::Text);
    // QDialog would otherwise let Enter click one of its buttons, while the price field already
    // sends on Enter by itself.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(m_close);
    m_start = new QPushButton;
    m_start->setObjectName(u"saleStart"_s);
    Zede::setRole(m_start, Zede::Role::Filled);
    m_start->setAutoDefault(false);
    connect(m_start, &QPushButton::clicked, this, [this] { detached(send(true), lcCatalogue()); });
    actions->addWidget(m_start);
    column->addLayout(actions);

    // Also gives the start button its first text, so it has to come after all the widgets exist.
    sync();
    m_price->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<bool> SaleDialog::run(QWidget *parent, DiveVoz &api, MartProduct product, Clock now)
{
    // The parent may be destroyed during the wait and take the dialog with it, hence the QPointer
    // and the checks after it.
    QPointer<SaleDialog> dialog = new SaleDialog(parent, api, std::move(product), std::move(now));
    dialog->open();
    const int answer = co_await dialogAnswer(dialog.data());
    // A refusal means the server holds something else than the list shows: it is asked again.
    const bool refused = dialog && dialog->m_refused;
    // m_refused is read before this, and the deletion waits for the event loop, so the dialog can
    // still finish the call that closed it.
    if (dialog)
        dialog->deleteLater();
    co_return answer == QDialog::Accepted || refused;
}

void SaleDialog::choose(int hours)
{
    m_hours = hours;
    sync();
}

// Three hours add 10800 seconds to the given time; zero or less gives no end.
std::optional<QDateTime> SaleDialog::endFor(const QDateTime &now, int hours)
{
    if (hours <= 0)
        return std::nullopt;
    return now.addSecs(qint64(hours) * 3600);
}

void SaleDialog::sync()
{
    // Sets every chip from m_hours, so exactly the chosen one is checked, even after a second
    // click on it.
    for (const auto &[hours, chip] : m_chips)
        chip->setChecked(hours == m_hours);
    m_start->setText(m_sending ? ui("거는 중…") : ui("세일 걸기"));
    m_start->setEnabled(!m_sending);
    m_close->setEnabled(!m_sending);
    if (m_end)
        m_end->setEnabled(!m_sending);
    m_errorLabel->setText(m_error);
    m_errorLabel->setVisible(!m_error.isEmpty());
}

QCoro::Task<void> SaleDialog::send(bool start)
{
    if (m_sending)
        co_return;
    // An unreadable or empty field counts as 0, which the next check refuses. Both price checks
    // apply only to a start, so a sale can be ended whatever the field holds.
    const qint64 price = typedDigits(m_price->text()).value_or(0);
    if (start && price < 1) {
        m_error = ui("세일 값을 적어 주세요.");
        sync();
        co_return;
    }
    // The sale price must be strictly lower: with an ordinary price of 10000, 9999 goes through
    // and 10000 does not.
    if (start && price >= m_product.price) {
        m_error = ui("평소 값보다 싸야 해요.");
        sync();
        co_return;
    }
    // Set before the first wait, so a second click or Enter during the request returns at the top.
    m_sending = true;
    m_error.clear();
    sync();
    QPointer<SaleDialog> self(this);
    std::optional<QString> failure;
    try {
        // The end is counted from the moment of sending, not from when the dialog opened. Ending a
        // sale sends a price of 0 and no end time.
        if (start)
            co_await ProductsActions::putSale(m_api, m_product.id, price, endFor(m_now(), m_hours));
        else
            co_await ProductsActions::putSale(m_api, m_product.id, 0, std::nullopt);
    } catch (const std::exception &e) {
        const auto *api = dynamic_cast<const ApiError *>(&e);
        failure = api ? api->message() : QString::fromUtf8(e.what());
        // Once set this stays set: a refusal followed by a failure of another kind and a close
        // still makes run() ask for a reload.
        m_refused = m_refused || (api && api->kind() == ApiError::Refused);
    }
    if (!self)
        co_return;
    // m_sending stays true after a success, so nothing more can be sent while the dialog finishes.
    if (!failure) {
        saveDone(this, m_closeWhenDone, ui("저장했어요."));
        co_return;
    }
    // Reset before saveFailed() runs, because reject() merely hides the dialog while this is true.
    m_sending = false;
    m_error = *failure;
    sync();
    saveFailed(this, m_closeWhenDone, m_error);
}

// Hiding sets no result, unlike QDialog::reject(), so the outcome is left to send(), which finds
// m_closeWhenDone set when the request ends.
void SaleDialog::reject()
{
    if (m_sending) {
        m_closeWhenDone = true;
        hide();
        return;
    }
    QDialog::reject();
}
