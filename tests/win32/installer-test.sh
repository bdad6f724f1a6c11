#!/usr/bin/env bash
# installer-test.sh STATE_FILE BUILD_DIR DRIVER.EXE VERSION INSTALLER_DRIVER.EXE: the installer
# and the portable zip of that version under Wine, in the session
# wine-session.sh started. Installs silently and checks the files, the Start
# menu shortcut, every registry value and that the installed program starts;
# upgrades in place; refuses while the program runs; installs into a folder
# with Cyrillic letters and spaces, taking the copy in the first folder
# away; uninstalls silently and checks that nothing is left, also after the
# user deleted files by hand and a second time; and runs the program from
# the unpacked zip. skaldrun-names.exe comes beside Skaldrun.exe and prints
# the pinned names from wherever it was put, and the names of the recipe
# example beside it; LICENSE.txt, the notices of others' code in the
# programs, the recipe format and its example come with both. The pages a
# user clicks through are the installer driver's, run from here. It runs in the session's prefix at 192 dpi, a
# user's dense screen, apart from the tests at 96.
set -uo pipefail
state_file=$1
build=$(realpath "$2")
driver=$3
version=$4
installer_driver=$5
session=$(cat "$state_file")
source "$session/env"
dpi=192
export WINEPREFIX=$session/prefix$dpi DISPLAY=$SKALDRUN_DISPLAY_192
# Wine reads the command line's Cyrillic letters in the locale's encoding.
export LC_ALL=C.UTF-8
log=$session/installer.log
drive_c=$WINEPREFIX/drive_c
setup=$build/Skaldrun-$version-win64-setup.exe
zip_file=$build/Skaldrun-$version-win64.zip
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skaldrun'
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Skaldrun.lnk"
default_dir="$drive_c/Program Files/Skaldrun"
source "$(dirname "$0")/checks.sh"
# Where the user's own desktop keeps its menu entries: the installer's
# shortcuts must stay inside Wine and put nothing there.
user_desktop=$session/installer-user
rm -rf "$user_desktop"
mkdir -p "$user_desktop"
export XDG_DATA_HOME=$user_desktop/share XDG_CONFIG_HOME=$user_desktop/config

on_wine() { wine "$@" </dev/null >>"$log" 2>&1; }
windows_path() { winepath -w "$1" 2>/dev/null; }

# The key's values as NAME=VALUE lines, read back through reg's export, whose
# file is UTF-16 and so keeps the Cyrillic letters.
registry_values() {
    rm -f "$session/key.reg"
    on_wine reg export "$key" "$(windows_path "$session/key.reg")" /y || return 1
    iconv -f UTF-16 -t UTF-8 "$session/key.reg" | tr -d '\r' | sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p'
}

no_key() { ! on_wine reg query "$key"; }

# The program starts from there and shows its main window where designed.
starts() {
    on_wine "$driver" "$(windows_path "$1")" "$dpi" --gtest_filter='RealProgram.WindowsHaveTheirTitlesPlacesAndSizes'
}

# What the installer and the zip hold: the programs, the licence, the notices
# of others' code in them, the recipe format and its example.
shipped="LICENSE.txt Skaldrun.exe THIRD-PARTY-NOTICES.txt examples recipes.md skaldrun-names.exe "
installed="${shipped}uninstall.exe "
listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '); }
# The notices carry the copyright files of what the build put into the
# programs: toml++ in skaldrun-names.exe, MinGW-w64's runtime and
# winpthread, and GCC's runtime libraries in both.
holds_notices() {  # holds_notices FILE
    "$(dirname "$0")/../packaging/holds-notices.sh" "$1" libtomlplusplus-dev mingw-w64-x86-64-dev gcc-mingw-w64-base
}
# The example's races, from the folder the user runs the program in.
reads_the_example() {  # reads_the_example FOLDER
    (cd "$1" && wine skaldrun-names.exe --recipes 'examples\dwarves.toml' --race dwarves --nickname --count 3 \
        </dev/null 2>>"$log") | grep -c . | grep -qx 3
}

# The help points at the recipe format and the example, and both are there.
help_points_at_the_format() {  # help_points_at_the_format FOLDER
    local help
    help=$(wine "$(windows_path "$1/skaldrun-names.exe")" --help </dev/null 2>>"$log")
    grep -q 'recipes.md рядом с программой' <<<"$help" && grep -qF 'examples\dwarves.toml' <<<"$help" \
        && [[ -f $1/recipes.md && -f $1/examples/dwarves.toml ]]
}

# skaldrun-names.exe prints the names pinned for a seed.
pinned_args='--race horde --nickname --count 5 --seed 42'
"$(dirname "$0")/../cli/pinned-names.sh" "$pinned_args" >"$session/pinned"
prints_pinned_names() {
    # shellcheck disable=SC2086
    wine "$(windows_path "$1")" $pinned_args </dev/null 2>>"$log" | cmp -s "$session/pinned" -
}

