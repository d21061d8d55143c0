#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, makes their seed corpora, and runs each target for
# FUZZ_SECONDS seconds (default 60), JOBS targets at once; FUZZ_TARGETS names targets
# to run alone.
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
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=$(pwd)/fuzz/coverage-ignore.txt"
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
# file claims must be checked before it is allocated. The slowest inputs allowed, a
# picture of the most pixels in any shape, take about 1 s here under the sanitizers
# (0.3 s in a release build, bench/README.md): the time limit leaves ten times that, so
# that only a real hang fails the run.
LIMITS="-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024"

# report_finding TARGET LOG: what the fuzzer found, the input that did it, how to run
# that input again, and where it goes once fixed.
report_finding() {
  what=$(grep -m 1 -E "ERROR: |FuzzCheck|^SUMMARY: " "$2" | sed 's/^==[0-9]*== *//' || true)
  input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$2" | tail -n 1)
  echo "$1 found: ${what:-see the log}"
  # Where: the first frames in the project's own code, without the fuzzer's.
  grep -E "^ +#[0-9]+ " "$2" | grep -v -E "fuzzer::|__sanitizer|libc\.so|/usr/(bin|include|lib)/" |
    sed 's/ (BuildId: [0-9a-f]*)//' | cut -c 1-200 | head -n 6 || true
  if [ -n "$input" ]; then
    echo "the input: $input ($(wc -c <"$input") bytes); run it again with"
    echo "  $BUILD/fuzz/$1 $LIMITS $input"
    echo "once fixed, add it to fuzz/MakeSeeds.cpp as a seed, so that every run tries it"
  fi
  echo "the whole log: $BUILD/$1.log"
}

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
  for input in $still; do
    # shellcheck disable=SC2086
    "$BUILD/fuzz/$1" $LIMITS -artifact_prefix="$BUILD/retry-" "$input" >"$BUILD/$1.log" 2>&1 || true
    echo "Test unit written to $input" >>"$BUILD/$1.log"
    report_finding "$1" "$BUILD/$1.log"
  done
  return 1
}

# fuzz_target TARGET: the kept inputs first, then FUZZ_SECONDS of fuzzing; false when
# either finds a fault.
fuzz_target() {
  echo "== $1 for ${SECONDS_EACH}s"
  retry_crashes "$1" || return 1
  mkdir -p "$BUILD/corpus/$1" "$BUILD/crashes/$1" "$BUILD/seeds/$1"
  # shellcheck disable=SC2086
  if ! "$BUILD/fuzz/$1" -max_total_time="$SECONDS_EACH" $LIMITS -print_final_stats=1 \
         -artifact_prefix="$BUILD/crashes/$1/" \
         "$BUILD/corpus/$1" "$BUILD/seeds/$1" >"$BUILD/$1.log" 2>&1; then
    report_finding "$1" "$BUILD/$1.log"
    return 1
  fi
  grep -E "^stat::(number_of_executed_units|new_units_added)|^Done" "$BUILD/$1.log" || true
}

# Each target is one process on one core: JOBS of them fuzz at once, and each one's
# report is printed whole when its batch ends.
failed=""
running=""
finish_batch() {
  for entry in $running; do
    if ! wait "${entry%%:*}"; then
      failed="$failed ${entry#*:}"
    fi
    cat "$BUILD/${entry#*:}.report"
  done
  running=""
}
for target in ${FUZZ_TARGETS:-$(cat "$BUILD/fuzz/targets.txt")}; do
  fuzz_target "$target" >"$BUILD/$target.report" 2>&1 &
  running="$running $!:$target"
  if [ "$(echo $running | wc -w)" -ge "$JOBS" ]; then
    finish_batch
  fi
done
finish_batch

if [ -n "$failed" ]; then
  echo "fuzzing found faults in:$failed (inputs in $BUILD/crashes/)"
  exit 1
fi
echo "fuzzing found nothing"
