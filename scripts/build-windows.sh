#!/bin/sh
# Cross-builds the Windows edition with MinGW-w64: build-windows/x86_64 (with its tests,
# which run under Wine: ctest --test-dir build-windows/x86_64) and build-windows/i686
# (for every Windows; built only, as 32-bit programs cannot run here). Both are static
# release builds with warnings as errors. Extra arguments go to both configurations.
set -eu
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"

build() {
  target=$1
  tests=$2
  shift 2
  echo "== Windows $target"
  folder=build-windows/$target
  # The toolchain counts at the first configuration only; CMake warns when given it again.
  toolchain=
  [ -f "$folder/CMakeCache.txt" ] || toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-$target.cmake
  cmake -S . -B "$folder" $toolchain -DCMAKE_BUILD_TYPE=MinSizeRel -DLAUNCHER_WERROR=ON \
    -DLAUNCHER_TESTS="$tests" "$@"
  cmake --build "$folder" -j"$JOBS"
}

build x86_64 ON "$@"
build i686 OFF "$@"
