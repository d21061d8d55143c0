#!/bin/sh
# Usage: copy-windows-launcher.sh BUILT STRIPPED STRIP
# Makes STRIPPED a stripped copy of BUILT when BUILT is newer; removes STRIPPED when
# BUILT does not exist.
set -eu
built=$1
stripped=$2
strip=$3
if [ ! -f "$built" ]; then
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
