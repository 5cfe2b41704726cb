#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class QMediaDevices;
class QSoundEffect;

// The gain (0.0 to 1.0, linear) for a volume as the owner sees it on the slider
// (perceived loudness). The chime and the voice both go through it, so one setting
// sounds equally loud in both.
double loudnessGain(double volume);

// Plays one short sound asset through Qt Multimedia and tells whether sound
// can be heard at all. QSoundEffect never finishes without an output device
// and Qt Multimedia may crash playing into none, so every play first checks
// the outputs, and each play restarts the effect instead of trusting its state.
class SoundPlayer final : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QUrl source, QObject *parent = nullptr);
    ~SoundPlayer() override;
    Q_DISABLE_COPY_MOVE(SoundPlayer)

    // An output device exists and the system does not report it muted or at zero.
    bool audible();
    // Loads the asset ahead of the first play; release() frees the audio stream.
    void prepare();
    void release();
    // Plays from the start (a play still running is cut); nothing without an output.
    void play(double volume);
    void stop();
    bool isPlaying() const;

Q_SIGNALS:
    void outputsChanged();

private:
    void watchDevices();

    QUrl m_source;
    QMediaDevices *m_devices = nullptr; // made on first use
    std::unique_ptr<QSoundEffect> m_effect;
};
