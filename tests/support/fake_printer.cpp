/*
 * Decodes an ESC/POS byte stream into receipts that tests can compare, and serves a loopback TCP
 * port that feeds such a decoder. feed() queues bytes and step() consumes whole commands and
 * characters: text gathers in m_raw, endLine() turns it into a line of m_open, and cut() moves
 * m_open to m_done. FakePrinter runs serve() on its own thread, which hands one connection at a
 * time to readConnection() with a fresh decoder; receipts and bytes reach the test's thread under
 * m_lock. A wake pipe ends the thread when the printer is destroyed.
 */
#include "fake_printer.h"

#include <arpa/inet.h>
#include <iconv.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Always two digits: byte value 10 gives "0A".
QString hexByte(unsigned char b)
{
    return u"%1"_s.arg(b, 2, 16, QChar(u'0')).toUpper();
}

// The second byte of a code page 949 pair is a Latin letter or 0x81 to 0xFE. Control bytes and
// digits are not, which is how a lead byte cut off before a line feed gets noticed.
bool isTrailByte(unsigned char b)
{
    return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

} // namespace

QString PrintedLine::render() const
{
    const QString letter = align == 1 ? u"C"_s : align == 2 ? u"R"_s : u"L"_s;
    if (text.isEmpty())
        return letter;
    return letter % u' ' % (bold ? u"**"_s % text % u"**"_s : text);
}

QStringList PrintedReceipt::render() const
{
    QStringList out;
    for (const PrintedLine &line : lines)
        out << line.render();
    // A receipt still open has no cut and ends with its last line. GS V 0x42 0x0F gives "-----
    // partial cut (n=15) -----"; a function A cut shows n=0.
    if (cut) {
        out << u"----- %1cut (n=%2) -----"_s.arg(cut->partial ? u"partial "_s : u"full "_s)
                   .arg(cut->distance);
    }
    return out;
}

EscPosDecoder::EscPosDecoder(int columns) : m_columns(columns) {}

QString EscPosDecoder::fromCp949(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP949");
    // Without the converter, each byte becomes one Latin-1 character, so ASCII text still reads
    // correctly.
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    // The worst case is three output bytes for one input byte (U+FFFD for each bad byte), so the
    // output cannot run out of room and a failing iconv() means bad or truncated input.
    QByteArray out(bytes.size() * 3 + 4, '\0');
    char *ip = in.data();
    char *op = out.data();
    std::size_t il = std::size_t(in.size());
    std::size_t ol = std::size_t(out.size());
    // iconv() moves the pointers past what it converted before it failed, so skipping one byte and
    // calling it again resumes right after the bad one.
    while (il > 0 && iconv(cd, &ip, &il, &op, &ol) == std::size_t(-1)) {
        // Undecodable bytes show as U+FFFD; the decoder has already flagged them.
        ++ip;
        --il;
        const char replacement[] = "\xEF\xBF\xBD";
        for (char c : {replacement[0], replacement[1], replacement[2]}) {
            *op++ = c;
            --ol;
        }
    }
    iconv_close(cd);
    return QString::fromUtf8(out.constData(), op - out.constData());
}

void EscPosDecoder::warn(const QString &warning)
{
    m_open.warnings << warning;
}

// Input may be split anywhere, even inside a command or a character: step() leaves the unfinished
// tail in m_pending for the next call.
void EscPosDecoder::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    step();
}

void EscPosDecoder::endLine()
{
    PrintedLine line;
    // A line with text keeps the style its first byte had; an empty one takes the style in force
    // now.
    line.align = lineHasText() ? m_lineAlign : m_align;
    line.bold = lineHasText() ? m_lineBold : m_bold;
    line.raw = m_raw;
    // Bytes equal columns here: a double-byte character is two bytes and two columns wide, so B0
    // A1 41 has width 3.
    line.width = int(m_raw.size());
    line.text = fromCp949(m_raw);
    // Must run before the line is appended, since the number in the warning is the current count
    // plus one.
    if (m_columns > 0 && line.width > m_columns)
        warn(u"line %1 is %2 columns wide, over %3"_s.arg(m_open.lines.size() + 1)
                 .arg(line.width)
                 .arg(m_columns));
    m_open.lines << line;
    m_raw.clear();
}

// Closes the open receipt and starts an empty one. The warnings come first because warn() writes
// to m_open, which is replaced below.
void EscPosDecoder::cut(char function, bool partial, int distance)
{
    if (lineHasText()) {
        warn(u"text without a line feed at the cut: %1"_s.arg(fromCp949(m_raw)));
        endLine();
    }
    if (m_bold)
        warn(u"bold still on at the cut"_s);
    m_open.cut = PrintedCut{function, partial, distance};
    m_done << m_open;
    m_open = PrintedReceipt();
    // Each receipt needs its own ESC @: text that follows a cut without one is flagged. Alignment
    // and bold carry over until then.
    m_initialised = false;
}

