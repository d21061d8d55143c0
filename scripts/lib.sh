# shellcheck shell=sh
# What the scripts share. Each sources it from the repository's root:
#
#   cd "$(dirname "$0")/.."
#   . scripts/lib.sh
#
# JOBS (default: every processor) is how many compilers run at once.
JOBS="${JOBS:-$(nproc)}"
ROOT=$(pwd)
# scripts/build-windows.sh builds the Windows edition here; the Linux builds are told
# where, so that media take in its launcher.exe and its end-to-end tests find it.
WINDOWS_BUILD="$ROOT/build-windows"
# scripts/build-arm64.sh cross-builds the arm64 Linux launcher here; media take it in
# too, and its end-to-end test runs it under qemu.
ARM64_BUILD="$ROOT/build-arm64"

# build_linux FOLDER TARGETS [CMAKE_OPTION...]: configures the Linux build in FOLDER
# with the options given and builds TARGETS, a list of target names ("" for all).
build_linux() {
  folder=$1
  targets=$2
  shift 2
  cmake -S "$ROOT" -B "$folder" -DLAUNCHER_WINDOWS_BUILD="$WINDOWS_BUILD" \
    -DLAUNCHER_ARM64_BUILD="$ARM64_BUILD" "$@"
  if [ -n "$targets" ]; then
    # Unquoted on purpose: the list is split into its names.
    # shellcheck disable=SC2086
    cmake --build "$folder" -j"$JOBS" --target $targets
  else
    cmake --build "$folder" -j"$JOBS"
  fi
}

# run_tests FOLDER [CTEST_OPTION...]: runs the tests of the build in FOLDER. When some
# fail, their failure messages are repeated at the end: a long run's log is read from
# its tail, and the messages would otherwise lie among thousands of passing lines.
run_tests() {
  folder=$1
  shift
  if ctest --test-dir "$folder" --output-on-failure "$@"; then
    return 0
  fi
  echo "== the failures again"
  # From each failure message to the blank line that ends it, and the failed case's name.
  awk '/: Failure$|ERROR: AddressSanitizer|runtime error:|definitely lost in/ { shown = 12 }
       /^$/ { shown = 0 }
       shown > 0 { print; shown-- }
       /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { print }' "$folder/Testing/Temporary/LastTest.log" | tail -n 40
  return 1
}
