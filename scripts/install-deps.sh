#!/bin/sh
# Installs the Debian packages that a command needs, chosen by what it builds and runs:
#
#   scripts/install-deps.sh [linux] [windows] [arm64] [PACKAGE...]
#
#   linux     the Linux edition and the authoring tool: building them, running the demo
#             on a virtual display, and their tests, benchmarks and fuzz targets
#   windows   the Windows edition: the MinGW-w64 cross compilers, GoogleTest's sources
#             to build with them, and 64-bit Wine to run its tests (about 130 packages)
#   arm64     the launcher for aarch64 Linux media: the arm64 architecture added to dpkg
#             (multiarch), the cross compilers, the :arm64 development packages the
#             launcher links, and qemu-user to run it in its tests
#
# Without a selection, all three. Other names are installed too (scripts/bench.sh adds its
# own). Packages that are already present are left alone, so a second run is quick.
set -eu
LINUX_PACKAGES="cmake g++ make pkg-config clang-14 libclang-rt-14-dev
  libfltk1.3-dev libjpeg62-turbo-dev libpng-dev libglib2.0-dev shared-mime-info
  libxcursor-dev libxinerama-dev libxfixes-dev libxft-dev libxrender-dev libxext-dev libxdamage-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick util-linux valgrind python3
  xorriso dpkg-dev libssl-dev openssl osslsigncode"
# Without their recommendations, which would pull in much that is never used; never
# wine32, which replaces the 64-bit loader.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest wine wine64 fonts-wine
  locales"
# Wine takes a program's code page and languages from LANG only where the machine has
# the locale it names: the Windows tests run their texts and paths under these.
WINDOWS_LOCALES="en_US ru_RU de_DE"
# Without recommendations too: qemu-user's would register it with the kernel's binfmt_misc
# and so change how every aarch64 program on this machine starts. The run-time libraries
# come with the -dev packages, libstdc++ named as the launcher needs it under qemu;
# OpenSSL's, because the cross build configures the whole project, signing included.
ARM64_PACKAGES="crossbuild-essential-arm64 qemu-user
  libfltk1.3-dev:arm64 libjpeg62-turbo-dev:arm64 libpng-dev:arm64 libglib2.0-dev:arm64
  libx11-dev:arm64 libxext-dev:arm64 libxft-dev:arm64 libxrender-dev:arm64
  libxcursor-dev:arm64 libxfixes-dev:arm64 libxinerama-dev:arm64 libfontconfig-dev:arm64
  libstdc++6:arm64 libssl-dev:arm64"

linux=no
windows=no
arm64=no
extra=""
for word in "$@"; do
  case $word in
    linux) linux=yes ;;
    windows) windows=yes ;;
    arm64) arm64=yes ;;
    *) extra="$extra $word" ;;
  esac
done
if [ $linux = no ] && [ $windows = no ] && [ $arm64 = no ]; then
  linux=yes
  windows=yes
  arm64=yes
fi
packages=$extra
[ $linux = no ] || packages="$LINUX_PACKAGES $packages"
[ $windows = yes ] || WINDOWS_PACKAGES=""
[ $arm64 = yes ] || ARM64_PACKAGES=""

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || printf ' %s' "$p"
  done
}
# Unquoted on purpose: each list is split into its words.
missing=$(missing_of $packages)
missing_windows=$(missing_of $WINDOWS_PACKAGES)
missing_arm64=$(missing_of $ARM64_PACKAGES)
# Runs its arguments as root, through sudo where this is not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "install-deps: $1 needs root; run this script as root or install sudo" >&2
    exit 1
  fi
}

if [ -n "$missing_arm64" ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "install-deps: adding the arm64 architecture to dpkg"
  as_root dpkg --add-architecture arm64
fi
if [ -n "$missing$missing_windows$missing_arm64" ]; then
  echo "install-deps: installing$missing$missing_windows$missing_arm64"
  as_root apt-get update
  if [ -n "$missing" ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
  fi
  if [ -n "$missing_windows" ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing_windows
  fi
  if [ -n "$missing_arm64" ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing_arm64
  fi
fi

if [ $windows = yes ]; then
  for name in $WINDOWS_LOCALES; do
    locale -a | grep -qx "$name.utf8" || as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
fi
