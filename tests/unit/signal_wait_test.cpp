// A coroutine waiting for an object's signal ends however the object goes: the signal, a
// widget closed with its parent (on the next loop turn, once it is wholly gone), a reply
// deleted with its network manager (at once, even with no event loop after).
#include "core/signal_wait.h"
#include "services/reply_wait.h"

#include <QApplication>
#include <QCoroTask>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include <optional>

namespace {

struct Outcome
{
    std::optional<bool> there; // what co_await said, once the coroutine went on
    bool ended = false;        // the frame ran to its end
};

template <class T, class Signal>
QCoro::Task<void> awaitSignal(T *object, Signal signal, WhenGone whenGone, Outcome &out)
{
    out.there = co_await signalOrGone(object, signal, whenGone);
    out.ended = true;
}

QCoro::Task<void> waitForReply(QNetworkReply *reply, Outcome &out)
{
    out.there = co_await replyFinished(reply);
    out.ended = true;
}

} // namespace

class SignalWaitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalResumesOnTheNextTurn()
    {
        QDialog dialog;
        Outcome out;
        awaitSignal(&dialog, &QDialog::finished, WhenGone::GoneLater, out);
        dialog.done(QDialog::Accepted);
        QVERIFY(!out.ended); // never inside the emission
        QTRY_VERIFY(out.ended);
        QCOMPARE(out.there, true);
    }

    // The waiter checks its own pointers once it runs again: they must say "gone" by then.
    void widgetGoneWithItsParentResumesOnceWhollyGone()
    {
        auto *parent = new QWidget;
        QPointer<QDialog> dialog = new QDialog(parent);
        QPointer<QWidget> parentGuard(parent);
        Outcome out;
        std::optional<bool> guardsClearedWhenResumed;
        [](QDialog *d, Outcome &o, QPointer<QDialog> &dg, QPointer<QWidget> &pg,
           std::optional<bool> &cleared) -> QCoro::Task<void> {
            o.there = co_await signalOrGone(d, &QDialog::finished);
            cleared = dg.isNull() && pg.isNull();
            o.ended = true;
        }(dialog.data(), out, dialog, parentGuard, guardsClearedWhenResumed);
        delete parent;
        QVERIFY(!out.ended);
        QTRY_VERIFY(out.ended);
        QCOMPARE(out.there, false);
        QCOMPARE(guardsClearedWhenResumed, true);
    }

    void plainObjectGoneNowResumesAtOnce()
    {
        auto *object = new QObject;
        Outcome out;
        awaitSignal(object, &QObject::objectNameChanged, WhenGone::GoneNow, out);
        delete object;
        QVERIFY(out.ended);
        QCOMPARE(out.there, false);
    }

    // The signal came, its queued resumption is pending, and the object goes before it runs:
    // the wait still ends, once, and says the object is gone.
    void goneAfterTheSignalEndsOnce()
    {
        auto *object = new QObject;
        Outcome out;
        awaitSignal(object, &QObject::objectNameChanged, WhenGone::GoneNow, out);
        object->setObjectName(QStringLiteral("x"));
        delete object;
        QVERIFY(out.ended);
        QCOMPARE(out.there, false);
        QTest::qWait(10); // the queued call finds the wait ended
        QCOMPARE(out.there, false);
    }

    void replyDeletedWithItsManagerEndsTheWait()
    {
        QTcpServer silent; // accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        auto *network = new QNetworkAccessManager;
        QNetworkReply *reply = network->get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()))));
        Outcome out;
        waitForReply(reply, out);
        QTest::qWait(20);
        QVERIFY(!out.ended);
        delete network;
        QVERIFY(out.ended);
        QCOMPARE(out.there, false);
    }
};

QTEST_MAIN(SignalWaitTest)
#include "signal_wait_test.moc"
