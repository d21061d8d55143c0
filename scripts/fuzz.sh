#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, makes their seed corpora, and runs each target for
# FUZZ_SECONDS seconds (default 60); FUZZ_TARGETS names targets to run alone.
# Exits non-zero when any target crashes, leaks, hangs or breaks one of its checks;
# the input that did it is kept in build-fuzz/crashes/<target>/ and tried first on
# every later run, until it passes and is removed. What each run learns is kept in
# build-fuzz/corpus/ and fuzzing goes on from there next time.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
SECONDS_EACH="${FUZZ_SECONDS:-60}"
BUILD=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAUNCHER_FUZZ=ON -DLAUNCHER_SANITIZE=ON -DLAUNCHER_TESTS=OFF -DLAUNCHER_SHELL=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets

rm -rf "$BUILD/seeds"
"$BUILD/fuzz/MakeSeeds" "$BUILD/seeds"

# The loader and picture targets write a file for every input: memory is quicker.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# With -malloc_limit_mb one allocation of more than 1 GB is a fault: a size that a
# file claims must be checked before it is allocated.
LIMITS="-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024"

# retry_crashes TARGET: runs the inputs an earlier run kept for TARGET once each.
# Those that pass now are removed; false when any still fails.
retry_crashes() {
  kept=$(find "$BUILD/crashes/$1" -type f 2>/dev/null || true)
  [ -n "$kept" ] || return 0
  still=""
  for input in $kept; do
    # shellcheck disable=SC2086
    if "$BUILD/fuzz/$1" $LIMITS "$input" >"$BUILD/$1.retry.log" 2>&1; then
      rm -f "$input"
    else
      still="$still $input"
    fi
  done
  [ -z "$still" ] && return 0
  echo "$1 still fails on the kept inputs:$still"
  return 1
}

failed=""
for target in ${FUZZ_TARGETS:-$(cat "$BUILD/fuzz/targets.txt")}; do
  echo "== $target for ${SECONDS_EACH}s"
  if ! retry_crashes "$target"; then
    failed="$failed $target"
    continue
  fi
  mkdir -p "$BUILD/corpus/$target" "$BUILD/crashes/$target" "$BUILD/seeds/$target"
  # shellcheck disable=SC2086
  if ! "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" $LIMITS -print_final_stats=1 \
         -artifact_prefix="$BUILD/crashes/$target/" \
         "$BUILD/corpus/$target" "$BUILD/seeds/$target" >"$BUILD/$target.log" 2>&1; then
    tail -n 60 "$BUILD/$target.log"
    failed="$failed $target"
  else
    grep -E "^stat::(number_of_executed_units|new_units_added)|^Done" "$BUILD/$target.log" || true
  fi
done

if [ -n "$failed" ]; then
  echo "fuzzing found faults in:$failed (inputs in $BUILD/crashes/)"
  exit 1
fi
echo "fuzzing found nothing"
