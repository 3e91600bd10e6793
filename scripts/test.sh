#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless: Qt's offscreen platform).
# Then the checking builds: the whole suite again under the sanitizers (scripts/sanitize.sh,
# build-asan/) and every fuzz target for a few seconds (scripts/fuzz.sh, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j2 "$@"
scripts/sanitize.sh "$@"
scripts/fuzz.sh 3
