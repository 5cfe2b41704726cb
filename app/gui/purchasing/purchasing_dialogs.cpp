/*
 * Builds the pieces the purchasing dialogs share and runs the dialog that links a supplier by
 * code. The helpers return widgets and layouts without keeping them; the caller places them, and
 * Qt's parent tree then owns them. In the join dialog the button and the Enter key both lead to
 * link(), which locks the input, waits for the server, and then either closes the dialog or
 * unlocks it for another try.
 */
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/purchasing_dialog_parts.h"

#include "core/app_language.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/supply_widgets.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace supply_dialog {

QPushButton *button(const QString &text, Zede::Role role, const QString &name)
{
    auto *b = new QPushButton(text);
    Zede::setRole(b, role);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QHBoxLayout *headerRow(QDialog *dialog, QWidget *title)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(title, 1);
    auto *close = button(ui("닫기"), Zede::Role::Text, u"dialogClose"_s);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(close);
    return row;
}

QVBoxLayout *framed(QDialog *dialog, const QString &name, QWidget *parent, QSize most)
{
    dialog->setObjectName(name);
    dialog->setModal(true);
    dialog->setMaximumSize(most);
    // Starts from the largest size, leaves 40 pixels of the parent's window free in each
    // direction, and then applies a floor of 360 x 320. With a limit of 520 x 640, a window of 500
    // x 500 gives 460 x 460, and one of 380 x 300 gives 340 x 260, raised to 360 x 320. Without a
    // parent the limit itself is used.
    QSize size = most;
    if (parent && parent->window())
        size = size.boundedTo(parent->window()->size() - QSize(40, 40));
    dialog->resize(size.expandedTo(QSize(360, 320)));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 18, 16, 18);
    column->setSpacing(10);
    return column;
}

QScrollArea *verticalScroll()
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

} // namespace supply_dialog

using namespace supply_dialog;

// --- linking a supplier

SupplyJoinDialog::SupplyJoinDialog(PurchasingActions &actions, QWidget *parent)
    : QDialog(parent), m_actions(actions)
{
    setObjectName(u"supplyJoin"_s);
    setWindowTitle(ui("초대 코드 넣기"));
    setModal(true);
    setMinimumWidth(440);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    column->addWidget(plainLabel(ui("초대 코드 넣기"), Zede::font(20, Zede::ExtraBold)));
    column->addWidget(plainLabel(ui("공급사가 준 코드를 그대로 넣으세요."), Zede::font(16.5),
                                 Zede::color::secondary, LabelWrap::Wrap));
    m_code = new QLineEdit;
    m_code->setObjectName(u"supplyCode"_s);
    m_code->setPlaceholderText(ui("초대 코드"));
    m_code->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    m_code->setMaxLength(40);
    column->addWidget(m_code);
    m_error = plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::red, LabelWrap::Wrap);
    m_error->setObjectName(u"supplyJoinError"_s);
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(6);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_cancel = button(ui("그만두기"), Zede::Role::Text, u"supplyJoinCancel"_s);
    m_link = button(ui("연결하기"), Zede::Role::Filled, u"supplyJoinLink"_s);
    m_link->setDefault(true);
    m_cancel->setAutoDefault(false);
    row->addWidget(m_cancel);
    row->addWidget(m_link);
    column->addLayout(row);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_link, &QPushButton::clicked, this, [this] { link(); });
    // Enter in the field emits this signal and also goes on to the dialog's default button. link()
    // disables that button and sets m_busy, so one key press does not send the code twice while
    // the first call waits.
    connect(m_code, &QLineEdit::returnPressed, this, [this] { link(); });
    // textEdited reports typing only, not changes made by code, so the error stays until the owner
    // edits the code.
    connect(m_code, &QLineEdit::textEdited, this, [this] { m_error->hide(); });
    m_code->setFocus();
}

QCoro::Task<void> SupplyJoinDialog::link()
{
    // Spaces around a pasted code are dropped, so " AB12 " is sent as "AB12"; a field of spaces
    // alone sends nothing.
    const QString code = m_code->text().trimmed();
    if (code.isEmpty() || m_busy)
        co_return;
    m_busy = true;
    // Read-only rather than disabled: a disabled field hands the focus (and with it the
    // Enter key's default button) to "그만두기".
    m_link->setEnabled(false);
    m_code->setReadOnly(true);
    m_error->hide();
    // Both pointers are taken before the wait, because afterwards the dialog, and m_actions with
    // it, may be out of reach.
    QPointer<SupplyJoinDialog> self(this);
    QPointer<PurchasingActions> actions(&m_actions);
    const SupplyOutcome outcome = co_await m_actions.join(code);
    if (!self) {
        // Closed meanwhile: a success was told already, a failure is told now.
        if (actions && !outcome.done && !outcome.message.isEmpty())
            actions->tell(outcome.message);
        co_return;
    }
    m_busy = false;
    m_link->setEnabled(true);
    m_code->setReadOnly(false);
    if (outcome.done) {
        Q_EMIT linked();
        accept();
        co_return;
    }
    if (outcome.message.isEmpty()) // another join was under way
        co_return;
    m_error->setText(outcome.message);
    m_error->show();
    m_code->setFocus();
    // The refused code is selected, so typing replaces it while an arrow key keeps it for
    // correction.
    m_code->selectAll();
}
