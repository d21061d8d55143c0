#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, makes their seed corpora, and runs each target for
# FUZZ_SECONDS seconds (default 60); FUZZ_TARGETS names targets to run alone.
# Exits non-zero when any target crashes, leaks, hangs or breaks one of its checks;
# the input that did it is kept in build-fuzz/crashes/<target>/. What each run
# learns is kept in build-fuzz/corpus/ and fuzzing goes on from there next time.
set -eu
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
SECONDS_EACH="${FUZZ_SECONDS:-60}"
BUILD=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAUNCHER_FUZZ=ON -DLAUNCHER_SANITIZE=ON -DLAUNCHER_TESTS=OFF -DLAUNCHER_SHELL=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets

rm -rf "$BUILD/seeds" "$BUILD/crashes"
"$BUILD/fuzz/MakeSeeds" "$BUILD/seeds"

# The loader and picture targets write a file for every input: memory is quicker.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

failed=""
for target in ${FUZZ_TARGETS:-$(ls "$BUILD/seeds")}; do
  echo "== $target for ${SECONDS_EACH}s"
  mkdir -p "$BUILD/corpus/$target" "$BUILD/crashes/$target"
  # With -malloc_limit_mb one allocation of more than 1 GB is a fault: a size that a
  # file claims must be checked before it is allocated.
  if ! ASAN_OPTIONS="detect_leaks=1" \
       UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
       "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
         -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$BUILD/crashes/$target/" \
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
