#!/usr/bin/env bash
# Fresh machine to running program: installs what is missing, builds, starts the trainer.
# Without a display (or without the window, -DTESSARO_WITH_GUI=OFF) it runs the controller
# simulator on the demo script instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin=${BUILD_DIR:-$root/build}/bin
if [ -x "$bin/tessaro" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin/tessaro"
fi
echo "No display for the window: running the controller simulator on data/demo.sim" >&2
exec "$bin/tessaro-sim" "$root/data/demo.sim"
