#!/usr/bin/env bash
# Fresh machine to running program: installs what is missing, builds, starts the trainer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin=${BUILD_DIR:-$root/build}/bin
if [ -x "$bin/tessaro" ]; then
  exec "$bin/tessaro"
fi
exec "$bin/tessaro-sim" "$root/data/demo.sim"
