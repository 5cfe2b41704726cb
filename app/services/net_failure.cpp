#include "services/net_failure.h"

#include "core/app_language.h"

namespace NetFailure {

QString slowText()
{
    return ui("인터넷이 느려요. 신호를 확인하고 다시 해 주세요.");
}
QString socketText()
{
    return ui("인터넷이 안 잡혀요. 연결을 확인해 주세요.");
}
QString cutText()
{
    return ui("연결이 끊겼어요. 다시 해 주세요.");
}
QString tlsText()
{
    return ui("연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요.");
}

QString text(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
        return slowText();
    case QNetworkReply::SslHandshakeFailedError:
        return tlsText();
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return socketText();
    default:
        break;
    }
    const int code = int(error);
    if (code >= 101 && code <= 199) // proxy failures: the way out is blocked
        return socketText();
    // Closed early, reset, aborted, a truncated answer (even one marked 200), a broken protocol.
    return cutText();
}

} // namespace NetFailure
