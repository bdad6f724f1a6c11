#!/usr/bin/env bash
# Runs Accessibility.py against the real program on a private X server and a
# private D-Bus session with the accessibility bus, as a screen reader meets
# it. Usage: Accessibility.sh SKALDRUN NAME_CHECK
set -euo pipefail
program=$1
name_check=$2
here=$(dirname "$0")

source "$here/PrivateXServer.sh"
start_x_server
export work program name_check here

dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    bus=$!
    trap "kill \$bus \$app 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/program.log" &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Skaldrun V 1\.0$" | head -n 1)
    /usr/bin/python3 "$here/Accessibility.py" "$name_check" "$window"
' 2> >(grep -v "Failed to set fd limit" >&2)
