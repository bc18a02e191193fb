#!/usr/bin/env bash
# One student's walk through "Sencenje" with the study keys, with the real
# program on the X display in $DISPLAY (no window manager), once with the
# built-in triangle and once with a scene of another size: "Prikazi
# trikotnik" from the menu, then F9, F10 three times, F11 twice, Shift+F10
# and F5, each checked pixel for pixel against `tintrax --render`'s picture
# cut down to the rows and pixels painted so far; the panel's text is read
# over the accessibility bus (tests/e2e/PanelTexts.py), and the stage files
# are compared byte for byte with the render mode's. Then a teacher's look
# at a student's folder whose span loop stops one pixel early on each row,
# with --student: after "Sencenje" the window shows what `tintrax --compare
# --diff-png` paints, the tooltip over a missing pixel says so, and F8 while
# stepping stops at the first missing pixel.
#
# Usage: StudySession.sh PROGRAM SCRATCH_DIRECTORY
# Every wait is bounded; the program, the session bus and its accessibility
# bus are stopped however the session ends.
set -euo pipefail

label="xvfb study"
program=$1
scratch=$2
# shellcheck source-path=SCRIPTDIR source=WindowSessionSteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/WindowSessionSteps.sh"
panel_texts="$(dirname "${BASH_SOURCE[0]}")/PanelTexts.py"

# A session bus of its own, which starts the accessibility bus when the
# program asks for it; the program then always offers its widgets there.
bus_pid=
stop_session() {
    stop_program
    [ -n "$bus_pid" ] && stop_process "$bus_pid" "$wait_seconds"
    bus_pid=
}
trap stop_session EXIT
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The pixel of koncni.out's line $1 in the rendered picture, pasted into the
# picture $2.
paste_span_pixel() {
    local x y
    read -r x y < <(awk -v n="$1" 'NR == n { print $2 + 1, $3 + 1; exit }' "$scratch/expected/koncni.out")
    /usr/bin/convert "$2" \( "$scratch/expected/shaded.png" -crop "1x1+$x+$y" +repage \) -geometry "+$x+$y" -composite "$2"
}

# Makes rows.png (the rendered picture with only the first three scan rows
# painted) and pixels.png (with the next two pixels as well), and sets
# `rows_end`, the last line of the three rows. Each pair of these scenes
# lies on one row, so a scan row is the lines of one y.
expected_steps() {
    local spans="$scratch/expected/koncni.out" first third
    first=$(awk 'NR == 1 { print $3 }' "$spans")
    third=$(awk '$3 != last { rows++; last = $3 } rows == 3 { print $3; exit }' "$spans")
    rows_end=$(awk -v third="$third" '$3 > third { print NR - 1; exit }' "$spans")
    /usr/bin/convert "$scratch/expected/shaded.png" +antialias -fill white \
        -draw "rectangle 0,0 $((client_width - 1)),$first" \
        -draw "rectangle 0,$((third + 2)) $((client_width - 1)),$((client_height - 1))" "$scratch/rows.png"
    cp "$scratch/rows.png" "$scratch/pixels.png"
    paste_span_pixel $((rows_end + 1)) "$scratch/pixels.png"
    paste_span_pixel $((rows_end + 2)) "$scratch/pixels.png"
}

panel_says() { timeout "$wait_seconds" /usr/bin/python3 "$panel_texts" | grep -qF "$1"; }

press() {
    focus "$main"
    xdotool key "$@"
}

# The walk, on the window started with the arguments given.
walk_through() {
    start_program "$@"
    expected_steps
    choose_menu_item 2
    press F9
    wait_until "F9 to clear the window" client_area_shows "$scratch/expected/blank.png"
    press F10 F10 F10
    wait_until "F10 three times to paint the first three rows" client_area_shows "$scratch/rows.png"
    press F11 F11
    wait_until "F11 twice to paint the next two pixels" client_area_shows "$scratch/pixels.png"

    local entry x y intensity pen
    read -r entry x y intensity < <(awk -v n=$((rows_end + 2)) 'NR == n { print $1, $2, $3, $4; exit }' \
        "$scratch/expected/koncni.out")
    pen=$(awk -v i="$intensity" 'BEGIN { print int(255 * i) }')
    local expected="Pixel: koncni.out line $entry: x $x, y $y, intensity $intensity, pen $pen,"
    wait_until "the panel to name the last pixel painted ($expected)" panel_says "$expected"
    say "the panel says: $(/usr/bin/python3 "$panel_texts" | sed -n 4p)"

    press shift+F10
    wait_until "Shift+F10 to take the row begun away" client_area_shows "$scratch/rows.png"
    press F5
    wait_until "F5 to paint the rest" client_area_shows "$scratch/expected/shaded.png"
    wait_until "the panel to go" bash -c "[ -z \"\$(/usr/bin/python3 '$panel_texts')\" ]"
    expect_stage_files_as_rendered
    finish_session
    stop_program
    pid=
}

