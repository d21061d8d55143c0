# shellcheck shell=sh
# Wine's settings for the project's private prefixes, in one place: sourced by the
# scripts that run Wine, and by the Windows end-to-end tests through wine_in_prefix.
#
#   . cmake/wine-env.sh
#   use_wine_prefix PREFIX      exports the settings for PREFIX
#   wine_in_prefix PREFIX COMMAND [ARGUMENT...]
#                               runs COMMAND (wine, wineserver, ...) with them

use_wine_prefix() {
  WINEPREFIX=$1
  # Quiet, and no dialogs offering to download Mono and Gecko, which nothing here needs.
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
}

wine_in_prefix() {
  use_wine_prefix "$1"
  shift
  exec "$@"
}
