#pragma once

#include <QString>

#include <exception>
#include <string>

// How a server operation failed. The message is ready to show the owner.
class ApiError : public std::exception
{
public:
    enum Kind
    {
        NoNetwork,  // the server could not be reached (time-out, socket, cut connection, TLS)
        Refused,    // the server answered with a status other than 200
        Unreadable, // the answer could not be read into its record
        Local       // a step on this computer failed (the credential store)
    };

    ApiError(Kind kind, QString message, int status = 0)
        : m_kind(kind), m_message(std::move(message)), m_status(status),
          m_what(m_message.toStdString())
    {
    }

    Kind kind() const { return m_kind; }
    bool isNoNetwork() const { return m_kind == NoNetwork; }
    QString message() const { return m_message; }
    int status() const { return m_status; }
    const char *what() const noexcept override { return m_what.c_str(); }
    // One line for the log: the kind, the status and the owner's message.
    QString logText() const
    {
        static const char *const names[] = {"no network", "refused", "unreadable", "local"};
        return QStringLiteral("%1 (status %2): %3")
            .arg(QLatin1String(names[m_kind]))
            .arg(m_status)
            .arg(m_message);
    }

private:
    Kind m_kind;
    QString m_message;
    int m_status;
    std::string m_what;
};
