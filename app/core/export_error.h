#pragma once

#include <QString>

#include <exception>
#include <string>

// Saving a table failed; the message is ready to show the owner.
class ExportError : public std::exception
{
public:
    explicit ExportError(QString message)
        : m_message(std::move(message)), m_what(m_message.toStdString())
    {
    }
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};
