#pragma once

#include "platform/device_queries.h"

#include <QList>

// Records the programs asked for and answers with canned output and device lists.
class FakeDeviceQueries final : public DeviceQueries
{
public:
    struct Run
    {
        QString program;
        QStringList arguments;
    };

    // The next programs' standard output; std::nullopt plays a program that cannot start.
    std::optional<QByteArray> output;
    QStringList printers;
    QStringList ports;
    QString usbDevice;
    QList<Run> runs;

    QCoro::Task<std::optional<QByteArray>> run(QString program, QStringList arguments) override
    {
        runs.append(Run{program, arguments});
        const std::optional<QByteArray> answer = output;
        co_return answer;
    }
    QStringList usbPrinters() override { return printers; }
    QStringList serialPorts() override { return ports; }
    QString usbPrinterDevice() override { return usbDevice; }
};
