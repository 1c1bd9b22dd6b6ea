#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build (scripts/sanitize-build.sh, built here unless the caller
# did) for a bounded time (seconds, default 20), all at once. Prints the count of runs of each; fails when
# one crashed. New inputs go to build-ci/fuzz/corpus/<target>; a crashing input is kept as
# build-ci/fuzz/artifacts/<target>-* (add it to tests/fuzz/corpus/<target>/ with the fix).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
source scripts/sanitize-build.sh
if [ "${FUZZ_BUILT:-0}" != 1 ]; then
  ./scripts/install-deps.sh
  configure_sanitize_build
  cmake --build "$build_dir" --target fuzzers -j "$JOBS"
fi
out="$build_dir/fuzz"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$out/logs" "$out/artifacts"
pids=()
names=()
for seeds in tests/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  exe="$build_dir/fuzz_${name}"
  [ -x "$exe" ] || { echo "fuzz: no executable for the corpus $name" >&2; exit 1; }
  mkdir -p "$out/corpus/$name"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/${name}-" "$out/corpus/$name" "$seeds" \
    >"$out/logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs="$(grep -oE 'Done [0-9]+ runs' "$out/logs/$name.log" | tail -1 | grep -oE '[0-9]+' || true)"
  [ -n "$runs" ] || runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$out/logs/$name.log" | grep -oE '[0-9]+$' || echo '?')"
  printf 'fuzz %-22s %-6s %s runs\n' "$name" "$status" "$runs"
  if [ "$status" = FAILED ]; then
    grep -E 'ERROR|fuzz check failed|Test unit written|SUMMARY' "$out/logs/$name.log" | head -20 >&2 || true
  fi
done
exit "$failed"
