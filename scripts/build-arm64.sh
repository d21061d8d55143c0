#!/bin/sh
# Cross-builds the launcher of media for arm64 (aarch64) Linux into build-arm64/, with
# Debian's cross compilers and the :arm64 libraries of multiarch (scripts/install-deps.sh
# arm64). Only what a medium needs: the launcher, stripped into
# build-arm64/share/install-launcher/launcher.aarch64, where the Linux builds that
# scripts/lib.sh configures take it in beside their own. No tests are built here: the
# x86-64 build runs this launcher end to end under qemu-aarch64 (ctest -L arm64_e2e).
# Extra arguments go to the configuration.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

# The toolchain counts at the first configuration only; CMake warns when given it again.
toolchain=
[ -f "$ARM64_BUILD/CMakeCache.txt" ] || toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux.cmake
cmake -S . -B "$ARM64_BUILD" $toolchain -DLAUNCHER_TESTS=OFF "$@"
cmake --build "$ARM64_BUILD" -j"$JOBS" --target media_launcher
launcher=$ARM64_BUILD/share/install-launcher/launcher.aarch64
echo "build-arm64: $launcher, $(wc -c <"$launcher") bytes"
