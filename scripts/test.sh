#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test (headless: Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
WARNINGS_AS_ERRORS=ON scripts/build.sh
ctest --test-dir build --output-on-failure -j2 "$@"
