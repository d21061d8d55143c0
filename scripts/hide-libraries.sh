#!/bin/sh
# Hides every shared library of this machine that a launcher on a medium may not
# count on: all but those of cmake/portable-libraries.txt and the libraries they need
# here. HIDE_FILES (tests/e2e/HideFiles.cpp) covers each with /dev/null, so loading it
# fails as if it were not installed. Only for a private mount namespace
# (scripts/private-volume.sh), as root of it: elsewhere it would hide them from the
# whole machine.
#
#   scripts/hide-libraries.sh HIDE_FILES
set -eu
hide_files=$1
list="$(dirname "$0")/../cmake/portable-libraries.txt"
folder="/usr/lib/$(uname -m)-linux-gnu"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The listed libraries that this machine has, and everything they need.
grep -v '^#' "$list" | while read -r name; do
  [ -e "$folder/$name" ] || continue
  readlink -f "$folder/$name"
  ldd "$folder/$name" 2>/dev/null | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p' | xargs -r readlink -f
done | sort -u >"$work/kept"

# Every other one, listed whole before the first is hidden: the tools that list them
# need some of them.
find "$folder" /usr/local/lib -maxdepth 1 -type f -name 'lib*.so*' 2>/dev/null |
  grep -vxF -f "$work/kept" >"$work/hidden" || true
"$hide_files" <"$work/hidden"
echo "hide-libraries: $(wc -l <"$work/hidden") libraries hidden, $(wc -l <"$work/kept") kept" >&2
