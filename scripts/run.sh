#!/usr/bin/env bash
# Sets everything up (packages, tools, build) and starts Kestrova.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$TOP/scripts/setup.sh" run
exec "${KESTROVA_BUILD_DIR:-$TOP/build}/src/kestrova" "$@"
