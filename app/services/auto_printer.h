#pragma once

#include "models/order.h"

#include <QCoroTask>
#include <QString>

// What the watcher needs of the receipt printer to print new orders by itself.
// The application's one is an adapter over PrinterLink.
class AutoPrinter
{
public:
    virtual ~AutoPrinter() = default;
    // Reads the printer settings once; later calls do nothing.
    virtual QCoro::Task<void> load() = 0;
    // Automatic printing is switched on and the printer is set up.
    virtual bool enabled() const = 0;
    // Prints one order's receipt; a failure may throw and is ignored by the caller.
    virtual QCoro::Task<void> print(RazeVered order, QString martName) = 0;
};
