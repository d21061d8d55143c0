# shellcheck shell=sh
# Sourced by the scripts that need a display of their own:
#
#   . scripts/xvfb.sh
#   start_xvfb FOLDER || exit 1
#
# starts Xvfb (1024 x 768, 24 bits) on a display number that is free, waits until it
# takes connections, exports DISPLAY and sets XVFB_PID, which the caller kills when it
# is done. FOLDER receives the display number and the server's messages.
start_xvfb() {
  rm -f "$1/display"
  # Xvfb writes the display number to descriptor 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  XVFB_PID=$!
  tries=0
  while [ ! -s "$1/display" ] && [ $tries -lt 200 ] && kill -0 "$XVFB_PID" 2>/dev/null; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [ ! -s "$1/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$1/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$1/display")"
  export DISPLAY
}
