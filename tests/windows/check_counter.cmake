# Builds the counter's Windows half (log-on entry, restart registration, session end) with
# mingw-w64 and, where wine is installed, runs its checks. Run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT MINGW_CXX)
    message("SKIPPED: x86_64-w64-mingw32-g++-posix is not installed (package g++-mingw-w64-x86-64)")
    return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${MINGW_CXX} -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -static
        -I${SOURCE_DIR}/app ${SOURCE_DIR}/app/platform/counter_win.cpp ${SOURCE_DIR}/tests/windows/counter_check.cpp
        -ladvapi32 -luser32 -o ${WORK_DIR}/counter_check.exe
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mingw-w64 build failed:\n${out}${err}")
endif()
message("built counter_check.exe with mingw-w64")

find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT WINE)
    find_program(WINE NAMES wine64 wine)
endif()
if(NOT WINE)
    message("SKIPPED: built, but wine is not installed to run it (package wine64)")
    return()
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WORK_DIR}/wineprefix WINEDEBUG=-all
            ${WINE} counter_check.exe
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "counter checks under wine failed (${rc}):\n${err}")
endif()
