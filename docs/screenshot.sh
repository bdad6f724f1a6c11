#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window, framed by a window manager,
# after a Night Elves name with a nickname. Needs xvfb, openbox, xdotool and
# imagemagick, which `make deps` installs. Usage: docs/screenshot.sh [SKALDRUN]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/skaldrun}
source tests/PrivateXServer.sh
start_x_server 800x600
openbox >/dev/null 2>&1 &
watched_pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
"$program" 2>/dev/null &
watched_pids+=($!)
window=$(wait_for_window '^Skaldrun V 1\.0$')
sleep 0.3
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
click_at 300 128  # "Ночные эльфы"
click_at 140 172  # "Добавить прозвище"
click_at 180 208  # "Сгенерировать"
xdotool mousemove 700 550
sleep 0.3
# The frame is the window manager's parent of the program's window.
frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ {print $4}')
import -window "$frame" docs/screenshot.png
echo "wrote docs/screenshot.png"
