/*
 * Connects the app's alerts to the desktop: tray icon, notifications, chime, speech, window focus
 * and a block on sleep. The tray icon and the sleep block are made when first needed, while sound
 * and speech exist from the start. shutdown() takes these down when the application quits, so the
 * methods that use sound, speech or the tray check for them first.
 */
#include "desktop/system_alerts.h"

#include "core/app_language.h"
#include "platform/alerts_os.h"
#include "platform/sound.h"
#include "platform/speech.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

using namespace Qt::StringLiterals;

SystemAlerts::SystemAlerts(QObject *parent)
    : Alerts(parent), m_sound(new SoundPlayer(QUrl(u"qrc:/assets/sounds/new_order.wav"_s), this)),
      m_speech(new Speech(makeSystemSpeechEngine, std::chrono::seconds(10), this))
{
    connect(m_sound, &SoundPlayer::outputsChanged, this, &Alerts::audioOutputsChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SystemAlerts::shutdown);
}

SystemAlerts::~SystemAlerts()
{
    // Covers destruction without a quit. After one, the tray, speech and sleep block are already
    // gone and only the sound is released again.
    shutdown();
}

void SystemAlerts::shutdown()
{
    m_tray.reset();
    if (m_sound)
        m_sound->release();
    delete m_speech;
    // Cleared so that later calls skip speech instead of using the deleted object.
    m_speech = nullptr;
    m_awake.reset();
}

const QIcon &SystemAlerts::icon()
{
    // Read when first shown, as a PNG by name: a reader left to guess the format loads every
    // image plug-in, which the start of the window has no time for.
    if (m_icon.isNull())
        m_icon = QIcon(QPixmap(u":/assets/images/tray.png"_s, "PNG"));
    return m_icon;
}

// Prefers the window that was set, then the top-level widget named root, and last the first
// ordinary window, which leaves out dialogs and popups.
QWidget *SystemAlerts::window() const
{
    if (m_window)
        return m_window;
    QWidget *fallback = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"root")
            return w;
        if (!fallback && w->isWindow() && w->windowType() == Qt::Window)
            fallback = w;
    }
    return fallback;
}

void SystemAlerts::setAppName(const QString &name)
{
    m_appName = name;
}

bool SystemAlerts::showTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>(icon());
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason why) {
                    // Trigger is a plain click; double clicks and the context menu come with other
                    // reasons and are ignored.
                    if (why == QSystemTrayIcon::Trigger)
                        Q_EMIT trayClicked();
                });
    }
    m_tray->setToolTip(m_tip);
    m_tray->show();
    return m_tray->isVisible();
}

void SystemAlerts::hideTray()
{
    if (m_tray)
        m_tray->hide();
}

void SystemAlerts::setTrayTip(const QString &text)
{
    // Kept even without an icon, because showTray() applies it to one made later.
    m_tip = text;
    if (m_tray)
        m_tray->setToolTip(text);
}

bool SystemAlerts::notify(const QString &title, const QString &body)
{
    // The desktop's own notification is tried first and needs an app name; the tray balloon is the
    // fallback and needs a visible icon.
    if (!m_appName.isEmpty() &&
        os::desktopNotify(m_appName.toStdString(), title.toStdString(), body.toStdString()))
        return true;
    if (!m_tray || !m_tray->isVisible() || !QSystemTrayIcon::supportsMessages())
        return false;
    // The balloon is asked to stay for 10000 ms, which is ten seconds.
    m_tray->showMessage(title, body, icon(), 10000);
    return true;
}

void SystemAlerts::bringToFront()
{
    QWidget *w = window();
    if (!w)
        return;
    // Only the minimized bit is removed, so a maximized window comes back maximized.
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
    os::pushToFront(std::uintptr_t(w->winId()));
}

bool SystemAlerts::audioOutput()
{
    return m_sound && m_sound->audible();
}

void SystemAlerts::prepareSound()
{
    if (m_sound)
        m_sound->prepare();
}

void SystemAlerts::releaseSound()
{
    if (m_sound)
        m_sound->release();
}

void SystemAlerts::playChime(double volume)
{
    if (m_sound)
        m_sound->play(volume);
}

void SystemAlerts::stopChime()
{
    if (m_sound)
        m_sound->stop();
}

QCoro::Task<bool> SystemAlerts::setVoiceLocale(QLocale locale)
{
    if (!m_speech)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_speech->setLocale(locale);
}

QCoro::Task<bool> SystemAlerts::setVoiceRate(double rate)
{
    if (!m_speech)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_speech->setRate(rate);
}

void SystemAlerts::say(const QString &text, double volume)
{
    // speech-dispatcher speaking into no device never finishes: never start it so.
    if (m_speech && !QMediaDevices::audioOutputs().isEmpty())
        m_speech->say(text, volume);
}

void SystemAlerts::stopSpeech()
{
    if (m_speech)
        m_speech->stop();
}

void SystemAlerts::keepAwake(bool on)
{
    // Switching on twice keeps the existing block, and switching off destroys it.
    if (!on)
        m_awake.reset();
    else if (!m_awake)
        m_awake = std::make_unique<os::SleepBlock>(ui("새 주문을 기다리는 중").toStdString());
}

#include "moc_system_alerts.cpp"
