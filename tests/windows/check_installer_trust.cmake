# Builds the Windows half of the installer check (plain Win32) with mingw-w64 and runs it
# under wine. cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch> -P check_installer_trust.cmake
include(${CMAKE_CURRENT_LIST_DIR}/windows_check.cmake)
windows_check(installer_trust_probe.exe "the installer check"
    -I${SOURCE_DIR}/app/platform
    ${SOURCE_DIR}/tests/windows/installer_trust_probe.cpp
    ${SOURCE_DIR}/app/platform/installer_trust_win.cpp
    -lwintrust -lcrypt32)
