#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Packages that are already present are left alone, so a second run is quick.
# Packages named as arguments are installed too (scripts/bench.sh adds its own).
set -eu
PACKAGES="cmake g++ make pkg-config clang-14 libclang-rt-14-dev
  libfltk1.3-dev libjpeg62-turbo-dev libpng-dev libglib2.0-dev shared-mime-info
  libxcursor-dev libxinerama-dev libxfixes-dev libxft-dev libxrender-dev libxext-dev libxdamage-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick g++-mingw-w64-x86-64 util-linux valgrind
  wine wine64 fonts-wine"
PACKAGES="$PACKAGES $*"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
fi
