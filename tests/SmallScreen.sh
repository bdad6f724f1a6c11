#!/usr/bin/env bash
# The real program scaled to 200 % on a screen too small for the main window
# at its designed place, under a window manager (openbox): each window,
# frame and all, comes up inside the screen, where its close box and every
# control can be reached.
# Usage: SmallScreen.sh SKALDRUN
set -euo pipefail
program=$1

source "$(dirname "$0")/PrivateXServer.sh"
start_x_server 1280x1024
start_window_manager

QT_SCALE_FACTOR=2 "$program" 2>"$work/program.log" &
watched_pids+=($!)
main=$(wait_for_window '^Skaldrun V 1\.0$')

# The frame the window manager put around a window: left, top, right, bottom.
# Fails for a window that is gone: xwininfo given no window would wait for a
# click on one.
frame_of() {
    local frame
    frame=$(xwininfo -id "$1" -tree 2>/dev/null | awk '/Parent window id/ {print $4}')
    [[ -n $frame ]] || return 1
    xwininfo -id "$frame" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /^  Width:/ {w = $2} /^  Height:/ {h = $2}
        END {print x, y, x + w, y + h}'
}
inside_the_screen() {
    local spans left top right bottom
    spans=$(frame_of "$1") || return 1
    read -r left top right bottom <<<"$spans"
    ((left >= 0 && top >= 0 && right <= 1280 && bottom <= 1024))
}
closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
on_screen() {  # on_screen TITLE WINDOW
    wait_until inside_the_screen "$2" || fail "'$1' hangs past the 1280x1024 screen: its frame spans $(frame_of "$2")"
    echo "'$1' is inside the screen: its frame spans $(frame_of "$2")"
}
on_screen 'Skaldrun V 1.0' "$main"

# Each dialog from its button, at twice the design's place in the main
# window, and closed again by Return on its focused Ок.
while read -r x y title; do
    click_in "$main" "$x" "$y"
    window=$(wait_for_window "^$title\$")
    on_screen "$title" "$window"
    wait_until_active "$window"
    xdotool key Return
    wait_until closed "$window" || fail "'$title' did not close on Return"
done <<'END'
64 24 Авторы
218 24 О программе
END
echo "1 passed, 0 failed"
