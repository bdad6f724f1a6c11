#!/usr/bin/env bash
# manual-pages.sh PAGE...: each manual page renders through man without a
# warning in the C.UTF-8 and the ru_RU.UTF-8 locale, and ends by naming the
# other pages under СМОТРИТЕ ТАКЖЕ (SEE ALSO). The Russian locale is made
# for the test when the machine has none.
set -euo pipefail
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

for page in "$@"; do
    name=$(basename "$page" .1)
    before=$failures
    for locale in C.UTF-8 ru_RU.UTF-8; do
        if ! LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/warnings"; then
            fail "$name under $locale: man failed"
        elif [[ -s $work/warnings ]]; then
            fail "$name under $locale warns: $(cat "$work/warnings")"
        fi
        # The section's first line names a page in the form NAME(SECTION).
        see_also=$(sed -n '/^СМОТРИТЕ ТАКЖЕ$/{n;p;}' "$work/page")
        [[ $see_also =~ ^\ +[a-z-]+\([0-9]\) ]] || fail "$name under $locale has no SEE ALSO naming a page"
    done
    [[ $failures != "$before" ]] || echo "$name: renders cleanly in both locales; see also:$see_also"
done
exit $((failures > 0))
