#!/bin/sh
# The Linux launcher of a medium, at its root as "launcher": starts the program built
# for this machine, launcher.x86_64 or launcher.aarch64 beside it (named as uname -m
# names the machine), in the current folder and with the arguments given. The program
# takes the medium's root from its own path, so it is started where it lies.
here=$(dirname -- "$0")
machine=$(uname -m)
program=$here/launcher.$machine

# Each program's dynamic loader, at the path its ABI fixes: a 32-bit system on a 64-bit
# kernel, or one without glibc, lacks it, and the shell would only say "not found".
case $machine in
  x86_64) loader=/lib64/ld-linux-x86-64.so.2 ;;
  aarch64) loader=/lib/ld-linux-aarch64.so.1 ;;
  *) loader= ;;
esac

if [ -z "$loader" ] || [ ! -f "$program" ]; then
  built=
  for other in "$here"/launcher.x86_64 "$here"/launcher.aarch64; do
    [ -f "$other" ] && built="$built ${other##*.}"
  done
  [ -f "$here/launcher.exe" ] && built="$built Windows"
  echo "launcher: this medium's menu has no launcher for this machine ($machine);" \
    "it starts on:${built:- no machine}" >&2
  exit 1
fi
if [ ! -e "$loader" ]; then
  echo "launcher: this medium's menu needs a 64-bit GNU/Linux system for $machine," \
    "with glibc's loader $loader; this system has none" >&2
  exit 1
fi
exec "$program" "$@"
