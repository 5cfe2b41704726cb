/*
 * Builds the settlement account form and sends what the owner entered to the host as one change.
 * The constructor makes the widgets without texts; the render callback sets those and, the first
 * time the host has settings, fills in the bank and holder. The stored account number appears only
 * as a masked placeholder, and a number goes out only when one was typed. chosenBank() serves both
 * the placeholder and submit(), so the bank shown is the bank saved.
 */
#include "settings/settings_account.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace settingsrows;

// The names are what is saved as bankName, and their positions are the combo's indexes. After
// respelling an entry, a name stored earlier is no longer found and shows only as placeholder
// text.
QStringList AccountPage::banks()
{
    return {u"KB국민은행"_s, u"신한은행"_s,    u"우리은행"_s,     u"하나은행"_s,
            u"NH농협은행"_s, u"IBK기업은행"_s, u"카카오뱅크"_s,   u"토스뱅크"_s,
            u"케이뱅크"_s,   u"SC제일은행"_s,  u"한국씨티은행"_s, u"iM뱅크(대구)"_s,
            u"부산은행"_s,   u"경남은행"_s,    u"광주은행"_s,     u"전북은행"_s,
            u"제주은행"_s,   u"KDB산업은행"_s, u"Sh수협은행"_s,   u"지역농축협"_s,
            u"새마을금고"_s, u"신협"_s,        u"우체국"_s,       u"산림조합"_s};
}

AccountPage::AccountPage(SettingsHost &host, QWidget *parent)
    : SettingsPage(u"accountTab"_s, parent), m_host(host)
{
    auto *form = new QWidget;
    form->setObjectName(u"bankForm"_s);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const auto labelled = [column](const QString &name, QWidget *field) {
        auto *h = new QHBoxLayout;
        h->setSpacing(12);
        auto *label = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
        label->setObjectName(name);
        label->setFixedWidth(110);
        h->addWidget(label);
        h->addWidget(field, 1);
        column->addLayout(h);
        return label;
    };

    m_bank = new QComboBox;
    m_bank->setObjectName(u"bankCombo"_s);
    m_bank->setFont(Zede::font(17, Zede::Medium));
    // Shown in the owner's language; the Korean name is what is saved.
    m_bank->addItems(banks());
    m_bank->setMaxVisibleItems(12);
    // Adding items to an empty combo selects the first one; -1 undoes that, so no bank looks
    // chosen before the settings arrive.
    m_bank->setCurrentIndex(-1);
    m_account = new QLineEdit;
    m_account->setObjectName(u"accountField"_s);
    m_account->setFont(Zede::font(17, Zede::Medium));
    m_account->setValidator(new DigitsOnly(m_account));
    m_account->setMaxLength(32);
    m_holder = new QLineEdit;
    m_holder->setObjectName(u"holderField"_s);
    m_holder->setFont(Zede::font(17, Zede::Medium));
    m_holder->setMaxLength(40);
    QLabel *bankLabel = labelled(u"bankLabel"_s, m_bank);
    QLabel *accountLabel = labelled(u"accountLabel"_s, m_account);
    QLabel *holderLabel = labelled(u"holderLabel"_s, m_holder);

    m_save = new QPushButton;
    m_save->setObjectName(u"saveAccountButton"_s);
    Zede::setRole(m_save, Zede::Role::Filled);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setFont(Zede::font(17, Zede::Bold));
    m_save->setMinimumHeight(46);
    connect(m_save, &QPushButton::clicked, this, [this] { submit(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    onRender([this, bankLabel, accountLabel, holderLabel] {
        const std::optional<MartSettings> settings = m_host.settings();
        // Filled once only: a later render would otherwise overwrite what the owner is typing.
        if (settings && !m_formFilled) {
            m_formFilled = true;
            // A stored name outside the list gives -1. It is then kept in the "chosen" property,
            // so a save that leaves the combo alone sends the same name back.
            const int index = banks().indexOf(settings->bankName);
            m_bank->setCurrentIndex(index);
            if (index < 0)
                m_bank->setProperty("chosen", settings->bankName);
            m_holder->setText(settings->bankHolder);
        }
        const QStringList names = banks();
        for (int i = 0; i < names.size(); ++i)
            m_bank->setItemText(i, ui(names.at(i).toUtf8().constData()));
        const QString chosen = chosenBank();
        m_bank->setPlaceholderText(chosen.isEmpty() ? ui("은행 고르기") : chosen);
        const bool set = settings && settings->bankAccountSet;
        m_account->setPlaceholderText(
            set ? ui("{p0} (바꿀 때만 넣으세요)", {settings->bankAccountMasked})
                : ui("숫자만 넣어 주세요"));
        bankLabel->setText(ui("은행"));
        accountLabel->setText(ui("계좌번호"));
        holderLabel->setText(ui("예금주"));
        m_save->setText(ui("계좌 저장"));
        m_save->setEnabled(!m_host.saving());
    });
    list()->addRow(card({form}));
    list()->addStretch();
}

// Goes by index, since the combo's own text is translated, and falls back to the name kept when
// the stored bank was not in the list. Empty when there is neither.
QString AccountPage::chosenBank() const
{
    const int index = m_bank->currentIndex();
    return index >= 0 && index < banks().size() ? banks().at(index)
                                                : m_bank->property("chosen").toString();
}

QCoro::Task<void> AccountPage::submit()
{
    const std::optional<MartSettings> settings = m_host.settings();
    // Without settings the form may not have been filled yet, and its blank bank and holder would
    // be sent.
    if (!settings)
        co_return;
    QPointer<AccountPage> self(this);
    const QString typed = m_account->text().trimmed();
    MartSettings::Edit change;
    change.bankName = chosenBank();
    change.bankHolder = m_holder->text().trimmed();
    // An empty field leaves bankAccount unset, so the change says nothing about the number.
    if (!typed.isEmpty())
        change.bankAccount = typed;
    auto saving = m_host.save(change);
    const bool saved = co_await saving;
    if (!self || !saved)
        co_return; // a failed save keeps the typed number for another try
    // Emptied after success, so the masked placeholder shows again and another click does not
    // resend the number.
    m_account->clear();
    SnackBar::show(this, ui("정산 계좌를 저장했어요."));
}
