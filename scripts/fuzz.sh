#!/usr/bin/env bash
# Fuzzes the libFuzzer targets (tests/fuzz) of the checking tree build-asan/ (built here first by
# scripts/build-asan.sh: Clang, AddressSanitizer and UndefinedBehaviorSanitizer), each for a while:
#   scripts/fuzz.sh [seconds] [target...]
# seconds: how long each target runs (default 60); targets: names as in tests/fuzz/CMakeLists.txt
# (clf_reader, sim_commands, ...; default all). Each runs on its working corpus
# build-asan/fuzz/corpus/<target>/, into which its seeds (tests/fuzz/corpus/<target>/ and the test
# fixtures it reads, as listed in build-asan/tests/fuzz/<target>.seeds) are copied first, and which
# keeps what the fuzzer finds from run to run; tests/fuzz/dict/<target>.dict, where there is one,
# gives the fuzzer the words of the line. Each run's output goes to build-asan/fuzz/logs/<target>.log.
# An input that crashes a target is kept as build-asan/fuzz/crashes/<target>-crash-*; the script
# then ends with status 1 (after running the other targets). To run a target on one input:
# build-asan/tests/fuzz/fuzz_<target> <file>. (The suite in build-asan/ runs each target once on
# each of its seeds: ctest --test-dir build-asan -L fuzz.)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: scripts/fuzz.sh [seconds] [target...]" >&2
  exit 2
fi

if (($# == 0)); then
  mapfile -t targets < <(sed -n 's/^tarvisk_add_fuzzer(\([a-z_0-9]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
else
  targets=("${@#fuzz_}")
fi
scripts/build-asan.sh "${targets[@]/#/fuzz_}"

# The leaks outside our code that the suite lets through (tests/sanitizers/lsan.supp), the same here.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work=build-asan/fuzz
mkdir -p "$work/crashes" "$work/logs"
failed=()
for target in "${targets[@]}"; do
  corpus=$work/corpus/$target
  mkdir -p "$corpus"
  xargs -r -d '\n' cp -t "$corpus" <"build-asan/tests/fuzz/$target.seeds"
  options=(-max_total_time="$seconds" -print_final_stats=1
           -artifact_prefix="$work/crashes/$target-")
  [ -f "tests/fuzz/dict/$target.dict" ] && options+=(-dict="tests/fuzz/dict/$target.dict")
  log=$work/logs/$target.log
  printf '%-20s %ss ... ' "$target" "$seconds"
  if build-asan/tests/fuzz/fuzz_"$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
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
