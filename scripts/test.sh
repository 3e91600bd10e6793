#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless: Qt's offscreen platform).
# Then the whole suite again under the sanitizers (scripts/sanitize.sh, build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j2 "$@"
scripts/sanitize.sh "$@"
