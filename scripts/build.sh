#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); the program folder is build/bin.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# Test discovery runs Qt test programs during the build, also where there is no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
