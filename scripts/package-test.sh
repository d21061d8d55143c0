#!/bin/sh
# Makes the Debian package from a build (build/ unless BUILD says otherwise), installs
# it with dpkg -i, builds the demo medium and its ISO image with the installed
# menutool, and removes the package again, so that the machine is left as it was
# found. Skipped, and the package left alone, when it is installed already.
set -eu
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
PACKAGE=install-launcher

if dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null | grep -q "ok installed"; then
  echo "package-test: $PACKAGE is installed on this machine already; skipped" >&2
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

# media_launchers takes in the Windows launcher if scripts/build-windows.sh made one.
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target menutool media_launchers
WORK=$(mktemp -d)
installed=no
finish() {
  [ "$installed" = no ] || $SUDO dpkg -r "$PACKAGE" >/dev/null
  rm -rf "$WORK"
}
trap finish EXIT INT TERM

(cd "$BUILD" && cpack -G DEB -B "$WORK/package" >/dev/null)
deb=$(ls "$WORK"/package/*.deb)
echo "Package: $deb"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in xorriso libc6 libx11-6 libjpeg62-turbo libpng16-16; do
  echo "$depends" | grep -q "$needed" || { echo "package-test: $needed not declared" >&2; exit 1; }
done

installed=yes
$SUDO dpkg -i "$deb" >/dev/null
/usr/bin/menutool medium --iso "$WORK/demo.iso" /usr/share/install-launcher/demo "$WORK/medium"

fail() {
  echo "package-test: $*" >&2
  exit 1
}
[ -x "$WORK/medium/launcher" ] || fail "the medium has no executable launcher"
for file in install.ini autorun autorun.inf back.jpg setup/setup.sh; do
  [ -f "$WORK/medium/$file" ] || fail "the medium has no $file"
done
[ ! -e "$WORK/medium/install.txt" ] || fail "the readable description went onto the medium"
if [ -f build-windows/i686/launcher.exe ]; then
  [ -f "$WORK/medium/launcher.exe" ] || fail "the Windows launcher is built, yet not on the medium"
fi
listing=$(xorriso -indev "$WORK/demo.iso" -find / -exec lsdl 2>/dev/null)
echo "$listing" | grep -q "^-r-xr-xr-x .*'/setup/setup.sh'" ||
  fail "the image lacks /setup/setup.sh with its execute bits: $listing"
echo "package-test: the installed menutool built the demo medium and its image"
