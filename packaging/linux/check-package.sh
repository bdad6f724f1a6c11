#!/usr/bin/env bash
# Installs the Debian packages with apt-get: skaldrun-names alone first, as
# one who only wants the command line would, then the windows and the
# library. Checks the icons and the window class its desktop entry names,
# starts the installed program in a private X server until its main window
# is mapped, checks the window's title, runs skaldrun-names and reads both
# manual pages, builds a program against the installed library, removes the
# packages and checks that none of their files is left.
# Usage (as root, or with sudo at hand):
#   check-package.sh skaldrun_VERSION_amd64.deb skaldrun-names_VERSION_amd64.deb \
#       libskaldrun-dev_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
names_deb=$(realpath "$2")
dev_deb=$(realpath "$3")
packages=(skaldrun skaldrun-names libskaldrun-dev)
here=$(dirname "$0")
sudo=$([[ $(id -u) == 0 ]] || echo sudo)
source "$here/../../tests/PrivateXServer.sh"

# skaldrun-names from the PATH, and its manual page from man's own search.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$names_deb"
pinned='--race horde --nickname --count 5 --seed 42'
"$here/../../tests/cli/pinned-names.sh" "$pinned" >"$work/pinned"
# shellcheck disable=SC2086
skaldrun-names $pinned | cmp -s "$work/pinned" - || fail "skaldrun-names does not print the pinned names"
LC_ALL=C.UTF-8 MANWIDTH=80 man skaldrun-names 2>/dev/null | grep -q -- '--seed S' || fail "the manual page reads wrong"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" "$dev_deb"
dpkg-query -L "${packages[@]}" >"$work/files"
[[ -x /usr/bin/skaldrun ]] || fail "no /usr/bin/skaldrun"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
# The application's id, as the package names its desktop entry.
app_id=$(dpkg-deb -c "$deb" | sed -n 's|.*/usr/share/applications/\(.*\)\.desktop$|\1|p')
[[ -n $app_id ]] || fail "the package has no desktop entry"
for installed in "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" \
    "/usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    /usr/share/doc/skaldrun-names/recipes.md.gz /usr/share/doc/skaldrun-names/examples/dwarves.toml \
    /usr/include/skaldrun/NameGenerator.h /usr/include/skaldrun/Version.h \
    "/usr/lib/$multiarch/libskaldrun.a" "/usr/lib/$multiarch/pkgconfig/skaldrun.pc"; do
    [[ -f $installed ]] || fail "not installed: $installed"
done
# The icons at every size and the window class the desktop entry names.
"$here/../../tests/packaging/desktop-integration.sh" /usr "$app_id"
for package in "${packages[@]}"; do
    for document in copyright changelog.gz; do
        [[ -f /usr/share/doc/$package/$document ]] || fail "$package has no /usr/share/doc/$package/$document"
    done
done
for page in skaldrun skaldrun-names; do
    [[ $(LC_ALL=C man -w "$page") == "/usr/share/man/man1/$page.1.gz" ]] || fail "man does not find $page"
    [[ -f /usr/share/man/ru/man1/$page.1.gz ]] || fail "no Russian manual page of $page"
done
LC_ALL=C.UTF-8 MANWIDTH=80 man skaldrun 2>/dev/null | grep -q 'skaldrun-names(1)' || fail "man skaldrun reads wrong"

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

$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y "${packages[@]}"
for package in "${packages[@]}"; do
    ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed || fail "$package still installed"
done
left=0
while read -r path; do
    if [[ -f $path || -L $path ]]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/files"
[[ $left == 0 ]] || fail "files of the packages remain"
echo "packages install, start with title '$title', print the pinned names, build against, and remove cleanly"
