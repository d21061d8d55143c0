#!/bin/sh
# Installs what is missing, builds everything, and runs every test: the arm64 launcher
# cross-built first, so that media take it in; once in a plain build, and the arm64
# launcher under qemu-aarch64 (skipped, and said so, where its packages cannot be
# installed); the programs without a display again under valgrind, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer; then both Windows builds, the
# Windows tests under Wine, the Windows launcher and menutool.exe end to end under
# Wine (menutool.exe runs the tool tests' program cases), the Debian
# package unpacked into a private folder and used, and a bounded run of every fuzz target
# (FUZZ_SECONDS each, default 60). Any failure, memory error, leak or sanitizer report
# fails the run.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

# stage NAME: a heading with the minutes the run has taken so far, to see where they go.
STARTED=$(date +%s)
stage() {
  echo "== $1 ($(( ($(date +%s) - STARTED) / 60 )) min in)"
}

scripts/install-deps.sh linux windows
# Multiarch packages and qemu: a machine may be unable to install them.
arm64=yes
scripts/install-deps.sh arm64 || arm64=no

if [ $arm64 = yes ]; then
  stage "arm64 launcher"
  JOBS="$JOBS" scripts/build-arm64.sh
else
  echo "== arm64 launcher: SKIPPED: scripts/install-deps.sh arm64 could not install the" \
    "arm64 packages or qemu-user; media are made without launcher.aarch64"
fi

stage "plain build"
# The benchmarks are built, not run, so that they keep compiling. Line tables (-g1)
# are all that test reports and valgrind's need: a third less time per test file
# than full debug information.
build_linux build "" -DLAUNCHER_TESTS=ON -DLAUNCHER_BENCH=ON \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# The Windows launcher's end-to-end tests wait for the Windows build, below; the arm64
# launcher's run in a stage of their own.
run_tests build -j"$JOBS" -LE "windows_e2e|arm64_e2e"

if [ $arm64 = yes ]; then
  stage "the arm64 launcher under qemu-aarch64"
  run_tests build --no-tests=error -L arm64_e2e
fi

stage "valgrind"
BUILD=build scripts/valgrind.sh

stage "sanitizer build"
# -O1 and line tables only: the sanitizers' usual level, their reports keep file and
# line, and the build takes some 40 % less time than -O2 with full debug information.
build_linux build-sanitize "" -DLAUNCHER_TESTS=ON -DLAUNCHER_SANITIZE=ON \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0" \
  run_tests build-sanitize -j"$JOBS" -LE "windows_e2e|arm64_e2e"

stage "Windows builds"
JOBS="$JOBS" scripts/build-windows.sh
stage "Windows tests under Wine"
run_tests build-windows/x86_64 -j"$JOBS"

stage "the Windows launcher and menutool.exe end to end under Wine"
# Media take launcher.exe in now that the Windows build has made it.
cmake --build build -j"$JOBS" --target media_launchers
run_tests build --no-tests=error -L windows_e2e

stage "Debian package"
BUILD=build scripts/package-test.sh

stage "fuzzing"
scripts/fuzz.sh
stage "every stage passed"
