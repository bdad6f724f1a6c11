#!/usr/bin/env bash
# manual-pages.sh BUILD_DIR RACES.TSV: installs both programs of the build into a
# folder of its own and reads each manual page as a user would, through
# man's own search, in the C, C.UTF-8 and ru_RU.UTF-8 locales: English in the
# first two, Russian in the third, each without a warning, with its whole
# NAME line, dated as the changelog dates the release, and ending by naming
# the other page under SEE ALSO; skaldrun-names' page names each built-in
# race of the list the build made, by its id, and in Russian by its caption
# too. The Russian locale is made for the test when the machine has none.
set -euo pipefail
build=$1
races=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! locale -a | grep -qix 'ru_RU\.utf-\?8'; then
    localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8" 2>"$work/localedef.log" \
        || { cat "$work/localedef.log"; exit 1; }
    export LOCPATH=$work
fi
# The month names tell that the locale is in force, not C's fallback.
[[ $(LC_ALL=ru_RU.UTF-8 locale mon) == января* ]] || { echo "no ru_RU.UTF-8 locale" >&2; exit 1; }

prefix=$work/prefix
for component in Unspecified Names; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >>"$work/install.log"
done
# The release's day, as the changelog's last line gives it.
changelog=$(find "$prefix/share/doc" -name changelog.gz | head -1)
released=$(date -u -d "$(zcat "$changelog" | sed -n 's/^ -- .*>  //p' | head -1)" +%F)

# locale, the headings of NAME and SEE ALSO in the page that man shows there.
cases=(
    "C|NAME|SEE ALSO"
    "C.UTF-8|NAME|SEE ALSO"
    "ru_RU.UTF-8|ИМЯ|СМОТРИТЕ ТАКЖЕ"
)
for page in skaldrun skaldrun-names; do
    for case in "${cases[@]}"; do
        IFS='|' read -r locale name_heading see_also_heading <<<"$case"
        what="man $page under $locale"
        # No index of man-db's to answer from a page read before.
        if ! LC_ALL=$locale MANPATH=$prefix/share/man MANWIDTH=80 man --no-hyphenation --warnings "$page" \
            >"$work/page" 2>"$work/warnings"; then
            fail "$what: man fails: $(cat "$work/warnings")"
            continue
        fi
        [[ ! -s $work/warnings ]] || fail "$what warns: $(head -3 "$work/warnings")"
        # The NAME line: the page, a dash and a description of three words or more.
        name_line=$(sed -n "/^$name_heading\$/{n;p;}" "$work/page")
        [[ $name_line =~ ^\ +$page\ -\ [^\ ]+(\ [^\ ]+){2,}$ ]] \
            || fail "$what: the line under $name_heading is '$name_line'"
        see_also=$(sed -n "/^$see_also_heading\$/{n;p;}" "$work/page")
        [[ $see_also =~ ^\ +[a-z-]+\([0-9]\) ]] || fail "$what: no $see_also_heading naming a page"
        if [[ $page == skaldrun-names ]]; then
            # Words as the page reads, whatever spaces justify its lines.
            tr -s ' \n' ' ' <"$work/page" >"$work/words"
            while IFS=$'\t' read -r id caption; do
                grep -qw -- "$id" "$work/words" || fail "$what does not name the race $id"
                [[ $locale != ru_* ]] || grep -qF "($caption)" "$work/words" || fail "$what does not name $caption"
            done <"$races"
        fi
        footer=$(tail -1 "$work/page")
        [[ $footer == *" $released "* ]] || fail "$what: dated '$footer', not the release's $released"
        echo "$what:$name_line"
    done
done
exit $((failures > 0))
