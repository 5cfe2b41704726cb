// Real orders along the whole path: PrinterLink lays them out, the bridge converts and
// calls our substitute library, which speaks ESC/POS over TCP to the fake printer.
#include "core/app_language.h"
#include "printer_sdk.h"
#include "services/printer_link.h"
#include "services/sewoo_jobs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "await_task.h"
#include "fake_device_queries.h"
#include "fake_printer.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;

namespace {

// How the fake printer renders the cut command. Finding it as the last line shows that nothing was
// printed after the cut.
const QString kCut = u"----- partial cut (n=15) -----"_s;
const QString kGap = u"…"_s;

// Keeps the column arithmetic visible in the expected lines, where a run of literal blanks would
// be hard to count.
QString sp(int n)
{
    return QString(n, u' ');
}

QString rule(char16_t c, int n)
{
    return u"L "_s + QString(n, QChar(c));
}

// The creation time is set after parsing, so it replaces whatever the JSON gave and the printed
// order time is the same on each run. "{}" gives an order with nothing but defaults and this time.
RazeVered orderFrom(const char *json)
{
    RazeVered order = RazeVered::fromJson(QJsonDocument::fromJson(json).object());
    order.createdAt = QDateTime(QDate(2026, 12, 1), QTime(10, 15));
    return order;
}

// The expected lines in order; "…" stands for any number of lines in between.
bool containsInOrder(const QStringList &all, const QStringList &expected)
{
    // Index of the next line that has not been matched yet; it only moves forward, which is what
    // enforces the order.
    qsizetype at = 0;
    bool gap = true;
    for (const QString &want : expected) {
        if (want == kGap) {
            gap = true;
            continue;
        }
        if (gap) {
            at = all.indexOf(want, at);
            if (at < 0)
                return false;
        } else if (at >= all.size() || all[at] != want) {
            return false;
        }
        ++at;
        gap = false;
    }
    return true;
}

// Lets the system choose a free port and closes the listener on return, so a connection to that
// port is refused at once and does not have to time out.
quint16 refusingPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class PrinterTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // Links hold a pointer to it. It is a member, so it outlives them, and init() assigns to it in
    // place, which keeps that pointer valid.
    FakeDeviceQueries m_devices;
    // Contains no printer device nodes, which makes it useful as the USB folder and as the place
    // for library paths that do not exist.
    QTemporaryDir m_dir;

    std::unique_ptr<PrinterLink> linkTo(const QString &target, int cols = 42)
    {
        auto link = std::make_unique<PrinterLink>();
        link->setDevices(&m_devices);
        // Fixed, so the tests behave alike on each machine; the test for the Windows way of
        // listing devices changes it afterwards.
        link->setPlatform(PrinterLink::Platform::posix);
        // The time of printing, 10:30, differs from the order's 10:15, so a receipt that mixed up
        // the two would not match.
        link->setClock([] { return QDateTime(QDate(2026, 12, 1), QTime(10, 30)); });
        // Loaded first, so that stored settings cannot replace the connection, target and width
        // chosen below.
        awaitTask(link->load());
        link->setConn(u"NET"_s);
        link->setTarget(target);
        awaitTask(link->setCols(cols));
        return link;
    }
    std::unique_ptr<PrinterLink> linkTo(const FakePrinter &printer, int cols = 42)
    {
        return linkTo(u"127.0.0.1:%1"_s.arg(printer.port()), cols);
    }

    // The one receipt the printer got, after checking it came out cut and clean.
    static PrintedReceipt onlyReceipt(const FakePrinter &printer)
    {
        const QList<PrintedReceipt> receipts = printer.receipts();
        // Checks the number of receipts and nothing else; the callers compare the cut and the
        // warnings. The QtTest macros end in a plain return and do not fit a function with a
        // result, so it warns and hands back an empty receipt, which then fails the caller's
        // comparison.
        if (receipts.size() != 1) {
            qWarning("expected one receipt, got %d", int(receipts.size()));
            return {};
        }
        return receipts.first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        // Short time-outs keep the failure tests quick. They are set once, before the first job
        // uses the library.
        qputenv("PRINTER_SDK_WRITE_TIMEOUT_MS", "300");
        qputenv("PRINTER_SDK_CONNECT_TIMEOUT_MS", "1000");
        // No USB printer device here, whatever the machine has plugged in.
        qputenv("PRINTER_SDK_USB_DIR", m_dir.path().toLocal8Bit());
    }
    void init()
    {
        // Some tests select another library or a path that does not exist and leave it set, so
        // each test starts by choosing the normal one again.
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        m_devices = {};
    }

