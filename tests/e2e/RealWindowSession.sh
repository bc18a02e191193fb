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

label=xvfb
program=$1
scratch=$2
# shellcheck source-path=SCRIPTDIR source=WindowSessionSteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/WindowSessionSteps.sh"

# The values typed, in the dialog's tab order: the x column, the y column,
# the z column, the light and the colour.
readonly typed=(320 160 470 120 260 240 0 0 20 140 280 80 90 60 30)
readonly render_options=(--vertices 320,120,0,160,260,0,470,240,20 --light 140,280,80 --colour 90,60,30)

# The shading is painted inside the command, which runs once the keys
# arrive; the files are written before its last pixel is painted.
expect_shaded_window() {
    wait_until "the window to show the shaded triangle" client_area_shows "$scratch/expected/shaded.png"
    expect_stage_files_as_rendered
}

# What the window must show, captions and marker text included.
render_expected "${render_options[@]}" --outline-png outline.png --png shaded.png
start_program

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

finish_session
