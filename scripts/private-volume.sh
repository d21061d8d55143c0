#!/bin/sh
# Runs a command in a mount namespace of its own, where it may mount a volume that no
# other process sees: the launcher takes its paths from the root of the volume it
# runs from, so a test medium must be one. Root makes the namespace directly; anyone
# else does it as root of a new user namespace.
#
#   scripts/private-volume.sh COMMAND [ARGUMENT...]
#
# `scripts/private-volume.sh true` tells whether this machine allows it.
set -eu
if [ "$(id -u)" -eq 0 ]; then
  exec unshare --mount --propagation private "$@"
fi
exec unshare --user --map-root-user --mount --propagation private "$@"