    void deliveryOrderReceipt()
    {
        FakePrinter printer({42});
        const auto link = linkTo(printer);
        // The amounts add up: 2 × 1500 + 2800 = 5800 for the goods, plus 3000 for delivery and 100
        // for the bag is 8900. The second item has a display name, which is printed in place of
        // its name, and a blank size, which adds nothing.
        RazeVered order =
            orderFrom(R"({"id": 12, "address": "서울 마포구 연남로 12", "recipient": "김민지",
            "phone": "010-1234-5678", "eta_min": 30, "memo": "문 앞에 놓아 주세요", "delivery_fee": 3000,
            "want_bag": true, "extra_fee": 100, "total": 8900,
            "items": [{"name": "국산 콩나물", "size": "300g", "qty": 2, "price": 1500},
                      {"name": "우유", "display_name": "Milk", "size": " ", "qty": 1, "price": 2800}]})");

        // The blanks around the shop's name are there on purpose; the heading is expected without
        // them.
        QCOMPARE(awaitTask(link->printOrder(order, u"  켈보 동네마트 "_s)), SewooResult());
        const PrintedReceipt receipt = onlyReceipt(printer);
        // Item lines split 42 columns into 27 for the name, 4 for the quantity and 11 for the
        // amount. Hangul takes two columns, so the first item's text is 16 wide and needs 11
        // blanks. In the sum lines the label has the first 31 columns, name and quantity together.
        QCOMPARE(receipt.render(),
                 (QStringList{u"L"_s,
                              u"C **켈보 동네마트**"_s,
                              u"C **배달 주문서**"_s,
                              rule(u'=', 42),
                              u"L 주문번호  O-00000012"_s,
                              u"L 주문시각  2026-12-01 10:15"_s,
                              u"L 받는방법  배달"_s,
                              u"L 주소    서울 마포구 연남로 12"_s,
                              u"L 받는분  김민지"_s,
                              u"L 연락처  010-1234-5678"_s,
                              u"L 준비시간  약 30분"_s,
                              u"L 요청    문 앞에 놓아 주세요"_s,
                              rule(u'-', 42),
                              u"L 상품명"_s + sp(21) + u"수량"_s + sp(7) + u"금액"_s,
                              rule(u'-', 42),
                              u"L 국산 콩나물 300g"_s + sp(11) + u"   2"_s + sp(4) + u"3,000원"_s,
                              u"L Milk"_s + sp(23) + u"   1"_s + sp(4) + u"2,800원"_s,
                              rule(u'-', 42),
                              u"L 상품 합계"_s + sp(22) + sp(4) + u"5,800원"_s,
                              u"L 배달비"_s + sp(25) + sp(4) + u"3,000원"_s,
                              u"L 봉투"_s + sp(27) + sp(6) + u"100원"_s,
                              rule(u'=', 42),
                              u"L **합계"_s + sp(27) + sp(4) + u"8,900원**"_s,
                              u"L"_s,
                              u"C 발행 2026-12-01 10:30:00"_s,
                              u"C 감사합니다"_s,
                              u"L"_s,
                              u"L"_s, // the feed before the cut
                              kCut}));
        QVERIFY2(receipt.warnings.isEmpty(), qPrintable(receipt.warnings.join(u"; ")));
    }

    void layoutEdgeCases_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("warnings");

        // Quantity and amount keep their 4 and 11 columns, which leaves 9 for the name. The order
        // time needs 8 + 2 + 16 = 26 columns, hence the one warning.
        QTest::newRow("24 columns")
            << 24 << QByteArray(R"({"items": [{"name": "사과", "qty": 1, "price": 1000}]})")
            << QStringList{u"L 상품명"_s + sp(3) + u"수량"_s + sp(7) + u"금액"_s, rule(u'-', 24),
                           u"L 사과"_s + sp(5) + u"   1"_s + sp(4) + u"1,000원"_s}
            // The order time's label and value do not fit the narrowest paper; the printer wraps
            // it.
            << QStringList{u"26 columns wide, over 24"_s};
        // The name column is 27 wide. The 30 letters of the first name are cut to 24 plus three
        // dots; the second has exactly 27 and stays whole.
        QTest::newRow("a long name is cut, one exactly as wide is not")
            << 42
            << QByteArray(
                   R"({"items": [{"name": "abcdefghijklmnopqrstuvwxyz0123", "qty": 1, "price": 500},
                                        {"name": "abcdefghijklmnopqrstuvwxyz0", "qty": 1, "price": 500}]})")
            << QStringList{u"L abcdefghijklmnopqrstuvwx...   1"_s + sp(6) + u"500원"_s,
                           u"L abcdefghijklmnopqrstuvwxyz0   1"_s + sp(6) + u"500원"_s}
            << QStringList();
        // With 43 columns the name has 28. Three go to the dots and 25 remain, which holds 12
        // syllables of two columns; half of a thirteenth must not be printed, so one blank fills
        // the odd column.
        QTest::newRow("hangul is cut on a whole syllable")
            << 43
            << QByteArray(
                   R"({"items": [{"name": "가나다라마바사아자차카타파하거", "qty": 1, "price": 1000}]})")
            << QStringList{u"L 가나다라마바사아자차카타...    1"_s + sp(4) + u"1,000원"_s}
            << QStringList();
        // Counted as one column each, the symbols would let the first name fit with 26. At two
        // columns it needs 29 and is cut: the text up to the blank before the star is 23 wide, and
        // the star would make it 25 where 24 are free.
        QTest::newRow("symbols the printer draws double-width keep the columns")
            << 42
            << QByteArray(
                   R"({"items": [{"name": "콩두부·순두부 300g×2 ★특가", "qty": 1, "price": 1000},
                                              {"name": "“유기농” 우유 1℃ ※", "qty": 2, "price": 1000}]})")
            << QStringList{u"L 콩두부·순두부 300g×2 ...    1"_s + sp(4) + u"1,000원"_s,
                           u"L “유기농” 우유 1℃ ※"_s + sp(5) + u"   2"_s + sp(4) + u"2,000원"_s}
            << QStringList();
        // The item's name arrives as four separate letters and must be joined into two syllables
        // before its width is measured; only then are 23 blanks right.
        QTest::newRow("decomposed hangul prints composed")
            << 42
            << QByteArray(
                   "{\"memo\": \"\u1109\u1161\u1100\u116A \ubb38 \uc55e\", \"items\": "
                   "[{\"name\": \"\u1103\u116e\u1107\u116e\", \"qty\": 1, \"price\": 1000}]}")
            << QStringList{u"L 요청    사과 문 앞"_s, kGap,
                           u"L 두부"_s + sp(23) + u"   1"_s + sp(4) + u"1,000원"_s}
            << QStringList();
        QTest::newRow("an amount wider than its column widens the line")
            << 42 << QByteArray(R"({"items": [{"name": "금괴", "qty": 1, "price": 1000000000}]})")
            << QStringList{u"L 금괴"_s + sp(23) + u"   1"_s + u"1,000,000,000원"_s, kGap,
                           u"L 상품 합계"_s + sp(22) + u"1,000,000,000원"_s}
            << QStringList{u"46 columns wide, over 42"_s, u"46 columns wide, over 42"_s};
        // An address is given but must not show. No gap is allowed between the last two expected
        // lines, so an address line between them would fail the row.
        QTest::newRow("a pickup prints no address line")
            << 42
            << QByteArray(
                   R"({"pickup": true, "address": "서울 마포구 연남로 12", "recipient": "김민지",
                              "items": [{"name": "두부", "qty": 1, "price": 1000}]})")
            << QStringList{u"C **픽업 주문서**"_s, kGap, u"L 받는방법  직접 수령"_s,
                           u"L 받는분  김민지"_s}
            << QStringList();
        // Without a fee there is no amount to put in the right column, so the bag is named on a
        // line of its own below the sum.
        QTest::newRow("extras without a fee are a plain line")
            << 42
            << QByteArray(
                   R"({"want_bag": true, "items": [{"name": "두부", "qty": 1, "price": 1000}]})")
            << QStringList{u"L 상품 합계"_s + sp(26) + u"1,000원"_s, u"L 추가  봉투"_s,
                           rule(u'=', 42)}
            << QStringList();
        QTest::newRow("extras with a fee but no extras line")
            << 42 << QByteArray(R"({"extra_fee": 500, "items": []})")
            << QStringList{u"L 추가"_s + sp(27) + sp(6) + u"500원"_s} << QStringList();
        // With no items the two rules stand directly one after the other, and the sum is printed
        // as 0.
        QTest::newRow("an empty list still prints and cuts")
            << 42 << QByteArray(R"({"items": []})")
            << QStringList{u"L 상품명"_s + sp(21) + u"수량"_s + sp(7) + u"금액"_s, rule(u'-', 42),
                           rule(u'-', 42), u"L 상품 합계"_s + sp(22) + sp(8) + u"0원"_s}
            << QStringList();
    }
    void layoutEdgeCases()
    {
        QFETCH(int, cols);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, warnings);
        FakePrinter printer({cols});
        const auto link = linkTo(printer, cols);

        QCOMPARE(awaitTask(link->printOrder(orderFrom(json.constData()), {})), SewooResult());
        const PrintedReceipt receipt = onlyReceipt(printer);
        const QStringList lines = receipt.render();
        QVERIFY2(containsInOrder(lines, expected), qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.last(), kCut);
        // The number is compared first because a failure leaves the test here, which keeps the
        // index in the loop below within the list.
        QVERIFY2(receipt.warnings.size() == warnings.size(),
                 qPrintable(receipt.warnings.join(u"; ")));
        for (qsizetype i = 0; i < warnings.size(); ++i)
            QVERIFY2(receipt.warnings[i].endsWith(warnings[i]), qPrintable(receipt.warnings[i]));
    }

    void badItemsStillPrint()
    {
        // No paper width is given, so the very wide line further down is not expected to raise a
        // warning.
        FakePrinter printer;
        const auto link = linkTo(printer);
        // Twice this does not fit into 64 bits. The line amount is expected to stop at the largest
        // value, and so is the sum, which has 17,000 more to add from the other items.
        const qint64 most = std::numeric_limits<qint64>::max();
        RazeVered order = orderFrom("{}");
        order.items = {
            OrderItem{u"피자🍕"_s, {}, {}, 1, 15000, {}},
            OrderItem{u"e\u0301clair"_s, {}, {}, 0, 3000, {}},
            OrderItem{u"가"_s.repeated(500), {}, {}, 2, 1000, {}},
            OrderItem{u"쌀"_s, {}, {}, most, 2, {}},
        };

        QCOMPARE(awaitTask(link->printOrder(order, {})), SewooResult());
        const PrintedReceipt receipt = onlyReceipt(printer);
        const QString largest = u"9,223,372,036,854,775,807원"_s;
        // Characters code page 949 lacks come out as the default character, column for column;
        // e and its combining accent are composed first, into one é the code page lacks.
        QVERIFY2(
            containsInOrder(receipt.render(),
                            {u"L 피자?"_s + sp(22) + u"   1"_s + sp(3) + u"15,000원"_s,
                             u"L ?clair"_s + sp(21) + u"   0"_s + sp(8) + u"0원"_s,
                             u"L "_s + u"가"_s.repeated(12) + u"...   2"_s + sp(4) + u"2,000원"_s,
                             u"L 쌀"_s + sp(25) + QString::number(most) + largest, kGap,
                             u"L 상품 합계"_s + sp(22) + largest, kGap, kCut}),
            qPrintable(receipt.render().join(u'\n')));
        QVERIFY2(receipt.warnings.isEmpty(), qPrintable(receipt.warnings.join(u"; ")));
    }

    // The printer speaks code page 949 only: the extras stay Korean whatever the owner's
    // language (a Vietnamese "Túi" would come out as "T?i").
    void extrasPrintInKoreanInEveryLanguage()
    {
        FakePrinter printer({42});
        const auto link = linkTo(printer);
        AppLanguage::instance().setLanguage(u"vi"_s);
        const SewooResult result = awaitTask(link->printOrder(
            orderFrom(R"({"id": 3, "want_bag": true, "want_ice": true, "total": 0})"), {}));
        AppLanguage::instance().setLanguage(u"ko"_s);
        QCOMPARE(result, SewooResult());
        const QStringList lines = onlyReceipt(printer).render();
        QVERIFY2(lines.contains(u"L 추가  봉투 · 아이스팩"_s), qPrintable(lines.join(u'\n')));
    }

    // A printer that hangs inside the library: the test page answers after its limit and
    // the tab's busy state ends.
    void hungPrinterEndsTheTestPage()
    {
        const QString release = m_dir.filePath(u"release"_s);
        const QString log = m_dir.filePath(u"hung.log"_s);
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        qputenv("RECORDING_SDK_HANG", "NET,10.0.0.9:" + release.toLocal8Bit());
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        SewooJobs::setTimeLimit({std::chrono::milliseconds(100), std::chrono::microseconds(0)});
        const auto link = linkTo(u"10.0.0.9"_s);
        const SewooResult result = awaitTask(link->testPrint({}));
        QFile(release).open(QIODevice::WriteOnly);
        SewooJobs::setTimeLimit({});
        QCOMPARE(result, SewooResult(SewooPrinter::timedOut, "timeout"));
        QVERIFY(!link->busy());
        QCOMPARE(PrinterLink::message(result, PrinterLink::Job::test),
                 u"프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요."_s);
        // The released job ends on its own; the next one is not held up.
        QCOMPARE(awaitTask(link->testPrint({})), SewooResult());
        // Both jobs are done before the environment changes under them.
        QTRY_COMPARE(
            [&] {
                QFile file(log);
                return file.open(QIODevice::ReadOnly) ? file.readAll().count("ReleasePrinter") : 0;
            }(),
            2);
        qunsetenv("RECORDING_SDK_HANG");
        qunsetenv("RECORDING_SDK_LOG");
    }

    void rulerPrintsBothNumberLines()
    {
        // The paper is 64 columns wide and the link is set to 24. The ruler has to ignore the
        // setting, as its purpose is to find out the right one.
        FakePrinter printer({64});
        const auto link = linkTo(printer, 24);
        QSignalSpy revisions(link.get(), &PrinterLink::revisionChanged);

        auto job = link->printRuler();
        // The job has begun by the time the call returns, so a caller sees the link busy at once.
        QVERIFY(link->busy());
        QCOMPARE(awaitTask(std::move(job)), SewooResult());
        QVERIFY(!link->busy());
        // One change when the job starts and one when it ends.
        QCOMPARE(revisions.size(), 2);

        QString tens;
        // Eight blanks and two digits make ten columns, so each number ends in the column it
        // names. After 60 four blanks are left to reach 64.
        for (int n = 10; n <= 60; n += 10)
            tens += sp(8) + QString::number(n);
        const PrintedReceipt receipt = onlyReceipt(printer);
        QCOMPARE(
            receipt.render(),
            (QStringList{u"L"_s, u"C **폭 맞추기 눈금**"_s,
                         u"L 안 끊기고 보이는 마지막 숫자 = 칸수"_s, u"L "_s + tens + sp(4),
                         u"L "_s + u"1234567890"_s.repeated(6) + u"1234"_s, u"L"_s, u"L"_s, kCut}));
        QVERIFY(receipt.warnings.isEmpty());
    }

    void testPageNamesTheConnection()
    {
        FakePrinter printer;
        const auto link = linkTo(printer);
        // The name is blank, so the page is headed by the default shop name expected below.
        QCOMPARE(awaitTask(link->testPrint(u" "_s)), SewooResult());
        QCOMPARE(
            onlyReceipt(printer).render(),
            (QStringList{u"L"_s, u"C **우리 마트**"_s, u"C 영수증 프린터 테스트"_s, rule(u'-', 42),
                         u"L 연결  "_s + printer.setting(), u"L 시각  2026-12-01 10:30:00"_s,
                         rule(u'-', 42), u"L 한글 출력이 보이면 정상입니다."_s,
                         u"L 가나다라 ABCD 0123456789"_s, u"L"_s, u"L"_s, kCut}));
    }

    void errorsOutsideResults()
    {
        // A library without the cut: printing cannot even start.
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_NOCUT_PATH);
        const auto link = linkTo(u"10.0.0.9"_s);
        // The test page turns the exception into a result that can be shown like any other
        // failure, whereas the two jobs below let it through to the caller.
        QCOMPARE(awaitTask(link->testPrint({})), SewooResult(-999, "crash"));
        QVERIFY(!link->busy());
        QVERIFY_THROWS_EXCEPTION(SewooMissingFunction,
                                 awaitTask(link->printOrder(orderFrom("{}"), {})));
        QVERIFY_THROWS_EXCEPTION(SewooMissingFunction, awaitTask(link->printRuler()));
        // The exception must not leave the link busy, or later jobs could not start.
        QVERIFY(!link->busy());
    }

    void failureStages()
    {
        const auto link = linkTo(u"127.0.0.1:%1"_s.arg(refusingPort()));
        // The library was loaded and the connection failed, so the stage is "open".
        QCOMPARE(awaitTask(link->printOrder(orderFrom("{}"), {})),
                 SewooResult(PSDK_ERR_REFUSED, "open"));

        // The link stays the same and only the path changes, so the next job must notice the new
        // path. It fails one stage earlier, before any connection is tried.
        SewooPrinter::setLibraryPath(m_dir.filePath(u"missing/printer.sdk.so"_s).toStdString());
        QCOMPARE(awaitTask(link->printOrder(orderFrom("{}"), {})),
                 SewooResult(SewooPrinter::loadFailed, "load"));
    }

    void detection_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("info");
        // When the port opens, the printer counts as connected and the name from the device list
        // is not reported.
        QTest::newRow("answers") << "" << true << QStringList{u"SEWOO SLK-TS100"_s}
                                 << int(PrinterFound::connected) << "";
        // The name in the list has blanks around it, and the result must come without them.
        QTest::newRow("plugged in but cannot be opened")
            << "" << false << QStringList{u" SEWOO SLK-TS100 "_s} << int(PrinterFound::needsDriver)
            << "SEWOO SLK-TS100";
        QTest::newRow("nothing there")
            << "" << false << QStringList() << int(PrinterFound::notFound) << "";
        // A printer is listed here too, but without the library nothing can be opened, so this
        // state takes precedence over the missing driver.
        QTest::newRow("library missing") << "missing" << false << QStringList{u"SEWOO SLK-TS100"_s}
                                         << int(PrinterFound::sdkMissing) << "";
    }
    void detection()
    {
        QFETCH(QString, library);
        QFETCH(bool, listening);
        QFETCH(QStringList, printers);
        QFETCH(int, state);
        if (!library.isEmpty())
            SewooPrinter::setLibraryPath(m_dir.filePath(library).toStdString());
        FakePrinter printer;
        // The fake printer is up in all rows; those that should find nothing are pointed at a
        // closed port instead.
        const auto link = linkTo(listening ? u"127.0.0.1:%1"_s.arg(printer.port())
                                           : u"127.0.0.1:%1"_s.arg(refusingPort()));
        m_devices.printers = printers;

        const PrinterDetection found = awaitTask(link->detect());
        QCOMPARE(int(found.state), state);
        QTEST(found.info, "info");
        // A probe opens and closes; it never prints.
        QVERIFY(printer.bytes().isEmpty());
    }

    void detectionProbesUsbUntilAddressIsSet()
    {
        // The recording library writes its calls to this file, which is how the test learns which
        // port was tried.
        const QString log = m_dir.filePath(u"detect.log"_s);
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        qputenv("RECORDING_SDK_OPEN", "5");
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        // The connection is set to the network but the address is blank, so there is nothing to
        // connect to and the probe goes to USB.
        const auto link = linkTo(u" "_s);
        // Device names now come from the output of a PowerShell run and no longer from the list of
        // printers.
        link->setPlatform(PrinterLink::Platform::windows);
        // UTF-8, as the script asks of Windows PowerShell 5.1, with the mark some versions write.
        m_devices.output =
            QByteArray("\xEF\xBB\xBF\r\n  SEWOO SLK-TS100 영수증  \r\nPOS Printer\r\n");

        const PrinterDetection found = awaitTask(link->detect());
        // Cleared before the checks, because a failing check leaves the test at once and the
        // settings would then reach the tests after it.
        qunsetenv("RECORDING_SDK_LOG");
        qunsetenv("RECORDING_SDK_OPEN");
        QFile calls(log);
        QVERIFY(calls.open(QIODevice::ReadOnly));
        QVERIFY(calls.readAll().contains("OpenPort USB,\n"));
        QCOMPARE(found.state, PrinterFound::needsDriver);
        // The byte order mark and the empty first line are skipped, the blanks around the name are
        // removed, and the second device is not used.
        QCOMPARE(found.info, u"SEWOO SLK-TS100 영수증"_s);
        QCOMPARE(m_devices.runs.size(), 1);
        QCOMPARE(m_devices.runs[0].program, u"powershell"_s);
        QCOMPARE(m_devices.runs[0].arguments.mid(0, 3),
                 (QStringList{u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s}));
        // Without this the shell answers in code page 949 and Korean names come out garbled.
        const QString script = m_devices.runs[0].arguments[3];
        QVERIFY2(script.startsWith(
                     u"[Console]::OutputEncoding=New-Object System.Text.UTF8Encoding $false;"
                     "Get-CimInstance Win32_PnPEntity | Where-Object"_s),
                 qPrintable(script));
    }

    void linuxNamesTheMissingPermission()
    {
        qputenv("RECORDING_SDK_OPEN",
                "-4"); // our library's answer for a device this user may not open
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        // The target is empty and the connection is changed to USB below, so the probe depends on
        // the recording library's answer alone.
        const auto link = linkTo(QString());
        link->setConn(u"USB"_s);
        m_devices.printers = {u"SEWOO SLK-TS100"_s};
        m_devices.usbDevice = u"/dev/usb/lp0"_s;

        const PrinterDetection found = awaitTask(link->detect());
        qunsetenv("RECORDING_SDK_OPEN");
        QCOMPARE(found.state, PrinterFound::noPermission);
        QCOMPARE(found.info, u"SEWOO SLK-TS100"_s);
        QCOMPARE(found.device, u"/dev/usb/lp0"_s);

        // The advice depends on the connection: the same refusal names the group lp for USB and
        // dialout for a serial port. The job differs between the two calls as well.
        const SewooResult refused{-4, "open"};
        const QString usb = PrinterLink::message(refused, PrinterLink::Job::test, u"USB"_s);
        QVERIFY2(usb.contains(u"권한"_s) && usb.contains(u"usermod -aG lp "_s), qPrintable(usb));
        const QString serial = PrinterLink::message(refused, PrinterLink::Job::reprint, u"COM"_s);
        QVERIFY2(serial.contains(u"usermod -aG dialout "_s), qPrintable(serial));
        // The device is there and just may not be opened, so talk of a driver would send the user
        // the wrong way.
        QVERIFY(!usb.contains(u"드라이버"_s));
    }

    void usbDeviceIsTheOneTheLibraryPicks()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(u"dev/usb"_s)));
        SystemDeviceQueries queries(root.path());
        // initTestCase() has set this variable, and it takes precedence over the folder under the
        // root, so it must be out of the way for the first checks.
        const QByteArray saved = qgetenv("PRINTER_SDK_USB_DIR");
        qunsetenv("PRINTER_SDK_USB_DIR");
        QCOMPARE(queries.usbPrinterDevice(), QString());
        // The number decides and not the text: lp2 comes before lp10, although it sorts after it
        // as a string. A name without a number and a node of another kind are passed over.
        for (const char *node : {"lp10", "lp2", "lpx", "hiddev0"}) {
            QFile f(root.filePath(u"dev/usb/"_s + QLatin1StringView(node)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(queries.usbPrinterDevice(), root.filePath(u"dev/usb/lp2"_s));
        // The library's own folder setting wins, as it does for the library.
        qputenv("PRINTER_SDK_USB_DIR", m_dir.path().toLocal8Bit());
        // The folder that is now set has no printer nodes, so the result is empty although lp2
        // still exists under the root.
        QCOMPARE(queries.usbPrinterDevice(), QString());
        qputenv("PRINTER_SDK_USB_DIR", saved);
    }

    void stalledPrinterTimesOutWhileTheWindowRuns()
    {
        FakePrinter printer({0, true, 4096});
        const auto link = linkTo(printer);
        RazeVered order = orderFrom("{}");
        // At 42 columns, 1500 item lines come to about 63,000 bytes, far more than a short
        // receipt. The job has to be large, since a small one could fit into the network buffers
        // and seem to succeed.
        for (int i = 0; i < 1500; ++i)
            order.items.append(OrderItem{u"국산 콩나물 %1"_s.arg(i), {}, u"300g"_s, 1, 1500, {}});

        int ticks = 0;
        QTimer ui;
        // Counts the turns of the event loop. If the job blocked this thread, the count would stay
        // near zero.
        connect(&ui, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ui.start(10);
        QCOMPARE(awaitTask(link->printOrder(order, {})),
                 SewooResult(PSDK_ERR_WRITE_TIMEOUT, "write"));
        // The job took at least one write time-out (300 ms), and the event loop kept turning.
        QVERIFY2(ticks >= 10, QByteArray::number(ticks).constData());
        // The job is not tried again after the time-out; a second attempt could print part of the
        // order twice.
        QCOMPARE(printer.connections(), 1);
    }
};

QTEST_GUILESS_MAIN(PrinterTest)
#include "printer_test.moc"