say "the built-in triangle"
render_expected --png shaded.png
/usr/bin/convert -size "${client_width}x${client_height}" xc:white "$scratch/expected/blank.png"
# The window starts with the built-in triangle when given its scene.
(cd "$scratch" && "$program" --write-scene built-in.scene >/dev/null)
walk_through --scene "$scratch/built-in.scene"

say "a taller triangle, its middle vertex between the others"
rm -rf "$scratch/session"
mkdir -m 0700 "$scratch/session"
(cd "$scratch" && "$program" --write-scene taller.scene --vertices 100,100,0,50,200,0,200,300,0 \
    --colour 100,60,10 >/dev/null)
render_expected --png shaded.png --scene "$scratch/taller.scene"
walk_through --scene "$scratch/taller.scene"

# The student's folder: the reference's outline files, and a koncni.out
# whose rows each lack their last pixel between the ends (a row's lines are
# its two ends, then the pixels between them from left to right), numbered
# on as the student's program numbers them.
make_early_folder() {
    local folder=$1 spans="$scratch/expected/koncni.out"
    mkdir -p "$folder"
    cp "$scratch/expected/Tintrax.out" "$scratch/expected/int1.out" "$scratch/expected/test.out" "$folder/"
    awk 'NR == FNR { size[$3]++; next }
        { seen[$3]++ }
        seen[$3] == size[$3] && size[$3] >= 3 { next }
        { printf " \t %i \t %i \t  %i \t %s   \n", ++n, $2, $3, $4 }' "$spans" "$spans" >"$folder/koncni.out"
    # The first line left out: the first missing pixel.
    awk 'NR == FNR { size[$3]++; next } { seen[$3]++ } seen[$3] == size[$3] && size[$3] >= 3 { print $1, $2, $3; exit }' \
        "$spans" "$spans"
}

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

tooltip_names() { tooltip_text | head -n 1 | grep -qxF "Pixel ($1, $2)"; }

say "a student's folder that stops one pixel early on each row"
rm -rf "$scratch/session"
mkdir -m 0700 "$scratch/session"
render_expected --png shaded.png
read -r missing_entry missing_x missing_y < <(make_early_folder "$scratch/naloga")
(cd "$scratch" && timeout 60 "$program" --compare naloga --diff-png diff.png \
    --size "${client_width}x${client_height}" >/dev/null) || [ $? = 4 ] || fail "--compare did not run"
window_name="^Untitled - Tintrax - student " start_program --student "$scratch/naloga" --scene "$scratch/built-in.scene"
choose_menu_item 2
choose_menu_item 3
wait_until "Sencenje to show the difference picture" client_area_shows "$scratch/diff.png"
xdotool getwindowname "$main" | grep -qx "Untitled - Tintrax - student .*naloga: differs" ||
    fail "the caption is $(xdotool getwindowname "$main")"

say "the tooltip over the first missing pixel"
pixel_x=$((missing_x + 1)) pixel_y=$((missing_y + 1))
xdotool mousemove --window "$main" $((pixel_x + 3)) $((menu_height + pixel_y + 3))
xdotool mousemove --window "$main" "$pixel_x" $((menu_height + pixel_y))
wait_until "the tooltip of pixel ($pixel_x, $pixel_y)" tooltip_names "$pixel_x" "$pixel_y"
shown=$(tooltip_text)
grep -q "^koncni.out line $missing_entry: x $missing_x, y $missing_y," <<<"$shown" ||
    fail "the tooltip names no reference line: $shown"
grep -qxF "Student's koncni.out: no line for this pixel" <<<"$shown" || fail "the tooltip names a student's line: $shown"
grep -q "^missing (" <<<"$shown" || fail "the tooltip does not say missing: $shown"
say "it says: ${shown//$'\n'/ | }"
xdotool mousemove 1200 1000

say "F8 while stepping"
press F9
wait_until "F9 to clear the window" client_area_shows "$scratch/expected/blank.png"
press F8
wait_until "F8 to stop at the first missing pixel" panel_says "Pixel: koncni.out line $missing_entry: x $missing_x, y $missing_y,"
panel_says "Student: no line for this pixel: missing" || fail "the panel does not say missing: $(/usr/bin/python3 "$panel_texts")"
press F5
wait_until "F5 to show the difference picture" client_area_shows "$scratch/diff.png"
finish_session
