#include "core/amount.h"
#include "purchasing/purchasing_dialog_parts.h"
#include "purchasing/purchasing_dialogs.h"

#include "core/app_language.h"
#include "purchasing/supply_lines.h"
#include "purchasing/supply_widgets.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supply_dialog;

namespace {
// The receipt's answer is not needed: the screen reloads the list.
QCoro::Task<void> receiveOrder(DiveVoz &api, qint64 id)
{
    co_await api.receiveSupplyOrder(id);
}
} // namespace

// --- one purchase order

SupplyDetailDialog::SupplyDetailDialog(DiveVoz &api, SupplyOrder listed, QWidget *parent)
    : QDialog(parent), m_api(api), m_o(std::move(listed))
{
    auto *column = framed(this, u"supplyDetail"_s, parent, {520, 640});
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
    m_noLines = new ToneText(Zede::font(16.5, Zede::Medium), Zede::color::secondary, true);
    m_noLines->setObjectName(u"detailNoLines"_s);
    column->addWidget(m_noLines);
    auto *memoCard = new Card;
    m_memoBox = memoCard;
    m_memo = new ToneText(Zede::font(16), Zede::color::ink, true);
    m_memo->setObjectName(u"detailMemo"_s);
    memoCard->body()->addWidget(m_memo);
    column->addWidget(memoCard);
    column->addStretch(0);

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

    const bool canCancel = m_o.canCancel();
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    m_cancel->setText(accepted ? ui("취소 요청") : ui("발주 취소"));
    m_cancel->setVisible(canCancel);
    m_receive->setVisible(m_o.canReceive());
    m_actions->setVisible(canCancel || m_o.canReceive());
    m_cancel->setEnabled(!m_busy);
    m_receive->setEnabled(!m_busy);
}

QCoro::Task<void> SupplyDetailDialog::refresh()
{
    m_refreshing = true;
    const qint64 id = m_o.id;
    QPointer<SupplyDetailDialog> self(this);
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
    render();
}

// The owner's answer first; then the step goes to the server, and the dialog closes with
// step.done or stays and shows the failure.
struct SupplyDetailDialog::Step
{
    QString title;
    QString body;
    QString yes;
    ConfirmDialog::Kind kind;
    // Sends the step; answers what the owner is told once it is done.
    std::function<QCoro::Task<QString>()> call;
};

QCoro::Task<void> SupplyDetailDialog::confirmThenRun(Step step)
{
    QPointer<SupplyDetailDialog> self(this);
    // Arguments as locals: GCC 12 mishandles temporaries (above all of a ?:) inside co_await.
    const QString noText = ui("그만두기");
    const bool yes =
        co_await ConfirmDialog::ask(this, step.title, step.body, step.yes, step.kind, noText);
    if (!self || !yes || m_busy)
        co_return;
    m_busy = true;
    render();
    QString failure;
    QString done;
    try {
        done = co_await step.call();
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self)
        co_return;
    m_busy = false;
    if (failure.isEmpty()) {
        Q_EMIT changed(done);
        accept();
        co_return;
    }
    SnackBar::show(this, failure);
    // The supplier may have moved the order on meanwhile: the buttons follow its status now.
    co_await refresh();
}

QCoro::Task<void> SupplyDetailDialog::cancel()
{
    if (m_busy || !m_o.canCancel())
        co_return;
    const bool accepted = m_o.category() == SupplyStatus::accepted;
    Step step{accepted ? ui("취소를 요청할까요?") : ui("이 발주를 취소할까요?"),
              ui("공급사에 전해져요."), accepted ? ui("취소 요청") : ui("발주 취소"),
              ConfirmDialog::Danger, [this]() -> QCoro::Task<QString> {
                  const qint64 id = m_o.id;
                  const QJsonObject answer = co_await m_api.cancelSupplyOrder(id);
                  // An order the supplier accepted meanwhile is only asked to be cancelled.
                  const SupplyOrder now = SupplyOrder::fromJson(answer);
                  if (now.category() == SupplyStatus::cancelReq)
                      co_return ui("취소를 요청했어요. 공급사가 받아들이면 취소돼요.");
                  co_return ui("취소했어요.");
              }};
    co_await confirmThenRun(std::move(step));
}

QCoro::Task<void> SupplyDetailDialog::receive()
{
    if (m_busy || !m_o.canReceive())
        co_return;
    Step step{ui("다 받았어요?"),
              ui("발주한 수량 그대로 입고로 잡아요. 수량이 다르면 공급사에 알려 주세요."),
              ui("입고 확정"), ConfirmDialog::Filled, [this]() -> QCoro::Task<QString> {
                  co_await receiveOrder(m_api, m_o.id);
                  co_return ui("입고했어요.");
              }};
    co_await confirmThenRun(std::move(step));
}
