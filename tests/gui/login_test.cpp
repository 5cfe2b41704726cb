// The login screen against the stand-in server: what each refusal shows, and the keys
// that log in.
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "shell/login_screen.h"

#include "stand_in_server.h"
#include "test_profile.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the login page in a real window against a local server and compares its error text, focus,
// session and request count with what each case expects. One server lives for the whole run, and
// its journal is emptied before every test row, so the counts belong to that row alone. Each row
// builds its own client and page through open(), fills the fields, then clicks or presses a key.
// Answers arrive through the event loop, so the first check after an action waits for its result
// and the later ones read the state at once.
class LoginTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    std::unique_ptr<StandInServer> m_server;
    MemorySecretStore m_secrets;

    // The widget pointers are children of page and die with it. Members are destroyed in reverse
    // order, so page goes before the api it was built on; keep api declared first.
    struct Screen
    {
        std::unique_ptr<DiveVoz> api;
        std::unique_ptr<LoginScreen> page;
        QLineEdit *id;
        QLineEdit *pw;
        QPushButton *button;
        QLabel *error;
    };

    Screen open(const QUrl &server)
    {
        Screen s;
        s.api = std::make_unique<DiveVoz>(m_profile.prefs(), m_secrets, server);
        s.page = std::make_unique<LoginScreen>(*s.api);
        s.page->resize(800, 700);
        s.page->show();
        // A widget reports hasFocus() only while its window is active, and the key tests wait for
        // exactly that.
        QApplication::setActiveWindow(s.page.get());
        if (!QTest::qWaitForWindowExposed(s.page.get()))
            qWarning("the login screen was not shown");
        s.id = s.page->findChild<QLineEdit *>(u"loginId"_s);
        s.pw = s.page->findChild<QLineEdit *>(u"loginPassword"_s);
        s.button = s.page->findChild<QPushButton *>(u"loginButton"_s);
        s.error = s.page->findChild<QLabel *>(u"loginError"_s);
        return s;
    }

    // Counts journal entries for the login path; each comparison adds 1 or 0, so requests to other
    // paths don't matter.
    int loginRequests()
    {
        int n = 0;
        for (const QJsonValue &r : m_server->journal())
            n += r[u"path"].toString() == u"/marts/auth/login";
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        // The expected texts below are written in Korean, so the language is fixed before any page
        // is built.
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
    }

    void init() { m_server->clearJournal(); }

    void failuresShowTheirText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server"); // "up", "500", "down"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("requests");
        // "<id>" and "<pw>" are markers: the test swaps them for the server's own login when the
        // row runs, while other values are typed as they stand.
        const QString id = u"<id>"_s;
        QTest::newRow("blank id") << u"   "_s << u"pw"_s << u"up"_s << u"아이디를 적어 주세요."_s
                                  << 0;
        QTest::newRow("empty password")
            << id << QString() << u"up"_s << u"비밀번호를 적어 주세요."_s << 0;
        QTest::newRow("wrong password, the server's words")
            << id << u"wrong"_s << u"up"_s << u"아이디 또는 비밀번호가 맞지 않아요."_s << 1;
        QTest::newRow("server error without words")
            << id << u"<pw>"_s << u"500"_s << u"서버가 잠깐 쉬고 있어요(500)."_s << 1;
        // Zero requests here because the attempt goes to another port, so this server's journal
        // stays empty; in the blank rows zero means the page sent nothing.
        QTest::newRow("no server to reach")
            << id << u"<pw>"_s << u"down"_s << u"인터넷이 안 잡혀요. 연결을 확인해 주세요."_s << 0;
    }
    void failuresShowTheirText()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, server);
        QFETCH(QString, shown);
        QFETCH(int, requests);
        QUrl base = m_server->baseUrl();
        if (server == u"down") {
            QTcpServer closed; // a port that was free a moment ago refuses the connection
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            // Only the port changes. The listener closes at the end of this block, before the page
            // is opened, so nothing answers there.
            base.setPort(closed.serverPort());
        } else if (server == u"500") {
            // Spoils one request only. With a null detail the server gives no wording, so the page
            // must show its own text with the status, 500.
            m_server->failNext(1,
                               {{"mode", "status"}, {"status", 500}, {"detail", QJsonValue::Null}});
        }
        Screen s = open(base);
        s.id->setText(id == u"<id>" ? m_server->loginId() : id);
        s.pw->setText(password == u"<pw>" ? m_server->password() : password);
        QSignalSpy loggedIn(s.page.get(), &LoginScreen::loggedIn);
        QTest::mouseClick(s.button, Qt::LeftButton);
        // The checks that follow don't wait: once the text shows, the page must already be idle
        // with its button enabled again.
        QTRY_COMPARE(s.error->text(), shown);
        QVERIFY(s.error->isVisible());
        QVERIFY(!s.page->busy());
        QVERIFY(s.button->isEnabled());
        QCOMPARE(s.button->text(), u"로그인"_s);
        QCOMPARE(loggedIn.size(), 0);
        QCOMPARE(loginRequests(), requests);
        QVERIFY(!s.api->hasSession());
        // The fields keep what was typed.
        QCOMPARE(s.pw->text(), password == u"<pw>" ? m_server->password() : password);
    }

    // Enter and the keypad's Enter log in from the button and from the password field;
    // in the id field they move on to the password.
    void enterKeysLogIn_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter on the button") << u"button"_s << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter on the button")
            << u"button"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Enter in the password") << u"password"_s << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter in the password")
            << u"password"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterKeysLogIn()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Screen s = open(m_server->baseUrl());
        s.id->setText(m_server->loginId());
        s.pw->setText(m_server->password());
        // The cast gives both branches a common type; a button pointer and a line edit pointer
        // have none by themselves.
        QWidget *target = focus == u"button" ? static_cast<QWidget *>(s.button) : s.pw;
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QSignalSpy loggedIn(s.page.get(), &LoginScreen::loggedIn);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(loggedIn.size(), 1);
        QVERIFY(s.api->hasSession());
        // One key press must send one login, even if both the field and the button react to Enter.
        QCOMPARE(loginRequests(), 1);
    }

    void enterInTheIdMovesOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterInTheIdMovesOn()
    {
        QFETCH(int, key);
        Screen s = open(m_server->baseUrl());
        QTRY_VERIFY(s.id->hasFocus()); // it takes the focus when shown
        QTest::keyClicks(s.id, m_server->loginId());
        QTest::keyClick(s.id, Qt::Key(key));
        QTRY_VERIFY(s.pw->hasFocus());
        // Gives a wrongly sent login time to reach the journal; without the pause a count of 0
        // could pass too early.
        QTest::qWait(50);
        QCOMPARE(loginRequests(), 0);
        QCOMPARE(s.error->text(), QString());
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(LoginTest)
#include "login_test.moc"
