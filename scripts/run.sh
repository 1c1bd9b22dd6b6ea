#!/usr/bin/env bash
# Builds the game and runs it headless; extra arguments go to the app (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target app
exec ./build/app "$@"
