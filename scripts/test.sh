#!/usr/bin/env bash
# Fresh machine to full test run: installs what is missing, builds, runs every test,
# then the sanitizer build (monkey test, module load test) and short fuzz runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

# Qt, PulseAudio and GStreamer would otherwise leave files in /tmp and the home folder.
export XDG_RUNTIME_DIR=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== Build and unit tests"
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE 'sanitize|fuzz'

echo "== Sanitizer build"
asan=${ASAN_BUILD_DIR:-$root/build-asan}
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTESSARO_SANITIZE=ON
cmake --build "$asan" -j"$jobs" --target tessaro_sanitize_tests
ctest --test-dir "$asan" --output-on-failure -L sanitize

echo "== Fuzzing (short runs)"
fuzz=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CXX=clang++ cmake -S "$root/fuzz" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$fuzz" -j"$jobs"
ctest --test-dir "$fuzz" --output-on-failure
