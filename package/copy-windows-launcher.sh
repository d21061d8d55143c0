#!/bin/sh
# Usage: copy-windows-launcher.sh STRIPPED STRIP [BUILT]
# Makes STRIPPED a stripped copy of BUILT when BUILT is newer; removes STRIPPED when
# no BUILT is given or it does not exist.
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
