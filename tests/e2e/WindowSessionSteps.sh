# The steps every user session with the real program takes on the X display
# in $DISPLAY, which has no window manager: start the program, find its
# windows, give them the focus, choose from its menu, look at its client
# area, and compare what it shows and writes with `tintrax --render`.
#
# Sourced by a session once it has set `label` (what its messages start
# with), `program` and `scratch`. Every wait is bounded; the program is
# stopped however the session ends.

# shellcheck source-path=SCRIPTDIR source=StopProcess.sh
source "$(dirname "${BASH_SOURCE[0]}")/StopProcess.sh"

# How long anything may take to appear, go or be painted, in seconds.
readonly wait_seconds=10

# The client area the frame gives its view.
readonly client_width=800 client_height=600

say() { echo "$label: $*"; }
fail() {
    echo "$label: FAILED: $*" >&2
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
# message box, a tooltip.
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

# What the window must show and the program write: the render mode with
# the given options, at the client area's size, in $scratch/expected.
render_expected() {
    mkdir -p "$scratch/expected"
    (cd "$scratch/expected" && timeout 60 "$program" --render "$@" --size "${client_width}x${client_height}" >/dev/null)
}

# The session's stage files are the render mode's, byte for byte.
expect_stage_files_as_rendered() {
    local file
    for file in Tintrax.out int1.out test.out koncni.out; do
        cmp -s "$scratch/expected/$file" "$scratch/session/$file" || fail "$file differs from the render mode's"
    done
}

stop_program() {
    [ -n "${pid:-}" ] || return 0
    stop_process "$pid" "$wait_seconds"
}
trap stop_program EXIT

# Starts the program as a user starts it, in $scratch/session with settings
# of its own and the given arguments, and waits for its main window, whose
# caption matches `window_name` (a new document's by default). Sets `pid`,
# `main` and `menu_height`.
start_program() {
    say "starting the program"
    mkdir -p "$scratch/session" "$scratch/config"
    (cd "$scratch/session" && exec env XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=xcb "$program" "$@") \
        >"$scratch/program.log" 2>&1 &
    pid=$!
    main=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "${window_name:-^Untitled - Tintrax\$}" | head -n 1) ||
        fail "the main window did not appear: $(cat "$scratch/program.log")"
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The frame lays out the menu bar above the view; the view starts below it.
    menu_height=$((HEIGHT - client_height))
    [ "$WIDTH" = "$client_width" ] && ((menu_height > 0 && menu_height < 60)) ||
        fail "the main window is ${WIDTH}x${HEIGHT}, not a ${client_width}x${client_height} client area under a menu bar"
}

# The program is still running at the end of the session: nothing ended it.
finish_session() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$scratch/program.log")"
    say "passed"
}
