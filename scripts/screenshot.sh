#!/usr/bin/env bash
# Starts the window in a private X server and saves a screenshot of the screen.
# Usage: scripts/screenshot.sh OUT.png [seconds to wait]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=$(realpath -m "${1:-screenshot.png}")
WAIT=${2:-3}
xvfb-run -a -s "-screen 0 900x520x24" bash -c '
    "$0/build/src/kestrova" & pid=$!
    sleep "$2"
    "$0/bin/linux/magick" import -window root "$1"
    kill $pid' "$TOP" "$OUT" "$WAIT"
echo "$OUT"
