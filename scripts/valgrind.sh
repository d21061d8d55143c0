#!/bin/sh
# Runs the test programs that need neither a display nor the launcher binary under
# valgrind's memcheck, in a plain build of their own. Any memory error, and any leak
# definitely or indirectly lost, fails the run; scripts/valgrind.supp silences only
# what system libraries keep for the life of the process.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD="${BUILD:-build-valgrind}"
TESTS="description_tests platform_tests utilities_tests ini_tests picture_tests hostile_tests tool_tests
       system_tests"

build_linux "$BUILD" "$TESTS" -DLAUNCHER_TESTS=ON

failed=""
for name in $TESTS; do
  binary=$(find "$BUILD/tests" -type f -name "$name" | head -n 1)
  # valgrind cannot go on in a child whose execve fails (it ends the child itself),
  # so the test that starts a script with a missing interpreter runs without it; nor
  # can it install a seccomp filter, which the descriptor test needs.
  filter="*"
  [ "$name" = system_tests ] &&
    filter="-StartProgramTest.ReportsAProgramThatCannotBeStarted:StartProgramTest.StartedProgramHoldsOnlyTheStandardDescriptors"
  echo "== $name"
  if ! valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
       --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
       --suppressions=scripts/valgrind.supp --num-callers=30 --quiet \
       "$binary" --gtest_brief=1 --gtest_filter="$filter"; then
    failed="$failed $name"
  fi
done

if [ -n "$failed" ]; then
  echo "valgrind found faults in:$failed"
  exit 1
fi
echo "valgrind found nothing"
