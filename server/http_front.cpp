#include "http_front.h"

#include "gateway.h"
#include "images.h"
#include "pos_sheet.h"

#include <QDir>
#include <QMetaObject>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Set while a worker writes an answer the API meant to leave bare (a scripted status
// without a body); the error handler then leaves it alone.
thread_local bool t_bareOnPurpose = false;

constexpr size_t PayloadMaxBytes = 32 * 1024 * 1024;

// The library's own refusals (a body too large, no length, a malformed multipart form)
// get the "detail" every other refusal carries; a body too large for the library is also
// too large for the rule of the file it carries.
QString libraryRefusal(int status, const std::string &path)
{
    const auto endsWith = [&](std::string_view tail) {
        return path.size() >= tail.size() &&
               path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    switch (status) {
    case 411:
        return QStringLiteral("보내는 내용의 길이(Content-Length)가 없어요.");
    case 413:
        if (endsWith("/photo") || endsWith("/images"))
            return QStringLiteral("사진은 %1MB까지 올릴 수 있어요.")
                .arg(PictureMaxBytes / (1024 * 1024));
        if (endsWith("/pos/import"))
            return QStringLiteral("POS 파일은 %1MB까지 올릴 수 있어요.")
                .arg(PosFileMaxBytes / (1024 * 1024));
        return QStringLiteral("보낸 내용이 너무 커요. 한 번에 %1MB까지 받을 수 있어요.")
            .arg(PayloadMaxBytes / (1024 * 1024));
    case 414:
        return QStringLiteral("주소가 너무 길어요.");
    case 400:
        return QStringLiteral("요청을 읽지 못했어요. 형식을 확인해 주세요.");
    default:
        return QStringLiteral("요청을 처리하지 못했어요(%1).").arg(status);
    }
}

// A request that carries a body but says neither how long it is nor that it comes in chunks.
bool lacksLength(const httplib::Request &request)
{
    const bool withBody =
        request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    return withBody && !request.has_header("Content-Length") &&
           !request.has_header("Transfer-Encoding");
}

Reply failedInside()
{
    return Reply::detail(500, QStringLiteral("서버에 문제가 생겼어요. 잠시 뒤 다시 해 주세요."));
}

ApiRequest toApiRequest(const httplib::Request &in)
{
    ApiRequest out;
    out.method = QByteArray::fromStdString(in.method);
    out.path = QString::fromStdString(in.path);
    const auto mark = in.target.find('?');
    if (mark != std::string::npos)
        out.rawQuery = QByteArray::fromStdString(in.target.substr(mark + 1));
    for (const auto &[key, value] : in.params)
        out.query.append({QString::fromStdString(key), QString::fromStdString(value)});
    for (const auto &[name, value] : in.headers) {
        const QByteArray lower = QByteArray::fromStdString(name).toLower();
        // The library adds these itself; they were never sent.
        if (lower == "remote_addr" || lower == "remote_port" || lower == "local_addr" ||
            lower == "local_port")
            continue;
        out.headers.append({lower, QByteArray::fromStdString(value)});
    }
    out.body = QByteArray::fromStdString(in.body);
    for (const auto &[name, file] : in.files) {
        out.parts.append({QString::fromStdString(file.name), QString::fromStdString(file.filename),
                          QString::fromStdString(file.content_type),
                          QByteArray::fromStdString(file.content)});
    }
    out.fromLoopback = in.remote_addr == "127.0.0.1" || in.remote_addr == "::1" ||
                       in.remote_addr == "::ffff:127.0.0.1";
    return out;
}

// The library gives handlers no hold on the connection, so the socket is found by its
// address pair among the process's descriptors and reset: the client sees the connection
// drop without a single byte of answer. A reset rather than an orderly close, because
// HTTP clients (Qt among them) quietly resend a request whose connection merely closed.
// The descriptor number stays taken by a spare socket, on which the library's own
// write and close then fail harmlessly.
void cutConnection(const httplib::Request &request)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &entry : fds.entryList(QDir::Files | QDir::System)) {
        bool ok = false;
        const int fd = entry.toInt(&ok);
        if (!ok)
            continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
            continue;
        const auto port = [](const sockaddr_storage &a) {
            if (a.ss_family == AF_INET)
                return int(ntohs(reinterpret_cast<const sockaddr_in &>(a).sin_port));
            if (a.ss_family == AF_INET6)
                return int(ntohs(reinterpret_cast<const sockaddr_in6 &>(a).sin6_port));
            return -1;
        };
        if (port(local) == request.local_port && port(peer) == request.remote_port) {
            const linger reset{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            const int spare = ::socket(AF_INET, SOCK_STREAM, 0);
            if (spare >= 0) {
                ::dup2(spare, fd);
                ::close(spare);
            } else {
                ::shutdown(fd, SHUT_RDWR);
            }
            return;
        }
    }
}

