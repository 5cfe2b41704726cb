#pragma once

#include "platform/secret_store.h"
#include "services/boss_api.h"

#include "await_task.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QTest>

#include <memory>

// A stand-in server, a scratch profile and a client signed in to the server, installed as the
// application's client. start() (in initTestCase or init) fails the test when any step fails;
// signIn() makes a fresh client on the same server, as a restart does; serve() and
// signedOut() stop short of signing in, for tests of what signs in.
class SignedIn
{
public:
    SignedIn() = default;
    ~SignedIn() { stop(); }
    SignedIn(const SignedIn &) = delete;
    SignedIn &operator=(const SignedIn &) = delete;

    [[nodiscard]] bool start(StandInServer::Options options = {})
    {
        return serve(std::move(options)) && signIn();
    }

    // The server alone, for a test whose own code signs in (then signedOut() for the client).
    [[nodiscard]] bool serve(StandInServer::Options options = {})
    {
        stop();
        m_server = std::make_unique<StandInServer>(std::move(options));
        if (!m_server->isRunning()) {
            QTest::qFail("the stand-in server did not start", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // A fresh client on the same server, not signed in, installed as the application's.
    DiveVoz &signedOut()
    {
        DiveVoz::install(nullptr);
        m_api = std::make_unique<DiveVoz>(m_profile.prefs(), m_secrets, m_server->baseUrl());
        DiveVoz::install(m_api.get());
        return *m_api;
    }

    [[nodiscard]] bool signIn()
    {
        DiveVoz &api = signedOut();
        DiveVoz::install(nullptr);
        try {
            awaitTask(api.login(m_server->loginId(), m_server->password()));
        } catch (const std::exception &e) {
            QTest::qFail(qPrintable(QStringLiteral("cannot sign in: %1").arg(e.what())), __FILE__,
                         __LINE__);
            return false;
        }
        DiveVoz::install(&api);
        return true;
    }

    void stop()
    {
        if (m_api)
            DiveVoz::install(nullptr);
        m_api.reset();
        m_server.reset();
    }

    StandInServer &server() { return *m_server; }
    DiveVoz &api() { return *m_api; }
    TestProfile &profile() { return m_profile; }
    MemorySecretStore &secrets() { return m_secrets; }
    // The session's bearer token, for requests made straight to the server.
    QByteArray token() const { return m_api ? m_api->token().toUtf8() : QByteArray(); }

private:
    TestProfile m_profile;
    MemorySecretStore m_secrets;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<DiveVoz> m_api;
};
