#!/usr/bin/env bash
# holds-notices.sh FILE PACKAGE...: FILE carries each package's copyright
# file whole, with Unix or Windows line ends, as the notices of others' code
# give them. Says which is missing.
file=$1
shift
status=0
for package in "$@"; do
    if ! /usr/bin/python3 -c '
import sys
text = open(sys.argv[1], "rb").read().replace(b"\r\n", b"\n")
sys.exit(open(sys.argv[2], "rb").read() not in text)' "$file" "/usr/share/doc/$package/copyright"; then
        echo "$file lacks the notice of $package" >&2
        status=1
    fi
done
exit $status
