#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Packages that are already present are left alone, so a second run is quick.
# Packages named as arguments are installed too (scripts/bench.sh adds its own).
set -eu
PACKAGES="cmake g++ make pkg-config clang-14 libclang-rt-14-dev
  libfltk1.3-dev libjpeg62-turbo-dev libpng-dev libglib2.0-dev shared-mime-info
  libxcursor-dev libxinerama-dev libxfixes-dev libxft-dev libxrender-dev libxext-dev libxdamage-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick util-linux valgrind python3
  xorriso dpkg-dev"
PACKAGES="$PACKAGES $*"
# The Windows edition: cross compilers, GoogleTest's sources to build with them, and
# 64-bit Wine to run the tests. Without their recommendations, which would pull in
# much that is never used; never wine32, which replaces the 64-bit loader.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest wine wine64 fonts-wine"

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || printf ' %s' "$p"
  done
}
# Unquoted on purpose: each list is split into its words.
missing=$(missing_of $PACKAGES)
missing_windows=$(missing_of $WINDOWS_PACKAGES)
if [ -n "$missing$missing_windows" ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "install-deps: these packages are missing:$missing$missing_windows" >&2
      echo "install-deps: installing them needs root; run this script as root or install sudo" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  $SUDO apt-get update
  if [ -n "$missing" ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
  fi
  if [ -n "$missing_windows" ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing_windows
  fi
fi
