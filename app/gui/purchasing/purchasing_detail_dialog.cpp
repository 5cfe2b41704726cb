/*
 * Shows one purchase order and runs the cancel or receipt it allows. The constructor draws the
 * listed copy at once, then refresh() swaps in the server's copy if one comes; both go through
 * render(), which derives what is visible and enabled from m_o and the flags. cancel() and
 * receive() differ in wording and call, and share confirmThenRun(). Closing can delete the dialog
 * during a wait, so code that goes on afterwards checks a QPointer first.
 */
#include "core/amount.h"
#include "purchasing/purchasing_dialog_parts.h"
#include "purchasing/purchasing_dialogs.h"

#include "core/app_language.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/supply_lines.h"
#include "purchasing/supply_widgets.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supply_dialog;

// --- one purchase order

SupplyDetailDialog::SupplyDetailDialog(PurchasingActions &actions, SupplyOrder listed,
                                       QWidget *parent)
    : QDialog(parent), m_actions(actions), m_o(std::move(listed))
{
    auto *column = framed(this, u"supplyDetail"_s, parent, {520, 640});
    auto *titleBox = new QWidget;
    auto *titleRow = new QHBoxLayout(titleBox);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(10);
    m_pill = new SupplyPill;
    m_pill->setObjectName(u"detailPill"_s);
    titleRow->addWidget(m_pill);
    m_title = plainLabel({}, Zede::font(20, Zede::ExtraBold));
    m_title->setObjectName(u"detailTitle"_s);
    titleRow->addWidget(m_title, 1);
    column->addLayout(headerRow(this, titleBox));
    m_time = plainLabel({}, Zede::font(15), Zede::color::muted);
    m_time->setObjectName(u"detailTime"_s);
    column->addWidget(m_time);

    // The lines scroll in a list of their own; the memo follows them.
    m_lineModel = new SupplyLineListModel(this);
    m_lineList = new QListView;
    m_lineList->setObjectName(u"detailLines"_s);
    m_lineList->setModel(m_lineModel);
    m_lineList->setItemDelegate(new SupplyLineDelegate(m_lineModel, m_lineList));
    m_lineList->setFrameShape(QFrame::NoFrame);
    m_lineList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lineList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lineList->setSelectionMode(QAbstractItemView::NoSelection);
    m_lineList->setFocusPolicy(Qt::NoFocus);
    m_lineList->setUniformItemSizes(true);
    m_lineList->viewport()->setAutoFillBackground(false);
    m_lineList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(m_lineList, 1);
    m_linesLoading = new Spinner(32);
    column->addWidget(m_linesLoading, 0, Qt::AlignCenter);
    m_noLines =
        plainLabel({}, Zede::font(16.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_noLines->setObjectName(u"detailNoLines"_s);
    column->addWidget(m_noLines);
    auto *memoCard = new Card;
    m_memoBox = memoCard;
    m_memo = plainLabel({}, Zede::font(16), Zede::color::ink, LabelWrap::Wrap);
    m_memo->setObjectName(u"detailMemo"_s);
    memoCard->body()->addWidget(m_memo);
    column->addWidget(memoCard);
    column->addStretch(0);

    m_totalRow = new QWidget;
    auto *totalRow = new QHBoxLayout(m_totalRow);
    totalRow->setContentsMargins(0, 0, 8, 0);
    totalRow->addWidget(plainLabel(ui("합계"), Zede::font(17, Zede::SemiBold)));
    totalRow->addStretch(1);
    m_total = plainLabel({}, Zede::font(22, Zede::ExtraBold));
    m_total->setObjectName(u"detailTotal"_s);
    totalRow->addWidget(m_total);
    column->addWidget(m_totalRow);

    m_steps = new QWidget;
    auto *steps = new QHBoxLayout(m_steps);
    steps->setContentsMargins(0, 4, 8, 0);
    steps->setSpacing(10);
    m_cancel = new DangerOutlineButton;
    m_cancel->setObjectName(u"detailCancel"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    steps->addWidget(m_cancel);
    steps->addStretch(1);
    m_receive = button(ui("입고 확정"), Zede::Role::Filled, u"detailReceive"_s);
    connect(m_receive, &QPushButton::clicked, this, [this] { receive(); });
    steps->addWidget(m_receive);
    column->addWidget(m_steps);

    // render() comes first so that the listed copy is on screen while the request is out.
    // m_refreshing starts as true, so an order listed without lines opens with the spinner, not
    // with the text for missing products. The task from refresh() is dropped: a QCoro task starts
    // at once and runs on without its handle.
    render();
    refresh();
}

void SupplyDetailDialog::render()
{
    m_pill->setOrder(m_o);
    const QString title = SupplyOrderDelegate::titleOf(m_o);
    m_title->setText(title);
    setWindowTitle(title);
    m_time->setText(m_o.createdAt);
    m_time->setVisible(!m_o.createdAt.isEmpty());

    if (m_lineModel->lines() != m_o.lines)
        m_lineModel->setLines(m_o.lines);
    // Without lines the list hides, and m_refreshing decides whether the spinner or the sentence
    // takes its place. With lines the height is capped at the rows plus 2 pixels: 3 lines give 3 *
    // rowHeight() + 2. The count stops at 10000 to bound the product before it becomes an int.
    const bool none = m_o.lines.isEmpty();
    m_lineList->setVisible(!none);
    // No taller than its rows, so the memo and the total sit right under a short order.
    m_lineList->setMaximumHeight(
        int(qMin<qsizetype>(m_o.lines.size(), 10000) * SupplyLineDelegate::rowHeight()) + 2);
    m_linesLoading->setVisible(none && m_refreshing);
    m_noLines->setVisible(none && !m_refreshing);
    m_noLines->setText(ui("담긴 상품을 못 받았어요."));

    m_memo->setText(ui("메모: {p0}", {m_o.memo}));
    m_memoBox->setVisible(!m_o.memo.isEmpty());
    m_total->setText(wonRounded(m_o.total));
    m_totalRow->setVisible(m_o.total > 0);

    // m_busy covers a step sent from this dialog, while stepping() asks the shared actions about
    // the order's id. Either one disables both buttons; their visibility depends on the order
    // alone.
    const bool busy = m_busy || m_actions.stepping(m_o.id);
    const bool canCancel = m_o.canCancel();
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    m_cancel->setText(accepted ? ui("취소 요청") : ui("발주 취소"));
    m_cancel->setVisible(canCancel);
    m_receive->setVisible(m_o.canReceive());
    m_steps->setVisible(canCancel || m_o.canReceive());
    m_cancel->setEnabled(!busy);
    m_receive->setEnabled(!busy);
}

QCoro::Task<void> SupplyDetailDialog::refresh()
{
    m_refreshing = true;
    // Taken before the wait, since m_refreshing and m_o are gone if the dialog is deleted while
    // the request is out.
    QPointer<SupplyDetailDialog> self(this);
    // A failed fetch keeps the listed copy; the owner sees nothing of it.
    const std::optional<SupplyOrder> fresh = co_await m_actions.order(m_o.id);
    if (!self)
        co_return;
    m_refreshing = false;
    if (fresh)
        m_o = *fresh;
    render();
}

// The owner's answer first; then the step goes to the server, and the dialog closes once it
// landed or stays and shows the failure with the order as the server now holds it.
struct SupplyDetailDialog::Step
{
    QString title;
    QString body;
    QString yes;
    ConfirmDialog::Kind kind;
    // Runs after a yes, so building a Step sends nothing.
    std::function<QCoro::Task<SupplyOutcome>()> call;
};

QCoro::Task<void> SupplyDetailDialog::confirmThenRun(Step step)
{
    // render() does not disable the buttons for m_asking, so this check is what stops a second
    // question; m_busy stops a second step.
    if (m_asking || m_busy)
        co_return;
    QPointer<SupplyDetailDialog> self(this);
    // The member m_actions can't be reached once the dialog is deleted, so a late failure message
    // needs this pointer of its own, which turns null if the actions go too.
    QPointer<PurchasingActions> actions(&m_actions);
    m_asking = true;
    // Arguments as locals: GCC 12 mishandles temporaries (above all of a ?:) inside co_await.
    const QString noText = ui("그만두기");
    const bool yes =
        co_await ConfirmDialog::ask(this, step.title, step.body, step.yes, step.kind, noText);
    if (!self)
        co_return;
    m_asking = false;
    if (!yes || m_busy)
        co_return;
    m_busy = true;
    render();
    const SupplyOutcome outcome = co_await step.call();
    if (!self) {
        // Closed meanwhile: a success was told already, a failure is told now.
        if (actions && !outcome.done && !outcome.message.isEmpty())
            actions->tell(outcome.message);
        co_return;
    }
    m_busy = false;
    // Taken over after a failure too, so that render() offers the steps of that order; without one
    // the old copy stays.
    if (outcome.order)
        m_o = *outcome.order;
    if (outcome.done) {
        Q_EMIT changed(outcome.message);
        accept();
        co_return;
    }
    // The buttons follow the status the server now holds.
    render();
    if (!outcome.message.isEmpty())
        SnackBar::show(this, outcome.message);
}

QCoro::Task<void> SupplyDetailDialog::cancel()
{
    // Checked here as well as in render(), because the method is public and can be called without
    // the button.
    if (m_busy || m_asking || !m_o.canCancel())
        co_return;
    // The status picks only the words; both cases go to the same m_actions.cancel(). The lambda
    // reads m_o when it runs, so a fresh copy that arrives while the question is open is the one
    // passed on.
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    Step step{accepted ? ui("취소를 요청할까요?") : ui("이 발주를 취소할까요?"),
              ui("공급사에 전해져요."), accepted ? ui("취소 요청") : ui("발주 취소"),
              ConfirmDialog::Danger, [this] { return m_actions.cancel(m_o); }};
    co_await confirmThenRun(std::move(step));
}

QCoro::Task<void> SupplyDetailDialog::receive()
{
    if (m_busy || m_asking || !m_o.canReceive())
        co_return;
    // The lambda holds a bare this; confirmThenRun() calls it only after checking that the dialog
    // still exists.
    Step step{ui("다 받았어요?"),
              ui("발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요."),
              ui("입고 확정"), ConfirmDialog::Filled, [this] { return m_actions.receive(m_o); }};
    co_await confirmThenRun(std::move(step));
}
