# Builds the Windows half of the installer check (plain Win32) with mingw-w64 and runs it
# under wine. cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch> -P check_installer_trust.cmake
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(NOT MINGW_CXX OR NOT WINE)
    message("SKIPPED: needs x86_64-w64-mingw32-g++-posix (g++-mingw-w64-x86-64) and wine64")
    return()
endif()

file(MAKE_DIRECTORY ${WORK_DIR})
set(probe ${WORK_DIR}/installer_trust_probe.exe)
execute_process(
    COMMAND ${MINGW_CXX} -std=c++20 -O1 -Wall -Wextra -Werror -static
            -I${SOURCE_DIR}/app/platform
            ${SOURCE_DIR}/tests/windows/installer_trust_probe.cpp
            ${SOURCE_DIR}/app/platform/installer_trust_win.cpp
            -lwintrust -lcrypt32 -o ${probe}
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the installer check does not build with mingw-w64")
endif()

set(ENV{WINEPREFIX} ${WORK_DIR}/wineprefix)
set(ENV{WINEDEBUG} -all)
execute_process(COMMAND ${WINE} ${probe} RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the installer check failed under wine: ${err}")
endif()
