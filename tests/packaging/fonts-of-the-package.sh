#!/usr/bin/env bash
# fonts-of-the-package.sh CPACK_CONFIG PROGRAM COMMAND...: runs COMMAND with
# the fonts that an install of the Debian package brings and nothing else, as
# `apt-get install --no-install-recommends` leaves a machine that had none.
# Those are the fonts of the packages it depends on, and of theirs in turn:
# the dependencies CPACK_CONFIG declares, and the packages of the libraries
# PROGRAM links, which dpkg-shlibdeps adds when the package is made.
set -euo pipefail
config=$1
program=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "a, b (>= 1) | c" gives a and b: the first of alternatives is what apt takes.
declared=$(sed -n 's/^set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$config" \
    | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g')
libraries=()
for library in $(ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// {print $3}'); do
    # Debian's packages name the library under /lib or /usr/lib.
    libraries+=("$library" "$(realpath "$library")" "${library#/usr}")
done
# Some of the names are not dpkg's, which it says and fails for.
linked=$({ dpkg -S "${libraries[@]}" 2>/dev/null || true; } | cut -d: -f1 | sort -u)
[[ -n $linked ]] || { echo "no package owns the libraries of $program" >&2; exit 1; }

# What apt installs for these without the recommended packages: Depends and
# Pre-Depends, and of alternatives the first that this machine has, as apt
# takes the first on a machine that has none; for a virtual package, given in
# angle brackets, its first provider here.
dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' >"$work/installed"
apt-cache depends --recurse --important $declared $linked >"$work/depends" 2>/dev/null
grep -q '^libc6$' "$work/depends" || { echo "apt knows no packages: run apt-get update" >&2; exit 1; }
packages=$(awk -v roots="$declared $linked" '
    FNR == NR { have[$1]; next }
    /^[^ ]/ { package = $1; continuing = 0; next }
    /^ [ |][^ ]+: / {
        if (!continuing)
            chosen = 0
        continuing = $0 ~ /^ [|]/
        virtual = $2 ~ /^</
        if (!chosen && !virtual && ($2 in have)) {
            needs[package] = needs[package] " " $2
            chosen = 1
        }
        providing = !chosen && virtual
        next
    }
    /^    / && providing && ($1 in have) {
        needs[package] = needs[package] " " $1
        chosen = 1
        providing = 0
    }
    END {
        count = split(roots, queue, " ")
        for (i = 1; i <= count; i++) {
            if (queue[i] in seen)
                continue
            seen[queue[i]]
            print queue[i]
            more = split(needs[queue[i]], needed, " ")
            for (j = 1; j <= more; j++)
                queue[++count] = needed[j]
        }
    }' "$work/installed" "$work/depends")
mkdir "$work/fonts" "$work/cache"
{ dpkg -L $packages 2>/dev/null || true; } | grep -E '\.(ttf|otf|ttc|pfb|pfa)$' | sort -u | while read -r font; do
    ln -sf "$font" "$work/fonts/"
done
echo "fonts of the package and its dependencies:" $(ls "$work/fonts")

cat >"$work/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
END
# No user's own fonts either.
HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_CACHE_HOME=$work FONTCONFIG_FILE=$work/fonts.conf "$@"
