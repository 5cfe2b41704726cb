#pragma once
// The tally the checks of the Windows halves keep: a PASS or FAIL line per check, then the
// totals, and the exit code the cmake script reads.

#include <cstdio>
#include <string>

namespace tally {

inline int passed = 0;
inline int failed = 0;

// A failure that has more to say than its name prints that under the FAIL line.
inline void check(bool ok, const std::string &what, const std::string &detail = {})
{
    if (ok) {
        ++passed;
        std::printf("PASS %s\n", what.c_str());
        return;
    }
    ++failed;
    std::printf("FAIL %s\n", what.c_str());
    if (!detail.empty())
        std::printf("%s\n", detail.c_str());
}

// The totals; 0 when every check passed.
inline int finish()
{
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace tally
