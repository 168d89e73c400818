#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Arguments go to the game
# (a game file to open). KV_JOBS sets the number of parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=${KV_JOBS:-$(nproc)}
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target kestrovapro24d
exec build/src/app/kestrovapro24d "$@"
