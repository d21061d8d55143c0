#!/bin/sh
# Installs the Debian packages that a command needs, chosen by what it builds and runs:
#
#   scripts/install-deps.sh [linux] [windows] [PACKAGE...]
#
#   linux     the Linux edition and the authoring tool: building them, running the demo
#             on a virtual display, and their tests, benchmarks and fuzz targets
#   windows   the Windows edition: the MinGW-w64 cross compilers, GoogleTest's sources
#             to build with them, and 64-bit Wine to run its tests (about 130 packages)
#
# Without a selection, both. Other names are installed too (scripts/bench.sh adds its
# own). Packages that are already present are left alone, so a second run is quick.
set -eu
LINUX_PACKAGES="cmake g++ make pkg-config clang-14 libclang-rt-14-dev
  libfltk1.3-dev libjpeg62-turbo-dev libpng-dev libglib2.0-dev shared-mime-info
  libxcursor-dev libxinerama-dev libxfixes-dev libxft-dev libxrender-dev libxext-dev libxdamage-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick util-linux valgrind python3
  xorriso dpkg-dev"
# Without their recommendations, which would pull in much that is never used; never
# wine32, which replaces the 64-bit loader.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest wine wine64 fonts-wine"

linux=no
windows=no
extra=""
for word in "$@"; do
  case $word in
    linux) linux=yes ;;
    windows) windows=yes ;;
    *) extra="$extra $word" ;;
  esac
done
if [ $linux = no ] && [ $windows = no ]; then
  linux=yes
  windows=yes
fi
packages=$extra
[ $linux = no ] || packages="$LINUX_PACKAGES $packages"
[ $windows = yes ] || WINDOWS_PACKAGES=""

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || printf ' %s' "$p"
  done
}
# Unquoted on purpose: each list is split into its words.
missing=$(missing_of $packages)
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
