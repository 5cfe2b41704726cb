#include "shell/shell_top_bar.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QLabel *makeLabel(const QString &objectName, const QFont &font)
{
    auto *l = new QLabel;
    l->setObjectName(objectName);
    l->setFont(font);
    return l;
}
} // namespace

ShellTopBar::ShellTopBar(DiveVoz &api, Watcher &watcher, AlertHistory &history, QWidget *parent)
    : QFrame(parent), m_api(api), m_watcher(watcher), m_history(history)
{
    setObjectName(u"topBar"_s);
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 16, 0);
    row->setSpacing(0);

    m_storeIcon = new QLabel;
    m_storeIcon->setObjectName(u"storeIcon"_s);
    row->addWidget(m_storeIcon);
    row->addSpacing(10);
    m_martName = makeLabel(u"martName"_s, Zede::font(20, Zede::ExtraBold));
    m_martName->setTextFormat(Qt::PlainText); // the server's text
    row->addWidget(m_martName);
    row->addSpacing(14);
    m_pendingChip = makeLabel(u"pendingChip"_s, Zede::font(15, Zede::Bold));
    row->addWidget(m_pendingChip, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    m_silentWarning = makeLabel(u"silentWarning"_s, Zede::font(15, Zede::Bold));
    row->addWidget(m_silentWarning, 0, Qt::AlignVCenter);
    row->addStretch(1);

    const auto stat = [&](QLabel *&caption, QLabel *&value, const QString &name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        caption = makeLabel(name + u"Caption"_s, Zede::font(15, Zede::SemiBold));
        value = makeLabel(name, Zede::font(18, Zede::ExtraBold));
        caption->setAlignment(Qt::AlignRight);
        value->setAlignment(Qt::AlignRight);
        box->addStretch(1);
        box->addWidget(caption);
        box->addWidget(value);
        box->addStretch(1);
        row->addLayout(box);
    };
    const auto separator = [&] {
        row->addSpacing(16);
        auto *bar = new QFrame;
        bar->setFixedSize(1, 18);
        m_separators << bar;
        row->addWidget(bar);
        row->addSpacing(16);
    };
    stat(m_todayCountCaption, m_todayCountValue, u"todayCount"_s);
    separator();
    stat(m_todayAmountCaption, m_todayAmountValue, u"todayAmount"_s);
    separator();
    m_clockLabel = makeLabel(u"clock"_s, Zede::font(20, Zede::ExtraBold));
    // Qt 6.4 cannot ask the font for tabular digits; a reserved width keeps the bar still.
    m_clockLabel->setMinimumWidth(QFontMetrics(m_clockLabel->font()).horizontalAdvance(u"00:00"_s) +
                                  4);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_clockLabel);
    row->addSpacing(14);

    m_soundButton = new QPushButton;
    m_soundButton->setObjectName(u"soundButton"_s);
    m_soundButton->setFont(Zede::font(16.5, Zede::Bold));
    m_soundButton->setCursor(Qt::PointingHandCursor);
    m_soundButton->setIconSize(QSize(22, 22));
    connect(m_soundButton, &QPushButton::clicked, this, &ShellTopBar::soundClicked);
    row->addWidget(m_soundButton, 0, Qt::AlignVCenter);
    row->addSpacing(6);

    m_bell = new QToolButton;
    m_bell->setObjectName(u"bellButton"_s);
    m_bell->setIconSize(QSize(24, 24));
    m_bell->setCursor(Qt::PointingHandCursor);
    connect(m_bell, &QToolButton::clicked, this, &ShellTopBar::historyClicked);
    row->addWidget(m_bell);

    connect(&m_watcher, &Watcher::offlineChanged, this, [this] { render(); });
    connect(&m_watcher, &Watcher::audibleChanged, this, [this] { render(); });
    connect(&m_api, &DiveVoz::sessionChanged, this, [this] { render(); });
    connect(&m_history, &AlertHistory::changed, this, [this] { render(); });
}