// Takes whole tokens off the front of the pending bytes; a command split across two
// reads waits for the rest.
void EscPosDecoder::step()
{
    qsizetype i = 0;
    // Both helpers count from i, the start of the current token, so at(k) needs have(k + 1) to
    // hold first.
    const auto have = [&](qsizetype n) { return i + n <= m_pending.size(); };
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(m_pending[i + k]); };
    const auto text = [&](const QByteArray &bytes) {
        // Reported once for each receipt, not for each character.
        if (!m_initialised && !m_open.warnings.contains(u"text before ESC @"_s))
            warn(u"text before ESC @"_s);
        // The first byte fixes the style of the whole line. "A", ESC E 1, "B" gives one plain line
        // "AB" and a warning; a bold change after the last character gives none.
        if (m_raw.isEmpty()) {
            m_lineAlign = m_align;
            m_lineBold = m_bold;
        } else if (m_lineBold != m_bold) {
            warn(u"bold changes inside line %1"_s.arg(m_open.lines.size() + 1));
        }
        m_raw += bytes;
    };

    while (i < m_pending.size()) {
        const unsigned char b = at(0);
        if (b == 0x1B || b == 0x1C || b == 0x1D || b == 0x10) {
            // A lone prefix byte says nothing about the command's length, so it stays pending.
            if (!have(2))
                break;
            const unsigned char c = at(1);
            // Stays 0 for a command not recognised below. Commands with an effect check have()
            // before acting, because an incomplete one is parsed again from its start by the next
            // feed(), and its effect would otherwise come twice.
            qsizetype length = 0;
            if (b == 0x1B) {
                switch (c) {
                case 0x40: // ESC @
                    if (lineHasText())
                        warn(u"ESC @ drops unprinted text"_s);
                    m_raw.clear();
                    m_align = 0;
                    m_bold = false;
                    m_doubleByte = true;
                    m_initialised = true;
                    length = 2;
                    break;
                case 0x61: // ESC a n
                    if (!have(3))
                        goto incomplete;
                    if (lineHasText())
                        warn(u"ESC a in the middle of line %1"_s.arg(m_open.lines.size() + 1));
                    // The argument may be a number or an ASCII digit: 1 and 0x31 both mean centre.
                    // Anything that does not come to 0, 1 or 2 is flagged and treated as left.
                    m_align = at(2) >= 0x30 ? at(2) - 0x30 : at(2);
                    if (m_align > 2) {
                        warn(u"alignment %1 unknown"_s.arg(at(2)));
                        m_align = 0;
                    }
                    length = 3;
                    break;
                case 0x45: // ESC E n
                    if (!have(3))
                        goto incomplete;
                    // Only the lowest bit counts, so 1 and the ASCII digit "1" (0x31) both switch
                    // bold on.
                    m_bold = at(2) & 1;
                    length = 3;
                    break;
                case 0x21: // ESC ! n
                    if (!have(3))
                        goto incomplete;
                    // ESC ! sets several styles in one byte; bit 3 is bold, and the others are
                    // ignored here. A value without that bit switches bold off.
                    m_bold = at(2) & 0x08;
                    length = 3;
                    break;
                case 0x4D:
                case 0x52:
                case 0x74: // ESC M, ESC R, ESC t
                    // Skipped without effect, so no have() here: the common length check below
                    // waits for the argument.
                    length = 3;
                    break;
                case 0x64: // ESC d n
                    if (!have(3))
                        goto incomplete;
                    // The first feed ends the line in progress and the rest add empty ones: with
                    // text waiting, n = 3 gives that line and two blanks. n = 0 changes nothing.
                    for (int k = 0; k < at(2); ++k)
                        endLine();
                    length = 3;
                    break;
                case 0x4A: // ESC J n
                    length = 3;
                    break;
                default:
                    break;
                }
            } else if (b == 0x1C) {
                if (c == 0x26 || c == 0x2E) { // FS & / FS .
                    m_doubleByte = c == 0x26;
                    length = 2;
                } else if (c == 0x21) {
                    length = 3;
                }
            } else if (b == 0x1D) {
                if (c == 0x56) { // GS V m [n]
                    if (!have(3))
                        goto incomplete;
                    const unsigned char m = at(2);
                    if (m == 0x00 || m == 0x01 || m == 0x30 || m == 0x31) {
                        // The lowest bit tells partial from full in both spellings: 0x01 and 0x31
                        // are partial, 0x00 and 0x30 full.
                        cut('A', m & 1, 0);
                        length = 3;
                    } else if (m == 0x41 || m == 0x42) {
                        if (!have(4))
                            goto incomplete;
                        cut('B', m == 0x42, at(3));
                        length = 4;
                    } else {
                        warn(u"cut function %1 unknown"_s.arg(hexByte(m)));
                        length = 3;
                    }
                } else if (c == 0x21 || c == 0x72) { // GS ! n, GS r n
                    length = 3;
                }
            } else if (c == 0x04) { // DLE EOT n
                length = 3;
            }
            if (length == 0) {
                // Its length cannot be known, so what follows may be misread too.
                warn(u"unknown command %1 %2"_s.arg(hexByte(b), hexByte(c)));
                length = 2;
            }
            // Reached with too few bytes only by commands that are skipped, so stopping here
            // repeats no effect.
            if (!have(length))
                break;
            i += length;
            continue;
        }
        if (b == 0x0A) {
            endLine();
            ++i;
        } else if (b == 0x0D) {
            // Ignored, so CR LF ends one line, not two.
            ++i;
        } else if (b < 0x20 || b == 0x7F) {
            warn(u"control byte %1 in text"_s.arg(hexByte(b)));
            ++i;
        } else if (b < 0x80) {
            text(QByteArray(1, char(b)));
            ++i;
        } else if (!m_doubleByte) {
            warn(u"byte %1 while double-byte mode is off"_s.arg(hexByte(b)));
            text(QByteArray(1, char(b)));
            ++i;
        } else {
            if (!have(2))
                break;
            // Only the first byte is consumed, so the next is read in its own right: B0 0A gives a
            // split-character warning, and the 0A still ends the line.
            if (b == 0x80 || b == 0xFF || !isTrailByte(at(1))) {
                warn(u"split character %1 %2"_s.arg(hexByte(b), hexByte(at(1))));
                text(QByteArray(1, char(b)));
                ++i;
            } else {
                text(m_pending.mid(i, 2));
                i += 2;
            }
        }
    }
