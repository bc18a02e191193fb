#!/usr/bin/env bash
# Builds Tintrax and starts it. With a display it opens the window; without
# one it renders the built-in scene headless into the current directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tintrax_install
# A tree of its own without tests and benchmarks, which need packages only
# the test command installs; build/release, which test.sh and bench.sh
# share, keeps its tests.
build="$TINTRAX_ROOT/build/run"
tintrax_build "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTINTRAX_BENCH=OFF
program="$build/cmd/tintrax"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi
echo "No display: rendering the built-in scene with 'tintrax --render' into $(pwd)."
"$program" --render "$@"
echo "Wrote Tintrax.out, int1.out, test.out, koncni.out and tintrax.png in $(pwd)."
