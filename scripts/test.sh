#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test (headless: Qt's offscreen platform). The checking builds run on their own:
# scripts/sanitize.sh (the whole suite under the sanitizers, build-asan/) and scripts/fuzz.sh
# (every fuzz target, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
WARNINGS_AS_ERRORS=ON scripts/build.sh
ctest --test-dir build --output-on-failure -j2 "$@"
