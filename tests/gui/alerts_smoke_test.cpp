// The real alerts on a real (null) audio device: the chime plays and ends, the
// Korean voice speaks and ends, nothing hangs. Opt-in: scripts/audio-smoke sets
// up a PulseAudio null sink and runs this with BOSS_AUDIO_SMOKE=1.
#include "await_task.h"
#include "core/app_language.h"
#include "desktop/system_alerts.h"
#include "platform/sound.h"
#include "platform/speech.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

class AlertsSmokeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIntValue("BOSS_AUDIO_SMOKE") != 1)
            QSKIP("opt-in: run scripts/audio-smoke");
        AppLanguage::instance().setInstallTranslators(false);
    }

    void chimeAndVoiceEnd()
    {
        SystemAlerts alerts;
        QVERIFY2(alerts.audioOutput(), "no audio output: is the null sink loaded?");

        alerts.playChime(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(alerts.sound()->isPlaying(), 3000);
        // The chime is under three seconds; one that never ends is the no-device trap.
        QTRY_VERIFY_WITH_TIMEOUT(!alerts.sound()->isPlaying(), 8000);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(awaitTask(alerts.setVoiceLocale(QLocale(u"ko_KR"_s))));
        QVERIFY(awaitTask(alerts.setVoiceRate(0.45)));
        qInfo("speech engine ready after %lld ms", clock.elapsed());
        alerts.say(u"새 주문이 들어왔습니다."_s, 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(awaitTask(alerts.speech()->speaking()), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!awaitTask(alerts.speech()->speaking()), 15000);
        QVERIFY(!alerts.speech()->stuck());

        // A second sentence after the first: the engine is reused, not rebuilt.
        alerts.say(u"인터넷이 다시 연결됐습니다."_s, 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(!awaitTask(alerts.speech()->speaking()), 15000);

        alerts.keepAwake(true);
        alerts.keepAwake(false);
    }
};

QTEST_MAIN(AlertsSmokeTest)
#include "alerts_smoke_test.moc"
