/*
 * Shows the store's identity as the settings host knows it and logs the owner out. The constructor
 * lays the widgets out once, without text, and registers a closure that fills them from the host's
 * current data at each render. Logging out is a coroutine that asks first; after a yes it either
 * hands over to the session owner's callback or stops the watcher, logs the client out and calls
 * onExpired itself, in that order.
 */
#include "settings/settings_store.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace settingsrows;

StorePage::StorePage(SettingsHost &host, DiveVoz &api, Watcher &watcher,
                     std::function<void()> endSession, QWidget *parent)
    : SettingsPage(u"storeTab"_s, parent), m_host(host), m_api(api), m_watcher(watcher),
      m_endSession(std::move(endSession))
{
    // A label 64 wide and the value, which comes from the server.
    const auto info = [](const QString &name) {
        // Adding the layout's children makes this widget their parent, so hiding or deleting it
        // takes the label and the value along.
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 6, 0, 6);
        h->setSpacing(12);
        auto *label = plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::secondary,
                                 LabelWrap::Wrap);
        label->setObjectName(name + u"Label"_s);
        label->setWordWrap(false);
        // A shorter label is stretched to 64, so with the spacing of 12 the values start 76 from
        // the row's left edge and line up. A longer one is not wrapped and pushes only its own
        // value to the right.
        label->setMinimumWidth(64);
        auto *value =
            plainLabel({}, Zede::font(18, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(label, 0, Qt::AlignTop);
        h->addWidget(value, 1);
        return std::tuple<QWidget *, QLabel *, QLabel *>{w, label, value};
    };
    // Plain pointers, because the render closure copies them and uses them long after the
    // constructor has returned.
    QWidget *nameRow, *telRow, *contractRow;
    QLabel *nameLabel, *nameValue, *telLabel, *telValue, *contractLabel, *contractValue;
    std::tie(nameRow, nameLabel, nameValue) = info(u"martInfoName"_s);
    std::tie(telRow, telLabel, telValue) = info(u"martInfoTel"_s);
    std::tie(contractRow, contractLabel, contractValue) = info(u"martInfoContract"_s);
    auto *note =
        plainLabel({}, Zede::font(15, Zede::Regular), Zede::color::secondary, LabelWrap::Wrap);
    note->setObjectName(u"storeNote"_s);

    auto *c = new Card;
    for (QWidget *w : {nameRow, telRow, contractRow})
        c->body()->addWidget(w);
    c->body()->addWidget(divider());
    c->body()->addSpacing(4);
    c->body()->addWidget(note);
    list()->addRow(c);

    auto *logoutButton = outlined(u"logoutButton"_s, Zede::color::red);
    logoutButton->setIcon(Zede::icon(u"logout"_s, Zede::color::red));
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    connect(logoutButton, &QPushButton::clicked, this, [this] { logout(); });
    auto *buttonRow = new QWidget;
    auto *h = new QHBoxLayout(buttonRow);
    h->setContentsMargins(0, 4, 0, 0);
    h->addWidget(logoutButton);
    h->addStretch(1);
    list()->addRow(buttonRow);
    list()->addStretch();

    onRender([this, nameLabel, nameValue, telRow, telLabel, telValue, contractRow, contractLabel,
              contractValue, note, logoutButton] {
        const std::optional<MartInfo> mart = m_host.mart();
        const auto orDash = [](const QString &v) { return v.isEmpty() ? u"—"_s : v; };
        nameLabel->setText(ui("마트"));
        // Until the host has a MartInfo the name comes from the client. Once it has one, an empty
        // name there shows the dash and does not fall back to the client's.
        nameValue->setText(orDash(mart ? mart->name : m_api.martName()));
        telLabel->setText(ui("전화|label"));
        telValue->setText(mart ? mart->tel : QString());
        telRow->setVisible(mart && !mart->tel.isEmpty());
        contractLabel->setText(ui("계약"));
        QString contract;
        // With start S, end E and 12 days left the text is "S ~ E · 12일 남음"; without a day count
        // it ends after E. The test asks whether a count exists, so 0 days left is still written.
        if (mart && mart->hasContract()) {
            contract = mart->contractStart + u" ~ "_s + mart->contractEnd;
            if (mart->contractDaysLeft)
                contract += u" · "_s + ui("{p0}일 남음", {*mart->contractDaysLeft});
        }
        contractValue->setText(contract);
        contractRow->setVisible(!contract.isEmpty());
        note->setText(ui(
            "가게 사진·소개·서류와 배달 가능 지역·택배는 폰 앱에서 고쳐 주세요.\n사진을 찍어 올리고 지도에 그려야 해서 그쪽이 편합니다."));
        logoutButton->setText(ui("로그아웃"));
    });
}

QCoro::Task<void> StorePage::logout()
{
    // The services outlive this screen, which goes with the session.
    DiveVoz &api = m_api;
    Watcher &watcher = m_watcher;
    auto asking =
        ConfirmDialog::ask(this, ui("로그아웃할까요?"), ui("나가면 새 주문 알림도 멈춥니다."),
                           ui("로그아웃"), ConfirmDialog::Danger, ui("닫기"));
    // The event loop keeps running while the question is open, and nothing has been changed yet,
    // so a no simply ends here.
    const bool yes = co_await asking;
    if (!yes)
        co_return;
    if (m_endSession) {
        // This page goes with the session; the login page reports what could not be undone.
        m_endSession();
        co_return;
    }
    // A watcher that fails to stop is only logged: it must not keep the owner from logging out
    // below.
    try {
        auto stopping = watcher.stop();
        co_await stopping;
    } catch (...) {
        qCWarning(lcSession) << "logout: the watcher did not stop:" << BossLog::currentError();
    }
    QString failure;
    try {
        auto ending = api.logout();
        co_await ending;
    } catch (const ApiError &e) {
        // The session in memory is gone already; only the stored token could not be removed.
        failure = e.message();
    } catch (...) {
        qCWarning(lcSession) << "logout failed:" << BossLog::currentError();
    }
    // Awaited, so the owner has closed the message before onExpired is called.
    if (!failure.isEmpty())
        co_await ConfirmDialog::ask(this, ui("로그아웃"), failure, ui("닫기"));
    // Reached after a failure as well, since both steps above catch everything they throw.
    if (api.onExpired)
        api.onExpired();
}
