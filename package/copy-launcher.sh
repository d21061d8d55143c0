#!/bin/sh
# Usage: copy-launcher.sh STRIPPED STRIP [BUILT]
# Makes STRIPPED a stripped copy of BUILT, a launcher from another build, when BUILT is
# newer; removes STRIPPED when no BUILT is given or it does not exist. STRIP "cp" copies
# one that its build stripped already.
set -eu
stripped=$1
strip=$2
built=${3:-}
if [ -z "$built" ] || [ ! -f "$built" ]; then
  rm -f "$stripped"
  exit 0
fi
[ ! -f "$stripped" ] || [ "$built" -nt "$stripped" ] || exit 0
if [ "$strip" = cp ]; then
  cp "$built" "$stripped.new"
else
  "$strip" -o "$stripped.new" "$built"
fi
mv "$stripped.new" "$stripped"
