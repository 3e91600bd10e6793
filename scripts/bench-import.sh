#!/usr/bin/env bash
# Builds and times File > Import... on the largest installed scan table: reading it, showing it in
# the import dialog, placing its entries; the catalogue by orbital position of every installed
# table, built the first time and again; a fill of 100 memories over four positions. Prints the
# figures (a few seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh bench-import >/dev/null
exec build/bench/editor/bench-import "$@" 2>/dev/null
