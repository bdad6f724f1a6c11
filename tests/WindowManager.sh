#!/usr/bin/env bash
# The real program under a window manager (openbox), as a desktop runs it:
# each dialog is a dialog to the window manager, transient for the main
# window, so it is kept above it and taskbars show the program once; and the
# warning box, minimised, comes back.
# Usage: WindowManager.sh SKALDRUN
set -euo pipefail
program=$1

source "$(dirname "$0")/PrivateXServer.sh"
start_x_server
# The configuration openbox comes with, as its users have it.
openbox --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
watched_pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

"$program" 2>"$work/program.log" &
watched_pids+=($!)
main=$(wait_for_window '^Skaldrun V 1\.0$')
main_hex=$(printf '0x%x' "$main")

# A window the window manager has framed, placed and given the keyboard,
# which a click can then be aimed at.
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')" 2>/dev/null; }
wait_until_active() {
    for _ in $(seq 50); do [[ $(active_window) == "$1" ]] && return 0; sleep 0.1; done
    fail "window $1 never became the active window"
}

check_dialog() {  # check_dialog TITLE X Y OK_X OK_Y: the opener's and Ок's places in their windows
    xdotool mousemove --window "$main" "$2" "$3" click 1
    local dialog
    dialog=$(wait_for_window "^$1\$")
    local transient
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR)
    [[ $transient == *"window id # $main_hex" ]] || fail "$1 is not transient for the main window: $transient"
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG \
        || fail "$1 is no dialog to the window manager: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
    wait_until_active "$dialog"
    xdotool mousemove --window "$dialog" "$4" "$5" click 1
    for _ in $(seq 50); do
        xwininfo -id "$dialog" | grep -q 'IsViewable' || break
        sleep 0.1
    done
    ! xwininfo -id "$dialog" | grep -q 'IsViewable' || fail "$1 did not close on its Ок"
    echo "$1: a dialog transient for the main window"
}
check_dialog 'Авторы' 32 12 141 212
check_dialog 'О программе' 109 12 133 196

viewable() { xwininfo -id "$1" | grep -q 'IsViewable'; }

# Openbox lets the user minimise even the modal warning box, which would leave
# the main window blocked with nothing to show for it: the box comes back by
# itself, and takes the keys.
xdotool mousemove --window "$main" 180 208 click 1
box=$(wait_for_window '^Skaldrun$')
wait_until_active "$box"
xprop -id "$box" -spy _NET_WM_STATE >"$work/box-states" 2>/dev/null &
watched_pids+=($!)
for _ in $(seq 50); do [[ -s $work/box-states ]] && break; sleep 0.05; done
xdotool windowminimize "$box"
for _ in $(seq 50); do grep -q _NET_WM_STATE_HIDDEN "$work/box-states" && break; sleep 0.1; done
grep -q _NET_WM_STATE_HIDDEN "$work/box-states" || fail "openbox did not minimise the warning"
back() { [[ $(tail -n 1 "$work/box-states") != *_NET_WM_STATE_HIDDEN* ]] && viewable "$box"; }
for _ in $(seq 50); do back && break; sleep 0.1; done
back || fail "the minimised warning did not come back: $(tail -n 1 "$work/box-states")"
xdotool key Return
for _ in $(seq 50); do viewable "$box" || break; sleep 0.1; done
! viewable "$box" || fail "Return did not reach the warning that came back"
echo "the minimised warning comes back by itself, and takes the keys"
echo "3 passed, 0 failed"
