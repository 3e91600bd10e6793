#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) with Clang into build-fuzz/ and runs each for a while:
#   scripts/fuzz.sh [seconds] [target...]
# seconds: how long each target runs (default 60); targets: names as in tests/fuzz/CMakeLists.txt
# (clf_reader, sim_commands, ...; default all). Each runs on its working corpus
# build-fuzz/corpus/<target>/, into which its seeds (tests/fuzz/corpus/<target>/ and the test
# fixtures it reads) are copied first, and which keeps what the fuzzer finds from run to run;
# tests/fuzz/dict/<target>.dict, where there is one, gives the fuzzer the words of the line.
# Each run's output goes to build-fuzz/logs/<target>.log. An input that crashes a target is kept
# as build-fuzz/crashes/<target>-crash-*; the script then ends with status 1 (after running the
# other targets). To run a target on one input: build-fuzz/tests/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: scripts/fuzz.sh [seconds] [target...]" >&2
  exit 2
fi

scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVISK_FUZZ=ON \
  >/dev/null
if (($# == 0)); then
  mapfile -t targets < <(sed -n 's/^tarvisk_add_fuzzer(\([a-z_0-9]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
else
  targets=("${@#fuzz_}")
fi
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

# Test fixtures that seed a target besides its own seeds.
fixtures() {
  case $1 in
    clf_reader | clf_round_trip) ls tests/data/*.clf ;;
  esac
}

mkdir -p build-fuzz/crashes build-fuzz/logs
failed=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  [ -d "tests/fuzz/corpus/$target" ] && cp "tests/fuzz/corpus/$target"/* "$corpus"/
  fixtures "$target" | xargs -r cp -t "$corpus"
  options=(-max_total_time="$seconds" -print_final_stats=1
           -artifact_prefix="build-fuzz/crashes/$target-")
  [ -f "tests/fuzz/dict/$target.dict" ] && options+=(-dict="tests/fuzz/dict/$target.dict")
  log=build-fuzz/logs/$target.log
  printf '%-20s %ss ... ' "$target" "$seconds"
  if build-fuzz/tests/fuzz/fuzz_"$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
    sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)/\1 runs/p' "$log" | tr '\n' ' '
    echo "ok, corpus $(ls "$corpus" | wc -l) inputs"
  else
    echo "FAILED (log: $log)"
    grep -E 'ERROR:|property does not hold|runtime error|Assertion|Test unit written' "$log" | head -5 | sed 's/^/    /'
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "Fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
