# What the checks of the Windows halves share: build with mingw-w64, run under wine, and say
# "SKIPPED:" (the ctest skip mark) where either is not installed. Included by check_*.cmake,
# which run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P

# Finds MINGW_CXX, or ends the calling script as skipped.
macro(windows_check_need_mingw)
    find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
    if(NOT MINGW_CXX)
        message("SKIPPED: x86_64-w64-mingw32-g++-posix is not installed (package g++-mingw-w64-x86-64)")
        return()
    endif()
endmacro()

# Finds WINE, or ends the calling script as skipped (what was built stays built).
macro(windows_check_need_wine)
    find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
    if(NOT WINE)
        find_program(WINE NAMES wine64 wine)
    endif()
    if(NOT WINE)
        message("SKIPPED: built, but wine is not installed to run it (package wine64)")
        return()
    endif()
endmacro()

# One mingw-w64 compile with the project's warnings as errors; the arguments are the rest of
# the command line (sources, flags, -o output).
function(windows_check_build)
    execute_process(COMMAND ${MINGW_CXX} -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "mingw-w64 build failed:\n${out}${err}")
    endif()
endfunction()

# Runs program (a path below WORK_DIR, then its arguments) under wine in WORK_DIR's own
# prefix; a failure names what failed.
function(windows_check_run what timeout program)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WORK_DIR}/wineprefix WINEDEBUG=-all
                ${WINE} ${program} ${ARGN}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${timeout})
    message("${out}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} under wine failed (${rc}):\n${err}")
    endif()
endfunction()

# The whole check of a Windows half that is one statically linked program: exe built from
# the sources and libraries that follow, then run under wine; "what" names it in a failure.
macro(windows_check exe what)
    windows_check_need_mingw()
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    windows_check_build(-static -I${SOURCE_DIR}/app ${ARGN} -o ${WORK_DIR}/${exe})
    message("built ${exe} with mingw-w64")
    windows_check_need_wine()
    windows_check_run("${what}" 240 ${exe})
endmacro()
