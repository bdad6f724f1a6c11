#!/usr/bin/env bash
# Installs the Debian packages with apt-get, starts the installed program in
# a private X server until its main window is mapped, checks the window's
# title, runs skaldrun-names and reads its manual page, builds a program
# against the installed library, removes the packages and checks that none
# of their files is left.
# Usage (as root, or with sudo at hand):
#   check-package.sh skaldrun_1.0_amd64.deb skaldrun-dev_1.0_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
dev_deb=$(realpath "$2")
here=$(dirname "$0")
sudo=$([[ $(id -u) == 0 ]] || echo sudo)
source "$here/../../tests/PrivateXServer.sh"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" "$dev_deb"
dpkg-query -L skaldrun skaldrun-dev >"$work/files"
[[ -x /usr/bin/skaldrun ]] || fail "no /usr/bin/skaldrun"
for installed in /usr/share/applications/org.skaldrun.Skaldrun.desktop \
    /usr/share/metainfo/org.skaldrun.Skaldrun.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/org.skaldrun.Skaldrun.png \
    /usr/share/man/man1/skaldrun-names.1.gz \
    /usr/share/doc/skaldrun/recipes.md.gz /usr/share/doc/skaldrun/examples/dwarves.toml \
    /usr/include/skaldrun/NameGenerator.h; do
    [[ -f $installed ]] || fail "not installed: $installed"
done

# skaldrun-names from the PATH, and its manual page from man's own search.
pinned='--race horde --nickname --count 5 --seed 42'
"$here/../../tests/cli/pinned-names.sh" "$pinned" >"$work/pinned"
# shellcheck disable=SC2086
skaldrun-names $pinned | cmp -s "$work/pinned" - || fail "skaldrun-names does not print the pinned names"
[[ $(man -w skaldrun-names) == /usr/share/man/man1/skaldrun-names.1.gz ]] || fail "man does not find skaldrun-names"
LC_ALL=C.UTF-8 MANWIDTH=80 man skaldrun-names 2>/dev/null | grep -q -- '--seed S' || fail "the manual page reads wrong"

# A program of someone else's, built against the installed library.
# shellcheck disable=SC2046
c++ -std=c++20 "$here/../../tests/library/Consumer.cpp" -o "$work/consumer" $(pkg-config --cflags --libs skaldrun)
"$work/consumer" horde 42 5 | cmp -s "$work/pinned" - || fail "the installed library gives other names"

start_x_server
skaldrun 2>"$work/program.log" &
app=$!
watched_pids+=($app)
window=$(wait_for_window '^Skaldrun')
title=$(xdotool getwindowname "$window")
[[ $title == "Skaldrun V 1.0" ]] || fail "title is '$title'"
kill "$app"
wait "$app" 2>/dev/null || true

$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y skaldrun skaldrun-dev
for package in skaldrun skaldrun-dev; do
    ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed || fail "$package still installed"
done
left=0
while read -r path; do
    if [[ -f $path || -L $path ]]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/files"
[[ $left == 0 ]] || fail "files of the package remain"
echo "packages install, start with title '$title', print the pinned names, build against, and remove cleanly"
