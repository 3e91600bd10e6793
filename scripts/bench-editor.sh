#!/usr/bin/env bash
# Builds everything and times the channel list editor's Instrument Read and Instrument Write
# against the virtual instrument at the real line rate, also with a trace file and with the line
# monitor open; then the read, the write alone and the safe write behind a USB serial adapter
# with no latency timer, the common 16 ms and the 1 ms the programs ask for; prints the figures
# (about forty seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh bench-editor
exec build/bench/editor/bench-editor "$@"
