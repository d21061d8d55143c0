#!/bin/sh
# Runs a Windows program under Wine in a prefix made by wine-prefix.sh; CTest's
# emulator for the Windows build.  Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
#
# Wine's helper processes inherit the output of the program that starts them and can
# outlive it, so whoever reads that output through a pipe may wait for ever. The
# output goes to a file instead and is shown when the program has ended.
set -eu
if [ $# -lt 2 ]; then
  echo "usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
if [ ! -f "$1/system.reg" ]; then
  echo "wine-run: no Wine prefix at $1; run the tests through ctest, which makes it" >&2
  exit 2
fi
. "$(dirname "$0")/wine-env.sh"
use_wine_prefix "$1"
shift

output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" </dev/null >"$output" 2>&1 || status=$?
tr -d '\r' <"$output"
exit "$status"
