#!/bin/sh
# Installs what the Linux edition needs, builds it and shows the bundled demo menu.
# On your display (DISPLAY set) the launcher runs the way it runs from a medium: it is
# copied into build/demo, which becomes the root of a volume of its own (a bind mount
# in a private mount namespace) and the current directory, so that the description's
# paths, taken from the volume root, find the demo's files. Without a display,
# menutool preview draws the same window on a virtual display of its own and writes a
# screenshot to the file it names (build/demo-shot.png unless SHOT says otherwise).
# BUILD names another build folder.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD="$ROOT/${BUILD:-build}"
SHOT="${SHOT:-$BUILD/demo-shot.png}"
DEMO="$BUILD/demo"

scripts/install-deps.sh linux

if [ -z "${DISPLAY:-}" ]; then
  build_linux "$BUILD" "menutool example_demo"
  mkdir -p "$(dirname "$SHOT")"
  "$BUILD/tools/menutool" preview --screenshot "$SHOT" "$DEMO"
  exit
fi

build_linux "$BUILD" "launcher example_demo"
cp "$BUILD/src/shell/launcher" "$DEMO/launcher"
# The launcher runs from the demo folder made a volume root.
if ! scripts/private-volume.sh true 2>/dev/null; then
  echo "run-demo.sh: cannot make $DEMO a volume of its own: this needs root or" >&2
  echo "unprivileged user namespaces (sysctl kernel.unprivileged_userns_clone=1)" >&2
  exit 1
fi
exec scripts/private-volume.sh \
  sh -c 'mount --bind "$1" "$1" && cd "$1" && exec ./launcher' sh "$DEMO"
