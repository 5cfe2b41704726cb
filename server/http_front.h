#pragma once

#include "exchange.h"

#include <QObject>
#include <QString>

#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class Gateway;

// The HTTP(S) listener on 127.0.0.1. cpp-httplib reads requests on its own worker threads;
// each request is handed to the Gateway on the Qt thread (blocking that worker only), and
// the worker then carries out delays, cuts and truncated answers itself.
class HttpFront final
{
public:
    HttpFront(Gateway &gateway, QObject *qtThreadContext);
    ~HttpFront();
    HttpFront(const HttpFront &) = delete;
    HttpFront &operator=(const HttpFront &) = delete;

    // Binds and starts serving; TLS when both paths are given.
    bool start(quint16 port, const QString &certPath, const QString &keyPath, QString *error);
    quint16 port() const { return m_port; }
    bool tls() const { return m_tls; }

private:
    void serve(const httplib::Request &request, httplib::Response &response);
    template <typename F> void onQtThread(F &&work);

    Gateway &m_gateway;
    QObject *m_context;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    quint16 m_port = 0;
    bool m_tls = false;
};
