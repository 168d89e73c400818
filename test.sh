#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
# One build serves all the tests: the whole program, its tests and benchmarks, lightly
# optimised, without debug information, under AddressSanitizer and
# UndefinedBehaviorSanitizer (GUI tests on Qt's offscreen platform). A second, small build
# makes the fuzz targets with clang, which run for about a minute in all.
# CTest's summary comes last. KV_JOBS sets the number of parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

jobs=${KV_JOBS:-$(nproc)}
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)

echo "== Building the program and its tests (sanitizers on)"
cmake -S . -B build-check "${gen[@]}" -DCMAKE_BUILD_TYPE=Check -DKV_SANITIZE=ON >/dev/null
cmake --build build-check -j "$jobs"

echo "== Building the fuzz targets"
cmake -S . -B build-fuzz "${gen[@]}" -DCMAKE_BUILD_TYPE=Check -DKV_CORE_ONLY=ON -DKV_FUZZ=ON \
  -DKV_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs"

echo "== Fuzzing (bounded)"
tools/run_fuzz.sh build-fuzz/fuzz 60

echo "== All tests"
# Qt wants a private runtime folder; CI runs without a login session that would make one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-check && ctest --output-on-failure -j "$jobs" --no-tests=error
