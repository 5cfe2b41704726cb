/*
 * Builds two tabs of rows that read the shown MartSettings through the host and send each change
 * back as an Edit with a single field set. The rows hold no settings of their own: their closures
 * ask the host again on each render(), and a press or a typed number goes to SettingsHost::edit.
 * Turning bank transfer on is the exception, because it first has to pass a check for the
 * settlement account. The host must outlive both pages, since the closures keep its plain pointer.
 */
#include "settings/settings_orders.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "settings/settings_screen.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QLabel>
#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace settingsrows;

OrdersPage::OrdersPage(SettingsHost &host, QWidget *parent) : SettingsPage(u"ordersTab"_s, parent)
{
    // The lambdas below stay in the page long after the constructor returns, so they capture this
    // pointer by value rather than a reference to a local.
    SettingsHost *h = &host;
    // Called anew by each row on render(). While the host has no settings, the default
    // MartSettings stands in, so the rows can be drawn before a load has finished.
    const auto s = [h] { return h->settings().value_or(MartSettings{}); };
    // Turns a field setter into a row callback. Typing 15000 as the minimum order starts from an
    // empty Edit, lets the setter fill in minOrder = 15000, and passes just that to the host; the
    // other fields are left as the Edit was constructed.
    const auto onEdit = [h](auto apply) {
        return [h, apply](auto v) {
            MartSettings::Edit change;
            apply(change, v);
            h->edit(change);
        };
    };
    const auto won = [] { return ui("원"); };

    QList<QWidget *> rows;
    rows << switchRow(
        u"delivers"_s, [s] { return s().delivers; },
        onEdit([](MartSettings::Edit &e, bool v) { e.delivers = v; }),
        [] { return ui("지금 주문 받기"); },
        [] { return ui("끄면 손님 앱에서 이 마트에 주문을 넣을 수 없어요."); });
    rows << switchRow(
        u"autoAccept"_s, [s] { return s().autoAccept; },
        onEdit([](MartSettings::Edit &e, bool v) { e.autoAccept = v; }),
        [] { return ui("새 주문 바로 받기"); },
        [] {
            return ui(
                "새 주문을 누르지 않아도 바로 「담는 중」이 됩니다. 바쁠 때 손님이 기다리지 않아요.");
        });
    rows << numRow(
        u"minOrder"_s, [s] { return s().minOrder; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.minOrder = v; }),
        [] { return ui("최소 주문 금액"); }, won, {});
    rows << numRow(
        u"deliveryFee"_s, [s] { return s().deliveryFee; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.deliveryFee = v; }),
        [] { return ui("배달비"); }, won, {});
    rows << numRow(
        u"freeShipOver"_s, [s] { return s().freeShipOver; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.freeShipOver = v; }),
        [] { return ui("배달비 무료 기준"); }, won,
        [s] {
            // Read at render time, so the hint changes together with the amount: 0 gives the
            // "always charged" text, 30000 the text with that number grouped.
            const qint64 over = s().freeShipOver;
            return over < 1 ? ui("0이면 늘 배달비를 받아요.")
                            : ui("{p0}원 이상 담으면 배달비를 안 받아요.", {groupedNumber(over)});
        });
    rows << numRow(
        u"prepMin"_s, [s] { return s().prepMin; },
        onEdit([](MartSettings::Edit &e, qint64 v) { e.prepMin = v; }),
        [] { return ui("준비 시간"); }, [] { return ui("분"); },
        [] { return ui("손님 앱에 「약 30분 뒤 도착」으로 뜹니다. 0이면 아무 말도 안 해요."); });
    rows << switchRow(
        u"pricePublic"_s, [s] { return s().pricePublic; },
        onEdit([](MartSettings::Edit &e, bool v) { e.pricePublic = v; }),
        [] { return ui("가격 비교에 우리 가게 보이기"); },
        [s] {
            return s().pricePublic
                       ? ui("손님이 보는 가격 비교에 우리 가게와 가격이 나옵니다. 가게 홍보가 됩니다.")
                       : ui("손님이 보는 가격 비교에 우리 가게가 나오지 않습니다.");
        });
    list()->addRow(card(rows));

    // Today only: extra preparation time on busy days.
    auto *head =
        plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
    head->setObjectName(u"todayHead"_s);
    list()->addRow(head);
    // The heading belongs to no row helper, so it registers its own renderer; set once here, its
    // text would not follow a language change.
    onRender([head] { head->setText(ui("오늘만")); });
    // A pill is selected only on an exact match. With prepExtraMin at 20 the third pill is on; a
    // stored value outside the four, such as 15, leaves them all off.
    list()->addRow(card({pillRow(
        u"prepExtra"_s, {0, 10, 20, 30},
        [](int n) { return n == 0 ? ui("안 함") : ui("+{p0}분", {n}); },
        [s](int n) { return s().prepExtraMin == n; },
        onEdit([](MartSettings::Edit &e, int v) { e.prepExtraMin = v; }),
        [] { return ui("오늘 더 걸려요"); },
        [] { return ui("바쁜 날만 켜 두세요. 그만큼 더 잡아 말합니다."); })}));
    list()->addStretch();
}

