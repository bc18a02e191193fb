#!/usr/bin/env bash
# What a screen-reader user finds, with the real program on the X display in
# $DISPLAY and a private session bus of its own: read over the
# accessibility bus (AT-SPI) as a screen reader reads it, the picture has a
# name and says it is empty; the input dialog, whose title stays blank, is
# called "Vnos podatkov"; after "Prikazi trikotnik" and "Sencenje" the
# picture's description names the last command, the scene and the folder
# of the stage files.
#
# Usage: AccessibilitySession.sh PROGRAM SCRATCH_DIRECTORY
# Every wait is bounded; the program and the bus are stopped however the
# session ends.
set -euo pipefail

label="xvfb accessibility"
program=$1
scratch=$2
# shellcheck source-path=SCRIPTDIR source=WindowSessionSteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/WindowSessionSteps.sh"
tree_reader="$(dirname "${BASH_SOURCE[0]}")/AccessibleTree.py"

# A session bus of the session's own (the accessibility bus is started
# through it, in XDG_RUNTIME_DIR), and Qt told to serve it even without a
# desktop that asks.
bus_pid=
stop_bus() {
    [ -n "$bus_pid" ] || return 0
    stop_process "$bus_pid" "$wait_seconds"
    bus_pid=
}
trap 'stop_program; stop_bus' EXIT
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout "$wait_seconds" /usr/bin/python3 "$tree_reader" || fail "the accessibility bus did not answer"

# The program's objects, "ROLE<TAB>NAME<TAB>DESCRIPTION" a line. The
# searches read the whole tree: a reader stopped early would end the
# pipeline with SIGPIPE.
tree() { timeout "$wait_seconds" /usr/bin/python3 "$tree_reader" "$pid"; }
has_object() { tree | grep -cxF "$1" >/dev/null; }
picture_line() { tree | awk -F '\t' '$2 == "Triangle picture" && !seen++'; }

# Like wait_until, but a failure shows what the bus holds.
wait_on_bus() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what within $wait_seconds s; the bus holds: $(tree | tr '\t\n' ' |')"
        sleep 0.1
    done
}

start_program
say "the picture before any command"
empty=$'filler\tTriangle picture\tEmpty: neither "Prikazi trikotnik" nor "Sencenje" has run yet.'
wait_on_bus "the named, empty picture on the accessibility bus" has_object "$empty"

say "the input dialog"
dialog=$(open_input_dialog)
wait_on_bus "a dialog named \"Vnos podatkov\" on the accessibility bus" has_object $'dialog\tVnos podatkov\t'
# The title stays the one blank it always was.
xprop -id "$dialog" WM_NAME | grep -cxF 'WM_NAME(STRING) = " "' >/dev/null ||
    fail "the input dialog's title is not a blank: $(xprop -id "$dialog" WM_NAME)"
xdotool key Return
wait_until "the input dialog to close" is_gone "$dialog"

say "the picture after the two commands"
choose_menu_item 2
choose_menu_item 3
described() {
    local line
    line=$(picture_line)
    [[ $line == *$'\tAfter "Sencenje": the triangle ('*") lit from ("*"The stage files are in $scratch/session." ]]
}
wait_on_bus "the picture's description to name \"Sencenje\", the scene and $scratch/session" described
say "it says: $(picture_line | cut -f3)"

finish_session
