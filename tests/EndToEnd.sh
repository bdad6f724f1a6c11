#!/usr/bin/env bash
# The real program in a real X server, driven from outside by X input events:
# choose a race, tick the nickname, press Generate, copy the name out of the
# field with the keyboard and check what lands on the clipboard.
# Usage: EndToEnd.sh SKALDRUN NAME_CHECK
set -euo pipefail
program=$1
name_check=$2

source "$(dirname "$0")/PrivateXServer.sh"
start_x_server

"$program" 2>"$work/program.log" &
watched_pids+=($!)
window=$(wait_for_window '^Skaldrun V 1\.0$')

title=$(xdotool getwindowname "$window")
[[ $title == "Skaldrun V 1.0" ]] || fail "title is '$title'"
geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Position: 322,212' <<<"$geometry" || fail "placed at: $geometry"
grep -q 'Geometry: 386x290' <<<"$geometry" || fail "client size: $geometry"

# Points inside the controls, in window coordinates from the layout. X
# delivers the clicks and keys in the order they are sent.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_at 52 120   # "Орда", in the group box at 8,48 plus 24,64
click_at 140 172  # "Добавить прозвище" at 120,160
click_at 180 208  # "Сгенерировать" at 128,192

# The clipboard once it holds a text other than $1, as ctrl+c leaves it.
copied_other_than() {
    local text
    for _ in $(seq 50); do
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ -n $text && $text != "$1" ]] && break
        sleep 0.1
    done
    echo "$text"
}

# Generate keeps the focus; Tab reaches the field, then select all and copy.
xdotool key Tab ctrl+a ctrl+c
name=$(copied_other_than "")
echo "copied: $name"
"$name_check" horde 1 "$name" || fail "the clipboard holds no Horde name with a nickname"

# A second press replaces the name whole. Should it draw the same name, the
# clipboard never changes, and the name read is that one again.
click_at 180 208
xdotool key Tab ctrl+a ctrl+c
second=$(copied_other_than "$name")
echo "copied: $second"
"$name_check" horde 1 "$second" || fail "second name"
echo "1 passed, 0 failed"
