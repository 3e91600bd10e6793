#!/usr/bin/env bash
# Builds and times File > Import... on the largest installed scan table: reading it, showing it in
# the import dialog, placing its entries; prints the figures (a few seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh bench-import >/dev/null
exec build/bench/editor/bench-import "$@" 2>/dev/null
