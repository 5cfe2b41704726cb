#include "printer_sdk.h"
#include "serial_drain.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kMagic = 0x50534431; // "PSD1"
constexpr int kNetworkPort = 9100;
// Printers take bytes slowly and hold little; a big send buffer would only hide a
// printer that stopped reading until long after the job claimed success.
constexpr int kSendBuffer = 16 * 1024;

// Decides whether writeAll uses send() or write(), and how closePort waits for the last bytes.
enum class Transport
{
    none,
    usb,
    serial,
    network
};

// A port counts as open when fd is not negative. The open functions set fd and transport together,
// after the last step that can fail, and closePort resets both.
struct Printer
{
    std::uint32_t magic = kMagic;
    Transport transport = Transport::none;
    int fd = -1;
    // Commands wait here and go out with the next text, cut or close.
    std::string pending;
    // The first failed write; the device is not tried again for the rest of the job,
    // so a stalled printer costs one time-out, not one per line.
    int broken = PSDK_OK;
    // Longest wait without progress in writeAll, not a limit for a whole job. It also bounds the
    // USB and network waits in closePort.
    int writeTimeoutMs = 10000;
    // Kept for closePort, which works out from it how long the queued bytes may take on the line.
    int baud = 9600;
    bool doubleByte = true;
};

// Null, or memory that does not start with kMagic, gives nullptr, which the exported functions
// turn into PSDK_ERR_HANDLE. The check reads through the pointer, so the memory must still be
// readable.
Printer *printerOf(void *handle)
{
    auto *p = static_cast<Printer *>(handle);
    return p && p->magic == kMagic ? p : nullptr;
}

// Unset, empty, negative, above one hour or followed by other characters all give the fallback:
// "500" is 500, "500ms" is the fallback. Zero is accepted and makes the waits built on it end at
// once.
int envInt(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char *end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return (*end == '\0' && n >= 0 && n <= 3600 * 1000) ? int(n) : fallback;
}

// Converts UTF-16 to UTF-8; null gives an empty string. U+AC00 takes the three-byte branch and
// becomes EA B0 80.
std::string narrow(const char16_t *text)
{
    std::string out;
    for (; text && *text; ++text) {
        const char16_t c = *text;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Each half of a surrogate pair is replaced by itself, so one character beyond U+FFFF
            // comes out as two question marks.
            out += '?';
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string trimmed(const std::string &s)
{
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// Nine digits at most, so the value fits an int and the atoi calls that follow cannot overflow. An
// empty string is not a number here.
bool allDigits(const std::string &s)
{
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return PSDK_ERR_NO_DEVICE;
    case EACCES:
    case EPERM:
    case EROFS:
        return PSDK_ERR_PERMISSION;
    case EBUSY:
        return PSDK_ERR_BUSY;
    default:
        return PSDK_ERR_OPEN;
    }
}

// The monotonic clock keeps the closing deadlines right when the system time is changed.
long long nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// --- USB (usblp) -----------------------------------------------------------

std::string firstUsbPrinter()
{
    const char *dirEnv = std::getenv("PRINTER_SDK_USB_DIR");
    const std::string dir = dirEnv && *dirEnv ? dirEnv : "/dev/usb";
    DIR *d = opendir(dir.c_str());
    if (!d)
        return {};
    std::vector<std::pair<int, std::string>> found;
    while (const dirent *entry = readdir(d)) {
        const std::string name = entry->d_name;
        // Needs at least one digit after the prefix: "lp0" is taken, "lp" and "lpx" are passed
        // over.
        if (name.size() > 2 && name.compare(0, 2, "lp") == 0 && allDigits(name.substr(2)))
            found.emplace_back(std::atoi(name.c_str() + 2), name);
    }
    closedir(d);
    if (found.empty())
        return {};
    // Pairs sort by number first, so lp2 comes before lp10; sorting the names alone would put lp10
    // first.
    std::sort(found.begin(), found.end());
    return dir + "/" + found.front().second;
}

// A device named in the setting is opened exactly as written, with no folder put before it. The
// search runs only when the name is empty.
int openUsb(Printer &p, const std::string &device)
{
    const std::string path = device.empty() ? firstUsbPrinter() : device;
    if (path.empty())
        return PSDK_ERR_NO_DEVICE;
    // usblp waits for the printer to take each write; without O_NONBLOCK an offline
    // printer would hold the job forever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return openFailure(errno);
    p.fd = fd;
    p.transport = Transport::usb;
    return PSDK_OK;
}

// --- Serial -----------------------------------------------------------------

std::string serialDevice(const std::string &name)
{
    // An empty result means the name cannot be used, and openSerial reports it as
    // PSDK_ERR_SETTING.
    if (name.empty())
        return {};
    if (name.front() == '/')
        return name;
    if (name.size() > 3 && (name[0] == 'C' || name[0] == 'c') &&
        (name[1] == 'O' || name[1] == 'o') && (name[2] == 'M' || name[2] == 'm') &&
        allDigits(name.substr(3))) {
        // COM ports count from 1 and ttyS from 0: COM3 is /dev/ttyS2, and COM0 is refused. COM
        // followed by anything but digits falls through to a plain name under /dev.
        const int n = std::atoi(name.c_str() + 3);
        return n >= 1 ? "/dev/ttyS" + std::to_string(n - 1) : std::string();
    }
    return "/dev/" + name;
}

// termios takes speed constants, so only the listed rates work. On false, speed is left as it was.
bool serialSpeed(int baud, speed_t &speed)
{
    static const std::pair<int, speed_t> speeds[] = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},    {19200, B19200},
        {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400}};
    for (const auto &[value, s] : speeds) {
        if (value == baud) {
            speed = s;
            return true;
        }
    }
    return false;
}

