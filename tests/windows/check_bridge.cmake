# Builds the printer bridge's Windows half with mingw-w64 and, where wine is installed,
# runs its checks against the recording SDK. Run as: cmake -DSOURCE_DIR=… -DWORK_DIR=… -P
include(${CMAKE_CURRENT_LIST_DIR}/windows_check.cmake)
windows_check_need_mingw()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/nocut ${WORK_DIR}/elsewhere)
set(runtime -static-libgcc -static-libstdc++)

set(sdk ${SOURCE_DIR}/tests/support/recording_sdk/recording_sdk.cpp)
windows_check_build(${runtime} -shared -static ${sdk} -o ${WORK_DIR}/printer.sdk.dll)
windows_check_build(${runtime} -shared -static -DRECORDING_SDK_WITHOUT_CUT ${sdk}
    -o ${WORK_DIR}/nocut/printer.sdk.dll)
windows_check_build(${runtime} -I${SOURCE_DIR}/app -I${SOURCE_DIR}/tests/support/recording_sdk
    ${SOURCE_DIR}/app/services/sewoo_printer.cpp ${SOURCE_DIR}/app/services/sewoo_printer_win.cpp
    ${SOURCE_DIR}/tests/windows/bridge_check.cpp -static -o ${WORK_DIR}/bridge_check.exe)
file(COPY ${WORK_DIR}/bridge_check.exe DESTINATION ${WORK_DIR}/elsewhere)
message("built bridge_check.exe and the recording printer.sdk.dll with mingw-w64")

windows_check_need_wine()
windows_check_run("bridge checks" 240 bridge_check.exe)
# The same program from a folder of its own, started in the folder that holds a DLL.
windows_check_run("the planted-DLL check" 120 elsewhere/bridge_check.exe --planted-in-working-folder)
