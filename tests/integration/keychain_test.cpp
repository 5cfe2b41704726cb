#include "await_task.h"
#include "platform/secret_store.h"

#include <QCoroTask>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// The real credential store. Runs where a Secret Service answers (the test script
// starts one in a private session bus); elsewhere there is nothing to test.
class KeychainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenSurvivesANewStore()
    {
        const QString service =
            u"kelbo-boss-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString secret = u"tok-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            KeychainSecretStore store(service);
            if (!awaitTask(store.write(u"boss.token"_s, secret)))
                QSKIP("no credential store on this machine");
        }
        KeychainSecretStore again(service);
        QCOMPARE(awaitTask(again.read(u"boss.token"_s)), std::optional<QString>(secret));
        QVERIFY(awaitTask(again.remove(u"boss.token"_s)));
        QCOMPARE(awaitTask(again.read(u"boss.token"_s)), std::optional<QString>());
        QVERIFY(awaitTask(again.remove(u"boss.token"_s))); // nothing left to remove is no failure
    }
};

QTEST_GUILESS_MAIN(KeychainTest)
#include "keychain_test.moc"
