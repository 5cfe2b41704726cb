// The stand-in server's store settings and identity: validation, the order hours, the
// settlement account kept out of every answer, and the contract.
#include "stand_in_server.h"

#include <QDate>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Sends requests to a StandInServer with one login token and compares the status, the Korean
// detail text and the JSON that come back. put() saves just the keys it is given and settings()
// reads the whole set back, so a test can tell what a save changed and what it left alone. The
// server is shared by the whole run; init() sends an empty body to the control path before each
// test and each data row, and a test that needs another starting state sets it through the same
// path.
class SettingsApiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInServer> m_server;
    // Fetched once and sent with every request to the store's own paths.
    QByteArray m_token;

    StandInServer::Answer put(const QJsonObject &body)
    {
        return m_server->request("PUT", u"/marts/me/settings"_s,
                                 QJsonDocument(body).toJson(QJsonDocument::Compact), m_token);
    }
    QJsonObject settings()
    {
        return m_server->request("GET", u"/marts/me/settings"_s, {}, m_token).json();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        m_token = m_server->loginToken().toUtf8();
    }

    void init() { QCOMPARE(m_server->control("PUT", u"/_control/settings"_s, {}).status, 200); }

    // The status tells two kinds of refusal apart: 400 for a value of the wrong type or form, 422
    // for a well-formed one outside its limits. An impossible hour or a repeated day counts as bad
    // form.
    void refusesUnfitValues_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("amount as text") << QJsonObject{{"min_order", "15000"}} << 400
                                        << u"'min_order' 값은 0 이상의 정수로 보내 주세요."_s;
        QTest::newRow("negative fee") << QJsonObject{{"delivery_fee", -1}} << 422
                                      << u"배달비는 0원부터 100,000원까지 적을 수 있어요."_s;
        // One above the limit of 180; the order amount below is likewise one above 1,000,000.
        QTest::newRow("prep too long") << QJsonObject{{"prep_min", 181}} << 422
                                       << u"준비 시간은 0분부터 180분까지 적을 수 있어요."_s;
        QTest::newRow("min order too high")
            << QJsonObject{{"min_order", 1'000'001}} << 422
            << u"최소 주문 금액은 0원부터 1,000,000원까지 적을 수 있어요."_s;
        QTest::newRow("flag as number") << QJsonObject{{"delivers", 1}} << 400
                                        << u"'delivers' 값은 true나 false로 보내 주세요."_s;
        QTest::newRow("hours not a list") << QJsonObject{{"order_hours", "09-22"}} << 400
                                          << u"주문 받는 시간(order_hours) 형식이 맞지 않아요."_s;
        QTest::newRow("hour out of the day")
            << QJsonObject{{"order_hours", QJsonArray{QJsonObject{{"day", 0},
                                                                  {"open", "25:00"},
                                                                  {"close", "22:00"},
                                                                  {"closed", false}}}}}
            << 400 << u"주문 받는 시간(order_hours) 형식이 맞지 않아요."_s;
        // Valid by itself, so in the next row only the repetition can be what is refused.
        const QJsonObject monday{
            {"day", 1}, {"open", "09:00"}, {"close", "22:00"}, {"closed", false}};
        QTest::newRow("a day twice") << QJsonObject{{"order_hours", QJsonArray{monday, monday}}}
                                     << 400 << u"주문 받는 시간(order_hours) 형식이 맞지 않아요."_s;
        QTest::newRow("short account") << QJsonObject{{"bank_account", "1234"}} << 422
                                       << u"계좌번호는 숫자 8~16자리로 적어 주세요."_s;
    }
    void refusesUnfitValues()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, detail);
        // Read before the save, so that the comparison at the end covers every setting and not
        // only the refused one.
        const QJsonObject before = settings();
        const auto answer = put(body);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.json().value(u"detail").toString(), detail);
        QCOMPARE(settings(), before); // nothing of a refused save is kept
    }

    void orderHoursRoundTrip()
    {
        QJsonArray hours;
        // Day 0 is closed and day 5 closes at 23:00 instead of 21:00, so days that get mixed up or
        // lose their flags show in the comparison.
        for (int day = 0; day < 7; ++day)
            hours.append(QJsonObject{{"day", day},
                                     {"open", "08:30"},
                                     {"close", day == 5 ? "23:00" : "21:00"},
                                     {"closed", day == 0}});
        const auto answer = put({{"order_hours", hours}, {"min_order", 12000}});
        QCOMPARE(answer.status, 200);
        // Arrays compare element by element, so the days must come back in the order sent, with
        // exactly these keys.
        QCOMPARE(answer.json().value(u"order_hours").toArray(), hours);
        // Asked for again: the answer to the save alone would not show that the hours were kept.
        QCOMPARE(settings().value(u"order_hours").toArray(), hours);
        QCOMPARE(settings().value(u"min_order").toInteger(), 12000);
        QCOMPARE(settings().value(u"bag_price").toInteger(), 100); // keys not sent stay
    }

    void accountIsOnlyEverAnsweredMasked()
    {
        // Starts without an account, so that the refusal below has its cause.
        QCOMPARE(
            m_server
                ->control("PUT", u"/_control/settings"_s,
                          {{"bank_pay", false}, {"bank_name", ""}, {"bank_account_set", false}})
                .status,
            200);
        // Bank transfer needs an account first.
        QCOMPARE(put({{"bank_pay", true}}).status, 409);

        // The account and the switch arrive in one request, and the switch is accepted along with
        // the account it needs.
        const auto answer = put(
            {{"bank_name", "우리은행"}, {"bank_account", "1002-123-456789"}, {"bank_pay", true}});
        QCOMPARE(answer.status, 200);
        // Both the answer to the save and a later read must hide the account.
        for (const QByteArray &body :
             {answer.body, m_server->request("GET", u"/marts/me/settings"_s, {}, m_token).body}) {
            // Searches the raw body, so the digits would be found under any key.
            QVERIFY(!body.contains("123456789"));
            const QJsonObject s = QJsonDocument::fromJson(body).object();
            // The dashes sent are dropped first: 1002123456789 has 13 digits, of which the first 3
            // and the last 3 stay and the 7 between become stars.
            QCOMPARE(s.value(u"bank_account_masked").toString(), u"100-*******789"_s);
            QCOMPARE(s.value(u"bank_account_set").toBool(), true);
            QVERIFY(!s.contains(u"bank_account"));
            QCOMPARE(s.value(u"bank_pay").toBool(), true);
        }
    }

    void meCarriesTheContract()
    {
        const QJsonObject me = m_server->request("GET", u"/marts/me"_s, {}, m_token).json();
        QCOMPARE(me.value(u"name").toString(), u"행복마트 연남점"_s);
        // Text that is not an ISO date gives an invalid QDate, which the check below catches.
        const QDate start = QDate::fromString(me.value(u"contract_start").toString(), Qt::ISODate);
        const QDate end = QDate::fromString(me.value(u"contract_end").toString(), Qt::ISODate);
        QVERIFY(start.isValid() && end.isValid() && start < end);
        // A missing key reads as -1 instead of passing for 0 days. If the end is 10 days away by
        // this machine's date, 9, 10 and 11 are accepted.
        const qint64 left = me.value(u"contract_days_left").toInteger(-1);
        // Counted in the marketplace's day, which may be a day off this machine's.
        QVERIFY2(qAbs(QDate::currentDate().daysTo(end) - left) <= 1,
                 qPrintable(QString::number(left)));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(SettingsApiTest)
#include "settings_api_test.moc"
