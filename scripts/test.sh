#!/usr/bin/env bash
# The test command: installs what is missing, checks the formatting, builds with warnings as
# errors into build/ (GCC) and runs every test there (headless: Qt's offscreen platform). Then the
# checking tree build-asan/ (Clang, AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets): the whole suite again, with each fuzz target's seeds replayed (scripts/sanitize.sh),
# and each fuzz target fuzzed for 3 s (scripts/fuzz.sh), so that the tree keeps building and
# finding nothing. Arguments go to both suite runs (ctest), for example -R Editor. Any failure
# ends it with a status other than 0; the time of each step is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

steps=()
step_name=""
step_start=$SECONDS
# step <name>: the step <name> begins, and the one before it ends.
step() {
  if [ -n "$step_name" ]; then
    steps+=("$(printf '%-40s %3dm%02ds' "$step_name" $(((SECONDS - step_start) / 60)) \
      $(((SECONDS - step_start) % 60)))")
  fi
  step_name=$1
  step_start=$SECONDS
  if [ -n "$1" ]; then
    echo "== $1"
  fi
}
summary() {
  local status=$?
  step ""
  echo "== Times"
  printf '  %s\n' "${steps[@]}"
  printf '  %-40s %3dm%02ds\n' "total" $((SECONDS / 60)) $((SECONDS % 60))
  ((status == 0)) || echo "scripts/test.sh: FAILED (status $status) in the last step above" >&2
}
trap summary EXIT

step "deps and format"
scripts/deps.sh
scripts/check-format.sh
step "build/: build (GCC, warnings as errors)"
WARNINGS_AS_ERRORS=ON scripts/build.sh
step "build/: suite"
# As many tests at a time as the machine has cores (scripts/sanitize.sh and check.sh alike): the
# tests that wait for events keep their margins when the machine is no busier than that.
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
step "build-asan/: build (Clang, sanitizers)"
scripts/build-asan.sh
step "build-asan/: suite and seed replays"
scripts/sanitize.sh "$@"
step "build-asan/: fuzz targets, 3 s each"
scripts/fuzz.sh 3