int openSerial(Printer &p, const std::string &name, const std::string &baudText)
{
    const std::string path = serialDevice(name);
    // Text that is not a number is a setting error; a number missing from the speed table, such as
    // 14400, is a serial error below.
    if (path.empty() || (!baudText.empty() && !allDigits(baudText)))
        return PSDK_ERR_SETTING;
    speed_t speed{};
    const int baud = baudText.empty() ? 9600 : std::atoi(baudText.c_str());
    if (!serialSpeed(baud, speed))
        return PSDK_ERR_SERIAL;

    // O_NONBLOCK keeps open() from waiting for a carrier signal and makes a full queue show up as
    // EAGAIN, which writeAll waits out with a time limit. O_NOCTTY keeps the line from becoming
    // the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return openFailure(errno);
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return PSDK_ERR_SERIAL;
    }
    // Raw 8N1: the default line discipline would turn a 0A parameter byte into 0D 0A
    // and swallow 11 and 13 as flow control, corrupting commands.
    cfmakeraw(&tio);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect still works.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSTOPB | CRTSCTS);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0 ||
        tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return PSDK_ERR_SERIAL;
    }
    // Drops input that arrived before the port was set up; output is not touched.
    tcflush(fd, TCIFLUSH);
    p.fd = fd;
    p.baud = baud;
    p.transport = Transport::serial;
    return PSDK_OK;
}

// --- Network (raw TCP) --------------------------------------------------------

bool splitAddress(const std::string &address, std::string &host, std::string &port)
{
    // Stands unless the address brings its own port.
    port = std::to_string(kNetworkPort);
    if (!address.empty() && address.front() == '[') {
        const auto close = address.find(']');
        if (close == std::string::npos)
            return false;
        // Brackets separate an IPv6 address from its port: "[::1]:9101" gives host "::1" and port
        // "9101".
        host = address.substr(1, close - 1);
        const std::string rest = address.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            port = rest.substr(1);
        }
    } else if (std::count(address.begin(), address.end(), ':') == 1) {
        const auto colon = address.find(':');
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    } else {
        // No colon, or several without brackets: a bare IPv6 address such as "::1" is all host and
        // keeps the default port.
        host = address;
    }
    // Also catches "host:", whose port text is empty.
    if (host.empty() || !allDigits(port))
        return false;
    const int n = std::atoi(port.c_str());
    return n >= 1 && n <= 65535;
}

