#!/usr/bin/env bash
# Builds everything and times the channel list editor's Instrument Read and Instrument Write
# against the virtual instrument at the real line rate, also with a trace file and with the line
# monitor open; prints the figures (some fifteen seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh bench-editor
exec build/bench/editor/bench-editor "$@"