# The uninstaller copies itself away and returns at once; its copy does the
# work, so the test waits for the work to be done.
uninstall() {  # uninstall FOLDER
    on_wine "$(windows_path "$1/uninstall.exe")" /S
    for _ in $(seq 150); do
        [[ ! -e $1/uninstall.exe ]] && no_key && return 0
        sleep 0.2
    done
    return 1
}

nothing_left() {  # nothing_left FOLDER
    [[ ! -e $1 && ! -e $shortcut ]] && no_key
}

# /D= must come last and unquoted, whatever spaces the folder has; wine would
# quote an argument with spaces, so cmd passes the command line on as it is.
install_silently() {  # install_silently [FOLDER]
    if [[ $# == 0 ]]; then
        on_wine "$setup" /S
    else
        on_wine cmd /c "$(windows_path "$setup") /S /D=$1"
    fi
}

# Installed for all users into Program Files.
check "silent install succeeds" install_silently
check "Skaldrun.exe is installed" cmp -s "$default_dir/Skaldrun.exe" "$build/Skaldrun.exe"
check "skaldrun-names.exe is installed" cmp -s "$default_dir/skaldrun-names.exe" "$build/skaldrun-names.exe"
check "LICENSE.txt is installed" cmp -s "$default_dir/LICENSE.txt" "$build/packaging/LICENSE.txt"
check "THIRD-PARTY-NOTICES.txt is installed" \
    cmp -s "$default_dir/THIRD-PARTY-NOTICES.txt" "$build/packaging/THIRD-PARTY-NOTICES.txt"
check "the notices carry toml++'s, MinGW-w64's and GCC's" holds_notices "$default_dir/THIRD-PARTY-NOTICES.txt"
check "the recipe format is installed" cmp -s "$default_dir/recipes.md" "$build/packaging/recipes.md"
check "the recipe example is installed" cmp -s "$default_dir/examples/dwarves.toml" "$build/packaging/dwarves.toml"
check "the installed skaldrun-names.exe reads the example" reads_the_example "$default_dir"
check "its --help points at the installed recipe format and example" help_points_at_the_format "$default_dir"
check "the uninstaller is installed" test -f "$default_dir/uninstall.exe"
check "nothing else is installed" test "$(listing "$default_dir")" = "$installed"
check "the Start menu has the shortcut Skaldrun.lnk" test -f "$shortcut"
check "the shortcut starts Skaldrun.exe" grep -qa 'Skaldrun.exe' "$shortcut"
# A shortcut keeps its strings in UTF-16.
holds_utf16() {  # holds_utf16 FILE TEXT
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$1" "$2"
}
# Explorer's properties of the installer give LICENSE's copyright line.
copyright=$(grep -m1 '^Copyright ' "$(dirname "$0")/../../LICENSE")
check "the installer's version record holds '$copyright'" holds_utf16 "$setup" "$copyright"
check "the shortcut's tooltip is the Russian description" \
    holds_utf16 "$shortcut" 'Генератор имён для фэнтезийных героев'
check "the shortcut's icon is the program's" holds_utf16 "$shortcut" 'C:\Program Files\Skaldrun\Skaldrun.exe'
values=$(registry_values)
echo "$values" | sed 's/^/     /'
expected_values=(
    'DisplayName="Skaldrun"'
    "DisplayVersion=\"$version\""
    'Publisher="Команда Skaldrun"'
    'DisplayIcon="C:\\Program Files\\Skaldrun\\Skaldrun.exe,0"'
    'InstallLocation="C:\\Program Files\\Skaldrun"'
    'UninstallString="\"C:\\Program Files\\Skaldrun\\uninstall.exe\""'
    'QuietUninstallString="\"C:\\Program Files\\Skaldrun\\uninstall.exe\" /S"'
    'NoModify=dword:00000001'
    'NoRepair=dword:00000001'
)
for value in "${expected_values[@]}"; do
    check "registry: $value" grep -qxF "$value" <<<"$values"
done
size_kb=0
for file in "$default_dir"/*; do
    size_kb=$((size_kb + $(stat -c %s "$file") / 1024))
done
estimated=$(( 16#$(sed -n 's/^EstimatedSize=dword:\(.*\)$/\1/p' <<<"$values") ))
check "registry: EstimatedSize of $estimated KB is the installed size" test $((estimated - size_kb)) -ge -2 -a $((estimated - size_kb)) -le 2
check "the installed program starts and shows its main window" starts "$default_dir/Skaldrun.exe"
check "the installed skaldrun-names.exe prints the pinned names" prints_pinned_names "$default_dir/skaldrun-names.exe"

# Installing again upgrades in place.
cp "$default_dir/uninstall.exe" "$session/uninstall-copy.exe"
check "a second install succeeds" install_silently
check "the upgrade stays in place" test "$(listing "$default_dir")" = "$installed"
check "the upgrade keeps one entry" test "$(registry_values | grep -c '^DisplayName=')" = 1

# A running Skaldrun.exe is not installed over: the setup stops first.
wine "$(windows_path "$default_dir/Skaldrun.exe")" </dev/null >>"$log" 2>&1 &
running=$!
timeout 20 xdotool search --sync --name '^Skaldrun V 1\.0$' >/dev/null
rm -f "$shortcut"
install_silently
status=$?
check "the setup refuses while Skaldrun.exe runs (exit status $status)" test "$status" -ne 0
check "and writes nothing: the shortcut deleted meanwhile stays deleted" test ! -e "$shortcut"
kill "$running" 2>/dev/null
wait "$running" 2>/dev/null
check "the setup works again once the program has closed" install_silently
check "and puts the shortcut back" test -f "$shortcut"

# Uninstalling removes everything and nothing else.
check "silent uninstall finishes" uninstall "$default_dir"
check "no file, shortcut or key remains" nothing_left "$default_dir"
check "the Start menu's own folder stays" test -d "$(dirname "$shortcut")"
check "an uninstaller run a second time ends cleanly" \
    on_wine "$(windows_path "$session/uninstall-copy.exe")" /S "_?=C:\\Program Files\\Skaldrun"
check "and leaves nothing either" nothing_left "$default_dir"

# Files the user deleted by hand are no obstacle.
install_silently
rm -f "$default_dir/Skaldrun.exe"
check "uninstall after a file was deleted by hand finishes" uninstall "$default_dir"
check "and leaves nothing" nothing_left "$default_dir"

# A folder with Cyrillic letters and spaces, over a copy in the default one,
# which goes, so that one copy and one entry remain.
cyrillic="$drive_c/Мои программы/Генератор имён"
install_silently
check "install into 'C:\\Мои программы\\Генератор имён'" install_silently "C:\\Мои программы\\Генератор имён"
check "the program is there" cmp -s "$cyrillic/Skaldrun.exe" "$build/Skaldrun.exe"
check "the copy in the default folder is gone" test ! -e "$default_dir"
check "one entry remains" test "$(registry_values | grep -c '^DisplayName=')" = 1
check "the registry names the folder" grep -qxF 'InstallLocation="C:\\Мои программы\\Генератор имён"' <<<"$(registry_values)"
check "the program starts from there" starts "$cyrillic/Skaldrun.exe"
check "uninstall from there finishes" uninstall "$cyrillic"
check "and leaves nothing" nothing_left "$cyrillic"
rmdir "$drive_c/Мои программы" 2>/dev/null

# The pages a user clicks through, each in the driver's own words.
pages() { wine "$installer_driver" "$(windows_path "$setup")" --gtest_brief=1 </dev/null >"$session/pages.log" 2>&1; }
check "the installer's pages, clicked through" pages
grep -v '^[0-9a-f]*:\(fixme\|err\|warn\):' "$session/pages.log" | sed 's/^/     /'
check "uninstall after the pages finishes" uninstall "$default_dir"
check "and leaves nothing" nothing_left "$default_dir"

# The portable zip, unpacked into a fresh folder.
portable="$drive_c/users/Public/Портативный Skaldrun"
rm -rf "$portable"
mkdir -p "$portable"
check "the zip unpacks" unzip -q "$zip_file" -d "$portable"
check "the zip holds the programs, README.txt, the licence, the notices and the recipe format" \
    test "$(listing "$portable")" = "LICENSE.txt README.txt Skaldrun.exe THIRD-PARTY-NOTICES.txt examples recipes.md skaldrun-names.exe "
check "its notices carry toml++'s, MinGW-w64's and GCC's" holds_notices "$portable/THIRD-PARTY-NOTICES.txt"
names_every_race() {  # names_every_race README
    local id caption
    while IFS=$'\t' read -r id caption; do
        grep -qF "$id ($caption)" "$1" || { echo "     $1 does not name $id ($caption)"; return 1; }
    done <"$build/generation/races.tsv"
}
check "its README names every built-in race" names_every_race "$portable/README.txt"
check "its README names --recipes and the example" grep -q -- '--recipes examples.dwarves.toml' "$portable/README.txt"
check "its skaldrun-names.exe reads the example" reads_the_example "$portable"
check "its --help points at the recipe format and example beside it" help_points_at_the_format "$portable"
check "its README is in Russian and English" grep -q 'удалите папку' "$portable/README.txt"
check "its README names the version" grep -qF "Skaldrun $version" "$portable/README.txt"
check "its LICENSE.txt is the MIT licence, with Windows' line ends" \
    cmp -s "$portable/LICENSE.txt" <(sed 's/$/\r/' "$(dirname "$0")/../../LICENSE")
check "the program starts from the unpacked folder" starts "$portable/Skaldrun.exe"
check "skaldrun-names.exe prints the pinned names from there" prints_pinned_names "$portable/skaldrun-names.exe"
rm -rf "$portable"

# The last page's side picture is the program's icon, not NSIS's stock one.
check "the installer's side picture is drawn from the icon" \
    cmp -s <(7z e -so "$setup" '$PLUGINSDIR/modern-wizard.bmp' 2>/dev/null) \
    "$(dirname "$0")/../../packaging/icon/skaldrun-wizard.bmp"

check "no menu entry or icon was written outside Wine" test -z "$(find "$user_desktop" -mindepth 1 -print -quit)"

echo "$failures failed"
[[ $failures == 0 ]] || { echo "--- Wine's output:"; tail -40 "$log"; }
exit $((failures > 0))