PaymentPage::PaymentPage(SettingsHost &host, QWidget *parent)
    : SettingsPage(u"paymentTab"_s, parent), m_host(host)
{
    SettingsHost *h = &host;
    const auto s = [h] { return h->settings().value_or(MartSettings{}); };

    // Plain information without a control: the row is built by hand from labelHint, needs its own
    // renderer for the texts, and is passed to row() with a null control.
    const LabelHint meet = labelHint(u"meetPay"_s);
    onRender([meet] {
        meet.label->setText(ui("만나서 결제"));
        setHint(meet.hint, ui("현금과 카드는 늘 받아요."));
    });
    QWidget *local = switchRow(
        u"meetLocal"_s, [s] { return s().meetLocal; },
        [h](bool on) {
            MartSettings::Edit change;
            change.meetLocal = on;
            h->edit(change);
        },
        [] { return ui("지역화폐도 받기"); },
        [] { return ui("손님 주문서에 적힙니다 — 들고 왔다가 못 쓰는 일이 없게."); });
    // Goes through setBankPay instead of editing directly, because switching on may have to be
    // turned down.
    QWidget *bank = switchRow(
        u"bankPay"_s, [s] { return s().bankPay; }, [this](bool on) { setBankPay(on); },
        [] { return ui("무통장입금 받기"); },
        [] { return ui("손님이 「정산 계좌」 탭의 계좌로 직접 보냅니다."); });
    list()->addRow(card({row(meet.box, nullptr), local, bank}));
    list()->addStretch();
}

void PaymentPage::setBankPay(bool on)
{
    // Taken once, so the null check and the account check look at the same settings. Without
    // settings nobody can tell whether an account is set, and no edit is sent.
    const std::optional<MartSettings> settings = m_host.settings();
    if (!settings)
        return;
    // Only switching on needs the account; switching off goes straight to the edit. On this path
    // nothing is sent to the host, so the page renders itself to bring the pressed switch back to
    // the stored value.
    if (on && !settings->bankAccountSet) {
        render(); // the switch goes back off
        SettingsHost *host = &m_host;
        // The snack bar's action may be pressed after the page has gone. The guarded pointer is
        // tested first, and the plain host pointer is used only while the page still exists.
        QPointer<PaymentPage> self(this);
        SnackBar::show(this, ui("정산 계좌에 은행·계좌번호·예금주를 먼저 넣어 주세요."),
                       SnackBar::Action{ui("정산 계좌로"),
                                        [self, host] {
                                            if (self)
                                                host->setTab(SettingsScreen::kAccountTab);
                                        }},
                       std::chrono::milliseconds(0));
        return;
    }
    MartSettings::Edit change;
    change.bankPay = on;
    m_host.edit(change);
}
