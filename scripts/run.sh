#!/usr/bin/env bash
# Builds Tintrax and starts it. With a display it opens the window; without
# one it renders the built-in scene headless into the current directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tintrax_install
tintrax_build "$TINTRAX_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
program="$TINTRAX_ROOT/build/release/app/tintrax"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi
echo "No display: rendering the built-in scene with 'tintrax --render' into $(pwd)."
"$program" --render "$@"
echo "Wrote Tintrax.out, int1.out, test.out, koncni.out and tintrax.png in $(pwd)."
