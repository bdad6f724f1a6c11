#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window, framed by a window manager,
# after a Night Elves name with a nickname. Needs xvfb, openbox, xdotool and
# imagemagick. Usage: docs/screenshot.sh [SKALDRUN]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/windows/skaldrun}
work=$(mktemp -d)
trap 'kill ${app:-} ${wm:-} ${xvfb:-} 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$program" 2>/dev/null &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skaldrun V 1\.0$' | head -n 1)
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
