#!/usr/bin/env bash
# The real program under a window manager (openbox), as a desktop runs it,
# beside a second program: each dialog is a dialog to the window manager,
# transient for the main window, so it is kept above it; taskbars show the
# program once, with its icon at every size they draw; the warning box,
# minimised, comes back; and however the user goes to the other program and
# back, closing a dialog or the warning gives the main window the keyboard.
# Usage: WindowManager.sh SKALDRUN
set -euo pipefail
program=$1

source "$(dirname "$0")/PrivateXServer.sh"
start_x_server
start_window_manager

"$program" 2>"$work/program.log" &
watched_pids+=($!)
main=$(wait_for_window '^Skaldrun V 1\.0$')
main_hex=$(printf '0x%x' "$main")

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
closed() { ! viewable "$1"; }
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

skips_taskbar "$main" && fail "the main window has no taskbar entry"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x\n' | sort -n | tr '\n' ' ')
for size in 16x16 22x22 24x24 32x32 48x48; do
    [[ " $icons" == *" $size "* ]] || fail "the main window's icon comes at $icons but not at $size"
done
echo "the main window's icon comes at $icons"

# The second program: it takes the keyboard when clicked, and logs each key.
xev -name second-program -geometry 300x200+680+480 >"$work/other-events" 2>&1 &
watched_pids+=($!)
other=$(wait_for_window '^second-program$')
keys_to_other() { grep -c '^KeyPress' "$work/other-events" || true; }

# keyboard_comes_back X Y TITLE: opens, by a click at X,Y in the main window,
# the box or dialog of that title; goes to the other program and back to it
# by clicks; and closes it with Return. The main window is then the active
# one, and the next key reaches it rather than the other program.
keyboard_comes_back() {
    click_in "$main" "$1" "$2"
    local window keys
    window=$(wait_for_window "^$3\$")
    wait_until_active "$window"
    skips_taskbar "$window" || fail "$3 has a taskbar entry of its own: $(xprop -id "$window" _NET_WM_STATE)"
    click_in "$other" 150 100
    wait_until_active "$other"
    click_in "$window" 4 4
    wait_until_active "$window"
    keys=$(keys_to_other)
    xdotool key Return
    wait_until closed "$window" || fail "$3 did not close on Return"
    wait_until is_active "$main" || fail "closing $3 left the keyboard with window $(active_window), not the main window"
    xdotool key Tab
    [[ $(keys_to_other) == "$keys" ]] || fail "after $3 closed, a key reached the other program"
    echo "$3: closed after a visit to another program, the keyboard back with the main window"
}
keyboard_comes_back 180 208 'Skaldrun'
keyboard_comes_back 109 12 'О программе'
keyboard_comes_back 32 12 'Авторы'

check_dialog() {  # check_dialog TITLE X Y OK_X OK_Y: the opener's and Ок's places in their windows
    click_in "$main" "$2" "$3"
    local dialog
    dialog=$(wait_for_window "^$1\$")
    local transient
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR)
    [[ $transient == *"window id # $main_hex" ]] || fail "$1 is not transient for the main window: $transient"
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG \
        || fail "$1 is no dialog to the window manager: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
    wait_until_active "$dialog"
    click_in "$dialog" "$4" "$5"
    wait_until closed "$dialog" || fail "$1 did not close on its Ок"
    echo "$1: a dialog transient for the main window"
}
check_dialog 'Авторы' 32 12 141 212
check_dialog 'О программе' 109 12 133 196

# Openbox lets the user minimise even the modal warning box, which would leave
# the main window blocked with nothing to show for it: the box comes back by
# itself, and takes the keys. It comes back so soon that its state, read
# after each change, may already say it is back; so the minimising is seen
# as the box's unmapping, an event that waits for its reader.
click_in "$main" 180 208
box=$(wait_for_window '^Skaldrun$')
wait_until_active "$box"
xev -id "$box" -event structure -event property >"$work/box-events" 2>"$work/xev.log" &
watched_pids+=($!)
# xev reads the box's events once it reports a property set on the box.
watching() {
    xprop -id "$box" -f _SKALDRUN_WATCHED 8s -set _SKALDRUN_WATCHED yes
    grep -q _SKALDRUN_WATCHED "$work/box-events"
}
wait_until watching || fail "xev did not start watching the warning"
xdotool windowminimize "$box"
unmapped() { grep -q '^UnmapNotify' "$work/box-events"; }
wait_until unmapped || fail "openbox did not minimise the warning"
back() {
    sed -n '/^UnmapNotify/,$p' "$work/box-events" | grep -q '^MapNotify' && viewable "$box" \
        && ! xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}
wait_until back || fail "the minimised warning did not come back: $(xprop -id "$box" _NET_WM_STATE)"
wait_until_active "$box"
xdotool key Return
wait_until closed "$box" || fail "Return did not reach the warning that came back"
echo "the minimised warning comes back by itself, and takes the keys"
echo "8 passed, 0 failed"
