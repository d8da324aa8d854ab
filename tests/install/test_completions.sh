#!/usr/bin/env bash
# The shell completions of kestrova-cli: every option of its --help is offered by the bash, zsh
# and fish completions, each script is valid in its shell, and bash and fish complete values.
set -euo pipefail
CLI=$1
SRC=$2/data/completions
fail() { echo "completions: $*"; exit 1; }

options=$("$CLI" --help | grep -oE '^ +(-[a-zA-Z0-9], )?--[a-z0-9-]+' | grep -oE -- '--[a-z0-9-]+' | sort -u)
[ "$(echo "$options" | wc -l)" -gt 30 ] || fail "too few options in --help: $options"
for o in $options; do
    grep -qE -- "(^|[^a-z-])$o([^a-z-]|$)" "$SRC/kestrova-cli.bash" || fail "bash completion lacks $o"
    grep -qE -- "(--|')${o#--}([^a-z-]|$)" "$SRC/_kestrova-cli" || fail "zsh completion lacks $o"
    grep -qE -- "-l ${o#--}( |$)" "$SRC/kestrova-cli.fish" || fail "fish completion lacks $o"
done
# The manual page documents every option of --help, and both name the merge subcommand.
MAN=$2/docs/kestrova-cli.1.in
for o in $options; do
    man_o=${o//-/\\-}
    grep -qF -- "$man_o" "$MAN" || fail "manual page lacks $o"
done
help=$("$CLI" --help)
grep -q 'kestrova-cli merge' <<<"$help" || fail "--help does not name merge"
grep -q '^\.B kestrova-cli merge' "$MAN" || fail "manual page does not name merge"
for f in kestrova-cli.bash _kestrova-cli kestrova-cli.fish; do grep -qw merge "$SRC/$f" || fail "$f lacks merge"; done
bash -n "$SRC/kestrova-cli.bash"

# bash: the words offered after a flag that takes one of a few values, and for a flag.
complete_bash() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
             COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
             _kestrova_cli kestrova-cli 2>/dev/null; printf "%s\n" "${COMPREPLY[@]}"' _ "$SRC/kestrova-cli.bash" "$@"
}
if [ -r /usr/share/bash-completion/bash_completion ]; then
    [ "$(complete_bash kestrova-cli --on-conflict re | tr '\n' ' ')" = "rename replace " ] || fail "bash: --on-conflict re"
    [ "$(complete_bash kestrova-cli -f s | tr '\n' ' ')" = "smallest-lossless smallest-at-score " ] || fail "bash: -f s"
    [ "$(complete_bash kestrova-cli --print | tr '\n' ' ')" = "--print-params " ] || fail "bash: --print"
    [ "$(complete_bash kestrova-cli --set downscaling.m | tr '\n' ' ')" = "downscaling.mode= " ] || fail "bash: --set"
fi
if command -v zsh >/dev/null; then zsh -n "$SRC/_kestrova-cli"; fi
if command -v fish >/dev/null; then
    fish -n "$SRC/kestrova-cli.fish"
    got=$(fish -c "source '$SRC/kestrova-cli.fish'; complete -C 'kestrova-cli --metadata exiftool-p'" | cut -f1)
    [ "$got" = "exiftool-preserve" ] || fail "fish: --metadata exiftool-p gave '$got'"
fi
echo "completions: ok"
