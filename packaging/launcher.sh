#!/bin/sh
# Installed as bin/tessaro, bin/tessaro-sim and bin/tessaro-tool: starts the program of the same name
# from the program folder, wherever the installation put it.
self=$(readlink -f "$0")
exec "$(dirname "$self")/../lib/tessaro/$(basename "$self")" "$@"
