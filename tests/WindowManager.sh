#!/usr/bin/env bash
# The real program under a window manager (openbox), as a desktop runs it:
# each dialog is a dialog to the window manager, transient for the main
# window, so it is kept above it and taskbars show the program once.
# Usage: WindowManager.sh SKALDRUN
set -euo pipefail
program=$1

source "$(dirname "$0")/PrivateXServer.sh"
start_x_server
openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
watched_pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

"$program" 2>"$work/program.log" &
watched_pids+=($!)
main=$(wait_for_window '^Skaldrun V 1\.0$')
main_hex=$(printf '0x%x' "$main")

check_dialog() {  # check_dialog TITLE X Y OK_X OK_Y: the opener's and Ок's places in their windows
    xdotool mousemove --window "$main" "$2" "$3" click 1
    local dialog
    dialog=$(wait_for_window "^$1\$")
    local transient
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR)
    [[ $transient == *"window id # $main_hex" ]] || fail "$1 is not transient for the main window: $transient"
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG \
        || fail "$1 is no dialog to the window manager: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
    sleep 0.3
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
echo "2 passed, 0 failed"
