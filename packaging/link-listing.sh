#!/bin/sh
# link-listing.sh LIST LINKER ARGUMENTS...: runs the link, with what the
# linker prints on its standard output, the files it takes under --trace,
# written into LIST.
list=$1
shift
exec "$@" >"$list"
