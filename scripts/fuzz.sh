#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (build-fuzz/) and runs every one of them for a bounded
# time (seconds, default 20), all at once. Prints the count of runs of each; fails when one crashed.
# New inputs go to build-fuzz/corpus/<target>; a crashing input is kept as build-fuzz/artifacts/<target>-*
# (add it to tests/fuzz/corpus/<target>/ with the fix).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
jobs="${FUZZ_BUILD_JOBS:-6}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSANITIZE=ON -DBUILD_FUZZERS=ON -DBUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only -DNDEBUG" >/dev/null
cmake --build build-fuzz --target fuzzers -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/logs build-fuzz/artifacts
pids=()
names=()
for seeds in tests/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  exe="build-fuzz/fuzz_${name}"
  [ -x "$exe" ] || { echo "fuzz: no executable for the corpus $name" >&2; exit 1; }
  mkdir -p "build-fuzz/corpus/$name"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/${name}-" "build-fuzz/corpus/$name" "$seeds" \
    >"build-fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs="$(grep -oE 'Done [0-9]+ runs' "build-fuzz/logs/$name.log" | tail -1 | grep -oE '[0-9]+' || true)"
  [ -n "$runs" ] || runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "build-fuzz/logs/$name.log" | grep -oE '[0-9]+$' || echo '?')"
  printf 'fuzz %-22s %-6s %s runs\n' "$name" "$status" "$runs"
  if [ "$status" = FAILED ]; then
    grep -E 'ERROR|fuzz check failed|Test unit written|SUMMARY' "build-fuzz/logs/$name.log" | head -20 >&2 || true
  fi
done
exit "$failed"
