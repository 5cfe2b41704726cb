// PrinterLink without a printer: column arithmetic, settings, port lists, messages.
#include "core/app_language.h"
#include "platform/device_queries.h"
#include "services/printer_link.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "await_task.h"
#include "fake_device_queries.h"
#include "test_profile.h"

using namespace Qt::StringLiterals;

namespace {
QString sp(int n)
{
    return QString(n, u' ');
}

QString text(const RLine &line)
{
    return QString::fromStdU16String(line.text);
}

// The parent folders are made first because opening a file does not create them. The file is
// closed when the helper returns, so the content is on disk before the caller reads it. A failed
// QVERIFY leaves only this helper, and the calling test runs on, already marked as failed.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class ReceiptLayoutTest : public QObject
{
    Q_OBJECT

private:
    // One profile serves all the tests of this class, so stored settings carry over from one to
    // the next. A test that depends on a setting being absent has to clear it first.
    TestProfile m_profile;

private Q_SLOTS:
    // Runs once, before the other slots, so that the Korean texts compared below are the ones in
    // the source and do not depend on a translation.
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

    // Width means printer columns after the text has been composed and mapped to code page 949: a
    // double-byte character takes two columns, and one the code page lacks prints as a single "?".
    void displayWidth_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << u"ABC 12"_s << 6;
        QTest::newRow("hangul syllables") << u"사과"_s << 4;
        // Conjoining jamo that compose to nothing are not in code page 949: two "?".
        QTest::newRow("jamo that compose to nothing") << u"\u1100\u1160"_s << 2;
        QTest::newRow("cjk ideograph") << u"中"_s << 2;
        QTest::newRow("full-width A and won sign") << u"\uFF21\uFFE6"_s << 4;
        QTest::newRow("half-width katakana") << u"\uFF71"_s << 1;
        // The emoji is two UTF-16 units but one code point. Counting units would give 2 and shift
        // the columns behind it.
        QTest::newRow("emoji is one code point, one column") << u"🍕"_s << 1;
        QTest::newRow("e and a combining accent compose to one") << u"e\u0301"_s << 1;
        // The four jamo compose to the two syllables 사과, at two columns each. Without composing
        // first, the same word would get a different width depending on where it was typed.
        QTest::newRow("decomposed hangul as from a Mac") << u"\u1109\u1161\u1100\u116A"_s << 4;
        // Symbols code page 949 prints as double-byte characters.
        QTest::newRow("middle dot") << u"·"_s << 2;
        QTest::newRow("times") << u"×"_s << 2;
        QTest::newRow("ellipsis") << u"…"_s << 2;
        QTest::newRow("curly quotes") << u"“”"_s << 4;
        QTest::newRow("degrees celsius") << u"℃"_s << 2;
        QTest::newRow("reference mark") << u"※"_s << 2;
        QTest::newRow("star") << u"★"_s << 2;
        QTest::newRow("circled one") << u"①"_s << 2;
        QTest::newRow("degree") << u"°"_s << 2;
        // Not to be confused with the full-width won sign U+FFE6 above, which the code page has
        // and which takes two columns.
        QTest::newRow("won sign U+20A9 prints as ?") << u"\u20A9"_s << 1;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << 1;
    }
    void displayWidth()
    {
        QFETCH(QString, s);
        QFETCH(int, width);
        QCOMPARE(PrinterLink::_dispWidth(s), width);
    }

