#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program of the tool set:
#   scripts/run.sh            the channel list editor (chanedit)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-chanedit}
case "$program" in
  chanedit) ;;
  *) echo "usage: scripts/run.sh [chanedit]" >&2; exit 2 ;;
esac

scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TXT'
No display: the tool set's programs are desktop windows. On a machine without a desktop, run
them in a virtual display and look at it with a VNC viewer, or just start them there:
    xvfb-run -a scripts/run.sh
TXT
  exit 1
fi

exec "build/editor/$program"
