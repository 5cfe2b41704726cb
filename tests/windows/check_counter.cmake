# Builds the counter's Windows half (log-on entry, restart registration, session end) with
# mingw-w64 and, where wine is installed, runs its checks. Run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P
include(${CMAKE_CURRENT_LIST_DIR}/windows_check.cmake)
windows_check(counter_check.exe "counter checks"
    ${SOURCE_DIR}/app/platform/counter_win.cpp ${SOURCE_DIR}/tests/windows/counter_check.cpp
    -ladvapi32 -luser32)