// Tries a single address. fdOut is set only on success and then belongs to the caller; each
// failure after the socket exists closes it here.
int connectOne(const addrinfo &ai, int timeoutMs, int &fdOut)
{
    const int fd =
        ::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol);
    if (fd < 0)
        return PSDK_ERR_NETWORK;
    const int one = 1;
    // Sends small writes at once instead of holding them back to be joined with later ones.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);

    int error = 0;
    if (::connect(fd, ai.ai_addr, ai.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            error = errno;
        } else {
            pollfd pfd{fd, POLLOUT, 0};
            int ready;
            do {
                ready = ::poll(&pfd, 1, timeoutMs);
            } while (ready < 0 && errno == EINTR);
            if (ready == 0) {
                ::close(fd);
                return PSDK_ERR_CONNECT_TIMEOUT;
            }
            // A socket becomes writable when the connection fails as well as when it succeeds;
            // SO_ERROR tells the two apart.
            socklen_t len = sizeof error;
            if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
                error = errno ? errno : EIO;
        }
    }
    if (error != 0) {
        ::close(fd);
        return error == ECONNREFUSED ? PSDK_ERR_REFUSED
               : error == ETIMEDOUT  ? PSDK_ERR_CONNECT_TIMEOUT
                                     : PSDK_ERR_NETWORK;
    }
    fdOut = fd;
    return PSDK_OK;
}

int openNetwork(Printer &p, const std::string &address)
{
    std::string host;
    std::string port;
    if (!splitAddress(address, host, port))
        return PSDK_ERR_SETTING;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    addrinfo *list = nullptr;
    // Printers are set up by address; only a name goes to the resolver.
    int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    // The first lookup accepts numeric addresses only, so this code means the host is a name.
    if (rc == EAI_NONAME) {
        hints.ai_flags = AI_NUMERICSERV;
        rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    }
    if (rc != 0 || !list)
        return PSDK_ERR_HOST;

    // The limit holds for each address in turn: a name with three silent addresses takes about 9
    // seconds at the default.
    const int timeoutMs = envInt("PRINTER_SDK_CONNECT_TIMEOUT_MS", 3000);
    int result = PSDK_ERR_NETWORK;
    for (const addrinfo *ai = list; ai; ai = ai->ai_next) {
        int fd = -1;
        // Each attempt overwrites the previous result, so when all fail the caller gets the error
        // of the last address.
        result = connectOne(*ai, timeoutMs, fd);
        if (result == PSDK_OK) {
            p.fd = fd;
            p.transport = Transport::network;
            break;
        }
    }
    freeaddrinfo(list);
    return result;
}

// --- Writing and closing ------------------------------------------------------------

