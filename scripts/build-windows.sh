#!/bin/sh
# Cross-builds the Windows edition with MinGW-w64, each with its tests:
# build-windows/x86_64/launcher.exe and menutool.exe, whose tests run under Wine (ctest
# --test-dir build-windows/x86_64; menutool.exe's from the Linux build, labelled
# windows_e2e), and build-windows/i686/launcher.exe and menutool.exe, for every
# Windows, built only, as 32-bit programs cannot run here (its build still catches what
# only 32-bit code gets wrong, such as a window procedure's calling convention). All
# are static release builds with warnings as errors, each exe at most 1 MiB. Extra
# arguments go to both configurations.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

build() {
  target=$1
  shift
  echo "== Windows $target"
  folder=$WINDOWS_BUILD/$target
  # The toolchain counts at the first configuration only; CMake warns when given it again.
  toolchain=
  [ -f "$folder/CMakeCache.txt" ] || toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-$target.cmake
  cmake -S . -B "$folder" $toolchain -DCMAKE_BUILD_TYPE=MinSizeRel -DLAUNCHER_WERROR=ON \
    -DLAUNCHER_TESTS=ON "$@"
  cmake --build "$folder" -j"$JOBS"
  for program in "$folder/launcher.exe" "$folder/menutool.exe"; do
    if [ -f "$program" ]; then
      check_imports "$target" "$program"
      echo "build-windows: $program, $(wc -c <"$program") bytes"
    fi
  done
}

# The launcher runs from a medium, and menutool.exe from wherever an author unpacked
# it, on machines where nothing was installed: each may import the DLLs that come with
# Windows only, never a compiler's runtime.
check_imports() {
  imports=$("${1}-w64-mingw32-objdump" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p')
  foreign=$(echo "$imports" | grep -viE '^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32|uxtheme|version|windowscodecs)\.dll$' || true)
  if [ -n "$foreign" ]; then
    echo "build-windows: $2 imports DLLs that Windows does not have:" $foreign >&2
    exit 1
  fi
}

build x86_64 "$@"
build i686 "$@"
