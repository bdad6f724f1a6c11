#!/usr/bin/env bash
# make-packages.sh SOURCE_DIR OUT_DIR VERSION SKALDRUN.EXE SKALDRUN-NAMES.EXE README.TXT LICENSE.TXT
# SKALDRUN.NSI: builds the portable zip and the installer of that version
# into OUT_DIR, byte for byte the same from the same commit: every file dated
# SOURCE_DATE_EPOCH (by default the last commit's date), in a fixed order,
# with no extra file attributes.
set -euo pipefail
source_dir=$1
out=$(realpath "$2")
version=$3
exe=$4
names_exe=$5
readme=$6
license=$7
nsi=$8
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
export TZ=UTC

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/Skaldrun.exe"
cp "$names_exe" "$stage/skaldrun-names.exe"
cp "$readme" "$stage/README.txt"
cp "$license" "$stage/LICENSE.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$stage/Skaldrun.exe" "$stage/skaldrun-names.exe" "$stage/README.txt" \
    "$stage/LICENSE.txt"

zip_file=$out/Skaldrun-$version-win64.zip
rm -f "$zip_file"
(cd "$stage" && zip -X -D -9 -q "$zip_file" Skaldrun.exe skaldrun-names.exe README.txt LICENSE.txt)

setup=$out/Skaldrun-$version-win64-setup.exe
makensis -V2 -INPUTCHARSET UTF8 "-DOUTFILE=$setup" "$nsi"

for artefact in "$out/Skaldrun.exe" "$out/skaldrun-names.exe" "$zip_file" "$setup"; do
    printf '%-40s %8d bytes  %s\n' "$(basename "$artefact")" "$(stat -c %s "$artefact")" \
        "$(sha256sum "$artefact" | cut -c1-16)"
done
