#!/usr/bin/env bash
# The window as a screen reader sees it: the program runs in an X server with an accessibility
# bus of its own (at-spi2-core), and atspi_controls.py walks every tab's controls.
# Usage: window_accessibility.sh KESTROVA [DUMP_FILE]   (inside dbus-run-session and xvfb-run)
set -uo pipefail
APP=$1
DUMP=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/bus.log" 2>&1 &
bus=$!
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    kill "$bus" 2>/dev/null
    wait "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
sleep 0.5
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
    timeout -k 5 120 "$APP" > "$work/app.log" 2>&1 &
app=$!
until xwininfo -root -tree 2>/dev/null | grep -q '("kestrova" "kestrova")' || ! kill -0 "$app" 2>/dev/null; do
    sleep 0.1
done
sleep 1
/usr/bin/python3 "$here/atspi_controls.py" kestrova $DUMP
rc=$?
[ $rc -eq 0 ] || { echo "--- the program said:"; cat "$work/app.log"; }
exit $rc
