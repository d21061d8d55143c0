#!/bin/sh
# Makes the Debian package from a build (build/ unless BUILD says otherwise), checks
# the dependencies it declares, unpacks it into a private folder, and builds the demo
# medium and its ISO image with the menutool it holds, from the launchers and the demo
# it holds. Nothing is installed: the machine is left as it was found, whether or not
# the package is installed on it.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD="${BUILD:-build}"

fail() {
  echo "package-test: $*" >&2
  exit 1
}

# media_launchers takes in the Windows and arm64 launchers if scripts/build-windows.sh
# and scripts/build-arm64.sh made them where the build was told to look.
cmake --build "$BUILD" -j"$JOBS" --target menutool media_launchers
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM

(cd "$BUILD" && cpack -G DEB -B "$WORK/package" >/dev/null)
deb=$(ls "$WORK"/package/*.deb)
echo "Package: $deb"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# libjpeg-turbo and libpng are linked in (cmake/StaticPictureLibraries.cmake).
for needed in xorriso libc6 libx11-6; do
  echo "$depends" | grep -q "$needed" || fail "$needed not declared"
done

# The package's files as dpkg would install them, under a root of their own; the
# menutool there finds the launchers beside it in share/install-launcher.
PACKAGE_ROOT="$WORK/root"
dpkg-deb -x "$deb" "$PACKAGE_ROOT"
MENUTOOL="$PACKAGE_ROOT/usr/bin/menutool"
[ -x "$MENUTOOL" ] || fail "the package holds no usr/bin/menutool"
missing_libraries=$(ldd "$MENUTOOL" | grep "not found" || true)
[ -z "$missing_libraries" ] || fail "menutool needs libraries that are not here: $missing_libraries"
"$MENUTOOL" medium --iso "$WORK/demo.iso" "$PACKAGE_ROOT/usr/share/install-launcher/demo" \
  "$WORK/medium"

own_launcher=launcher.$(uname -m)
for launcher in launcher "$own_launcher"; do
  [ -x "$WORK/medium/$launcher" ] || fail "the medium has no executable $launcher"
done
for file in install.ini autorun autorun.inf back.jpg setup/setup.sh; do
  [ -f "$WORK/medium/$file" ] || fail "the medium has no $file"
done
[ ! -e "$WORK/medium/install.txt" ] || fail "the readable description went onto the medium"
if [ -f "$BUILD/share/install-launcher/launcher.exe" ]; then
  [ -f "$PACKAGE_ROOT/usr/share/install-launcher/launcher.exe" ] ||
    fail "the Windows launcher is built, yet not in the package"
  [ -f "$WORK/medium/launcher.exe" ] || fail "the Windows launcher is packaged, yet not on the medium"
fi
if [ "$own_launcher" != launcher.aarch64 ] && [ -f "$BUILD/share/install-launcher/launcher.aarch64" ]; then
  [ -f "$PACKAGE_ROOT/usr/share/install-launcher/launcher.aarch64" ] ||
    fail "the arm64 launcher is built, yet not in the package"
  [ -x "$WORK/medium/launcher.aarch64" ] || fail "the arm64 launcher is packaged, yet not on the medium"
fi
listing=$(xorriso -indev "$WORK/demo.iso" -find / -exec lsdl 2>/dev/null)
echo "$listing" | grep -q "^-r-xr-xr-x .*'/setup/setup.sh'" ||
  fail "the image lacks /setup/setup.sh with its execute bits: $listing"
echo "package-test: the packaged menutool built the demo medium and its image"
