#!/usr/bin/env bash
# wine-session.sh start|stop STATE_FILE: the Wine session the Windows tests
# run in, set up once per test run and torn down after it. "start" makes two
# fresh Wine prefixes in a temporary folder, one at 96 dpi (the density the
# windows are designed for) and one at 192, each with a persistent
# wineserver and a private X server of its own, where Wine draws the frames
# itself, so that the tests of the two densities run side by side; and a
# third X server with a window manager (openbox) and a third prefix, where
# Wine leaves the windows to that window manager, as Linux users run Windows
# programs. It writes the folder's path to STATE_FILE. "stop" ends all of it
# and removes the folder.
set -euo pipefail
action=$1
state_file=$2

export WINEDEBUG=-all
# No prompt to install Mono or Gecko: the programs need neither.
# Nor menu entries in the user's own desktop for the shortcuts the installer
# makes: winemenubuilder would write them outside the prefix, and hold the
# program's file open, reading its icon, while the installer test goes on.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

make_prefix() {  # make_prefix FOLDER DPI [managed]
    export WINEPREFIX=$1
    # Wine's server and helpers inherit the output of the wine command that
    # starts them; it goes to a file, never to a pipe someone waits on.
    # wineboot's status tells nothing: without the 32-bit half of Wine it
    # fails on a 32-bit helper, yet the 64-bit prefix is made.
    # The server is made persistent as it starts, so the services need not
    # start again for each test.
    mkdir -p "$1"
    {
        wineserver -p
        wineboot -i || true
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f
        # Wine draws the windows' frames itself, as Windows does, instead of
        # leaving them to a window manager; there is none here, and Wine would
        # wait two seconds for it each time a window hides.
        [[ ${3:-} == managed ]] || wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
        # Started again, so that Wine's own desktop and helpers run at the
        # density just set, as they would after a user's log-on.
        wineserver -k
        wineserver -p
        wineboot || true
    } </dev/null >"$1.log" 2>&1
    [[ -d $1/drive_c/windows ]] || { echo "no Wine prefix made in $1:" >&2; cat "$1.log" >&2; return 1; }
}

# An X server resets when its last client leaves, and drops a client still
# connecting then: a poll's short query could thus cost openbox or a program
# its connection, so these never reset.
start_x_server() {  # start_x_server NAME: prints its display
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        3>"$session/$1.display" </dev/null >"$session/$1.log" 2>&1 &
    echo $! >"$session/$1.pid"
    for _ in $(seq 100); do [[ -s $session/$1.display ]] && break; sleep 0.05; done
    [[ -s $session/$1.display ]] || { echo "Xvfb did not start" >&2; exit 1; }
    echo ":$(cat "$session/$1.display")"
}

end_session() {  # ends what $session holds and removes it
    for prefix in "$session"/prefix96 "$session"/prefix192 "$session"/prefix-wm; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    for pid in "$session"/openbox.pid "$session"/xvfb-wm.pid "$session"/xvfb192.pid "$session"/xvfb.pid; do
        kill "$(cat "$pid" 2>/dev/null)" 2>/dev/null || true
    done
    rm -rf "$session"
}

case $action in
start)
    session=$(mktemp -d /tmp/skaldrun-wine.XXXXXX)
    export DISPLAY
    DISPLAY=$(start_x_server xvfb)
    display_192=$(start_x_server xvfb192)
    window_manager_display=$(start_x_server xvfb-wm)
    # With the configuration openbox comes with, as its users have it.
    DISPLAY=$window_manager_display setsid openbox --config-file /etc/xdg/openbox/rc.xml \
        </dev/null >"$session/openbox.log" 2>&1 &
    echo $! >"$session/openbox.pid"
    window_manager_running() {
        DISPLAY=$window_manager_display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }
    for _ in $(seq 200); do window_manager_running && break; sleep 0.1; done
    if ! window_manager_running; then
        echo "openbox did not start:" >&2
        cat "$session/openbox.log" >&2
        end_session
        exit 1
    fi
    make_prefix "$session/prefix96" 96 &
    at_96=$!
    DISPLAY=$display_192 make_prefix "$session/prefix192" 192 &
    at_192=$!
    DISPLAY=$window_manager_display make_prefix "$session/prefix-wm" 96 managed &
    managed=$!
    wait "$at_96" "$at_192" "$managed"
    cat >"$session/env" <<END
export DISPLAY=$DISPLAY
export SKALDRUN_DISPLAY_96=$DISPLAY
export SKALDRUN_DISPLAY_192=$display_192
export WINEDEBUG=$WINEDEBUG
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
export SKALDRUN_WINE_SESSION=$session
export SKALDRUN_WINDOW_MANAGER_DISPLAY=$window_manager_display
END
    echo "$session" >"$state_file"
    echo "Wine session in $session on display $DISPLAY"
    ;;
stop)
    [[ -s $state_file ]] || exit 0
    session=$(cat "$state_file")
    end_session
    rm -f "$state_file"
    ;;
*)
    echo "usage: $0 start|stop STATE_FILE" >&2
    exit 2
    ;;
esac
