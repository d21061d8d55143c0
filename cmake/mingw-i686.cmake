# Windows on 32-bit x86 with MinGW-w64, for every Windows. Built, never run here:
# 64-bit Wine cannot run it, and 32-bit Wine would replace the 64-bit one.
set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
