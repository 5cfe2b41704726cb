#pragma once

#include "services/sewoo_printer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One printed line as an ESC/POS printer would put it on paper.
struct PrintedLine
{
    int align = 0; // 0 left, 1 centre, 2 right
    bool bold = false;
    QString text;
    QByteArray raw;
    int width = 0; // columns: a double-byte character takes two, as on the printer

    // "L text", "C **bold text**"; an empty line is just its alignment letter.
    QString render() const;
};

struct PrintedCut
{
    char function = 'A'; // GS V function A (cut now) or B (feed, then cut)
    bool partial = false;
    int distance = 0;
};

struct PrintedReceipt
{
    QList<PrintedLine> lines;
    std::optional<PrintedCut> cut;
    // Everything a careful printer would stumble over: unknown commands, split
    // double-byte characters, text left without a line feed, lines too wide, …
    QStringList warnings;

    // The lines rendered, then "----- partial cut (n=15) -----" when it was cut.
    QStringList render() const;
};

// Turns an ESC/POS byte stream back into receipts. Text is decoded from code page 949
// while double-byte mode is on (as after ESC @ on Korean-market printers).
class EscPosDecoder
{
public:
    // columns: lines wider than this are flagged; 0 checks no width.
    explicit EscPosDecoder(int columns = 0);

    void feed(const QByteArray &bytes);
    // The end of the stream: flags a command cut short and text without a line feed.
    void finish();
    // The receipts cut so far, then the one still open if anything is on it.
    QList<PrintedReceipt> receipts() const;

    static QString fromCp949(const QByteArray &bytes);

private:
    void step();
    void warn(const QString &warning);
    bool lineHasText() const { return !m_raw.isEmpty(); }
    void endLine();
    void cut(char function, bool partial, int distance);

    int m_columns;
    QByteArray m_pending;
    QList<PrintedReceipt> m_done;
    PrintedReceipt m_open;
    QByteArray m_raw;
    int m_align = 0;
    int m_lineAlign = 0;
    bool m_bold = false;
    bool m_lineBold = false;
    bool m_doubleByte = true;
    bool m_initialised = false;
    bool m_finished = false;
};

// A network receipt printer on a loopback port ("NET,127.0.0.1:<port>"), one
// connection at a time, like the real ones. Each connection's bytes are decoded when
// the sender closes, before the printer closes its side, so a finished job's receipt
// is already here when the job returns.
class FakePrinter
{
public:
    struct Options
    {
        int columns = 0;
        // Accepts connections and then never reads, like a printer out of paper.
        bool stopReading = false;
        // The socket's receive buffer in bytes (0: the system's); small makes a stalled
        // printer push back quickly.
        int receiveBuffer = 0;
    };

    FakePrinter();
    FakePrinter(Options options);
    ~FakePrinter();
    FakePrinter(const FakePrinter &) = delete;
    FakePrinter &operator=(const FakePrinter &) = delete;

    quint16 port() const { return m_port; }
    QString setting() const;

    QList<PrintedReceipt> receipts() const;
    // Every byte received, over all connections.
    QByteArray bytes() const;
    int connections() const { return m_connections.load(); }

private:
    void serve();
    void readConnection(int fd);

    Options m_options;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::atomic<int> m_connections{0};
    std::vector<int> m_held;
    mutable std::mutex m_lock;
    QList<PrintedReceipt> m_receipts;
    QByteArray m_bytes;
    std::thread m_thread;
};

// Readable job results in test failures.
inline char *toString(const SewooResult &result)
{
    return qstrdup(QByteArray("(" + QByteArray::number(result.code) + ", " +
                              QByteArray::fromStdString(result.stage) + ")")
                       .constData());
}
