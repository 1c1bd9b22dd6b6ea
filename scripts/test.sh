#!/usr/bin/env bash
# CI's check, as a developer runs it: one sanitizer build (scripts/sanitize-build.sh) of the tests and the
# fuzz targets, warnings as errors; the whole suite under the sanitizers; the suite again in an optimised
# build by the other compiler (what the game ships as: the compilers differ in what the language leaves
# open, such as the order of a call's arguments); then each fuzz target for a short bounded time. Extra arguments go to ctest. Prints each phase's time at the end, also when one failed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each phase's wall time, and the processor time its finished children took (compiles, tests, fuzzers:
# on a busy machine the second says what the phase costs, divided by the cores what it would take alone).
phase_names=()
phase_walls=()
phase_cpus=()
phase=""
ticks="$(getconf CLK_TCK)"
now() { echo "$EPOCHREALTIME"; }
cpu_now() { awk -v t="$ticks" '{ printf "%.1f", ($16 + $17) / t }' "/proc/$$/stat"; }
run_start="$(now)"
run_cpu="$(cpu_now)"
begin_phase() {
  end_phase
  phase="$1"
  phase_start="$(now)"
  phase_cpu="$(cpu_now)"
}
end_phase() {
  if [ -n "$phase" ]; then
    phase_names+=("$phase")
    phase_walls+=("$(awk -v a="$phase_start" -v b="$(now)" 'BEGIN { print b - a }')")
    phase_cpus+=("$(awk -v a="$phase_cpu" -v b="$(cpu_now)" 'BEGIN { print b - a }')")
  fi
  phase=""
}
print_phase() {
  awk -v n="$1" -v w="$2" -v c="$3" -v tail="${4:-}" \
    'BEGIN { printf "  %-10s %3d:%04.1f %8.0f s%s\n", n, w / 60, w % 60, c, tail }'
}
release_pid=""
release_build_wall=""
print_phases() {
  local status=$?
  if [ -n "$release_pid" ]; then kill -- "-$release_pid" 2>/dev/null || true; fi
  end_phase
  echo
  printf '  %-10s %6s %10s   (%s jobs, %s cores, load %s)\n' phase wall processor "${JOBS:-?}" "$(nproc)" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  for i in "${!phase_names[@]}"; do
    print_phase "${phase_names[$i]}" "${phase_walls[$i]}" "${phase_cpus[$i]}"
  done
  if [ -n "$release_build_wall" ]; then
    awk -v w="$release_build_wall" 'BEGIN { printf "  (the Release build took %d:%04.1f of wall time from the start of the tests)\n", w / 60, w % 60 }'
  fi
  print_phase total "$(awk -v a="$run_start" -v b="$(now)" 'BEGIN { print b - a }')" \
    "$(awk -v a="$run_cpu" -v b="$(cpu_now)" 'BEGIN { print b - a }')" "$( ((status)) && echo '  (failed)')"
}
trap print_phases EXIT

begin_phase deps
./scripts/install-deps.sh

begin_phase configure
source scripts/sanitize-build.sh
configure_sanitize_build

begin_phase build
export CCACHE_STATSLOG="$PWD/$build_dir/ccache-stats.log"
rm -f "$CCACHE_STATSLOG"
cmake --build "$build_dir" --target tests fuzzers -j "$JOBS"
if [ -f "$CCACHE_STATSLOG" ]; then
  ccache --show-log-stats | grep -E 'Hits|Misses' | sed 's/^/compiler cache: /' || true
fi

begin_phase tests
# The Release build (below) compiles meanwhile at the lowest priority: the suite's processes come first,
# and the cores its longest tests leave idle at its end compile the other build.
# The game optimised as it ships; the tests' own sources unoptimised, as in the sanitizer build: they are
# half the build, and what that phase checks is the game's code under the other compiler's optimiser.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWERROR=ON -DBUILD_BENCH=OFF -DTESTS_COMPILE_OPTIONS=-O0 \
  -DCMAKE_JOB_POOLS="link=$LINK_JOBS" -DCMAKE_JOB_POOL_LINK=link >/dev/null
release_log=build-release/build.log
rm -f build-release/build.end
release_start="$(now)"
# A session of its own, so that a failed run stops the whole build.
setsid bash -c 'nice -n 19 cmake --build build-release --target tests -j "$1" >"$2" 2>&1; status=$?
  echo "$EPOCHREALTIME" >build-release/build.end; exit "$status"' release-build "$JOBS" "$release_log" &
release_pid=$!
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$JOBS" "$@"

begin_phase release
release_status=0
wait "$release_pid" || release_status=$?
release_pid=""
release_build_wall="$(awk -v a="$release_start" -v b="$(cat build-release/build.end)" 'BEGIN { print b - a }')"
if ((release_status)); then
  cat "$release_log"
  exit "$release_status"
fi
tail -n 1 "$release_log"
ctest --test-dir build-release --output-on-failure -j "$JOBS" "$@"

# The whole suite once more in one process: ctest's one test per process hides a fixture that leaves
# state behind (a popup, the random stream) for the tests after it. The optimised runner: the sanitized
# one took some 14 minutes on a busy machine.
begin_phase oneprocess
./build-release/tests --gtest_brief=1

begin_phase fuzz
FUZZ_BUILT=1 ./scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
end_phase
