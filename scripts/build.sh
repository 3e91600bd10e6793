#!/usr/bin/env bash
# Installs what is missing and builds into build/: everything, or only the targets named
# (scripts/build.sh chanedit tarvisk-sim).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# WARNINGS_AS_ERRORS=ON (the test command and scripts/check.sh set it) makes every compiler warning
# an error, OFF takes that back. Unset, the tree keeps what it has (OFF in a new tree): the switch
# changes every compile command, so turning it off and on again would rebuild everything.
options=()
[ -n "${WARNINGS_AS_ERRORS:-}" ] && options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR="$WARNINGS_AS_ERRORS")
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
if (($# > 0)); then
  cmake --build build -j2 --target "$@"
else
  cmake --build build -j2
fi
