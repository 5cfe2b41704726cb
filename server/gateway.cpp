#include "gateway.h"

#include "control.h"
#include "mart_api.h"

Gateway::Gateway(MartApi &api, Control *control) : m_api(api), m_control(control) {}

Gateway::Plan Gateway::begin(const ApiRequest &request)
{
    if (Control::isControlPath(request.path)) {
        // Without the flag, or from another machine, the control interface does not exist.
        if (!m_control || !request.fromLoopback)
            return {Reply::detail(404, QStringLiteral("없는 주소예요.")), {}};
        return {m_control->handle(request), {}};
    }
    if (!m_control)
        return {m_api.handle(request), {}};

    m_control->record(request);
    const Fault fault = m_control->takeFault(request);
    switch (fault.mode) {
    case Fault::Mode::None:
    case Fault::Mode::DoneCut:
    case Fault::Mode::DoneLate:
        // Carried out now; the HTTP front then loses the answer.
        return {m_api.handle(request), fault};
    case Fault::Mode::Status: {
        Reply r = fault.detail ? Reply::detail(fault.status, *fault.detail) : Reply();
        if (!fault.detail) {
            r.status = fault.status;
            r.contentType.clear();
        }
        return {r, fault};
    }
    case Fault::Mode::Garbage:
        return {Reply::bytes("application/json; charset=utf-8",
                             "<html><body><h1>502 Bad Gateway</h1></body></html>"),
                fault};
    case Fault::Mode::Delay:
    case Fault::Mode::Truncate:
    case Fault::Mode::Cut:
        // The HTTP front does its part first (waits, or cuts) and then asks for the answer.
        return {std::nullopt, fault};
    }
    return {m_api.handle(request), fault};
}

Reply Gateway::answer(const ApiRequest &request)
{
    return m_api.handle(request);
}
