#!/usr/bin/env bash
# desktop-integration.sh PREFIX APP_ID [BUILD_DIR]: the installed program as a
# desktop and its software centre find it under PREFIX. The desktop entry's
# icon is in the hicolor theme at 16, 22, 24, 32, 48, 64, 128 and 256
# pixels, the sizes menus, panels and software centres use, each a PNG
# of its size, and its StartupWMClass is the class of the running program's
# main window, so that a dock ties the window to its launcher; the entry and
# its icon are named by the application's id. With BUILD_DIR, installs that
# build's program into PREFIX first.
set -euo pipefail
prefix=$1
app_id=$2
here=$(dirname "$0")
source "$here/../PrivateXServer.sh"
if [[ $# -ge 3 ]]; then
    rm -rf "$prefix"
    cmake --install "$3" --prefix "$prefix" --component Unspecified >"$work/install.log"
fi

entry=$prefix/share/applications/$app_id.desktop
[[ -f $entry ]] || fail "no desktop entry $entry"
key() { sed -n "s/^$1=//p" "$entry"; }

icon=$(key Icon)
[[ $icon == "$app_id" ]] || fail "the entry's icon is '$icon', not the application's id"
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ -f $png ]] || fail "no icon of $size pixels: $png"
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "$png is $(file -b "$png")"
done

start_x_server
"$prefix/bin/$(key Exec)" 2>"$work/program.log" &
watched_pids+=($!)
window=$(wait_for_window '^Skaldrun V 1\.0$')
# WM_CLASS is the instance's name and the class's, "skaldrun", "Skaldrun".
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
[[ -n $(key StartupWMClass) && $class == "$(key StartupWMClass)" ]] \
    || fail "the window's class is '$class', the entry's StartupWMClass '$(key StartupWMClass)'"
echo "the entry's icon is installed at every size, and its StartupWMClass '$class' is the window's class"
