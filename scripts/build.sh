#!/usr/bin/env bash
# Installs what is missing and builds into build/: everything, or only the targets named
# (scripts/build.sh chanedit tarvisk-sim).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# WARNINGS_AS_ERRORS=ON (the test command sets it) makes every compiler warning an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}" >/dev/null
if (($# > 0)); then
  cmake --build build -j2 --target "$@"
else
  cmake --build build -j2
fi
