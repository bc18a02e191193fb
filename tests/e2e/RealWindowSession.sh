#!/usr/bin/env bash
# One user's session with the real program on the X display in $DISPLAY,
# which has no window manager: start tintrax, enter values in "Vnos
# podatkov" through the menu, choose "Prikazi trikotnik" and "Sencenje",
# and check the window's client area after each pixel for pixel, and the
# stage files byte for byte, against `tintrax --render` with the same
# values (its pictures come from the same view on the offscreen platform,
# captions and marker text included); then type a wrong entry, see the
# message box, and check that nothing changed.
#
# Usage: RealWindowSession.sh PROGRAM SCRATCH_DIRECTORY
# Every wait is bounded; the program is stopped however the session ends.
set -euo pipefail

program=$1
scratch=$2

# How long anything may take to appear, go or be painted, in seconds.
readonly wait_seconds=10

# The values typed, in the dialog's tab order: the x column, the y column,
# the z column, the light and the colour.
readonly typed=(320 160 470 120 260 240 0 0 20 140 280 80 90 60 30)
readonly render_options=(--vertices 320,120,0,160,260,0,470,240,20 --light 140,280,80 --colour 90,60,30)

# The client area the frame gives its view.
readonly client_width=800 client_height=600

say() { echo "xvfb: $*"; }
fail() {
    echo "xvfb: FAILED: $*" >&2
    exit 1
}

# Runs the command every 50 ms until it succeeds; fails after wait_seconds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what within $wait_seconds s"
        sleep 0.05
    done
}

# The program's visible windows. Without a window manager every window is
# a top-level X window: the main window, an open popup menu, a dialog, a
# message box.
visible_windows() { timeout "$wait_seconds" xdotool search --onlyvisible --class tintrax 2>/dev/null || true; }

is_visible() { visible_windows | grep -qx "$1"; }
is_gone() { ! is_visible "$1"; }

# Prints a visible window that is none of the given ones; fails when there
# is none.
other_window() {
    local window known
    for window in $(visible_windows); do
        for known in "$@"; do
            [ "$window" = "$known" ] && continue 2
        done
        echo "$window"
        return 0
    done
    return 1
}

# Waits for a window that is none of the given ones and prints it.
new_window() {
    local what=$1
    shift
    wait_until "$what to appear" other_window "$@"
    other_window "$@"
}

# X gives the focus back to the root window whenever a window closes, and
# keys go to the focused window: focus first, then type.
focus() { timeout "$wait_seconds" xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }

# Chooses item number $1 of the "Tintrax" popup: a click on the popup's
# title in the menu bar, then the arrow keys and Enter.
choose_menu_item() {
    local item=$1 popup keys=()
    focus "$main"
    xdotool mousemove --window "$main" 20 $((menu_height / 2)) click 1
    popup=$(new_window "the Tintrax popup" "$main")
    for ((i = 0; i < item; i++)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_until "the popup to close" is_gone "$popup"
}

# Chooses "Vnos podatkov" and prints the input dialog's window, focused,
# with the focus on its first tab stop, the OK button.
open_input_dialog() {
    choose_menu_item 1
    local dialog
    dialog=$(new_window "the input dialog" "$main")
    focus "$dialog"
    echo "$dialog"
}

# The client area as the screen shows it now, as a PNG file.
screenshot_client_area() {
    timeout "$wait_seconds" xwd -root -silent | /usr/bin/convert xwd:- -crop "${client_width}x${client_height}+0+${menu_height}" +repage "$1"
}

# How many pixels of the two pictures differ.
differing_pixels() { /usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true; }

client_area_shows() {
    screenshot_client_area "$scratch/shot.png"
    [ "$(differing_pixels "$1" "$scratch/shot.png")" = 0 ]
}

# The shading is painted inside the command, which runs once the keys
# arrive; the files are written before its last pixel is painted.
expect_shaded_window() {
    wait_until "the window to show the shaded triangle" client_area_shows "$scratch/expected/shaded.png"
    local file
    for file in Tintrax.out int1.out test.out koncni.out; do
        cmp -s "$scratch/expected/$file" "$scratch/session/$file" || fail "$file differs from the render mode's"
    done
}

stop_program() {
    [ -n "${pid:-}" ] || return 0
    kill "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + wait_seconds))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap stop_program EXIT

# What the window must show: the render mode with the same values, at the
# client area's size.
mkdir -p "$scratch/expected" "$scratch/session" "$scratch/config"
(cd "$scratch/expected" && timeout 60 "$program" --render "${render_options[@]}" --size "${client_width}x${client_height}" \
    --outline-png outline.png --png shaded.png >/dev/null)

# The program as a user starts it, with settings of its own.
say "starting the program"
(cd "$scratch/session" && exec env XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=xcb "$program") \
    >"$scratch/program.log" 2>&1 &
pid=$!
main=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Untitled - Tintrax$' | head -n 1) ||
    fail "the main window did not appear: $(cat "$scratch/program.log")"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The frame lays out the menu bar above the view; the view starts below it.
menu_height=$((HEIGHT - client_height))
[ "$WIDTH" = "$client_width" ] && ((menu_height > 0 && menu_height < 60)) ||
    fail "the main window is ${WIDTH}x${HEIGHT}, not a ${client_width}x${client_height} client area under a menu bar"

say "entering values in Vnos podatkov"
dialog=$(open_input_dialog)
# The dialog has no caption; Qt writes the program's name into an empty
# title, which is what a window manager would show.
title=$(xprop -id "$dialog" _NET_WM_NAME)
blank='= " *"$'
[[ "$title" =~ $blank ]] || fail "the input dialog's title bar is not empty: $title"
# Tab from OK past Cancel to vertex 1's x; Tab selects a field's text, so
# typing replaces it.
xdotool key Tab Tab
for value in "${typed[@]}"; do
    xdotool type --delay 1 "$value"
    xdotool key Tab
done
xdotool key Return
wait_until "the input dialog to close" is_gone "$dialog"

say "Prikazi trikotnik, then Sencenje"
choose_menu_item 2
# The outline, the captions and the light marker, in black on white.
wait_until "the window to show the outline" client_area_shows "$scratch/expected/outline.png"
choose_menu_item 3
expect_shaded_window

say "a wrong entry"
dialog=$(open_input_dialog)
xdotool key Tab Tab
xdotool type --delay 1 "abc"
xdotool key Return
box=$(new_window "the message box" "$main" "$dialog")
[ "$(xdotool getwindowname "$box")" = Tintrax ] || fail "the message box is captioned \"$(xdotool getwindowname "$box")\""
focus "$box"
xdotool key Return
wait_until "the message box to close" is_gone "$box"
is_visible "$dialog" || fail "the input dialog closed after the wrong entry"
focus "$dialog"
xdotool key Escape
wait_until "the input dialog to close on Escape" is_gone "$dialog"

say "the scene is as it was"
# Shows the old picture again: the wrong entry changed neither the record
# nor the scene, and the cancelled dialog left them in force.
rm "$scratch"/session/*.out
choose_menu_item 2
choose_menu_item 3
wait_until "the span file to be written again" test -e "$scratch/session/koncni.out"
expect_shaded_window

kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$scratch/program.log")"
say "passed"
