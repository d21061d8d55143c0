#!/bin/sh
# Cross-builds the Windows edition with MinGW-w64:
# build-windows/x86_64/launcher.exe and menutool.exe, whose tests run under Wine (ctest
# --test-dir build-windows/x86_64; menutool.exe's from the Linux build, labelled
# windows_e2e), and build-windows/i686/launcher.exe and menutool.exe, for every
# Windows, built only, without their tests, as 32-bit programs cannot run here (the
# build still catches what only 32-bit code gets wrong, such as a window procedure's
# calling convention). All are static release builds with warnings as errors, each exe
# at most 1 MiB. Extra arguments go to both configurations. The 64-bit build also zips
# menutool.exe with the launchers for Windows authors
# (build-windows/x86_64/menutool-VERSION-windows.zip): the 32-bit launcher.exe, and the
# Linux launchers (the script and a program per machine) from the Linux build in build/
# when there is one.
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
  foreign=$(echo "$imports" | grep -viE '^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32|uxtheme|version|windowscodecs|crypt32)\.dll$' || true)
  if [ -n "$foreign" ]; then
    echo "build-windows: $2 imports DLLs that Windows does not have:" $foreign >&2
    exit 1
  fi
}

# The zip holds exactly these, in one folder; README.txt with Windows line ends.
check_zip() {
  folder=$WINDOWS_BUILD/x86_64
  zip=$(ls "$folder"/menutool-*-windows.zip 2>/dev/null || true)
  if [ -z "$zip" ]; then
    echo "build-windows: no menutool.exe in this build, so no authoring zip"
    return
  fi
  check_imports x86_64 "$folder/menutool.exe"
  expected="README.txt launcher.exe menutool.exe"
  if [ -n "$linux_folder" ]; then
    for name in launcher launcher.x86_64 launcher.aarch64; do
      [ ! -f "$linux_folder/$name" ] || expected="$expected $name"
    done
  fi
  expected=$(echo "$expected" | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ')
  listing=$(cmake -E tar tf "$zip" | sed -n 's|^[^/]*/\(..*\)$|\1|p' | LC_ALL=C sort | tr '\n' ' ')
  if [ "$listing" != "$expected" ]; then
    echo "build-windows: $zip holds: $listing; expected: $expected" >&2
    exit 1
  fi
  unpacked=$(mktemp -d)
  (cd "$unpacked" && cmake -E tar xf "$zip")
  readme=$(echo "$unpacked"/*/README.txt)
  if [ "$(grep -c "$(printf '\r')\$" "$readme")" != "$(wc -l <"$readme")" ]; then
    rm -rf "$unpacked"
    echo "build-windows: README.txt in $zip has lines without Windows line ends" >&2
    exit 1
  fi
  rm -rf "$unpacked"
  echo "build-windows: $zip: $listing"
}

# Set empty when there is none, so that stale ones never go into the zip.
linux_folder=$ROOT/build/share/install-launcher
[ -f "$linux_folder/launcher" ] || linux_folder=
# The 32-bit build first: the zip's launcher.exe is its one, which every Windows runs.
# 32-bit tests could not run here: the programs alone are built.
build i686 -DLAUNCHER_TESTS=OFF "$@"
build x86_64 -DLAUNCHER_LINUX_FOLDER="$linux_folder" \
  -DLAUNCHER_WINDOWS32_LAUNCHER="$WINDOWS_BUILD/i686/launcher.exe" "$@"
check_zip
