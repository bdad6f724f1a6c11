#!/usr/bin/env bash
# web-notices.sh PACKAGE.tgz SITE_DIR SOURCE_DIR: the npm package and the
# site carry the notices of what the two engines hold of others' code,
# wasi-libc, LLVM's libc++ and toml++ (the site's recipe workshop takes the
# engine for books), and the site the licence of each package of the
# workshop's editor, CodeMirror, which its script bundles from
# SOURCE_DIR/node_modules.
set -euo pipefail
package=$1
site=$2
sources=$3
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tar -xzf "$package" -C "$work" package/THIRD-PARTY-NOTICES.txt 2>/dev/null || fail "the package has no THIRD-PARTY-NOTICES.txt"
if [[ -f $work/package/THIRD-PARTY-NOTICES.txt ]]; then
    "$here/holds-notices.sh" "$work/package/THIRD-PARTY-NOTICES.txt" wasi-libc libc++-14-dev-wasm32 libtomlplusplus-dev \
        || fail "the package's notices are not whole"
fi
notices=$site/THIRD-PARTY-NOTICES.txt
if [[ -f $notices ]]; then
    "$here/holds-notices.sh" "$notices" wasi-libc libc++-14-dev-wasm32 libtomlplusplus-dev \
        || fail "the site's notices are not whole"
    for licence in "$sources"/node_modules/@codemirror/*/LICENSE; do
        name=${licence#"$sources/node_modules/"}
        name=${name%/LICENSE}
        grep -q "^- $name [0-9.]* (MIT): in workshop.js$" "$notices" || fail "the site's notices do not name $name"
        /usr/bin/python3 -c 'import sys; sys.exit(open(sys.argv[1]).read().strip() not in open(sys.argv[2]).read())' \
            "$licence" "$notices" || fail "the site's notices lack the licence of $name"
    done
else
    fail "the site has no THIRD-PARTY-NOTICES.txt"
fi
[[ $failures == 0 ]] && echo "the package and the site carry the notices of what their engines and scripts hold"
exit $((failures > 0))
