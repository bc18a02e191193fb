#!/usr/bin/env bash
# One user's look at the built-in triangle through the zoom and the pixel
# inspector, with the real program on the X display in $DISPLAY (no window
# manager): confirm "Vnos podatkov" with its own values, choose "Prikazi
# trikotnik" and "Sencenje", rest the cursor on a span pixel and read the
# tooltip (its window's name is its text), zoom to 8x with Ctrl and the
# wheel and read it again, then Ctrl+0, and check the window pixel for pixel
# and the stage files byte for byte against `tintrax --render`, which never
# zooms.
#
# Usage: ZoomAndToolTipSession.sh PROGRAM SCRATCH_DIRECTORY
# Every wait is bounded; the program is stopped however the session ends.
set -euo pipefail

label="xvfb zoom"
program=$1
scratch=$2
# shellcheck source-path=SCRIPTDIR source=WindowSessionSteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/WindowSessionSteps.sh"

# The client pixel looked at: span entry 1, table point (299, 101), painted
# one pixel down and right.
readonly pixel_x=300 pixel_y=102

# The text of the visible tooltip: the name of the program's window whose
# name starts with "Pixel (".
tooltip_text() {
    local window name
    for window in $(visible_windows); do
        name=$(xdotool getwindowname "$window" 2>/dev/null) || continue
        if [[ $name == "Pixel ("* ]]; then
            printf '%s\n' "$name"
            return 0
        fi
    done
    return 1
}

no_tooltip() { ! tooltip_text; }

# Rests the cursor on the screen position (relative to the client area)
# and prints the tooltip's text once it names the expected pixel. The
# cursor first steps aside, so that Qt sees a move however it stood.
tooltip_at() {
    local x=$1 y=$2
    xdotool mousemove --window "$main" $((x + 3)) $((menu_height + y + 3))
    xdotool mousemove --window "$main" "$x" $((menu_height + y))
    local deadline=$((SECONDS + wait_seconds))
    until tooltip_names_the_pixel; do
        ((SECONDS < deadline)) || fail "the tooltip of pixel ($pixel_x, $pixel_y) within $wait_seconds s; it shows: $(tooltip_text || echo nothing)"
        sleep 0.05
    done
    tooltip_text
}

tooltip_names_the_pixel() { tooltip_text | head -n 1 | grep -qxF "Pixel ($pixel_x, $pixel_y)"; }

render_expected --png shaded.png
start_program

say "the built-in triangle, shaded"
dialog=$(open_input_dialog)
xdotool key Return
wait_until "the input dialog to close" is_gone "$dialog"
choose_menu_item 2
choose_menu_item 3
wait_until "the window to show the shaded triangle" client_area_shows "$scratch/expected/shaded.png"

# What the tooltip must say: koncni.out's first line, in words.
read -r entry x y intensity <"$scratch/session/koncni.out"
expected="koncni.out line $entry: x $x, y $y, intensity $intensity, pen 77, colour RGB(77, 77, 77)"

say "the tooltip at 1x"
shown=$(tooltip_at "$pixel_x" "$pixel_y")
grep -qxF "$expected" <<<"$shown" || fail "the tooltip at 1x says: $shown"
say "it says: ${shown//$'\n'/ | }"

say "the tooltip at 8x"
focus "$main"
# Five notches with Ctrl held: 1, 2, 3, 4, 6 and 8 times, about the cursor.
xdotool keydown ctrl click --repeat 5 --delay 20 4 keyup ctrl
wait_until "the tooltip to go when zooming" no_tooltip
zoomed=$(tooltip_at "$pixel_x" "$pixel_y")
[ "$zoomed" = "$shown" ] || fail "the tooltip at 8x says: $zoomed"
screenshot_client_area "$scratch/zoomed.png"
[ "$(differing_pixels "$scratch/expected/shaded.png" "$scratch/zoomed.png")" != 0 ] ||
    fail "the window shows the 1x picture at 8x"

say "Ctrl+0"
# Out of the window, so that no tooltip covers the picture.
xdotool mousemove 1200 1000
wait_until "the tooltip to go" no_tooltip
focus "$main"
xdotool key ctrl+0
wait_until "the window to show the 1x picture again" client_area_shows "$scratch/expected/shaded.png"
expect_stage_files_as_rendered

finish_session
