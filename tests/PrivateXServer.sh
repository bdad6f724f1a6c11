# Sourced by the scripts that run the program in an X server of their own
# (the end-to-end test, the package check, the start-up benchmark and the
# screenshot). Gives them a work folder, an Xvfb at 96 dpi, the density the
# layout is drawn for (at Xvfb's default of 100 Qt would scale the window by
# 1.04), and a clean-up that stops every process they register and keeps
# their exit status.

work=$(mktemp -d)
watched_pids=()

stop_watched() {
    local status=$?
    set +e
    for pid in "${watched_pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
    exit "$status"
}
trap stop_watched EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_x_server [WIDTHxHEIGHT]: starts Xvfb and exports DISPLAY. An X
# server resets when its last client leaves, and drops a client still
# connecting then: a poll's short query could thus cost openbox or the
# program its connection, so this one never resets.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    watched_pids+=($!)
    wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
}

# wait_until COMMAND [ARGS...]: polls COMMAND until it succeeds, for up to
# 20 seconds, as a busy machine may need; returns 1 if it never does.
wait_until() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# start_window_manager: openbox with the configuration it comes with, as its
# users have it, once it has taken the screen.
start_window_manager() {
    openbox --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
    watched_pids+=($!)
    wait_until window_manager_running || fail "openbox did not start: $(cat "$work/openbox.log")"
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The window that has the keyboard, as the window manager tells it.
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')" 2>/dev/null; }
is_active() { [[ $(active_window) == "$1" ]]; }
wait_until_active() { wait_until is_active "$1" || fail "window $1 never became the active window"; }

# click_in WINDOW X Y: clicks at X,Y in WINDOW once the screen shows WINDOW
# there, as a user clicks what they see: a window that has just gone keeps
# its frame on the screen, taking clicks, until the window manager takes it
# down.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    wait_until pointer_over "$1" || fail "window $1 is not what the screen shows at $2,$3 in it"
    xdotool click 1
}
# Whether the top-level window under the pointer is WINDOW or the frame
# that the window manager put around it.
pointer_over() {
    local under frame
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    frame=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
    [[ $under == "$1" || $under == "$((frame))" ]]
}

# wait_for_window TITLE-PATTERN: prints the id of the first visible window
# whose title matches, waiting up to 20 seconds for it.
wait_for_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
    [[ -n $window ]] || fail "no window titled like '$1' appeared"
    echo "$window"
}
