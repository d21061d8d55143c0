#!/bin/sh
# Compiles the code that does not draw windows (utilities, description, platform with
# its win32_ backend) with the MinGW-w64 cross compiler, as a check that the Windows
# build still compiles. Picture loading is left out: libjpeg and libpng have no
# headers for MinGW here. Exits non-zero when any file fails to compile.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
COMPILER=${CXX_WIN32:-x86_64-w64-mingw32-g++}
if ! command -v "$COMPILER" >/dev/null 2>&1; then
  echo "check-win32-build: $COMPILER not found (Debian package g++-mingw-w64-x86-64)" >&2
  exit 2
fi

OUTPUT=$(mktemp -d)
trap 'rm -rf "$OUTPUT"' EXIT

failed=0
checked=0
for source in "$ROOT"/src/errorcodes/*.cpp "$ROOT"/src/utilities/*.cpp "$ROOT"/src/description/*.cpp \
    "$ROOT"/src/platform/ini/*.cpp "$ROOT"/src/platform/*.cpp; do
  [ -e "$source" ] || continue
  name=$(basename "$source")
  case "$name" in
    posix_*) continue ;;
    *Picture*) continue ;;
  esac
  if grep -Eq '#include[[:space:]]*<(jpeglib|png)\.h>' "$source"; then continue; fi
  checked=$((checked + 1))
  if ! "$COMPILER" -std=c++20 -Wall -Wextra -fmax-errors=5 -c "$source" -o "$OUTPUT/$name.o" \
      -I"$ROOT/src/errorcodes" -I"$ROOT/src/utilities" -I"$ROOT/src/description" \
      -I"$ROOT/src/platform/ini" -I"$ROOT/src/platform"; then
    echo "check-win32-build: $name does not compile for Windows" >&2
    failed=1
  fi
done
echo "check-win32-build: $checked files compiled"
exit $failed
