#!/usr/bin/env bash
# CI's check, as a developer runs it: a GCC Release build of the tests (what the game ships as, warnings as
# errors: the compilers differ in what the language leaves open, such as the order of a call's arguments),
# whose whole suite then runs in one process beside the rest (ctest gives each test a process of its own,
# which would hide a test that leaves state behind for the tests after it); one sanitizer build
# (scripts/sanitize-build.sh) of the tests and the fuzz targets, warnings as errors; the whole suite under
# the sanitizers; then each fuzz target for a short bounded time. Extra arguments go to ctest. Prints each
# phase's time at the end, also when one failed.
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
oneprocess_pid=""
oneprocess_wall=""
print_phases() {
  local status=$?
  if [ -n "$oneprocess_pid" ]; then kill -- "-$oneprocess_pid" 2>/dev/null || true; fi
  end_phase
  echo
  printf '  %-10s %6s %10s   (%s jobs, %s cores, load %s)\n' phase wall processor "${JOBS:-?}" "$(nproc)" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  for i in "${!phase_names[@]}"; do
    print_phase "${phase_names[$i]}" "${phase_walls[$i]}" "${phase_cpus[$i]}"
  done
  if [ -n "$oneprocess_wall" ]; then
    awk -v w="$oneprocess_wall" 'BEGIN { printf "  (the Release suite in one process took %d:%04.1f, beside the sanitizer build and suite)\n", w / 60, w % 60 }'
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
# The game optimised as it ships; the tests' own sources unoptimised, as in the sanitizer build: they are
# half the build, and what this build checks is the game's code under the other compiler's optimiser.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWERROR=ON -DBUILD_BENCH=OFF -DTESTS_COMPILE_OPTIONS=-O0 \
  -DCMAKE_JOB_POOLS="link=$LINK_JOBS" -DCMAKE_JOB_POOL_LINK=link >/dev/null

cache_stats() {
  if [ -f "$CCACHE_STATSLOG" ]; then
    ccache --show-log-stats | grep -E 'Hits|Misses' | sed "s/^/compiler cache ($1): /" || true
  fi
}

# First, so that its suite, one process on one core, runs beside the sanitizer build and suite.
begin_phase release
export CCACHE_STATSLOG="$PWD/build-release/ccache-stats.log"
rm -f "$CCACHE_STATSLOG"
cmake --build build-release --target tests -j "$JOBS"
cache_stats release
oneprocess_log=build-release/oneprocess.log
rm -f build-release/oneprocess.end
oneprocess_start="$(now)"
# A session of its own, so that a failed run stops it.
setsid bash -c './build-release/tests --gtest_brief=1 >"$1" 2>&1; status=$?
  echo "$EPOCHREALTIME" >build-release/oneprocess.end; exit "$status"' oneprocess "$oneprocess_log" &
oneprocess_pid=$!

begin_phase build
export CCACHE_STATSLOG="$PWD/$build_dir/ccache-stats.log"
rm -f "$CCACHE_STATSLOG"
cmake --build "$build_dir" --target tests fuzzers -j "$JOBS"
cache_stats sanitizer

begin_phase tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$JOBS" "$@"

begin_phase fuzz
FUZZ_BUILT=1 ./scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

# What is left of the Release suite in one process.
begin_phase oneprocess
oneprocess_status=0
wait "$oneprocess_pid" || oneprocess_status=$?
oneprocess_pid=""
oneprocess_wall="$(awk -v a="$oneprocess_start" -v b="$(cat build-release/oneprocess.end)" 'BEGIN { print b - a }')"
cat "$oneprocess_log"
exit "$oneprocess_status"
