#pragma once

#include "exchange.h"

#include <optional>

class Control;
class MartApi;

// Decides, on the Qt thread, what becomes of each request: a control request, a scripted
// failure or an ordinary answer of the API.
class Gateway final
{
public:
    Gateway(MartApi &api, Control *control); // control is null when the interface is off

    struct Plan
    {
        std::optional<Reply> reply; // absent: call answer() once the fault's part is done
        Fault fault;
    };
    Plan begin(const ApiRequest &request);
    Reply answer(const ApiRequest &request);

private:
    MartApi &m_api;
    Control *m_control;
};
