#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test:
# the full build's tests, the core under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded fuzz run. CTest's summary of the full build comes last.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

jobs=$(nproc)
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)

echo "== Building (full)"
cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

echo "== Building the core with sanitizers"
cmake -S . -B build-asan "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DKV_CORE_ONLY=ON -DKV_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"

echo "== Building the fuzz targets"
cmake -S . -B build-fuzz "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_CORE_ONLY=ON -DKV_FUZZ=ON \
  -DKV_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs"

echo "== Core tests under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs" --no-tests=error)

echo "== Fuzzing (bounded)"
tools/run_fuzz.sh build-fuzz/fuzz 60

echo "== All tests"
cd build && ctest --output-on-failure -j "$jobs" --no-tests=error
