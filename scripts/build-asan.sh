#!/usr/bin/env bash
# Installs what is missing and builds the checking tree build-asan/: Clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzz targets of tests/fuzz (cmake/Sanitizers.cmake);
# everything, or only the targets named (scripts/build-asan.sh fuzz_clf_reader).
# scripts/sanitize.sh runs the suite in it, scripts/fuzz.sh its fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# A tree that another compiler configured (GCC built the sanitized tree before it was Clang's)
# cannot become Clang's in place: it is made again.
cache=build-asan/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$cache"; then
  echo "build-asan/ was configured with another compiler; making it again with Clang"
  rm -rf build-asan
fi
# -O1 and line tables only: the sanitizers' reports keep their file and line, and the tree builds
# in four fifths of the time that -O2 with full debugging information takes. No benchmark runs
# there: their programs are left out.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" -DTARVISK_SANITIZE=ON \
  -DTARVISK_BENCH=OFF >/dev/null
if (($# > 0)); then
  cmake --build build-asan -j2 --target "$@"
else
  cmake --build build-asan -j2
fi
