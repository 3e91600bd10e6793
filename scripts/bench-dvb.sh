#!/usr/bin/env bash
# Builds, then measures "Send DVB Firmware" with a 256 KiB image against the virtual instrument at
# the real line rate, from the window and from the command line (fwsend --dvb): the image phase's
# throughput and the downloader's processor time, each also with a trace file (and the window with
# the line monitor open). Takes about five minutes (the line carries 5760 bytes/s).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh dvb_bench >/dev/null
exec build/bench/downloader/dvb_bench 2>/dev/null