void ShellTopBar::render(const Figures &figures)
{
    m_figures = figures;
    const bool offline = m_watcher.offline();
    const bool soundOn = m_watcher.sound;
    const QColor ink = offline ? QColor(Qt::white) : Zede::color::ink;
    const QColor captionColor = offline ? Zede::alpha(Qt::white, 0.85) : Zede::color::secondary;
    setProperty("offline", offline);
    Zede::surface(this, offline ? Zede::color::red : Zede::color::white);
    const qreal dpr = devicePixelRatioF();
    m_storeIcon->setPixmap(offline ? Zede::pixmap(u"no-network"_s, Qt::white, 28, false, dpr)
                                   : Zede::pixmap(u"store"_s, Zede::color::brand, 28, true, dpr));
    const QString name = m_api.martName();
    m_martName->setText(name.isEmpty() ? ui("우리 마트") : name);
    Zede::tone(m_martName, ink);

    QString chipText;
    QColor chipBg;
    QColor chipFg;
    if (offline) {
        chipText = ui("새 주문을 못 받고 있어요");
        chipBg = Qt::white;
        chipFg = Zede::color::red;
    } else if (figures.pending < 1) {
        chipText = ui("밀린 주문 없음");
        chipBg = Zede::alpha(Zede::color::brand, 0.10);
        chipFg = Zede::color::brandText;
    } else {
        chipText = ui("처리할 주문 {p0}", {figures.pending});
        chipBg = Zede::color::red;
        chipFg = Qt::white;
    }
    m_pendingChip->setText(chipText);
    Zede::pill(m_pendingChip, chipBg, chipFg);

    // The counter must know when an alert cannot be heard.
    const bool silent = !m_watcher.audible() && soundOn;
    m_silentWarning->setVisible(silent);
    if (silent) {
        m_silentWarning->setText(ui("소리가 안 나요 — 스피커를 확인해 주세요"));
        Zede::pill(m_silentWarning,
                   offline ? Zede::color::white : Zede::alpha(Zede::color::red, 0.12),
                   Zede::color::red);
    }

    for (QLabel *caption : {m_todayCountCaption, m_todayAmountCaption})
        Zede::tone(caption, captionColor);
    for (QLabel *value : {m_todayCountValue, m_todayAmountValue, m_clockLabel})
        Zede::tone(value, ink);
    m_todayCountCaption->setText(ui("오늘 주문"));
    m_todayCountValue->setText(ui("{p0}건", {figures.todayCount}));
    m_todayAmountCaption->setText(ui("오늘 금액"));
    m_todayAmountValue->setText(won(figures.todayAmount));
    for (QWidget *bar : std::as_const(m_separators))
        Zede::surface(bar, offline ? Zede::alpha(Qt::white, 0.30) : Zede::color::line);
    m_clockLabel->setText(figures.now.toString(u"HH:mm"_s));

    const QColor soundColor =
        offline ? QColor(Qt::white) : (soundOn ? Zede::color::brandText : Zede::color::red);
    const QColor soundBg = offline
                               ? Zede::alpha(Qt::white, 0.18)
                               : Zede::alpha(soundOn ? Zede::color::brand : Zede::color::red, 0.08);
    m_soundButton->setText(soundOn ? ui("소리 켬") : ui("소리 끔"));
    m_soundButton->setIcon(Zede::icon(soundOn ? u"sound-on"_s : u"sound-off"_s, soundColor, true));
    m_soundButton->setToolTip(soundOn ? ui("새 주문 소리 켜짐 — 누르면 끕니다")
                                      : ui("소리 꺼짐 — 주문을 놓칠 수 있어요"));
    Zede::ButtonLook soundLook;
    soundLook.accent = soundColor;
    soundLook.fill = soundBg;
    Zede::button(m_soundButton, Zede::Role::Tonal, soundLook);
    const int unseen = m_history.unseen();
    m_bell->setIcon(
        Zede::icon(u"bell"_s, offline ? QColor(Qt::white) : Zede::color::secondary, unseen > 0));
    m_bell->setToolTip(ui("알림 내역"));
}
