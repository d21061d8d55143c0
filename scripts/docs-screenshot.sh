#!/bin/sh
# Remakes the README's pictures: docs/demo-menu.png, the demo menu, with menutool
# preview --screenshot; docs/designer.png, menutool design on a copy of the demo with
# its Install button selected. The display is left out on purpose, so that both are
# drawn on a virtual display of the same size and fonts wherever they are remade.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD="${BUILD:-build}"

scripts/install-deps.sh linux
build_linux "$BUILD" "menutool example_demo"
mkdir -p docs
env -u DISPLAY "$BUILD/tools/menutool" preview --screenshot docs/demo-menu.png "$BUILD/demo"

# The designer is worked by hand, so it needs a display: a private Xvfb, stopped at
# the end with the designer, working on a copy so that the demo is never written.
work=$(mktemp -d)
trap 'kill $designer $server 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r examples/demo "$work/demo"
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "docs-screenshot: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
designer=
# Its list of recent folders goes with the copy, not into the settings of whoever runs this.
XDG_CONFIG_HOME="$work/settings" "$BUILD/tools/menutool" design "$work/demo" &
designer=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name ' - menu designer$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "docs-screenshot: the designer did not open" >&2; exit 1; }
# The canvas shows the menu from 10, 72 of the window; Install is at 345, 64 in it.
xdotool mousemove --window "$window" 440 154 click 1 mousemove --window "$window" 300 600
sleep 1
import -window "$window" docs/designer.png
echo "Screenshot of the designer: docs/designer.png"