    // The three helpers treat long text differently: _padRight cuts and fills to exactly w
    // columns, _padLeft only fills, and _fit shortens with dots but does not fill. The op column
    // picks one of them, and "fitted" chains _fit and _padRight.
    void padAndFit_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("w");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right pads hangul by columns") << "right" << u"사과"_s << 7 << u"사과   "_s;
        // 사과 fills four columns and 배 would need the fifth and sixth. It is dropped whole and a
        // space takes the fifth column, so the next field still starts in the right place.
        QTest::newRow("right drops a syllable that straddles")
            << "right" << u"사과배"_s << 5 << u"사과 "_s;
        QTest::newRow("right cuts ascii") << "right" << u"abcdef"_s << 3 << u"abc"_s;
        QTest::newRow("right keeps a surrogate pair whole") << "right" << u"a🍕b"_s << 2 << u"a🍕"_s;
        // 1,000 takes five columns and 원 two, so 11 - 7 = 4 spaces go in front.
        QTest::newRow("left pads") << "left" << u"1,000원"_s << 11 << (sp(4) + u"1,000원"_s);
        // The amount is 15 columns wide against a field of 11 and still comes back whole: a
        // misaligned line is accepted, a sum with digits missing is not.
        QTest::newRow("left never cuts")
            << "left" << u"1,000,000,000원"_s << 11 << u"1,000,000,000원"_s;
        QTest::newRow("fit keeps exact width") << "fit" << u"가나다"_s << 6 << u"가나다"_s;
        // 가나다라 needs eight columns. The limit of 7 less three for the dots leaves four, which is
        // 가나, and the result fills exactly seven.
        QTest::newRow("fit cuts to w-3 plus dots") << "fit" << u"가나다라"_s << 7 << u"가나..."_s;
        QTest::newRow("right drops a symbol that straddles") << "right" << u"×★"_s << 3 << u"× "_s;
        QTest::newRow("right composes decomposed hangul")
            << "right" << u"\u1109\u1161\u1100\u116A"_s << 5 << u"사과 "_s;
        // The text is 4 + 3 x 2 = 10 columns. Of the 8 allowed, five are left for text: A·B takes
        // four and the next dot would reach six, so the cut comes after B and the result is seven
        // wide.
        QTest::newRow("fit counts symbols double") << "fit" << u"A·B·C·D"_s << 8 << u"A·B..."_s;
        QTest::newRow("left composes") << "left" << u"\u1100\u1161"_s << 3 << u" 가"_s;
        // Five syllables take ten columns. _fit leaves 가나 and the dots, seven in all, because a
        // third syllable would need a sixth text column where only five are free. _padRight then
        // adds the one blank that brings it to 8.
        QTest::newRow("a cut name leaves the odd column blank")
            << "fitted" << u"가나다라마"_s << 8 << u"가나... "_s;
    }
    void padAndFit()
    {
        QFETCH(QString, op);
        QFETCH(QString, s);
        QFETCH(int, w);
        QFETCH(QString, expected);
        const QString got = op == u"right"    ? PrinterLink::_padRight(s, w)
                            : op == u"left"   ? PrinterLink::_padLeft(s, w)
                            : op == u"fitted" ? PrinterLink::_padRight(PrinterLink::_fit(s, w), w)
                                              : PrinterLink::_fit(s, w);
        QCOMPARE(got, expected);
    }

    void won_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << u"0원"_s;
        QTest::newRow("three digits") << qint64(999) << u"999원"_s;
        QTest::newRow("thousand") << qint64(1000) << u"1,000원"_s;
        QTest::newRow("millions") << qint64(1234567) << u"1,234,567원"_s;
        QTest::newRow("negative") << qint64(-1500) << u"-1,500원"_s;
        // A route through double could not keep all nineteen digits, so this row fails if the
        // amount is ever formatted as a floating-point number.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << u"9,223,372,036,854,775,807원"_s;
    }
    void won()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, expected);
        QCOMPARE(PrinterLink::_won(amount), expected);
    }

    // The setting text has a different shape for each kind: USB has nothing after the comma, COM
    // gives the port name and baud without the word COM in front, and NET gives the address and
    // leaves the baud out. The text is built even when the target is blank, so ready() has to be
    // asked separately.
    void settingAndReady_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("ready");
        QTest::newRow("usb ignores target") << "USB"
                                            << "COM1" << 9600 << "USB," << true;
        QTest::newRow("com trimmed with baud") << "COM"
                                               << "  COM3 " << 19200 << "COM3,19200" << true;
        QTest::newRow("com without port") << "COM"
                                          << " " << 9600 << ",9600" << false;
        QTest::newRow("net trimmed") << "NET"
                                     << " 192.168.0.50 " << 9600 << "NET,192.168.0.50" << true;
        QTest::newRow("net without address") << "NET"
                                             << "" << 9600 << "NET," << false;
        // An unknown kind gets the USB setting text but is not ready, unlike a real USB setting,
        // which is ready without any target.
        QTest::newRow("unknown kind prints over usb") << "BT"
                                                      << "" << 9600 << "USB," << false;
    }
    void settingAndReady()
    {
        QFETCH(QString, conn);
        QFETCH(QString, target);
        QFETCH(int, baud);
        PrinterLink link;
        link.setConn(conn);
        link.setTarget(target);
        link.setBaud(baud);
        QTEST(link.setting(), "setting");
        QTEST(link.ready(), "ready");
    }

    // Stored widths are clamped to 24 to 64, so 10 reads as 24 and 100 as 64. A missing value or
    // one that is not a number gives 42.
    void loadReadsStoredValuesOnce_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("cols");
        QTest::newRow("missing") << QVariant() << 42;
        QTest::newRow("too narrow") << QVariant(10) << 24;
        QTest::newRow("too wide") << QVariant(100) << 64;
        QTest::newRow("in range") << QVariant(33) << 33;
        QTest::newRow("not a number") << QVariant(u"wide"_s) << 42;
    }
    void loadReadsStoredValuesOnce()
    {
        QFETCH(QVariant, stored);
        // The keys are copied before the loop, so removing entries does not disturb the walk. The
        // clearing is needed because the profile still holds what earlier rows and tests stored.
        const QStringList keys = m_profile.prefs().keys();
        for (const QString &key : keys)
            m_profile.prefs().remove(key);
        // The key of an older layout is never read.
        m_profile.prefs().set(u"printer.cols"_s, 30);
        // An invalid QVariant stands for "nothing stored", so the key is left unset instead of
        // being written with an empty value.
        if (stored.isValid())
            m_profile.prefs().set(u"printer.cols2"_s, stored);
        m_profile.prefs().set(u"printer.autoprint"_s, true);
        m_profile.restart();

        PrinterLink link;
        awaitTask(link.load());
        QVERIFY(link.loaded());
        QTEST(link.cols(), "cols");
        // Neither the connection nor the baud rate was stored, so these are the defaults that
        // load() falls back to.
        QCOMPARE(link.conn(), u"USB"_s);
        QCOMPARE(link.baud(), 9600);
        QVERIFY(link.autoPrint());

        // The second load() must not take up the 50: once loaded, the link keeps its values, and a
        // change made in the store behind its back is not seen.
        m_profile.prefs().set(u"printer.cols2"_s, 50);
        awaitTask(link.load());
        QTEST(link.cols(), "cols");
    }

    void saveRoundTripsThroughARestart()
    {
        PrinterLink link;
        awaitTask(link.load());
        link.setConn(u"COM"_s);
        link.setTarget(u"COM4"_s);
        link.setBaud(115200);
        link.setAutoPrint(true);
        // The spy is attached after load() and the other setters, so the single signal it records
        // belongs to setCols.
        QSignalSpy revisions(&link, &PrinterLink::revisionChanged);
        // 7 is below the minimum and is stored as 24. The second link reading 24 after the restart
        // shows that the clamped value was saved.
        awaitTask(link.setCols(7));
        QCOMPARE(link.cols(), 24);
        QCOMPARE(revisions.size(), 1);
        QCOMPARE(link.revision(), 1);

        m_profile.restart();
        PrinterLink again;
        awaitTask(again.load());
        // Checks the connection kind, port and baud in one go, since all three shape this text.
        QCOMPARE(again.setting(), u"COM4,115200"_s);
        QVERIFY(again.autoPrint());
        QCOMPARE(again.cols(), 24);
    }

    void rulerHasBothNumberLines()
    {
        const std::vector<RLine> lines = PrinterLink::rulerLines();
        QCOMPARE(lines.size(), std::size_t(6));
        QCOMPARE(text(lines[1]), u"폭 맞추기 눈금"_s);
        QVERIFY(lines[1].bold && lines[1].align == RLine::centre);
        QString tens;
        // Eight spaces and two digits make ten columns, so each number ends in the very column it
        // names: the 10 in column 10, the 60 in column 60. The four spaces at the end bring the
        // line to 64, the widest setting allowed.
        for (int n = 10; n <= 60; n += 10)
            tens += sp(8) + QString::number(n);
        QCOMPARE(text(lines[3]), tens + sp(4));
        QCOMPARE(text(lines[4]), u"1234567890"_s.repeated(6) + u"1234"_s);
    }

    void controlCharactersPrintAsSpaces()
    {
        RazeVered order;
        // The memo holds a line feed and an ESC byte, which a printer would act on; ESC followed
        // by @ is the ESC/POS reset command. Each is replaced by one space, so the @ remains as
        // plain text.
        order.memo = u"문 앞에\n놓아\x1b@ 주세요"_s;
        PrinterLink link;
        const std::vector<RLine> lines = link.orderLines(order, {});
        const auto memo = std::find_if(lines.begin(), lines.end(),
                                       [](const RLine &l) { return text(l).startsWith(u"요청"); });
        // Without this check a missing memo line would make the next statement read past the end
        // of the list.
        QVERIFY(memo != lines.end());
        QCOMPARE(text(*memo), u"요청    문 앞에 놓아 @ 주세요"_s);
    }

    void windowsPortsComeFromTheRegistryScript()
    {
        FakeDeviceQueries devices;
        // The output mixes a duplicate, stray spaces, a blank line and names that are not COM plus
        // digits. LPT1, com4 and COM3x are dropped, and the rest are sorted by number, so COM10
        // comes after COM9 and not before COM2.
        devices.output = "COM10\r\nCOM2\r\n  COM9  \r\nCOM2\r\nLPT1\r\ncom4\r\nCOM3x\r\n\r\n";
        PrinterLink link;
        // The fake and the platform must be set before the ports are asked for; this is what lets
        // the Windows path run on any system. The link is given only the address of devices, which
        // is declared first and so outlives it.
        link.setDevices(&devices);
        link.setPlatform(PrinterLink::Platform::windows);

        QCOMPARE(awaitTask(link.listComPorts()), (QStringList{u"COM2"_s, u"COM9"_s, u"COM10"_s}));
        QCOMPARE(devices.runs.size(), 1);
        QCOMPARE(devices.runs[0].program, u"powershell"_s);
        // The script is compared word for word, so any change to it has to be made here as well.
        // It tests for the registry key first because the key can be absent. PowerShell's -match
        // ignores case, so a name like com4 passes the script and is dropped only afterwards.
        QCOMPARE(
            devices.runs[0].arguments,
            (QStringList{
                u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s,
                u"[Console]::OutputEncoding=New-Object System.Text.UTF8Encoding $false;"
                "$k='HKLM:\\HARDWARE\\DEVICEMAP\\SERIALCOMM';if(Test-Path $k){(Get-ItemProperty "
                "$k).PSObject.Properties|Where-Object{$_.Value -match '^COM\\d+$'}|ForEach-Object{$_"
                ".Value}}"_s}));

        // No output at all, as opposed to empty output, gives an empty list and not an error.
        devices.output.reset();
        QCOMPARE(awaitTask(link.listComPorts()), QStringList());
    }

    void otherSystemsSortTheirOwnPortNames()
    {
        FakeDeviceQueries devices;
        // The ports are given out of order and ttyS2 twice. The result has it once and puts ttyS2
        // before ttyS10, by number and not letter by letter. No program is run on this path.
        devices.ports = {u"ttyUSB0"_s, u"ttyS10"_s, u"ttyS2"_s, u"ttyACM0"_s, u"ttyS2"_s};
        PrinterLink link;
        link.setDevices(&devices);
        link.setPlatform(PrinterLink::Platform::posix);
        QCOMPARE(awaitTask(link.listComPorts()),
                 (QStringList{u"ttyACM0"_s, u"ttyS2"_s, u"ttyS10"_s, u"ttyUSB0"_s}));
        QVERIFY(devices.runs.isEmpty());
    }

    // With no supported platform the answer is given at once: no program is started and the info
    // text stays empty, so the state alone tells the caller why.
    void unsupportedBuildDetectsNothing()
    {
        FakeDeviceQueries devices;
        PrinterLink link;
        link.setDevices(&devices);
        link.setPlatform(PrinterLink::Platform::none);
        const PrinterDetection found = awaitTask(link.detect());
        QCOMPARE(found.state, PrinterFound::unsupported);
        QVERIFY(found.info.isEmpty());
        QVERIFY(devices.runs.isEmpty());
    }

    void usbPrinterNamesFromTheDeviceList()
    {
        QTemporaryDir root;
        const QString usbmisc = root.filePath(u"sys/class/usbmisc"_s);
        // lp0 names itself; lp1's interface has no id, so the USB device above it speaks.
        writeFile(usbmisc + u"/lp0/device/ieee1284_id"_s,
                  "MFG:SEWOO;CMD:ESC/POS;MDL:SLK-TS100;CLS:PRINTER;\n");
        // For lp10 the link leads to the interface folder 1-2:1.0, while manufacturer and product
        // lie one level up in 1-2. The reader has to follow the link and then climb to the parent.
        QDir().mkpath(root.filePath(u"sys/devices/usb1/1-2/1-2:1.0"_s));
        writeFile(root.filePath(u"sys/devices/usb1/1-2/manufacturer"_s), "WOOSIM\n");
        writeFile(root.filePath(u"sys/devices/usb1/1-2/product"_s), "Receipt Printer\n");
        QDir().mkpath(usbmisc + u"/lp10"_s);
        // Both folders have to exist before the link is made. The names read through it end in a
        // line feed, which must not show up in the result.
        QVERIFY(QFile::link(root.filePath(u"sys/devices/usb1/1-2/1-2:1.0"_s),
                            usbmisc + u"/lp10/device"_s));

        // The given path takes the place of the file system root, so the real code runs against
        // the folders built above. For lp0 the name is put together from the MFG and MDL parts of
        // its id line.
        SystemDeviceQueries queries(root.path());
        QCOMPARE(queries.usbPrinters(),
                 (QStringList{u"SEWOO SLK-TS100"_s, u"WOOSIM Receipt Printer"_s}));

        // Here there is no sys folder at all, only the device node, so the node's own name is the
        // best the reader can offer.
        QTemporaryDir bare;
        writeFile(bare.filePath(u"dev/usb/lp0"_s), {});
        QCOMPARE(SystemDeviceQueries(bare.path()).usbPrinters(), QStringList{u"lp0"_s});
    }

    // On success the job picks the wording. On failure the stage does: notwindows, load, open and
    // timeout have a sentence of their own, and others such as write, crash and cut share one that
    // ends in stage:code, for example "write:-3".
    void messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("message");
        // The job travels as an int because the column is declared as int; messages() turns it
        // back into a PrinterLink::Job.
        const int reprint = int(PrinterLink::Job::reprint);
        QTest::newRow("reprint ok") << 0 << "ok" << reprint << u"영수증을 출력했어요."_s;
        QTest::newRow("test ok") << 0 << "ok" << int(PrinterLink::Job::test)
                                 << u"테스트 출력을 보냈어요."_s;
        QTest::newRow("ruler ok") << 0 << "ok" << int(PrinterLink::Job::ruler)
                                  << u"눈금을 출력했어요."_s;
        QTest::newRow("not windows")
            << -100 << "notwindows" << reprint << u"Windows 에서만 영수증을 뽑을 수 있어요."_s;
        QTest::newRow("load") << -101 << "load" << reprint
                              << u"프린터 SDK(printer.sdk.dll)를 못 불렀어요."_s;
        QTest::newRow("open") << -9 << "open" << reprint
                              << u"프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요."_s;
        QTest::newRow("write") << -3 << "write" << reprint << u"보내지 못했어요: write:-3"_s;
        QTest::newRow("crash") << -999 << "crash" << int(PrinterLink::Job::test)
                               << u"보내지 못했어요: crash:-999"_s;
        QTest::newRow("cut") << -21 << "cut" << reprint << u"보내지 못했어요: cut:-21"_s;
        QTest::newRow("hung printer")
            << -104 << "timeout" << int(PrinterLink::Job::test)
            << u"프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요."_s;
    }
    void messages()
    {
        QFETCH(int, code);
        QFETCH(QString, stage);
        QFETCH(int, job);
        // The commas inside the braces do not split the macro's arguments, because they lie within
        // the parentheses of the message() call.
        QTEST(PrinterLink::message(SewooResult{code, stage.toStdString()}, PrinterLink::Job(job)),
              "message");
    }
};

QTEST_GUILESS_MAIN(ReceiptLayoutTest)
#include "receipt_layout_test.moc"
