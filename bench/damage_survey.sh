#!/usr/bin/env bash
# False alarms of the damage check on whole images: every JPEG, PNG, GIF and WebP below the
# given folders (default /usr/share: icons, wallpapers, documentation), through the check and,
# for comparison, through ImageMagick with -regard-warnings (a decoder's own complaints).
# Usage: bench/damage_survey.sh BUILD_DIR [FOLDER...]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${1:?build folder}
shift
[ $# -gt 0 ] || set -- /usr/share
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find "$@" -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.gif' -o -iname '*.webp' \) \
    -size +0 > "$list"
echo "== damage check ($(wc -l < "$list") files)"
"$BUILD/bench/bench_source_damage" < "$list" | tail -n 20
echo "== magick -regard-warnings on the same files"
warned=0
while IFS= read -r f; do
    "$TOP/bin/linux/magick" -regard-warnings "$f" null: 2>/dev/null || { warned=$((warned + 1)); echo "warned	$f"; }
done < "$list" | tail -n 20
