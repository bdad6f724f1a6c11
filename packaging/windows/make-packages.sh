#!/usr/bin/env bash
# make-packages.sh SOURCE_DIR OUT_DIR VERSION SKALDRUN.EXE SKALDRUN-NAMES.EXE
#     README.TXT LICENSE.TXT THIRD-PARTY-NOTICES.TXT RECIPES.MD EXAMPLE.TOML SKALDRUN.NSI:
# builds the portable zip and the installer of that version into OUT_DIR,
# byte for byte the same from the same commit: every file dated
# SOURCE_DATE_EPOCH (by default the last commit's date), in a fixed order,
# with no extra file attributes. The example goes into examples/.
set -euo pipefail
source_dir=$1
out=$(realpath "$2")
version=$3
exe=$4
names_exe=$5
readme=$6
license=$7
notices=$8
recipes=$9
example=${10}
nsi=${11}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
export TZ=UTC

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$exe" "$stage/Skaldrun.exe"
cp "$names_exe" "$stage/skaldrun-names.exe"
cp "$readme" "$stage/README.txt"
cp "$license" "$stage/LICENSE.txt"
cp "$notices" "$stage/THIRD-PARTY-NOTICES.txt"
cp "$recipes" "$stage/recipes.md"
mkdir "$stage/examples"
cp "$example" "$stage/examples/$(basename "$example")"
files=(Skaldrun.exe skaldrun-names.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt recipes.md
    "examples/$(basename "$example")")
(cd "$stage" && touch -d "@$SOURCE_DATE_EPOCH" "${files[@]}")

zip_file=$out/Skaldrun-$version-win64.zip
rm -f "$zip_file"
(cd "$stage" && zip -X -D -9 -q "$zip_file" "${files[@]}")

setup=$out/Skaldrun-$version-win64-setup.exe
makensis -V2 -INPUTCHARSET UTF8 "-DOUTFILE=$setup" "$nsi"

for artefact in "$out/Skaldrun.exe" "$out/skaldrun-names.exe" "$zip_file" "$setup"; do
    printf '%-40s %8d bytes  %s\n' "$(basename "$artefact")" "$(stat -c %s "$artefact")" \
        "$(sha256sum "$artefact" | cut -c1-16)"
done
