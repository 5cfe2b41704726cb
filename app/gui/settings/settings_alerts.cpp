/*
 * Shows the watcher's alert settings as rows and writes the owner's choices straight into its
 * fields. Sound, repeat, speak and pop go through changeAlerts(), which applies the change,
 * redraws, signals and then saves. The volume slider writes by itself and saves through
 * keepAndPlay() once a drag ends. The log-on switch keeps no state here and asks the system
 * instead. The controls read their values back on render(), so the watcher must outlive the page.
 */
#include "settings/settings_alerts.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "platform/counter_os.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace Qt::StringLiterals;
using namespace settingsrows;

namespace {

// The new volume is kept, then played once so the owner hears it.
QCoro::Task<void> keepAndPlay(Watcher &watcher)
{
    // Works on the watcher alone, so saving and playing can go on if the page closes meanwhile.
    auto saving = watcher.savePrefs();
    co_await saving;
    auto playing = watcher.testSound();
    co_await playing;
}

} // namespace

AlertsPage::AlertsPage(Watcher &watcher, QWidget *parent)
    : SettingsPage(u"alertsTab"_s, parent), m_watcher(watcher)
{
    // The lambdas below capture w by reference. It names the watcher itself, so they stay valid
    // after the constructor returns.
    Watcher &w = m_watcher;

    auto *warning = plainLabel({}, Zede::font(16.5, Zede::Bold), Zede::color::red, LabelWrap::Wrap);

    warning->setObjectName(u"settingsSilentWarning"_s);
    Zede::pill(warning, Zede::alpha(Zede::color::red, 0.10), Zede::color::red, 10,
               {16, 12, 16, 12});
    list()->addRow(warning);
    onRender([&w, warning] {
        warning->setText(ui("소리가 안 나요 — 스피커를 확인해 주세요"));
        warning->setVisible(w.sound && !w.audible());
    });

    // The rows gather here and go into one card at the end. In the repeat row a stored 7 matches
    // no pill, while any count above 98 matches the 99 one. Switching the sound off has
    // changeAlerts() call quiet() before it saves.
    QList<QWidget *> rows;
    rows << switchRow(
        u"sound"_s, [&w] { return w.sound; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.sound = on; }, !on, false); },
        [] { return ui("새 주문 소리"); },
        [] { return ui("주문이 들어오면 소리로 알립니다. 꺼 두면 화면을 봐야만 알 수 있어요."); });

    // The volume: set while dragging, saved and played when the drag ends.
    {
        auto *box = new QWidget;
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 10, 0, 10);
        h->setSpacing(16);
        auto *label = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
        label->setObjectName(u"volumeLabel"_s);
        label->setFixedWidth(160);
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(u"volumeSlider"_s);
        slider->setRange(0, 100);
        auto *percent =
            plainLabel({}, Zede::font(18, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
        percent->setObjectName(u"volumePercent"_s);
        percent->setWordWrap(false);
        // Room for the widest text, so the slider keeps its width as the number goes from 9% to
        // 100%.
        percent->setMinimumWidth(QFontMetrics(percent->font()).horizontalAdvance(u"100%"_s) + 4);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(label);
        h->addWidget(slider, 1);
        h->addWidget(percent);
        const auto settle = [&w] { detached(keepAndPlay(w), lcSettings()); };
        // Fires for the steps of a drag too, so while the handle is down it only sets and redraws
        // (35 becomes 0.35); settling at each step would save and play over and over.
        connect(slider, &QSlider::valueChanged, this, [this, &w, slider, settle](int value) {
            w.volume = value / 100.0;
            render();
            if (!slider->isSliderDown())
                settle(); // a click on the track or a key: no drag to wait for
        });
        connect(slider, &QSlider::sliderReleased, this, settle);
        onRender([&w, label, slider, percent] {
            label->setText(ui("소리 크기"));
            // Rounded, because 0.29 * 100 comes out just under 29 and would be cut to 28. A volume
            // outside 0 to 1 is clamped first.
            const int value = qRound(qBound(0.0, w.volume, 1.0) * 100);
            // A held handle is left alone, so a render cannot pull it away from the owner. The
            // blocker keeps setValue() from firing valueChanged, which would save and play a
            // volume the owner did not change.
            if (!slider->isSliderDown() && slider->value() != value) {
                const QSignalBlocker block(slider);
                slider->setValue(value);
            }
            percent->setText(QString::number(value) + u"%"_s);
        });
        rows << box;
    }

    // How many rings: 1, 3, 5, 10 or "계속" (99).
    rows << pillRow(
        u"repeat"_s, {1, 3, 5, 10, 99},
        [](int n) { return n == 99 ? ui("계속") : ui("{p0}번", {n}); },
        [&w](int n) { return n == 99 ? w.repeat > 98 : w.repeat == n; },
        [this, &w](int n) { changeAlerts([&w, n] { w.repeat = n; }, false, false); },
        [] { return ui("몇 번 울릴까요"); },
        [] {
            return ui("접수할 때까지 10초마다 다시 울립니다. 한 번만 울리면 계산대 소음에 묻혀요.");
        });

    rows << switchRow(
        u"speak"_s, [&w] { return w.speak; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.speak = on; }, false, on); },
        [] { return ui("말로도 알리기"); },
        [] {
            return ui(
                "「새 주문 2건이 들어왔습니다」처럼 말해 줍니다. 인터넷이 끊겨도 말로 알려요 — 소리만으로는 주문이 온 것과 끊긴 것을 못 가립니다.");
        });
    rows << switchRow(
        u"pop"_s, [&w] { return w.pop; },
        [this, &w](bool on) { changeAlerts([&w, on] { w.pop = on; }, false, false); },
        [] { return ui("창을 앞으로 꺼내기"); },
        [] { return ui("주문이 오면 다른 프로그램 뒤에 있어도 이 창이 앞으로 나옵니다."); });

    // The system's own log-on entry is the switch's state: whatever removed it, the
    // switch shows it off.
    rows << switchRow(
        u"logon"_s, [] { return os::opensAtLogon(); },
        [this](bool on) {
            // Goes past changeAlerts(), as this setting is not kept in the watcher. The render()
            // below asks the system again, so a refused change puts the switch back.
            if (!os::setOpensAtLogon(on)) {
                qCWarning(lcSettings) << "the log-on entry could not be changed";
                SnackBar::show(this, ui("컴퓨터를 켤 때 여는 설정을 바꾸지 못했어요. 잠시 뒤 "
                                        "다시 눌러 주세요."));
            }
            render();
        },
        [] { return ui("컴퓨터를 켜면 바로 열기"); },
        [] { return ui("컴퓨터가 정전이나 윈도우 업데이트로 다시 켜져도 주문을 놓치지 않아요."); });

    // A check for computers without a speaker or with the sound muted.
    {
        auto *note = plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::secondary,
                                LabelWrap::Wrap);
        note->setObjectName(u"testNote"_s);
        auto *sound = outlined(u"testSoundButton"_s, Zede::color::brandText);
        auto *voice = outlined(u"testVoiceButton"_s, Zede::color::brandText);
        sound->setIcon(Zede::icon(u"sound-on"_s, Zede::color::brandText));
        voice->setIcon(Zede::icon(u"voice"_s, Zede::color::brandText));
        connect(sound, &QPushButton::clicked, this,
                [&w] { detached(w.testSound(), lcSettings()); });
        connect(voice, &QPushButton::clicked, this, [&w] { w.testVoice(); });
        auto *buttons = new QWidget;
        auto *h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(sound);
        h->addWidget(voice);
        onRender([note, sound, voice] {
            note->setText(
                ui("스피커가 없거나 음소거인 컴퓨터가 있어요. 한 번 눌러 확인해 주세요."));
            sound->setText(ui("소리"));
            voice->setText(ui("말"));
        });
        rows << row(note, buttons);
    }

    list()->addRow(card(rows));
    list()->addStretch();
}

QCoro::Task<void> AlertsPage::changeAlerts(std::function<void()> change, bool quietFirst,
                                           bool testVoiceAfter)
{
    QPointer<AlertsPage> self(this);
    // Taken as a local because the page may be gone after a wait, when m_watcher can no longer be
    // read through it.
    Watcher &watcher = m_watcher;
    // Everything up to the first wait runs within the click, so the switch and the listeners
    // follow before the save is done.
    change();
    render();
    Q_EMIT alertsChanged();
    try {
        if (quietFirst) {
            auto quieting = watcher.quiet();
            co_await quieting;
        }
        auto saving = watcher.savePrefs();
        co_await saving;
    } catch (...) {
        // A failed save undoes nothing: the change stays in the watcher's fields.
        qCWarning(lcSettings) << "alert preferences not saved:" << BossLog::currentError();
    }
    if (self)
        render();
    // Speaks even if the save failed or the page has closed, since it needs only the watcher.
    if (testVoiceAfter)
        watcher.testVoice();
}
