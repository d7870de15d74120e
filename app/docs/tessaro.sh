#!/bin/sh
# Starts the program from its folder, wherever the installation put it.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tessaro/tessaro" "$@"
