#!/usr/bin/env bash
# debian-packages.sh CPACK_CONFIG: builds the Debian packages of the build
# with CPack into a folder of its own and runs Debian's lintian over them:
# no tag at all, pedantic and informational ones included: hardening,
# stripping and every other. The three packages are skaldrun, skaldrun-names
# and libskaldrun-dev, and skaldrun-names needs nothing of Qt or the fonts.
set -euo pipefail
config=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
packages=("$work"/*.deb)
names=$(for deb in "${packages[@]}"; do dpkg-deb -f "$deb" Package; done | sort | tr '\n' ' ')
[[ $names == "libskaldrun-dev skaldrun skaldrun-names " ]] || fail "the packages are $names"

names_depends=$(dpkg-deb -f "$work"/skaldrun-names_*.deb Depends)
! grep -Eqi 'qt|font' <<<"$names_depends" || fail "skaldrun-names depends on $names_depends"

# The recipe loader's toml++ is compiled into the command line and the
# library: their copyright files carry its notice, as Debian's package of it
# gives it.
toml_holder=$(sed -n '/^Files: *\*$/,/^$/s/^Copyright: *//p' /usr/share/doc/libtomlplusplus-dev/copyright | head -1)
[[ -n $toml_holder ]] || fail "libtomlplusplus-dev's copyright names no holder"
for package in skaldrun-names libskaldrun-dev; do
    dpkg-deb --fsys-tarfile "$work/${package}_"*.deb | tar -xO "./usr/share/doc/$package/copyright" >"$work/copyright"
    grep -qxF "Copyright: $toml_holder" "$work/copyright" || fail "$package's copyright does not carry toml++'s notice"
    grep -q '^Comment: toml++, .* compiled into ' "$work/copyright" || fail "$package's copyright does not say where toml++ is"
done

# The library's packages for several architectures install side by side.
multi_arch=$(dpkg-deb -f "$work"/libskaldrun-dev_*.deb Multi-Arch)
[[ $multi_arch == same ]] || fail "libskaldrun-dev is Multi-Arch '$multi_arch', not 'same'"

# lintian warns that it runs as root, which is no finding of the packages'.
if ! lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${packages[@]}" \
    >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    fail "lintian has findings"
fi
grep -v 'running with root privileges' "$work/lintian.log" || true
echo "lintian passes ${#packages[@]} packages: $names"
