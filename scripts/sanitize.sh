#!/usr/bin/env bash
# Builds the checking tree build-asan/ (scripts/build-asan.sh: Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets) and runs the whole suite there (headless, like
# scripts/test.sh), with each fuzz target's seeds replayed (label fuzz); arguments go to ctest.
# The tests that check an installation run in build/ only. A memory fault, a leak or an undefined
# behaviour fails the test it happens in; tests/sanitizers/lsan.supp lists the leaks outside our
# code that are let through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-asan.sh
# As many tests at a time as the machine has cores, as in scripts/test.sh.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE install "$@"
