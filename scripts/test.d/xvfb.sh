#!/usr/bin/env bash
# The real window under a virtual X server: starts Xvfb on a display number
# of its own, runs each user's session with the Release build's tintrax
# (tests/e2e/RealWindowSession.sh, tests/e2e/ZoomAndToolTipSession.sh,
# tests/e2e/StudySession.sh and tests/e2e/AccessibilitySession.sh, all on
# the steps of tests/e2e/WindowSessionSteps.sh),
# each on a fresh server, and always stops the program and Xvfb.
# TINTRAX_XVFB_RUNS=N runs the session N times in a row, each on a fresh
# server, to show it passes reliably.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
source "$TINTRAX_ROOT/tests/e2e/StopProcess.sh"
tintrax_install test

build=${TINTRAX_RELEASE_BUILD:-$TINTRAX_ROOT/build/release}
tintrax_build "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
program="$build/cmd/tintrax"
sessions=("$TINTRAX_ROOT/tests/e2e/RealWindowSession.sh" "$TINTRAX_ROOT/tests/e2e/ZoomAndToolTipSession.sh"
    "$TINTRAX_ROOT/tests/e2e/StudySession.sh" "$TINTRAX_ROOT/tests/e2e/AccessibilitySession.sh")
# TINTRAX_XVFB_SESSION=NAME runs only the session of that file name.
if [ -n "${TINTRAX_XVFB_SESSION:-}" ]; then
    sessions=("$TINTRAX_ROOT/tests/e2e/$TINTRAX_XVFB_SESSION")
fi

# How long Xvfb may take to start answering, or to end, in seconds.
readonly xvfb_seconds=10

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-xvfb.XXXXXX")
xvfb_pid=
stop_xvfb() {
    [ -n "$xvfb_pid" ] || return 0
    stop_process "$xvfb_pid" "$xvfb_seconds"
    xvfb_pid=
}
trap 'stop_xvfb; rm -rf "$scratch"' EXIT

# Starts Xvfb, which picks a free display itself and writes its number to
# the given descriptor, and waits until it answers. Sets DISPLAY.
start_xvfb() {
    local number_file="$scratch/display"
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local deadline=$((SECONDS + xvfb_seconds))
    until [ -s "$number_file" ] && xdpyinfo -display ":$(cat "$number_file")" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)) || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            cat "$scratch/xvfb.log" >&2
            echo "xvfb: Xvfb did not start" >&2
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(cat "$number_file")"
}

runs=${TINTRAX_XVFB_RUNS:-1}
for ((run = 1; run <= runs; run++)); do
    ((runs == 1)) || echo "xvfb: run $run of $runs"
    for session in "${sessions[@]}"; do
        start_xvfb
        rm -rf "$scratch/session"
        mkdir -m 0700 "$scratch/session"
        # Qt wants a private runtime directory, and the user's home stays out.
        XDG_RUNTIME_DIR="$scratch/session" HOME="$scratch/session" bash "$session" "$program" "$scratch/session"
        stop_xvfb
    done
done
