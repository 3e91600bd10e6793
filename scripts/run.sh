#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program of the tool set on the virtual instrument:
#   scripts/run.sh            the channel list editor (chanedit)
#   scripts/run.sh fwsend     the firmware downloader
#   scripts/run.sh fwbasic    the firmware downloader without the channel tables transfer
# With TARVISK_COM1 already set (a real meter, for example TARVISK_COM1=/dev/ttyUSB0), the program
# uses that and no virtual instrument is started. TARVISK_SIM_ARGS passes options to the virtual
# instrument (see build/sim/tarvisk-sim --help), for example TARVISK_SIM_ARGS=--pace.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-chanedit}
case "$program" in
  chanedit) binary=build/editor/chanedit ;;
  fwsend | fwbasic) binary=build/downloader/$program ;;
  *) echo "usage: scripts/run.sh [chanedit|fwsend|fwbasic]" >&2; exit 2 ;;
esac

# Only what this starts: the program and the virtual instrument (the tests build with
# scripts/test.sh).
scripts/build.sh "$program" tarvisk-sim

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TXT'
No display: the tool set's programs are desktop windows. On a machine without a desktop, start
them in a virtual display (installed by this script), for example:
    xvfb-run -a scripts/run.sh
and look at it with a VNC viewer (x11vnc), or run them where you have a desktop.
TXT
  exit 1
fi

if [ -z "${TARVISK_COM1:-}" ]; then
  dir=$(mktemp -d)
  build/sim/tarvisk-sim --link "$dir/line" ${TARVISK_SIM_ARGS:-} >"$dir/sim.log" 2>&1 &
  sim=$!
  trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; rm -rf "$dir"' EXIT
  for _ in $(seq 50); do [ -e "$dir/line" ] && break; sleep 0.1; done
  if [ ! -e "$dir/line" ]; then cat "$dir/sim.log" >&2; exit 1; fi
  export TARVISK_COM1="$dir/line"
  echo "Virtual instrument on COM1 ($TARVISK_COM1)."
  if [ "$program" != chanedit ]; then
    echo "Choose Port > COM 1 in the window. \"Send Tarvisk Firmware\" waits for the meter to be"
    echo "switched off and on: do that to the virtual one with  kill -USR1 $sim"
  fi
fi
"$binary"
