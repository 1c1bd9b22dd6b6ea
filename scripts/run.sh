#!/usr/bin/env bash
# Builds the game and runs it headless; extra arguments go to the app (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# The test script's job limits (one per core, at most one per 2 GB of memory and one link per 4 GB;
# JOBS=N sets the count) and its compiler cache.
source scripts/sanitize-build.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_JOB_POOLS="link=$LINK_JOBS" -DCMAKE_JOB_POOL_LINK=link >/dev/null
cmake --build build --target app -j "$JOBS"
exec ./build/app "$@"
