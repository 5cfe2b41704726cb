#include "platform/sound.h"

#include "platform/alerts_os.h"

#include <QAudio>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

double loudnessGain(double volume)
{
    if (!(volume > 0.0)) // also NaN
        return 0.0;
    return QAudio::convertVolume(qMin(volume, 1.0), QAudio::LogarithmicVolumeScale,
                                 QAudio::LinearVolumeScale);
}

SoundPlayer::SoundPlayer(QUrl source, QObject *parent)
    : QObject(parent), m_source(std::move(source))
{
}

void SoundPlayer::watchDevices()
{
    // The audio back end comes up on first use, after the window is on screen.
    if (m_devices)
        return;
    m_devices = new QMediaDevices(this);
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        // The effect stays bound to the device it was made for; the next play
        // makes a new one on the current default output.
        m_effect.reset();
        Q_EMIT outputsChanged();
    });
}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::audible()
{
    watchDevices();
    if (QMediaDevices::audioOutputs().isEmpty() || QMediaDevices::defaultAudioOutput().isNull())
        return false;
    return !os::outputSilenced().value_or(false);
}

void SoundPlayer::prepare()
{
    watchDevices();
    if (m_effect || QMediaDevices::audioOutputs().isEmpty())
        return;
    m_effect = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
    m_effect->setSource(m_source);
}

void SoundPlayer::release()
{
    m_effect.reset();
}

void SoundPlayer::play(double volume)
{
    watchDevices();
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (m_effect && m_effect->status() == QSoundEffect::Error)
        m_effect.reset();
    prepare();
    if (!m_effect)
        return;
    m_effect->stop();
    // The owner's slider is perceived loudness; the effect wants a linear gain.
    m_effect->setVolume(float(loudnessGain(volume)));
    m_effect->play();
}

void SoundPlayer::stop()
{
    if (m_effect)
        m_effect->stop();
}

bool SoundPlayer::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}
