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
# Usage: ZoomInspectorSession.sh PROGRAM SCRATCH_DIRECTORY
# Every wait is bounded; the program is stopped however the session ends.
set -euo pipefail

program=$1
scratch=$2

# How long anything may take to appear, go or be painted, in seconds.
readonly wait_seconds=10
readonly client_width=800 client_height=600
# The client pixel looked at: span entry 1, table point (299, 101), painted
# one pixel down and right.
readonly pixel_x=300 pixel_y=102

say() { echo "xvfb zoom: $*"; }
fail() {
    echo "xvfb zoom: FAILED: $*" >&2
    exit 1
}

wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what within $wait_seconds s"
        sleep 0.05
    done
}

visible_windows() { timeout "$wait_seconds" xdotool search --onlyvisible --class tintrax 2>/dev/null || true; }
is_gone() { ! visible_windows | grep -qx "$1"; }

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

new_window() {
    local what=$1
    shift
    wait_until "$what to appear" other_window "$@"
    other_window "$@"
}

focus() { timeout "$wait_seconds" xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }

choose_menu_item() {
    local item=$1 popup keys=()
    focus "$main"
    xdotool mousemove --window "$main" 20 $((menu_height / 2)) click 1
    popup=$(new_window "the Tintrax popup" "$main")
    for ((i = 0; i < item; i++)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_until "the popup to close" is_gone "$popup"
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

screenshot_client_area() {
    timeout "$wait_seconds" xwd -root -silent | /usr/bin/convert xwd:- -crop "${client_width}x${client_height}+0+${menu_height}" +repage "$1"
}

client_area_shows() {
    screenshot_client_area "$scratch/shot.png"
    [ "$(/usr/bin/compare -metric AE "$1" "$scratch/shot.png" null: 2>&1 || true)" = 0 ]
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

mkdir -p "$scratch/expected" "$scratch/session" "$scratch/config"
(cd "$scratch/expected" && timeout 60 "$program" --render --size "${client_width}x${client_height}" --png shaded.png >/dev/null)

say "starting the program"
(cd "$scratch/session" && exec env XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=xcb "$program") \
    >"$scratch/program.log" 2>&1 &
pid=$!
main=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Untitled - Tintrax$' | head -n 1) ||
    fail "the main window did not appear: $(cat "$scratch/program.log")"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - client_height))
((menu_height > 0 && menu_height < 60)) || fail "the main window is ${WIDTH}x${HEIGHT}"

say "the built-in triangle, shaded"
choose_menu_item 1
dialog=$(new_window "the input dialog" "$main")
focus "$dialog"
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
[ "$(/usr/bin/compare -metric AE "$scratch/expected/shaded.png" "$scratch/zoomed.png" null: 2>&1 || true)" != 0 ] ||
    fail "the window shows the 1x picture at 8x"

say "Ctrl+0"
# Out of the window, so that no tooltip covers the picture.
xdotool mousemove 1200 1000
wait_until "the tooltip to go" no_tooltip
focus "$main"
xdotool key ctrl+0
wait_until "the window to show the 1x picture again" client_area_shows "$scratch/expected/shaded.png"
for file in Tintrax.out int1.out test.out koncni.out; do
    cmp -s "$scratch/expected/$file" "$scratch/session/$file" || fail "$file differs from the render mode's"
done

kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$scratch/program.log")"
say "passed"
