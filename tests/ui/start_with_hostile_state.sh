#!/usr/bin/env bash
# The window starts and closes cleanly whatever its state files hold: for each fixture the
# program is started with a home of its own, must show its window (no crash, no hang before
# the window) and must end with exit 0 when asked to close (SIGTERM closes it like its close
# button). Runs inside an X server (xvfb-run); the window is seen through xwininfo.
# Usage: start_with_hostile_state.sh KESTROVA
set -uo pipefail
APP=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fixture() { # name: writes the state folder $cfg for that case
    local cfg=$1 name=$2
    case $name in
        nested-variables)
            python3 -c 'import sys; sys.stdout.write("{\"variables\": " + "[" * 600000 + "]" * 600000 + "}")' > "$cfg/OutputTab.json" ;;
        nested-everywhere)
            for tab in OutputTab ModifyTab SettingsTab; do
                python3 -c 'import sys; sys.stdout.write("[" * 300000)' > "$cfg/$tab.json"
            done ;;
        fifo) mkfifo "$cfg/OutputTab.json" ;;
        # A link to something endless that is no regular file (a FIFO stands in for
        # /dev/zero: a save through the link must not replace it).
        endless) mkfifo "$home/endless"; ln -s "$home/endless" "$cfg/ModifyTab.json" ;;
        folder) mkdir "$cfg/SettingsTab.json" ;;
        oversized) head -c 5000000 /dev/zero | tr '\0' ' ' > "$cfg/OutputTab.json"; echo '{}' >> "$cfg/OutputTab.json" ;;
        threads)
            printf '{"widgets": {"threads_sl": 100000}, "variables": {}}' > "$cfg/OutputTab.json" ;;
        wrong-types)
            printf '{"widgets": {"threads_sl": "many", "format_cmb": [1, 2], "quality_sb": {"x": null}}, "variables": 7}' \
                > "$cfg/OutputTab.json"
            printf '[1, 2, 3]' > "$cfg/ModifyTab.json"
            printf '"just a string"' > "$cfg/SettingsTab.json" ;;
        # The files beside the tabs' own, edited by hand: a value of the wrong type each.
        wrong-types-beside)
            printf '{"quality_target": "high", "min_savings": [1], "smallest_score_jpeg": 3}' > "$cfg/Quality.json"
            printf '{"verify": "yes"}' > "$cfg/Verify.json"
            printf '{"enabled": "true", "path": 42}' > "$cfg/Ledger.json"
            printf '{"quality_target": 1e999}' > "$cfg/Window.json" ;;
        nested-beside)
            for f in Quality Verify Ledger Window; do
                python3 -c 'import sys; sys.stdout.write("{\"a\": " + "[" * 300000 + "]" * 300000 + "}")' > "$cfg/$f.json"
            done ;;
        binary) head -c 4096 /dev/urandom > "$cfg/OutputTab.json"; printf '\xff\xfe{' > "$cfg/SettingsTab.json" ;;
        unreadable) printf '{}' > "$cfg/OutputTab.json"; chmod 000 "$cfg/OutputTab.json" ;;
    esac
}

# Starts the window for fixture $1 in the background (its pid in $pid) and returns once its
# main window (class "kestrova") is on the screen, or once it ended.
start() {
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        timeout -k 5 60 "$APP" > "$work/$1.log" 2>&1 &
    pid=$!
    until xwininfo -root -tree 2>/dev/null | grep -q '("kestrova" "kestrova")' || ! kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
    done
}

for name in nested-variables nested-everywhere fifo endless folder oversized threads wrong-types wrong-types-beside \
    nested-beside binary unreadable; do
    home="$work/$name"
    cfg="$home/.config/kestrova"
    mkdir -p "$cfg"
    fixture "$cfg" "$name"
    start "$name"
    # A window that could not reach the X server at all (another test's load, a busy server)
    # says so before reading any state: that is the machine, not the fixture; once more.
    if ! kill -0 "$pid" 2>/dev/null && grep -q 'Could not load the Qt platform plugin' "$work/$name.log"; then
        wait "$pid"
        echo "again [$name] the window could not reach the X server"
        xwininfo -root > /dev/null 2>&1 || sleep 1
        start "$name"
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; rc=$?
        echo "FAIL [$name] the window ended by itself at start (exit $rc)"; tail -5 "$work/$name.log"
        failures=$((failures + 1)); continue
    fi
    kill -TERM "$pid"
    # The window closes; timeout would end a hung one after 60 s with 124.
    wait "$pid"; rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "FAIL [$name] exit $rc on close"; tail -5 "$work/$name.log"
        failures=$((failures + 1)); continue
    fi
    if [ "$name" = endless ] && ! [ -p "$home/endless" ]; then
        echo "FAIL [$name] saving the state replaced what the link points to"
        failures=$((failures + 1)); continue
    fi
    if [ "$name" = fifo ] && ! [ -p "$cfg/OutputTab.json" ]; then
        echo "FAIL [$name] saving the state replaced the FIFO"
        failures=$((failures + 1)); continue
    fi
    echo "ok   [$name] started and closed cleanly"
done
[ "$failures" -eq 0 ] || { echo "$failures fixtures failed"; exit 1; }
echo "all fixtures: clean start and close"
