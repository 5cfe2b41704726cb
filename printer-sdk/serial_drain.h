#pragma once

// How long closing a serial port waits for its output queue. Plain C++, header only,
// so that the rule can be run against a simulated line in tests.

#include <algorithm>

namespace psdk {

// Milliseconds the line needs for `bytes` at `baud` (8N1: ten bits a byte), rounded up.
inline long long serialSendMs(long long bytes, int baud)
{
    if (bytes <= 0)
        return 0;
    const long long bitsPerSecond = std::max(baud, 300);
    return (bytes * 10 * 1000 + bitsPerSecond - 1) / bitsPerSecond;
}

// Waits until the output queue is empty. Each time the queue shrinks the wait starts
// again, allowing twice the time the bytes still queued need at the line's speed plus
// `slackMs` (printers pause while their own buffer is full); a queue that stops
// shrinking for that long is given up on. queued() gives the bytes still queued (< 0 on
// an error), now() milliseconds, pause() waits a little. True when the queue emptied.
template <typename Queued, typename Now, typename Pause>
bool drainSerial(int baud, long long slackMs, Queued queued, Now now, Pause pause)
{
    long long left = queued();
    long long since = now();
    while (left > 0) {
        if (now() - since > 2 * serialSendMs(left, baud) + slackMs)
            return false;
        pause();
        const long long next = queued();
        if (next < 0)
            return false;
        if (next < left)
            since = now();
        left = next;
    }
    return left == 0;
}

} // namespace psdk
