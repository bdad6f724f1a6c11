#!/usr/bin/env bash
# Installs the Debian package with apt-get, starts the installed program in a
# private X server until its main window is mapped, checks the window's
# title, removes the package and checks that none of its files is left.
# Usage (as root, or with sudo at hand): check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
sudo=$([[ $(id -u) == 0 ]] || echo sudo)
source "$(dirname "$0")/../../tests/PrivateXServer.sh"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
dpkg-query -L skaldrun >"$work/files"
[[ -x /usr/bin/skaldrun ]] || fail "no /usr/bin/skaldrun"
for installed in /usr/share/applications/org.skaldrun.Skaldrun.desktop \
    /usr/share/metainfo/org.skaldrun.Skaldrun.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/org.skaldrun.Skaldrun.png; do
    [[ -f $installed ]] || fail "not installed: $installed"
done

start_x_server
skaldrun 2>"$work/program.log" &
app=$!
watched_pids+=($app)
window=$(wait_for_window '^Skaldrun')
title=$(xdotool getwindowname "$window")
[[ $title == "Skaldrun V 1.0" ]] || fail "title is '$title'"
kill "$app"
wait "$app" 2>/dev/null || true

$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y skaldrun
! dpkg-query -W -f='${Status}' skaldrun 2>/dev/null | grep -q installed || fail "still installed"
left=0
while read -r path; do
    if [[ -f $path || -L $path ]]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/files"
[[ $left == 0 ]] || fail "files of the package remain"
echo "package installs, starts with title '$title', and removes cleanly"
