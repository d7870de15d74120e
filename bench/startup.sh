#!/bin/sh
# Start-up benchmark of the program window under Xvfb: five runs of bench/startup/startup_bench.
# Usage: bench/startup.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
for run in 1 2 3 4 5; do
  echo "run $run"
  XDG_RUNTIME_DIR=$runtime TESSARO_DATA_FOLDER=$runtime/data \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/startup_bench"
done
