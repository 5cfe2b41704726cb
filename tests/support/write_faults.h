#pragma once

#include "services/boss_api.h"

#include "stand_in_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <chrono>

// The ways one owner action meets a bad day at the counter. Each feature's write test crosses
// its writes with all of them and checks the server's records (one per action), the screen's
// state and the message shown.
enum class WriteFault
{
    DroppedAfterWork, // the server carried the write out, then the connection dropped
    LateAfterTimeout, // the server carried it out and answered after the client gave up
    Refused409,       // refused: the record changed meanwhile
    Refused500,       // refused: the server failed
    DoublePress,      // the owner pressed twice (double click, Enter and click)
    DialogClosed,     // the owner closed the dialog while it was saving
};
Q_DECLARE_METATYPE(WriteFault)

inline QString writeFaultName(WriteFault fault)
{
    switch (fault) {
    case WriteFault::DroppedAfterWork:
        return QStringLiteral("answer dropped after the work");
    case WriteFault::LateAfterTimeout:
        return QStringLiteral("answer after the time-out");
    case WriteFault::Refused409:
        return QStringLiteral("refused 409");
    case WriteFault::Refused500:
        return QStringLiteral("refused 500");
    case WriteFault::DoublePress:
        return QStringLiteral("double press");
    case WriteFault::DialogClosed:
        return QStringLiteral("dialog closed mid-save");
    }
    return {};
}

inline QList<WriteFault> allWriteFaults()
{
    return {WriteFault::DroppedAfterWork, WriteFault::LateAfterTimeout, WriteFault::Refused409,
            WriteFault::Refused500,       WriteFault::DoublePress,      WriteFault::DialogClosed};
}

// The refusal texts the stand-in server is told to send, so a test can check the owner sees
// the server's own words.
inline QString refusal409()
{
    return QStringLiteral("다른 곳에서 먼저 바뀌었어요. 새로 불러왔어요.");
}
inline QString refusal500()
{
    return QStringLiteral("잠시 뒤에 다시 해 주세요.");
}

// Arms the server for the fault on the next `method` request under `path`; faults of the
// owner's own doing (a double press, a closed dialog) arm nothing. While a LateAfterTimeout
// guard lives, the client gives up after 400 ms and the server answers after 1.5 s.
class ArmedWriteFault
{
public:
    ArmedWriteFault(StandInServer &server, DiveVoz &api, WriteFault fault, const QString &path,
                    const QByteArray &method)
        : m_api(api), m_late(fault == WriteFault::LateAfterTimeout)
    {
        QJsonObject how{{QStringLiteral("path"), path},
                        {QStringLiteral("method"), QString::fromLatin1(method)}};
        switch (fault) {
        case WriteFault::DroppedAfterWork:
            how.insert(QStringLiteral("mode"), QStringLiteral("done_cut"));
            break;
        case WriteFault::LateAfterTimeout:
            how.insert(QStringLiteral("mode"), QStringLiteral("done_late"));
            how.insert(QStringLiteral("delay_ms"), 1500);
            api.setTimeouts(std::chrono::milliseconds(400), std::chrono::milliseconds(400));
            break;
        case WriteFault::Refused409:
            how.insert(QStringLiteral("mode"), QStringLiteral("status"));
            how.insert(QStringLiteral("status"), 409);
            how.insert(QStringLiteral("detail"), refusal409());
            break;
        case WriteFault::Refused500:
            how.insert(QStringLiteral("mode"), QStringLiteral("status"));
            how.insert(QStringLiteral("status"), 500);
            how.insert(QStringLiteral("detail"), refusal500());
            break;
        case WriteFault::DoublePress:
        case WriteFault::DialogClosed:
            return;
        }
        server.failNext(1, how);
    }
    ~ArmedWriteFault()
    {
        if (m_late)
            m_api.setTimeouts(std::chrono::seconds(12), std::chrono::seconds(45));
    }
    ArmedWriteFault(const ArmedWriteFault &) = delete;
    ArmedWriteFault &operator=(const ArmedWriteFault &) = delete;

private:
    DiveVoz &m_api;
    bool m_late;
};

// Adds one row per fault for a write, named "<write>: <fault>", with a WriteFault column
// called "fault" (declare it first with QTest::addColumn<WriteFault>("fault")).
inline void addWriteFaultRows(const QString &write,
                              const QList<WriteFault> &faults = allWriteFaults())
{
    for (const WriteFault fault : faults)
        QTest::newRow(qPrintable(write + QStringLiteral(": ") + writeFaultName(fault))) << fault;
}

// The rows of a create whose answer is lost, with the columns "faults" (armed in turn),
// "timeoutMs" (0: the client's usual) and "firstSnack" (what the owner reads first; empty: the
// create is found at once): dropped after the work, answered after the time-out, and dropped
// with the fresh list unreadable too, when the owner reads cannotCheck and presses again.
inline void addLostCreateRows(const QString &path, const QString &cannotCheck)
{
    QTest::addColumn<QJsonArray>("faults");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("firstSnack");
    const auto fault = [&path](const char *mode) {
        return QJsonObject{{QStringLiteral("mode"), QString::fromLatin1(mode)},
                           {QStringLiteral("path"), path}};
    };
    QJsonObject late = fault("done_late");
    late.insert(QStringLiteral("delay_ms"), 1500);
    QTest::newRow("dropped after the work") << QJsonArray{fault("done_cut")} << 0 << QString();
    QTest::newRow("answered after the time-out") << QJsonArray{late} << 400 << QString();
    QTest::newRow("lost, and the list cannot be read")
        << QJsonArray{fault("done_cut"), fault("cut")} << 0 << cannotCheck;
}
