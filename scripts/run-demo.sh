#!/bin/sh
# Builds the launcher and shows the bundled demo menu the way it runs from a medium:
# the launcher is copied into build/demo, which becomes the root of a volume of its
# own (a bind mount in a private mount namespace) and the current directory, so that
# the description's paths, taken from the volume root, find the demo's files. On your
# display when DISPLAY is set; otherwise on a virtual display, with a screenshot written to the file it names
# (build/demo-shot.png unless SHOT says otherwise). BUILD names another build folder.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD="$ROOT/${BUILD:-build}"
SHOT="${SHOT:-$BUILD/demo-shot.png}"

scripts/install-deps.sh
cmake -S . -B "$BUILD"
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target launcher example_demo

DEMO="$BUILD/demo"
cp "$BUILD/src/shell/launcher" "$DEMO/launcher"

# The launcher runs from the demo folder made a volume root.
if ! scripts/private-volume.sh true 2>/dev/null; then
  echo "run-demo.sh: cannot make $DEMO a volume of its own: this needs root or" >&2
  echo "unprivileged user namespaces (sysctl kernel.unprivileged_userns_clone=1)" >&2
  exit 1
fi
run_from_medium() {
  exec scripts/private-volume.sh \
    sh -c 'mount --bind "$1" "$1" && cd "$1" && exec ./launcher' sh "$DEMO"
}

if [ -n "${DISPLAY:-}" ]; then
  run_from_medium
  exit
fi

WORK=$(mktemp -d)
XVFB_PID=""
LAUNCHER_PID=""
finish() {
  [ -z "$LAUNCHER_PID" ] || kill "$LAUNCHER_PID" 2>/dev/null || true
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap finish EXIT INT TERM

. scripts/xvfb.sh
start_xvfb "$WORK" || exit 1

(run_from_medium) &
LAUNCHER_PID=$!
# The launcher's windows are the mapped children of the root window.
shown_windows() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
    if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then echo "$id"; fi
  done
}
WINDOWS=""
for _ in $(seq 100); do
  WINDOWS=$(shown_windows || true)
  [ -n "$WINDOWS" ] && break
  kill -0 "$LAUNCHER_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$WINDOWS" ]; then
  echo "the launcher showed no window" >&2
  exit 1
fi
sleep 0.5  # let the window finish drawing
mkdir -p "$(dirname "$SHOT")"
# One window (the menu, or a message box) is shot alone; several, the whole screen.
if [ "$(echo "$WINDOWS" | wc -l)" -eq 1 ]; then
  import -window "$WINDOWS" "$SHOT"
else
  import -window root "$SHOT"
fi
echo "Screenshot of the demo menu: $SHOT"
