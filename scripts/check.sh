#!/usr/bin/env bash
# The everyday check while developing: the formatting, the build in build/ with warnings as errors
# (as the test command builds it, so the two share the tree), and the suite but the tests that
# wait long in real time (label slow). Arguments go to ctest, for example -R Editor. The whole
# gate, with the slow tests and the checking tree, is scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-format.sh
WARNINGS_AS_ERRORS=ON scripts/build.sh
# As many tests at a time as the machine has cores, as in scripts/test.sh.
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE slow "$@"
