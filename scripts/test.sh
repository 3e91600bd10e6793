#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test (headless: Qt's offscreen platform). Then the two checking builds: the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh, build-asan/), and
# each fuzz target for a few seconds (scripts/fuzz.sh, build-fuzz/), so that both keep building
# and finding nothing. Arguments go to both suite runs (ctest), for example -R Editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
WARNINGS_AS_ERRORS=ON scripts/build.sh
ctest --test-dir build --output-on-failure -j2 "$@"
scripts/sanitize.sh "$@"
scripts/fuzz.sh 3
