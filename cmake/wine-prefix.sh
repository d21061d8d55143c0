#!/bin/sh
# Makes and ends the private Wine prefix that the Windows tests run in.
#   wine-prefix.sh setup PREFIX    a fresh prefix, the null graphics driver (windows are
#                                  created but never shown), and one wineserver and one
#                                  desktop kept up for the whole run, so that no test
#                                  waits for new ones; should the run be cut short, they
#                                  end within half an hour
#   wine-prefix.sh cleanup PREFIX  ends that wineserver with its programs and removes
#                                  the prefix
# Wine's output goes to PREFIX.log, never to a pipe: its servers keep pipes open.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: wine-prefix.sh setup|cleanup PREFIX" >&2
  exit 2
fi
action=$1
. "$(dirname "$0")/wine-env.sh"
use_wine_prefix "$2"
log=$WINEPREFIX.log

end_server() {
  # Only the server of this prefix: other people's prefixes are left alone.
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k </dev/null >>"$log" 2>&1 || true
  fi
}

case $action in
  setup)
    end_server
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    : >"$log"
    if ! wineboot -i </dev/null >>"$log" 2>&1; then
      echo "wine-prefix: wineboot failed; see $log" >&2
      end_server
      exit 1
    fi
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >>"$log" 2>&1
    # Waits until the prefix is written out, then keeps one server up for the run.
    wineserver -w </dev/null >>"$log" 2>&1
    wineserver -p60 </dev/null >>"$log" 2>&1
    # And one program with a window, so that the desktop process stays too: it ends
    # when the last window goes, and each program that measures text would start it
    # anew while the last one's was still ending. Bounded, for a run cut short.
    timeout 1800 wine notepad </dev/null >>"$log" 2>&1 &
    echo "wine-prefix: made $WINEPREFIX"
    ;;
  cleanup)
    end_server
    rm -rf "$WINEPREFIX"
    echo "wine-prefix: removed $WINEPREFIX"
    ;;
  *)
    echo "usage: wine-prefix.sh setup|cleanup PREFIX" >&2
    exit 2
    ;;
esac
