# Linux on arm64 (aarch64), cross-built with Debian's crossbuild-essential-arm64 against
# the :arm64 development packages of multiarch (scripts/install-deps.sh arm64). Only the
# launcher of media is built this way (scripts/build-arm64.sh); its test runs it with
# qemu-aarch64 from the x86-64 build.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps both systems' files under /usr: headers shared, libraries in
# /usr/lib/aarch64-linux-gnu, which CMake searches by the library architecture. The
# build's own programs are this machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Each architecture has its fltk-config and pkg-config, which name its own libraries.
set(FLTK_CONFIG /usr/bin/aarch64-linux-gnu-fltk-config CACHE FILEPATH "fltk-config of arm64")
set(PKG_CONFIG_EXECUTABLE /usr/bin/aarch64-linux-gnu-pkg-config CACHE FILEPATH
    "pkg-config of arm64")
