#!/usr/bin/env bash
# web-notices.sh PACKAGE.tgz SITE_DIR: the npm package carries the notices
# of what its two engines hold of others' code, wasi-libc, LLVM's libc++ and
# toml++, and the site those of the page's engine, which has no recipe
# loader and so no toml++.
set -euo pipefail
package=$1
site=$2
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
if [[ -f $site/THIRD-PARTY-NOTICES.txt ]]; then
    "$here/holds-notices.sh" "$site/THIRD-PARTY-NOTICES.txt" wasi-libc libc++-14-dev-wasm32 \
        || fail "the site's notices are not whole"
    ! grep -q 'toml++' "$site/THIRD-PARTY-NOTICES.txt" || fail "the site's notices name toml++, which the page lacks"
else
    fail "the site has no THIRD-PARTY-NOTICES.txt"
fi
[[ $failures == 0 ]] && echo "the package and the site carry the notices of what their engines hold"
exit $((failures > 0))