void writeReply(httplib::Response &response, const Reply &reply)
{
    response.status = reply.status;
    for (const auto &[name, value] : reply.headers)
        response.set_header(name.toStdString(), value.toStdString());
    if (reply.chunked) {
        const std::string body = reply.body.toStdString();
        response.set_chunked_content_provider(
            reply.contentType.toStdString(), [body](size_t offset, httplib::DataSink &sink) {
                const size_t left = offset < body.size() ? body.size() - offset : 0;
                if (left > 0)
                    sink.write(body.data() + offset, std::min<size_t>(16 * 1024, left));
                else
                    sink.done();
                return true;
            });
        return;
    }
    if (!reply.body.isEmpty() || !reply.contentType.isEmpty())
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

// A 200 that promises the whole body but sends half of it, then drops the connection.
void writeTruncated(httplib::Response &response, const Reply &reply)
{
    const std::string body = reply.body.toStdString();
    const size_t promised = std::max<size_t>(body.size(), 2);
    const size_t sent = promised / 2;
    response.status = 200;
    response.set_content_provider(
        promised,
        reply.contentType.isEmpty() ? "application/json" : reply.contentType.toStdString(),
        [body, sent](size_t offset, size_t, httplib::DataSink &sink) {
            if (offset == 0 && sent > 0)
                sink.write(body.data(), std::min(sent, body.size()));
            return false; // ends the response early: the library closes the connection
        });
}

} // namespace

HttpFront::HttpFront(Gateway &gateway, QObject *qtThreadContext)
    : m_gateway(gateway), m_context(qtThreadContext)
{
}

HttpFront::~HttpFront()
{
    // Requests in flight wait on the Qt thread, which is gone by now: stop accepting and let
    // the process end take the workers.
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.detach();
}

template <typename F> void HttpFront::onQtThread(F &&work)
{
    QMetaObject::invokeMethod(m_context, std::forward<F>(work), Qt::BlockingQueuedConnection);
}

bool HttpFront::start(quint16 port, const QString &certPath, const QString &keyPath, QString *error)
{
    m_tls = !certPath.isEmpty() && !keyPath.isEmpty();
    if (m_tls) {
        m_server = std::make_unique<httplib::SSLServer>(certPath.toLocal8Bit().constData(),
                                                        keyPath.toLocal8Bit().constData());
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    if (!m_server->is_valid()) {
        *error =
            QStringLiteral("cannot use the certificate %1 with the key %2").arg(certPath, keyPath);
        return false;
    }

    // Each keep-alive connection holds a worker while it waits for its next request, so
    // the pool must outnumber the clients that poll at once (the load bench runs 50).
    m_server->new_task_queue = [] { return new httplib::ThreadPool(128); };
    m_server->set_payload_max_length(PayloadMaxBytes);
    m_server->set_keep_alive_max_count(1000);
    m_server->set_keep_alive_timeout(30);
    // Answers go out at once; with Nagle on, a keep-alive answer waited ~40 ms for the ACK.
    m_server->set_tcp_nodelay(true);
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        serve(req, res);
    };
    m_server->set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request &req, httplib::Response &res) {
            const bool leaveBare = t_bareOnPurpose;
            t_bareOnPurpose = false;
            if (leaveBare || !res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            // Without a length the library reads a body until the connection ends or its read
            // time-out passes, then calls the request unreadable: say what is missing.
            if (res.status == 400 && lacksLength(req))
                res.status = 411;
            const Reply reply = Reply::detail(res.status, libraryRefusal(res.status, req.path));
            res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
            return httplib::Server::HandlerResponse::Handled;
        }));
    m_server->set_logger(
        [](const httplib::Request &, const httplib::Response &) { t_bareOnPurpose = false; });
    // Routing (and 404/405) is the Gateway's: every method of every path comes here.
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Delete(".*", handler);
    m_server->Options(".*", handler);

    int bound = 0;
    if (port == 0)
        bound = m_server->bind_to_any_port("127.0.0.1");
    else
        bound = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    if (bound <= 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port);
        return false;
    }
    m_port = quint16(bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    return true;
}

void HttpFront::serve(const httplib::Request &request, httplib::Response &response)
{
    ApiRequest in = toApiRequest(request);
    in.tls = m_tls;
    Gateway::Plan plan;
    // A failure inside (the database, above all) answers this request and keeps serving.
    onQtThread([&] {
        try {
            plan = m_gateway.begin(in);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "boss-server: %s %s failed: %s\n", in.method.constData(),
                         qPrintable(in.path), e.what());
            plan = {failedInside(), {}};
        }
    });

    switch (plan.fault.mode) {
    case Fault::Mode::Cut:
        cutConnection(request);
        return;
    case Fault::Mode::DoneCut:
        cutConnection(request);
        return;
    case Fault::Mode::Delay:
    case Fault::Mode::DoneLate:
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.fault.delayMs));
        break;
    default:
        break;
    }
    if (!plan.reply) {
        onQtThread([&] {
            try {
                plan.reply = m_gateway.answer(in);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "boss-server: %s %s failed: %s\n", in.method.constData(),
                             qPrintable(in.path), e.what());
                plan.reply = failedInside();
            }
        });
    }
    t_bareOnPurpose = plan.reply->body.isEmpty();
    if (plan.fault.mode == Fault::Mode::Truncate)
        writeTruncated(response, *plan.reply);
    else
        writeReply(response, *plan.reply);
}
