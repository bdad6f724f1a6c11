#!/usr/bin/env bash
# wine-run.sh STATE_FILE DPI PROGRAM.exe [ARGS...]: runs a Windows test
# program under Wine in the session wine-session.sh started, in its prefix
# and on its X server for DPI (96 or 192), and passes on its output and exit
# status. The output
# goes through a file, so that a Wine helper started meanwhile never holds
# the pipe the test runner reads.
set -uo pipefail
state_file=$1
dpi=$2
shift 2
[[ -s $state_file ]] || { echo "no Wine session: run the tests through ctest, which starts one" >&2; exit 1; }
session=$(cat "$state_file")
source "$session/env"
export WINEPREFIX=$session/prefix$dpi
display=SKALDRUN_DISPLAY_$dpi
export DISPLAY=${!display}
log=$(mktemp "$session/run.XXXXXX")
source "$(dirname "$0")/wine-noise.sh"
wine "$@" </dev/null >"$log" 2>&1
status=$?
without_wine_noise "$log"
rm -f "$log"
exit $status