// write() without dying of SIGPIPE when a pipe-like device loses its reader.
ssize_t writeQuietly(int fd, const char *data, std::size_t size)
{
    sigset_t pipeOnly;
    sigset_t old;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    const ssize_t n = ::write(fd, data, size);
    // The signal calls below may change errno, and writeAll decides by it whether to retry, wait
    // or give up.
    const int error = errno;
    // The failed write left a SIGPIPE pending, which would be delivered once the old mask returns,
    // so it is taken off first. If the caller already had SIGPIPE blocked, it is left pending for
    // them.
    if (n < 0 && error == EPIPE && !sigismember(&old, SIGPIPE)) {
        const timespec zero{};
        sigtimedwait(&pipeOnly, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = error;
    return n;
}

// Returns PSDK_OK once the kernel has accepted all bytes, which is not yet proof that they were
// printed. A partial write moves data forward and goes round again.
int writeAll(Printer &p, const char *data, std::size_t size)
{
    if (p.broken != PSDK_OK)
        return p.broken;
    while (size > 0) {
        const ssize_t n = p.transport == Transport::network ? ::send(p.fd, data, size, MSG_NOSIGNAL)
                                                            : writeQuietly(p.fd, data, size);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The time-out counts from the last progress: a slow printer is fine, a stopped one is
            // not.
            pollfd pfd{p.fd, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, p.writeTimeoutMs);
            if (ready == 0)
                return p.broken = PSDK_ERR_WRITE_TIMEOUT;
            if (ready < 0 && errno == EINTR)
                continue;
            // An error or hang-up without POLLOUT means that waiting longer will not help.
            if (ready < 0 || !(pfd.revents & POLLOUT))
                return p.broken = PSDK_ERR_WRITE;
            continue;
        }
        // A result of 0 also ends here, so a device that accepts nothing cannot keep the loop
        // turning.
        return p.broken = PSDK_ERR_WRITE;
    }
    return PSDK_OK;
}

int flush(Printer &p)
{
    // Even with nothing to send, an earlier failure is returned again, so later calls in the job
    // still see it.
    if (p.pending.empty())
        return p.broken;
    const int rc = writeAll(p, p.pending.data(), p.pending.size());
    // Cleared after a failure too: part of the bytes may already be out, and sending them again
    // would print them twice.
    p.pending.clear();
    return rc;
}

// PSDK_OK only when everything the job wrote reached the device: a printer that stopped
// before the last bytes (the cut) is a failed job, not a printed one.
int closePort(Printer &p)
{
    if (p.fd < 0)
        return PSDK_OK;
    int result = flush(p);
    if (p.transport == Transport::network) {
        const int waitMs = std::min(p.writeTimeoutMs, 2000);
        // Many printers take one connection at a time: end ours visibly and read what
        // the printer still says, so the close is a FIN and not a reset that loses the tail.
        ::shutdown(p.fd, SHUT_WR);
        const long long deadline = nowMs() + waitMs;
        char sink[512];
        for (;;) {
            const long long left = deadline - nowMs();
            if (left <= 0)
                break;
            pollfd pfd{p.fd, POLLIN, 0};
            const int ready = ::poll(&pfd, 1, int(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            const ssize_t n = ::recv(p.fd, sink, sizeof sink, 0);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
                break;
        }
    } else if (p.transport == Transport::serial) {
        // close() on a tty waits for unsent output without a bound: wait here instead, as
        // long as the queue keeps shrinking at about the line's speed, then drop the rest.
        const bool drained =
            p.broken == PSDK_OK &&
            psdk::drainSerial(
                p.baud, 1000,
                [&p] {
                    int queued = 0;
                    return ioctl(p.fd, TIOCOUTQ, &queued) == 0 ? (long long)queued : -1LL;
                },
                nowMs,
                [] {
                    const timespec pause{0, 5 * 1000 * 1000};
                    nanosleep(&pause, nullptr);
                });
        if (!drained) {
            tcflush(p.fd, TCOFLUSH);
            if (result == PSDK_OK)
                result = PSDK_ERR_WRITE_TIMEOUT;
        }
    } else if (p.transport == Transport::usb && p.broken == PSDK_OK) {
        // usblp cancels a transfer still in flight when the device closes, and the last
        // one holds the cut: wait until the device takes writes again, meaning it is done.
        const long long deadline = nowMs() + p.writeTimeoutMs;
        for (;;) {
            const long long left = deadline - nowMs();
            if (left <= 0) {
                result = PSDK_ERR_WRITE_TIMEOUT;
                break;
            }
            pollfd pfd{p.fd, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, int(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0)
                result = PSDK_ERR_WRITE_TIMEOUT;
            else if (ready < 0 || !(pfd.revents & POLLOUT))
                result = PSDK_ERR_WRITE;
            break;
        }
    }
    ::close(p.fd);
    p.fd = -1;
    p.transport = Transport::none;
    p.pending.clear();
    return result;
}

// Only queues, so success says nothing about the device. The list carries its own length because
// commands may hold zero bytes, as SetAlign with 0 does.
int appendCommand(void *handle, std::initializer_list<unsigned char> bytes)
{
    Printer *p = printerOf(handle);
    if (!p)
        return PSDK_ERR_HANDLE;
    if (p->fd < 0)
        return PSDK_ERR_NOT_OPEN;
    for (unsigned char b : bytes)
        p->pending += char(b);
    return PSDK_OK;
}

} // namespace

extern "C" {

// The second argument is ignored. The caller owns the handle until ReleasePrinter.
PSDK_API int PSDK_CALL PrinterCreator(void **slot, const char *)
{
    if (!slot)
        return PSDK_ERR_HANDLE;
    *slot = new (std::nothrow) Printer;
    return *slot ? PSDK_OK : PSDK_ERR_HANDLE;
}

PSDK_API int PSDK_CALL OpenPort(void *handle, const char16_t *setting)
{
    Printer *p = printerOf(handle);
    // Opening twice is refused, since the new descriptor would overwrite the old one and leave it
    // open.
    if (!p || p->fd >= 0)
        return PSDK_ERR_HANDLE;
    p->writeTimeoutMs = envInt("PRINTER_SDK_WRITE_TIMEOUT_MS", 10000);
    const char *doubleByte = std::getenv("PRINTER_SDK_DOUBLE_BYTE");
    p->doubleByte = !(doubleByte && std::strcmp(doubleByte, "0") == 0);
    p->broken = PSDK_OK;
    p->pending.clear();

    const std::string text = trimmed(narrow(setting));
    const auto comma = text.find(',');
    // Without a comma, substr takes the whole text, so "USB" means the same as "USB,".
    const std::string kind = trimmed(text.substr(0, comma));
    const std::string rest =
        comma == std::string::npos ? std::string() : trimmed(text.substr(comma + 1));
    std::string upper = kind;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (upper == "USB")
        return openUsb(*p, rest);
    if (upper == "NET")
        return openNetwork(*p, rest);
    if (kind.empty())
        return PSDK_ERR_SETTING;
    // Passes kind and not upper, because device names are case-sensitive: ttyUSB0 must stay as
    // written.
    return openSerial(*p, kind, rest);
}

PSDK_API int PSDK_CALL PrinterInitialize(void *handle)
{
    // ESC @ resets the printer; FS & puts Korean-market models in double-byte mode
    // (most are after a reset, some are not).
    const int rc = appendCommand(handle, {0x1B, 0x40});
    if (rc == PSDK_OK && printerOf(handle)->doubleByte)
        return appendCommand(handle, {0x1C, 0x26});
    return rc;
}

// 0 is left, 1 centre and 2 right; other values fall back to left.
PSDK_API int PSDK_CALL SetAlign(void *handle, int align)
{
    return appendCommand(
        handle, {0x1B, 0x61, static_cast<unsigned char>(align >= 0 && align <= 2 ? align : 0)});
}

PSDK_API int PSDK_CALL SetTextBold(void *handle, int bold)
{
    return appendCommand(handle, {0x1B, 0x45, static_cast<unsigned char>(bold ? 1 : 0)});
}

// The bytes go out unchanged and without an added line feed, so encoding and line ends are the
// caller's. Null text still sends the queued commands.
PSDK_API int PSDK_CALL PrintTextS(void *handle, const char *text)
{
    Printer *p = printerOf(handle);
    if (!p)
        return PSDK_ERR_HANDLE;
    if (p->fd < 0)
        return PSDK_ERR_NOT_OPEN;
    if (text)
        p->pending += text;
    return flush(*p);
}

PSDK_API int PSDK_CALL CutPaperWithDistance(void *handle, int distance)
{
    // GS V only works at the start of a line, so a line feed always goes first;
    // function B feeds to the knife plus the distance, then cuts partially.
    const int rc = appendCommand(
        handle, {0x0A, 0x1D, 0x56, 0x42, static_cast<unsigned char>(std::clamp(distance, 0, 255))});
    return rc == PSDK_OK ? flush(*printerOf(handle)) : rc;
}

PSDK_API int PSDK_CALL ClosePort(void *handle)
{
    Printer *p = printerOf(handle);
    if (!p)
        return PSDK_ERR_HANDLE;
    return closePort(*p);
}

PSDK_API int PSDK_CALL ReleasePrinter(void *handle)
{
    Printer *p = printerOf(handle);
    if (!p)
        return PSDK_ERR_HANDLE;
    // Printer has no destructor that closes the descriptor, so this must come before the delete.
    closePort(*p);
    p->magic = 0;
    delete p;
    return PSDK_OK;
}

} // extern "C"
