// The printer bridge against the recording SDK (call order, freeing rules) and our
// substitute library over its three transports (bytes as the printer gets them).
#include "printer_sdk.h"
#include "serial_drain.h"
#include "services/sewoo_jobs.h"
#include "services/sewoo_printer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <optional>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "await_task.h"
#include "bridge_scenarios.h"
#include "fake_printer.h"

using namespace Qt::StringLiterals;

namespace {

// The length is passed on so that the closing NUL, which cp949() includes, is kept and compared.
QByteArray bytesOf(const std::string &s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Everything the other end of a pipe or terminal holds right now.
QByteArray drain(int fd)
{
    QByteArray out;
    char buffer[4096];
    for (;;) {
        // The descriptor must be non-blocking. An empty pipe then gives -1 and a closed one 0, and
        // both end the loop; a blocking one would hang here while the other end stays open.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return out;
        out.append(buffer, n);
    }
}

// init, double-byte mode, centre, bold, 가 A CR LF, reset to left/normal, LF, partial cut 15
const QByteArray kOneLineJob = QByteArray::fromHex("1B401C26"
                                                   "1B61011B4501"
                                                   "B0A1410D0A"
                                                   "1B61001B4500"
                                                   "0A1D56420F");
// The input that must come out as kOneLineJob, so the two change together: 가 is B0 A1 and A is 41,
// with the centre and bold commands before them and their resets after.
const std::vector<RLine> kOneLine = {{u"가A", RLine::centre, true}};

// A serial line slower than the computer, for the library's close. A pseudo-terminal
// sends at once and always reports an empty output queue, so while a line is set the
// queue the library asks for (TIOCOUTQ) on that terminal is simulated: `bytes` left at
// the first question, shrinking at `baud` from then on. `lastAnswer` is the queue the
// library saw when it stopped asking: 0 when it waited for the line to finish.
struct SlowLine
{
    dev_t device = 0;
    long long bytes = 0;
    int baud = 9600;
    std::optional<QElapsedTimer> since;
    long long lastAnswer = -1;

    long long queued()
    {
        if (!since) {
            since.emplace();
            since->start();
        }
        return std::max(0LL, bytes - since->elapsed() * baud / 10 / 1000);
    }
};
std::atomic<SlowLine *> g_slowLine{nullptr};

} // namespace

// Stands in for the C library's ioctl() in the whole process; everything but the simulated
// queue goes on to the real one.
extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list args;
    va_start(args, request);
    void *arg = va_arg(args, void *);
    va_end(args);
    SlowLine *line = g_slowLine.load();
    struct stat st = {};
    if (line && request == TIOCOUTQ && ::fstat(fd, &st) == 0 && st.st_rdev == line->device) {
        line->lastAnswer = line->queued();
        *static_cast<int *>(arg) = int(line->lastAnswer);
        return 0;
    }
    using Ioctl = int (*)(int, unsigned long, ...);
    static const auto real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return real(fd, request, arg);
}

namespace {

// Each line takes 41 bytes: 14 syllables of two bytes, a space, ten digits, CR and LF. 400 of them
// make 16,400 bytes, four times a one-page pipe.
std::vector<RLine> manyLines(int n)
{
    return std::vector<RLine>(std::size_t(n),
                              RLine{u"가나다라마바사아자차카타파하 0123456789", 0, false});
}

// Keeps a job's answer where the test can wait for it without blocking on the job.
QCoro::Task<void> into(QCoro::Task<SewooResult> job, std::optional<SewooResult> &out)
{
    const SewooResult result = co_await job;
    out = result;
}

} // namespace

class SewooBridgeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("PRINTER_SDK_WRITE_TIMEOUT_MS", "300");
        qputenv("PRINTER_SDK_CONNECT_TIMEOUT_MS", "1000");
    }
    void cleanup()
    {
        SewooPrinter::setLibraryPath({});
        qunsetenv("PRINTER_SDK_USB_DIR");
        for (const char *name : {"RECORDING_SDK_NULL_HANDLE", "RECORDING_SDK_OPEN",
                                 "RECORDING_SDK_TEXT", "RECORDING_SDK_THROW", "RECORDING_SDK_LOG",
                                 "RECORDING_SDK_SLOW_MS", "RECORDING_SDK_ONE_PORT",
                                 "RECORDING_SDK_CUT", "RECORDING_SDK_CLOSE", "RECORDING_SDK_HANG"})
            qunsetenv(name);
        SewooJobs::setTimeLimit({});
    }

    void callSequence_data()
    {
        // Rows carry only the position in the scenario list; callSequence() fetches the list again
        // and picks by it.
        QTest::addColumn<int>("index");
        const auto all = bridge_scenarios::scenarios();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << int(i);
    }
    void callSequence()
    {
        QFETCH(int, index);
        // run() answers with an empty string when the calls were as expected, and otherwise with
        // the text to show.
        const std::string failure = bridge_scenarios::run(
            bridge_scenarios::scenarios()[std::size_t(index)], BOSS_RECORDING_SDK_PATH,
            m_dir.filePath(u"calls.log"_s).toStdString());
        QVERIFY2(failure.empty(), failure.c_str());
    }

    void missingLibraryFailsToLoad()
    {
        // The directory does not exist either. Printing and probing must both report the step
        // "load", as no port can have been opened.
        SewooPrinter::setLibraryPath(m_dir.filePath(u"nowhere/printer.sdk.so"_s).toStdString());
        const SewooResult load{SewooPrinter::loadFailed, "load"};
        QCOMPARE(SewooPrinter::printSync(u"USB,", kOneLine), load);
        QCOMPARE(SewooPrinter::probeSync(u"USB,"), load);
    }

    void missingFunctionReachesTheAwaitingCaller()
    {
        // This library lacks a function that printing needs. That arrives as an exception and not
        // as a SewooResult, and it has to reach the code awaiting the job.
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_NOCUT_PATH);
        QVERIFY_THROWS_EXCEPTION(SewooMissingFunction,
                                 awaitTask(SewooJobs::printReceipt(kOneLine, u"USB,"_s)));
        // Probing needs only the four functions it calls.
        QCOMPARE(awaitTask(SewooJobs::probe(u"USB,"_s)), SewooResult());
    }

    void jobsRunOneAtATimeInOrder()
    {
        // A printer that takes one connection at a time and slow lines: an automatic
        // print, a reprint, a probe and a test page asked for together.
        const QString log = m_dir.filePath(u"queue.log"_s);
        QFile::remove(log);
        // Slow lines and a single port make an overlap likely to show: a job that did not wait its
        // turn would open its port while another is still printing.
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        qputenv("RECORDING_SDK_SLOW_MS", "40");
        qputenv("RECORDING_SDK_ONE_PORT", "1");
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        // Four jobs are asked for before any is awaited. Each has its own number in the setting,
        // by which the log tells them apart.
        auto first = SewooJobs::printReceipt(kOneLine, u"USB,1"_s);
        auto second = SewooJobs::printReceipt(kOneLine, u"USB,2"_s);
        auto probe = SewooJobs::probe(u"USB,3"_s);
        auto third = SewooJobs::printReceipt(kOneLine, u"USB,4"_s);
        // Awaited in reverse, so the order found in the log comes from the queue and not from the
        // awaiting.
        QCOMPARE(awaitTask(std::move(third)), SewooResult());
        QCOMPARE(awaitTask(std::move(probe)), SewooResult());
        QCOMPARE(awaitTask(std::move(second)), SewooResult());
        QCOMPARE(awaitTask(std::move(first)), SewooResult());

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList opens;
        int open = 0;
        // One call per line. The counter goes up at OpenPort and down at ReleasePrinter, so it
        // must be 0 whenever a port opens.
        for (const QByteArray &call : file.readAll().split('\n')) {
            if (call.startsWith("OpenPort")) {
                QCOMPARE(open, 0); // never two ports at once
                ++open;
                // Skips "OpenPort" and the separator after it: "OpenPort USB,1" leaves "USB,1".
                opens << QString::fromLatin1(call.mid(9));
            } else if (call.startsWith("ReleasePrinter")) {
                --open;
            }
        }
        QCOMPARE(opens, (QStringList{u"USB,1"_s, u"USB,2"_s, u"USB,3"_s, u"USB,4"_s}));
    }

    // A call that never comes back out of the library (the maker's SDK waiting on a
    // printer that hung) answers "timeout" after its limit, and the jobs behind it run.
    void hungJobGivesWayToTheNext()
    {
        const QString log = m_dir.filePath(u"hung.log"_s);
        const QString release = m_dir.filePath(u"release"_s);
        QFile::remove(log);
        QFile::remove(release);
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        qputenv("RECORDING_SDK_HANG", "USB,1:" + release.toLocal8Bit());
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        SewooJobs::setTimeLimit({std::chrono::milliseconds(1000), std::chrono::microseconds(0)});

        std::optional<SewooResult> hung, next, probe;
        auto hungJob = into(SewooJobs::printReceipt(kOneLine, u"USB,1"_s), hung);
        auto nextJob = into(SewooJobs::printReceipt(kOneLine, u"USB,2"_s), next);
        auto probeJob = into(SewooJobs::probe(u"USB,3"_s), probe);
        QTRY_VERIFY_WITH_TIMEOUT(probe.has_value(), 5000);
        QCOMPARE(*hung, SewooResult(SewooPrinter::timedOut, "timeout"));
        QCOMPARE(*next, SewooResult());
        QCOMPARE(*probe, SewooResult());

        const auto calls = [&] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Still in order behind the hung one, which has not come back yet.
        QByteArray seen = calls();
        QVERIFY(seen.indexOf("OpenPort USB,1") < seen.indexOf("OpenPort USB,2"));
        QVERIFY(seen.indexOf("OpenPort USB,2") < seen.indexOf("OpenPort USB,3"));
        QVERIFY(!seen.contains("OpenPort released"));

        // Once the library lets go, the late job finishes by itself; its answer is dropped.
        QFile(release).open(QIODevice::WriteOnly);
        QTRY_COMPARE(calls().count("ReleasePrinter"), 3);
        QVERIFY(calls().contains("OpenPort released"));
        QCOMPARE(awaitTask(SewooJobs::probe(u"USB,4"_s)), SewooResult());
    }

    // A long receipt on a slow line is not cut off by the limit while it still prints.
    void timeLimitGrowsWithTheReceipt()
    {
        const QString log = m_dir.filePath(u"long.log"_s);
        QFile::remove(log);
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        qputenv("RECORDING_SDK_SLOW_MS", "60");
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        // 5 lines of 60 ms; 200 ms alone would not do, 200 ms plus 5 ms a byte does.
        const std::vector<RLine> lines(5, RLine{QString(40, u'가').toStdU16String()});
        SewooJobs::setTimeLimit({std::chrono::milliseconds(200), std::chrono::microseconds(0)});
        QCOMPARE(awaitTask(SewooJobs::printReceipt(lines, u"USB,"_s)),
                 SewooResult(SewooPrinter::timedOut, "timeout"));
        SewooJobs::setTimeLimit({std::chrono::milliseconds(200), std::chrono::microseconds(5000)});
        QCOMPARE(awaitTask(SewooJobs::printReceipt(lines, u"USB,"_s)), SewooResult());
        // The first one ends too, before the environment changes under it.
        QTRY_COMPARE(
            [&] {
                QFile file(log);
                return file.open(QIODevice::ReadOnly) ? file.readAll().count("ReleasePrinter") : 0;
            }(),
            2);
    }

    void codePage949_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty is just the terminator") << QString() << QByteArray::fromHex("00");
        QTest::newRow("hangul and ascii")
            << u"가나다라 ABCD"_s << QByteArray::fromHex("B0A1B3AAB4D9B6F32041424344");
        // 똠 becomes 8C 63, whose second byte is also the ASCII letter c, so the bytes of a
        // syllable cannot be judged one at a time.
        QTest::newRow("syllable only in the extended set")
            << u"똠얌"_s << QByteArray::fromHex("8C63BEE4");
        QTest::newRow("symbols the code page has") << u"×★"_s << QByteArray::fromHex("A1BFA1DA");
        // Two UTF-16 units but one character, so a single question mark.
        QTest::newRow("emoji is one default character") << u"A🍕B"_s << QByteArray("A?B");
        // The mark is not joined to its letter: e stays, and the mark alone is replaced.
        QTest::newRow("combining mark") << u"e\u0301"_s << QByteArray("e?");
        QTest::newRow("won sign U+20A9") << u"\u20A9"_s << QByteArray("?");
        // Only the stray half is replaced; the b after it must not be swallowed as its partner.
        QTest::newRow("lone surrogate") << (u"a"_s + QChar(0xDC00) + u"b"_s) << QByteArray("a?b");
        QTest::newRow("line end") << u"가\r\n"_s << QByteArray::fromHex("B0A10D0A");
    }
    void codePage949()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray expected = bytes;
        // Rows leave out the closing NUL, except the empty one, which is nothing else. "A?B" is
        // thus compared as 41 3F 42 00.
        if (!expected.endsWith('\0'))
            expected.append('\0');
        QCOMPARE(bytesOf(SewooPrinter::cp949(text.toStdU16String())), expected);
    }

    void serialPortGetsRawBytes_data()
    {
        QTest::addColumn<bool>("fullPath");
        QTest::newRow("device path") << true;
        QTest::newRow("system's own name") << false;
    }
    void serialPortGetsRawBytes()
    {
        QFETCH(bool, fullPath);
        int master = -1;
        int slave = -1;
        char name[256] = {};
        // The library opens the slave side by name, as it would a serial port, and the test reads
        // the master side. The descriptor from openpty() is not needed for that.
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        ::close(slave);
        fcntl(master, F_SETFL, O_NONBLOCK);
        const QString device = QString::fromLocal8Bit(name);
        // Cuts off "/dev/", so "/dev/pts/3" becomes "pts/3" and the library has to find the
        // directory itself.
        const QString port = fullPath ? device : device.mid(5); // "pts/N" under /dev

        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        QCOMPARE(SewooPrinter::printSync(QString(port + u",19200"_s).toStdU16String(), kOneLine),
                 SewooResult());
        // A cooked terminal would have turned each 0A into 0D 0A.
        QCOMPARE(drain(master).toHex(' '), kOneLineJob.toHex(' '));
        ::close(master);
    }

    void usbTakesTheFirstPrinterDevice()
    {
        QTemporaryDir dev;
        qputenv("PRINTER_SDK_USB_DIR", dev.path().toLocal8Bit());
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        // The directory is still empty, so there is nothing to open.
        QCOMPARE(SewooPrinter::probeSync(u"USB,"), SewooResult(PSDK_ERR_NO_DEVICE, "open"));

        // FIFOs play the device nodes. As plain text lp10 would come first, so the order has to go
        // by number.
        for (const char *node : {"lp10", "lp2"})
            QCOMPARE(mkfifo(QByteArray(dev.path().toLocal8Bit() + "/" + node).constData(), 0600),
                     0);
        // lp2 sorts before lp10; a device nobody reads is not there.
        QCOMPARE(SewooPrinter::probeSync(u"USB,"), SewooResult(PSDK_ERR_NO_DEVICE, "open"));
        // A non-blocking open of a FIFO for writing fails as long as nobody has it open for
        // reading. This reader is what makes lp2 count as present.
        const int printer =
            ::open(dev.filePath(u"lp2"_s).toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(printer >= 0);
        QCOMPARE(SewooPrinter::printSync(u"USB,", kOneLine), SewooResult());
        QCOMPARE(drain(printer).toHex(' '), kOneLineJob.toHex(' '));
        ::close(printer);
    }

    void offlineUsbPrinterTimesOut()
    {
        QTemporaryDir dev;
        qputenv("PRINTER_SDK_USB_DIR", dev.path().toLocal8Bit());
        const QByteArray node = dev.filePath(u"lp0"_s).toLocal8Bit();
        QCOMPARE(mkfifo(node.constData(), 0600), 0);
        // Opened but never read, with the smallest buffer: the printer has stopped.
        const int printer = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(printer >= 0);
        // One page against the 16,400 bytes of the job, so the writing must stall.
        fcntl(printer, F_SETPIPE_SZ, 4096);
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);

        // With the 300 ms limit from initTestCase(), waiting anew for each of the 400 lines could
        // take 120 s. The bound of 3 s tells that apart from one limit for the job and leaves room
        // for a slow machine.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(SewooPrinter::printSync(u"USB,", manyLines(400)),
                 SewooResult(PSDK_ERR_WRITE_TIMEOUT, "write"));
        // One time-out for the whole job, not one per line.
        QVERIFY2(clock.elapsed() < 3000, QByteArray::number(clock.elapsed()).constData());
        ::close(printer);
    }

    void usbWaitsForTheLastTransferBeforeClosing()
    {
        QTemporaryDir dev;
        qputenv("PRINTER_SDK_USB_DIR", dev.path().toLocal8Bit());
        // Longer than the pause below, so the job is still waiting and has not timed out when the
        // test looks. Set back to 300 after the join.
        qputenv("PRINTER_SDK_WRITE_TIMEOUT_MS", "5000");
        const QByteArray node = dev.filePath(u"lp0"_s).toLocal8Bit();
        QCOMPARE(mkfifo(node.constData(), 0600), 0);
        // A one-page pipe takes writes again only once it is empty, like usblp once its
        // transfer is done: a close before that would lose the cut.
        const int printer = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(printer >= 0);
        QVERIFY(fcntl(printer, F_SETPIPE_SZ, 4096) > 0);
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);

        std::atomic<bool> done{false};
        // Differs from a success, so a job that never ran cannot pass.
        SewooResult result{-1, "not run"};
        std::thread job([&] {
            result = SewooPrinter::printSync(u"USB,", kOneLine);
            done = true;
        });
        pollfd pfd{printer, POLLIN, 0};
        // Waits up to 5 s for the first bytes, so the pause that follows starts with the job
        // already in the pipe.
        QCOMPARE(::poll(&pfd, 1, 5000), 1);
        // The job stays unread meanwhile: a bridge that did not wait would close the device now.
        QTest::qWait(150);
        pfd.revents = 0;
        ::poll(&pfd, 1, 0);
        // Either sign is enough: printSync() has returned, or the pipe reports POLLHUP, which a
        // reader gets once the last writer has closed.
        const bool closedEarly = done || (pfd.revents & POLLHUP);
        // Emptying the pipe is what lets the job finish, so it comes before join(); the other way
        // round the thread would sit out its time limit.
        const QByteArray bytes = drain(printer);
        // result is a plain variable written by the thread, so it may be read only after this.
        job.join();
        qputenv("PRINTER_SDK_WRITE_TIMEOUT_MS", "300");
        ::close(printer);
        QVERIFY2(!closedEarly, "the device was closed with the job still unread");
        QCOMPARE(result, SewooResult());
        QCOMPARE(bytes.toHex(' '), kOneLineJob.toHex(' '));
    }

    // The printer takes the last line and stops (paper or cover at the end of the receipt):
    // the cut never gets through, and the job says so instead of "ok".
    void usbPrinterThatStopsBeforeTheCut()
    {
        QTemporaryDir dev;
        qputenv("PRINTER_SDK_USB_DIR", dev.path().toLocal8Bit());
        const QByteArray node = dev.filePath(u"lp0"_s).toLocal8Bit();
        QCOMPARE(mkfifo(node.constData(), 0600), 0);
        const int printer = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(printer >= 0);
        QVERIFY(fcntl(printer, F_SETPIPE_SZ, 4096) == 4096);
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        // ESC @, FS &, align and bold (10 bytes), the text and CR LF fill the page exactly.
        const std::vector<RLine> full = {{std::u16string(4096 - 10 - 2, u'A'), RLine::left, false}};
        const SewooResult result = SewooPrinter::printSync(u"USB,", full);
        const QByteArray bytes = drain(printer);
        ::close(printer);
        QCOMPARE(result, SewooResult(PSDK_ERR_WRITE_TIMEOUT, "cut"));
        QCOMPARE(bytes.size(), 4096);
        QVERIFY(!bytes.contains(QByteArray::fromHex("1D5642")));

        // A short receipt all lands in the device's buffer, cut included, but the printer
        // never takes it: the close cannot say it came out.
        const int stalled = ::open(node.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(stalled >= 0);
        QVERIFY(fcntl(stalled, F_SETPIPE_SZ, 4096) == 4096);
        const SewooResult unread = SewooPrinter::printSync(u"USB,", kOneLine);
        const QByteArray buffered = drain(stalled);
        ::close(stalled);
        QCOMPARE(unread, SewooResult(PSDK_ERR_WRITE_TIMEOUT, "close"));
        QCOMPARE(buffered.toHex(' '), kOneLineJob.toHex(' '));
    }

    // Closing a serial port waits as long as the queue drains at the line's speed.
    void serialCloseWaitsForTheQueue_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("queued");
        QTest::addColumn<int>("stallAfter"); // bytes the line sends before it stops; -1 never
        QTest::addColumn<bool>("drained");
        QTest::addColumn<int>("maxWaitMs");
        // 21 lines of 1,900 bytes at 9600 baud take about 2 s; long orders far more.
        QTest::newRow("short receipt") << 9600 << 300 << -1 << true << 400;
        // The limits sit just above the time the line needs. 9600 baud carries 960 bytes a second,
        // so 6,000 bytes take 6,250 ms and 40,000 about 41,667 ms; at 115200 baud 6,000 bytes take
        // about 521 ms.
        QTest::newRow("long receipt at 9600") << 9600 << 6000 << -1 << true << 6300;
        QTest::newRow("very long receipt at 9600") << 9600 << 40000 << -1 << true << 42000;
        QTest::newRow("fast line") << 115200 << 6000 << -1 << true << 600;
        // 1,000 bytes are gone after about 1,042 ms and then nothing moves. The wait must give up
        // and answer false, within a limit that still allows for patience.
        QTest::newRow("printer stops taking bytes") << 9600 << 6000 << 1000 << false << 13000;
        QTest::newRow("stops at once") << 9600 << 6000 << 0 << false << 14000;
    }
    void serialCloseWaitsForTheQueue()
    {
        QFETCH(int, baud);
        QFETCH(int, queued);
        QFETCH(int, stallAfter);
        QFETCH(bool, drained);
        QFETCH(int, maxWaitMs);
        // A simulated line: the queue shrinks by what the speed allows in the time passed.
        long long clock = 0;
        const auto left = [&] {
            // A byte takes ten bits on the line, with its start and stop bits, and the clock is in
            // milliseconds: after 500 ms at 9600 baud, 500 * 9600 / 10 / 1000 = 480 bytes are
            // sent. Multiplying first keeps the parts of a second.
            long long sent = clock * baud / 10 / 1000;
            if (stallAfter >= 0)
                sent = std::min<long long>(sent, stallAfter);
            // More time than needed has passed at the end, so the count is held at 0.
            return std::max<long long>(0, queued - sent);
        };
        // Time moves only through the last function, 5 ms a call, so a wait of 42 s is over at
        // once. A loop in drainSerial() that did not call it would never end here.
        const bool result = psdk::drainSerial(
            baud, 1000, left, [&] { return clock; }, [&] { clock += 5; });
        QCOMPARE(result, drained);
        QVERIFY2(clock <= maxWaitMs, QByteArray::number(clock).constData());
        if (drained)
            QCOMPARE(left(), 0);
    }

    // The port's close waits for a line that takes longer than the write time-out to send
    // what is queued, as long as the queue keeps shrinking: the end of a long receipt and
    // its cut are not thrown away.
    void serialCloseWaitsForASlowLine()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        struct stat st = {};
        QCOMPARE(::fstat(slave, &st), 0);
        ::close(slave);
        fcntl(master, F_SETFL, O_NONBLOCK);
        // 700 bytes at 9600 baud take about 730 ms; writes time out after 300 ms here.
        SlowLine line;
        line.device = st.st_rdev;
        line.bytes = 700;
        g_slowLine = &line;
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        const SewooResult result = SewooPrinter::printSync(
            QString::fromLocal8Bit(name).append(u",9600"_s).toStdU16String(), kOneLine);
        g_slowLine = nullptr;
        QCOMPARE(drain(master).toHex(' '), kOneLineJob.toHex(' '));
        ::close(master);
        QCOMPARE(result, SewooResult());
        QVERIFY(line.since.has_value()); // the close asked for the queue
        QCOMPARE(line.lastAnswer, 0LL);
    }

    // The codes tell the causes apart: a text that cannot be understood, a device that is there
    // but cannot serve as this serial port, and a device that does not exist.
    void connectionStringsThatCannotOpen_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("code");
        QTest::newRow("empty") << "" << int(PSDK_ERR_SETTING);
        QTest::newRow("network without address") << "NET," << int(PSDK_ERR_SETTING);
        // Ports end at 65535.
        QTest::newRow("port out of range") << "NET,127.0.0.1:70000" << int(PSDK_ERR_SETTING);
        QTest::newRow("COM0 does not exist") << "COM0,9600" << int(PSDK_ERR_SETTING);
        QTest::newRow("speed not a number") << "/dev/null,fast" << int(PSDK_ERR_SETTING);
        // 12345 is a number, so the text is accepted and the refusal comes from the serial setup,
        // unlike "fast" above.
        QTest::newRow("speed not offered") << "/dev/null,12345" << int(PSDK_ERR_SERIAL);
        QTest::newRow("not a terminal") << "/dev/null,9600" << int(PSDK_ERR_SERIAL);
        QTest::newRow("no such serial device") << "ttyNOPE7,9600" << int(PSDK_ERR_NO_DEVICE);
    }
    void connectionStringsThatCannotOpen()
    {
        QFETCH(QString, setting);
        QFETCH(int, code);
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        // Probing is enough, as it opens the port without printing anything; each failure must
        // name the step "open".
        QCOMPARE(SewooPrinter::probeSync(setting.toStdU16String()), SewooResult(code, "open"));
    }

    void networkPrinterIsFreedAfterEachJob()
    {
        FakePrinter printer;
        SewooPrinter::setLibraryPath(BOSS_PRINTER_SDK_PATH);
        const std::u16string setting = printer.setting().toStdU16String();
        // The printer serves one connection at a time: the second job only gets in
        // because the first closed its connection.
        QCOMPARE(SewooPrinter::printSync(setting, kOneLine), SewooResult());
        // A job without lines still feeds and cuts, so it counts as a receipt of its own below.
        QCOMPARE(SewooPrinter::printSync(setting, {}), SewooResult());
        QCOMPARE(printer.connections(), 2);
        // bytes() holds both jobs one after the other, so only the first part is compared.
        QCOMPARE(printer.bytes().left(kOneLineJob.size()).toHex(' '), kOneLineJob.toHex(' '));
        const QList<PrintedReceipt> receipts = printer.receipts();
        QCOMPARE(receipts.size(), 2);
        QCOMPARE(receipts[1].render(), (QStringList{u"L"_s, u"----- partial cut (n=15) -----"_s}));
        QVERIFY2(receipts[0].warnings.isEmpty() && receipts[1].warnings.isEmpty(),
                 qPrintable((receipts[0].warnings + receipts[1].warnings).join(u"; ")));
    }
};

QTEST_GUILESS_MAIN(SewooBridgeTest)
#include "sewoo_bridge_test.moc"
