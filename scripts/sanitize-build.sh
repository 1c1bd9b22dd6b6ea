# Sourced by scripts/test.sh and scripts/fuzz.sh, in the checkout's root: the one sanitizer build both use
# (build-ci/: clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage on every
# object, so the test runner and each fuzz executable link from the same libraries), its compiler cache and
# its job limits.

# Jobs: one per core, but at most one per 2 GB of memory (a sanitizer compile takes up to about 1 GB, a
# test process under the sanitizers a few hundred MB), and at most one link per 4 GB. JOBS=N sets the
# count; the links stay within both.
cores="$(nproc)"
mem_gb="$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)"
JOBS="${JOBS:-$((mem_gb / 2 < cores ? mem_gb / 2 : cores))}"
if ((JOBS < 1)); then JOBS=1; fi
LINK_JOBS=$((mem_gb / 4 < JOBS ? mem_gb / 4 : JOBS))
if ((LINK_JOBS < 1)); then LINK_JOBS=1; fi

# The compiler cache keys on paths relative to this checkout and not on the build folder, so a fresh clone
# of the same tree elsewhere on the machine is served from the cache; it must hold a whole build (about
# 4 GB), a larger size set elsewhere stays.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if command -v ccache >/dev/null 2>&1; then
  cache_bytes="$(ccache -k max_size | awk '
    { n = $0 + 0; u = $0; sub(/^[0-9.]+/, "", u)
      f["k"] = 1e3; f["M"] = 1e6; f["G"] = 1e9; f["T"] = 1e12; f["Ki"] = 2^10; f["Mi"] = 2^20; f["Gi"] = 2^30; f["Ti"] = 2^40
      printf "%.0f\n", (u in f) ? n * f[u] : n }')"
  if [ "$cache_bytes" != 0 ] && [ "$cache_bytes" -lt 8000000000 ]; then export CCACHE_MAXSIZE=8G; fi
fi

build_dir=build-ci

# The game -O1: unoptimised, the sanitized frame loop is too slow for the end-to-end runs' wall-time guard
# on a busy machine, and the fuzzers run more inputs. The tests' own sources -O0: they are half the build,
# compile in half the time so, and the game's code they drive stays optimised. Line tables are all the
# sanitizers' reports need. Assertions stay on (no NDEBUG).
configure_sanitize_build() {
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DSANITIZE=ON -DWERROR=ON -DBUILD_FUZZERS=ON \
    -DBUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DTESTS_COMPILE_OPTIONS=-O0 \
    "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -no-pie" -DCMAKE_JOB_POOLS="link=$LINK_JOBS" -DCMAKE_JOB_POOL_LINK=link \
    >/dev/null
}