incomplete:
    // Reached from the end of the loop as well as by the jumps. i stands at the first unfinished
    // token, so only what has been handled is dropped.
    m_pending.remove(0, i);
}

void EscPosDecoder::finish()
{
    // A second call must not report the same leftover bytes again.
    if (m_finished)
        return;
    m_finished = true;
    if (!m_pending.isEmpty())
        warn(u"stream ends inside a command or character: %1 bytes left"_s.arg(m_pending.size()));
    if (lineHasText()) {
        warn(u"text without a line feed at the end: %1"_s.arg(fromCp949(m_raw)));
        endLine();
    }
}

QList<PrintedReceipt> EscPosDecoder::receipts() const
{
    QList<PrintedReceipt> all = m_done;
    // A receipt with warnings but no lines is kept, so a fault in an otherwise empty stream still
    // shows. Text waiting in m_raw does not count until a line feed, a cut or finish() ends it.
    if (!m_open.lines.isEmpty() || !m_open.warnings.isEmpty())
        all << m_open;
    return all;
}

// --- The network printer ----------------------------------------------------------

FakePrinter::FakePrinter() : FakePrinter(Options()) {}

// The thread starts last, when the port, the listening socket and the wake pipe it uses are all in
// place.
FakePrinter::FakePrinter(Options options) : m_options(options)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Set on the listening socket because accepted connections take their buffer size from it.
    if (m_options.receiveBuffer > 0)
        setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &m_options.receiveBuffer,
                   sizeof m_options.receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one and getsockname() reads it back;
    // printers in parallel tests do not collide.
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 1) != 0 ||
        getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        qFatal("fake printer: cannot listen on loopback: %s", strerror(errno));
    }
    m_port = ntohs(address.sin_port);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        qFatal("fake printer: no pipe");
    m_thread = std::thread([this] { serve(); });
}

// Wakes the thread and joins it before any descriptor is closed. After the join nothing else
// touches m_held, so it needs no lock.
FakePrinter::~FakePrinter()
{
    const char stop = 1;
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    for (int fd : m_held)
        ::close(fd);
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

QString FakePrinter::setting() const
{
    return u"NET,127.0.0.1:%1"_s.arg(m_port);
}

QList<PrintedReceipt> FakePrinter::receipts() const
{
    const std::lock_guard lock(m_lock);
    return m_receipts;
}

QByteArray FakePrinter::bytes() const
{
    const std::lock_guard lock(m_lock);
    return m_bytes;
}

void FakePrinter::serve()
{
    for (;;) {
        // The wake byte is never read, so the pipe stays readable: it ends the poll in
        // readConnection() first and then this one.
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_connections;
        if (m_options.stopReading) {
            // Kept open so the sender sees a live connection that takes no more data once the
            // buffers are full.
            m_held.push_back(fd);
            continue;
        }
        readConnection(fd);
    }
}

void FakePrinter::readConnection(int fd)
{
    EscPosDecoder decoder(m_options.columns);
    QByteArray received;
    char buffer[4096];
    for (;;) {
        // Waits on the wake pipe too, so a sender that stays connected and silent cannot block the
        // destructor.
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (fds[1].revents)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the sender closed its side, below 0 an error such as a reset. Either way, what
        // arrived so far is decoded and kept.
        if (n <= 0)
            break;
        received.append(buffer, n);
        decoder.feed(QByteArray(buffer, n));
    }
    decoder.finish();
    {
        // Published in one step under the lock, so a test sees nothing of a job until its
        // connection ends, and then its receipts and bytes together.
        const std::lock_guard lock(m_lock);
        m_receipts += decoder.receipts();
        m_bytes += received;
    }
    ::close(fd);
}
