# Builds the alerts' Windows half (audio volume, window to front, sleep inhibitor) with
# mingw-w64 and, where wine is installed, runs its checks. Run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P
include(${CMAKE_CURRENT_LIST_DIR}/windows_check.cmake)
windows_check(alerts_check.exe "alerts checks"
    ${SOURCE_DIR}/app/platform/alerts_win.cpp ${SOURCE_DIR}/tests/windows/alerts_check.cpp
    -lole32 -lshell32)
