# Builds the printer bridge's Windows half with mingw-w64 and, where wine is installed,
# runs its checks against the recording SDK. Run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT MINGW_CXX)
    message("SKIPPED: x86_64-w64-mingw32-g++-posix is not installed (package g++-mingw-w64-x86-64)")
    return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/nocut ${WORK_DIR}/elsewhere)
set(flags -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -static-libgcc -static-libstdc++)

function(build)
    execute_process(COMMAND ${MINGW_CXX} ${flags} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "mingw-w64 build failed:\n${out}${err}")
    endif()
endfunction()

set(sdk ${SOURCE_DIR}/tests/support/recording_sdk/recording_sdk.cpp)
build(-shared -static ${sdk} -o ${WORK_DIR}/printer.sdk.dll)
build(-shared -static -DRECORDING_SDK_WITHOUT_CUT ${sdk} -o ${WORK_DIR}/nocut/printer.sdk.dll)
build(-I${SOURCE_DIR}/app -I${SOURCE_DIR}/tests/support/recording_sdk
    ${SOURCE_DIR}/app/services/sewoo_printer.cpp ${SOURCE_DIR}/app/services/sewoo_printer_win.cpp
    ${SOURCE_DIR}/tests/windows/bridge_check.cpp -static -o ${WORK_DIR}/bridge_check.exe)
file(COPY ${WORK_DIR}/bridge_check.exe DESTINATION ${WORK_DIR}/elsewhere)
message("built bridge_check.exe and the recording printer.sdk.dll with mingw-w64")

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
            ${WINE} bridge_check.exe
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bridge checks under wine failed (${rc}):\n${err}")
endif()

# The same program from a folder of its own, started in the folder that holds a DLL.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WORK_DIR}/wineprefix WINEDEBUG=-all
            ${WINE} elsewhere/bridge_check.exe --planted-in-working-folder
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the planted-DLL check under wine failed (${rc}):\n${err}")
endif()
