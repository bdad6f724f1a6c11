#!/usr/bin/env bash
# wine-window-manager.sh STATE_FILE SKALDRUN.EXE: the real program under Wine
# with a window manager, as Linux users run Windows programs, in the openbox
# session wine-session.sh started, driven by X input. The main window has the
# keyboard from the start; the program has one taskbar entry, its main
# window; it minimises and comes back from that entry whole; openbox can
# neither maximise nor resize the fixed main window into a black frame; the
# warning box shows the program's icon; and however the user goes to a second
# program and back, closing a dialog or the warning gives the main window the
# keyboard.
set -uo pipefail
state_file=$1
program=$2
session=$(cat "$state_file")
source "$session/env"
export DISPLAY=$SKALDRUN_WINDOW_MANAGER_DISPLAY WINEPREFIX=$session/prefix-wm
log=$(mktemp "$session/window-manager.XXXXXX")
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/wine-noise.sh"

wait_until() {  # wait_until COMMAND...: for up to 20 seconds, as a busy machine may need
    for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
    "$@"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
size_of() { xwininfo -id "$1" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w "x" h}'; }
place_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}'; }
is_at() { [[ $(place_of "$1") == "$2" ]]; }
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')" 2>/dev/null; }
is_active() { [[ $(active_window) == "$1" ]]; }
# The program's windows that the window manager manages, and those of them
# it shows on a taskbar.
managed() {
    for window in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        xprop -id "$window" WM_CLASS 2>/dev/null | grep -qi '"skaldrun.exe"' && printf '%d\n' "$window"
    done
}
taskbar_entries() {
    for window in $(managed); do
        xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$window"
    done
}
the_only_entry_is() { [[ $(taskbar_entries) == "$1" ]]; }
shows_only() {  # shows_only WINDOW: of the program's managed windows, only WINDOW is on screen
    local shown=()
    for window in $(managed); do viewable "$window" && shown+=("$window"); done
    [[ ${shown[*]} == "$1" ]]
}
# The size a window manager is told the window keeps, "WIDTHxHEIGHT" when
# its least and its greatest are that.
held_size() {
    xprop -id "$1" WM_NORMAL_HINTS | awk '
        /minimum size:/ {least = $(NF - 2) "x" $NF}
        /maximum size:/ {most = $(NF - 2) "x" $NF}
        END {if (least != "" && least == most) print least}'
}
# The decorations a window asks of the window manager hold its title, window
# menu, minimise and maximise buttons (Motif's bits 0x8, 0x10, 0x20, 0x40).
has_its_buttons() {
    local decorations
    decorations=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F', ' '{print $3}')
    (((decorations & 0x78) == 0x78))
}
# The room openbox leaves a window's title, in pixels: its frame's title bar,
# as wide as the window and above it, holds the icon, the title's label and
# the smaller buttons as windows of their own, those it does not show left at
# its corner; the label is the tallest shown one right of the icon. Fails,
# printing nothing, while openbox has yet to frame the window: xwininfo given
# no window would wait for a click on one.
title_room() {
    local frame width titlebar
    [[ -n $1 ]] || return 1
    frame=$(xwininfo -id "$1" -tree 2>/dev/null | awk '/Parent window id/ {print $4}')
    width=$(xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ {print $2}')
    [[ -n $frame && -n $width ]] || return 1
    titlebar=$(xwininfo -id "$frame" -tree 2>/dev/null | awk -v width="$width" '
        $1 ~ /^0x/ && split($(NF - 1), g, /[x+]/) == 4 && g[1] == width && g[2] > 1 && g[4] < 10 {print $1; exit}')
    [[ -n $titlebar ]] || return 1
    xwininfo -id "$titlebar" -tree | awk '
        $1 ~ /^0x/ && split($(NF - 1), g, /[x+]/) == 4 && g[3] + g[4] > 0 {
            if (g[2] > tallest || (g[2] == tallest && g[3] > x)) {tallest = g[2]; x = g[3]; width = g[1]}
        }
        END {print width}'
}
# How wide openbox's title font, bold sans at 8 points as its own
# configuration sets it, draws a text at the session's 96 dpi.
title_width() {
    /usr/bin/python3 - "$1" <<'END'
import sys
import gi
gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo
fonts = PangoCairo.FontMap.get_default()
fonts.set_resolution(96)
layout = Pango.Layout.new(fonts.create_context())
layout.set_font_description(Pango.FontDescription.from_string("sans bold 8"))
layout.set_text(sys.argv[1], -1)
print(layout.get_pixel_size().width)
END
}
box_shown() { xdotool search --onlyvisible --name '^Skaldrun$' >/dev/null; }
not() { ! "$@"; }
# Openbox handles what reaches it in order: once it has answered a request
# sent after some input, it has handled that input too. The request asks it
# for one desktop more, and the answer is the count it publishes; a second
# one gives the desktop back.
desktops_are() { [[ $(xdotool get_num_desktops) == "$1" ]]; }
window_manager_has_caught_up() {
    local desktops
    desktops=$(xdotool get_num_desktops)
    xdotool set_num_desktops $((desktops + 1))
    wait_until desktops_are $((desktops + 1)) || echo "openbox did not answer" >&2
    xdotool set_num_desktops "$desktops"
    wait_until desktops_are "$desktops"
}

wine "$program" </dev/null >"$log" 2>&1 &
pid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skaldrun V 1\.0$' | head -n 1)
[[ -n $main ]] || { echo "FAIL no main window appeared"; cat "$log"; exit 1; }
# Framed, placed and given the keyboard by the window manager.
check "the main window has the keyboard from the start" wait_until is_active "$main"
client=$(size_of "$main")
place=$(place_of "$main")

# What the design's outer size, 394 by 324, leaves inside the sizing frame
# Wine draws at 96 dpi: 4 pixels each side and below, 23 above.
check "its client area is the designed one, 386x297" test "$client" == 386x297
# The focus starts on "Сгенерировать": Space presses it, with no race chosen.
xdotool key space
check "a key pressed at start reaches it" wait_until box_shown
# The warning's title bar, the window manager's, shows "Skaldrun" whole.
box=$(xdotool search --onlyvisible --name '^Skaldrun$' | head -n 1)
room=$(wait_until title_room "$box")
needed=$(title_width Skaldrun)
check "the warning's title bar has room for 'Skaldrun': $room pixels for $needed" test "${room:-0}" -ge "$needed"
check "the warning shows the program's icon" test "$(xprop -id "$box" _NET_WM_ICON)" == "$(xprop -id "$main" _NET_WM_ICON)"
xdotool key Return
wait_until not box_shown

check "the one taskbar entry is the main window, \"$(xdotool getwindowname "$main")\"" the_only_entry_is "$main"

# Minimised as openbox's button or a taskbar asks for it, and brought back as
# a taskbar does, by asking the window manager to activate the entry.
xdotool windowminimize "$main"
check "minimised, the program shows nothing" wait_until shows_only ""
for entry in $(taskbar_entries); do xdotool windowactivate "$entry" 2>/dev/null; done
check "restored, it shows its main window and nothing beside it" wait_until shows_only "$main"
check "restored, the main window is where it was" wait_until is_at "$main" "$place"
check "restored, the main window has its size" test "$(size_of "$main")" == "$client"
check "restored, the main window has the keyboard" wait_until is_active "$main"

# Each dialog, opened by a click on its button, is the active window at once,
# with the keyboard, and the window manager's Alt+F4 closes it the first
# time; the main window has the keyboard again after.
while read -r x title; do
    xdotool mousemove --window "$main" "$x" 12 click 1
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    check "'$title' opens" test -n "$dialog"
    [[ -n $dialog ]] || continue
    check "'$title' is the active window" wait_until is_active "$dialog"
    check "'$title' has the buttons of its frame" has_its_buttons "$dialog"
    xdotool key alt+F4
    check "Alt+F4 closes '$title'" wait_until not viewable "$dialog"
    viewable "$dialog" && xdotool key Return  # its focused Ок, so the checks go on
    check "and the main window has the keyboard again" wait_until is_active "$main"
done <<'END'
32 Авторы
109 О программе
END

# The second program: it takes the keyboard when clicked, and logs each key.
xev -name second-program -geometry 300x200+680+480 >"$log.other" 2>&1 &
other_pid=$!
other=$(timeout 20 xdotool search --sync --onlyvisible --name '^second-program$' | head -n 1)
keys_to_other() { grep -c '^KeyPress' "$log.other" || true; }
# Each of the warning and the dialogs, opened by a click at X,Y in the main
# window; then the other program and back to it by clicks; then Return.
# The main window is then the active one, and the next key reaches it.
while read -r x y title; do
    xdotool mousemove --window "$main" "$x" "$y" click 1
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    [[ -n $window && -n $other ]] || { check "'$title' opens beside the other program" false; continue; }
    wait_until is_active "$window"
    xdotool mousemove --window "$other" 150 100 click 1
    wait_until is_active "$other"
    xdotool mousemove --window "$window" 4 4 click 1
    wait_until is_active "$window"
    keys=$(keys_to_other)
    xdotool key Return
    wait_until not viewable "$window"
    check "closing '$title' after a visit to the other program gives the main window the keyboard" \
        wait_until is_active "$main"
    xdotool key Tab
    check "and the next key reaches it" test "$(keys_to_other)" == "$keys"
done <<'END'
180 208 Skaldrun
109 12 О программе
32 12 Авторы
END
kill "$other_pid"
wait "$other_pid" 2>/dev/null
rm -f "$log.other"

# Minimised from the Authors dialog's own title bar, while the dialog keeps
# the main window disabled: the dialog comes back with it, and has the keyboard.
xdotool mousemove --window "$main" 32 12 click 1
authors=$(timeout 10 xdotool search --sync --onlyvisible --name '^Авторы$' | head -n 1)
check "the Authors dialog opens" test -n "$authors"
if [[ -n $authors ]]; then
    check "the dialog is the active window" wait_until is_active "$authors"
    xdotool windowminimize "$authors"
    check "minimised from the dialog, the program shows nothing" wait_until shows_only ""
    for entry in $(taskbar_entries); do xdotool windowactivate "$entry" 2>/dev/null; done
    check "restored, it shows the main window and the dialog" wait_until shows_only "$main $authors"
    check "restored, the dialog has the keyboard" wait_until is_active "$authors"
    xdotool key Tab space  # the dialog's one button, "Ок"
    check "the dialog closes on its button" wait_until not viewable "$authors"
    check "and the main window has the keyboard again" wait_until is_active "$main"
fi

# The fixed main window, maximised by a double click on its title bar and
# resized by openbox's Alt and right button drag: its frame keeps the size of
# the client area, with no black around it.
check "the window manager is told it keeps its size, $client" test "$(held_size "$main")" == "$client"
frame=$(xwininfo -id "$main" -tree | awk '/Parent window id/ {print $4}')
xdotool mousemove --window "$frame" 150 8 click --repeat 2 --delay 80 1
window_manager_has_caught_up "$main"
check "a double click on the title bar leaves it at $client" test "$(size_of "$main")" == "$client"
check "and leaves it unmaximised" not bash -c "xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED"
xdotool mousemove --window "$main" 200 150 keydown alt mousedown 3 mousemove_relative 150 120 mouseup 3 keyup alt
window_manager_has_caught_up "$main"
check "a resize by Alt and drag leaves it at $client" test "$(size_of "$main")" == "$client"

# The program ends when its main window closes.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key alt+F4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    check "it ends when its main window closes" false
    # Its Windows process lives in the prefix's server, not in wine's.
    kill "$pid"
    wineserver -k
fi
wait "$pid" 2>/dev/null
without_wine_noise "$log"
rm -f "$log"
echo "$failures failed"
[[ $failures == 0 ]]
