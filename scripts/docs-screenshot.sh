#!/bin/sh
# Remakes docs/demo-menu.png, the README's picture of the demo menu, with menutool
# preview --screenshot. The display is left out on purpose, so that the picture is
# drawn on a virtual display of the same size and fonts wherever it is remade.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD="${BUILD:-build}"

scripts/install-deps.sh linux
build_linux "$BUILD" "menutool example_demo"
mkdir -p docs
env -u DISPLAY "$BUILD/tools/menutool" preview --screenshot docs/demo-menu.png "$BUILD/demo"
