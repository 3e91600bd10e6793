#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole suite there (headless, like scripts/test.sh); arguments go to ctest. The tests that
# check an installation run in build/ only. A memory fault, a leak or an undefined behaviour
# fails the test it happens in; tests/sanitizers/lsan.supp lists the leaks outside our code that
# are let through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVISK_SANITIZE=ON >/dev/null
cmake --build build-asan -j2
ctest --test-dir build-asan --output-on-failure -j2 -LE 'install|fuzz' "$@"
