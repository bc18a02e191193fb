#!/usr/bin/env bash
# The bash completion, run as bash-completion runs it: in each mode it
# offers the options that mode's --help lists, and after an option the
# files or folders it takes (a scene file, a folder, a picture), in a
# folder holding one of each.
#
#   Completion.sh COMPLETION_FILE PROGRAM
set -euo pipefail
completion=$1 program=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-completion.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

source /usr/share/bash-completion/bash_completion
source "$completion"

# What a Tab after these words offers, sorted, one line: the last word is
# the one being completed. The line is the words as typed (LINE, when set).
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE=${LINE:-$*}
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tintrax tintrax "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort -u | xargs
}
# The long options in the text on standard input, sorted, one line.
options_in() { grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u | xargs; }
without() { local drop=$1; shift; printf '%s\n' $* | grep -vx -- "$drop" | xargs; }

render_help=$("$program" --render --help)
# The window's usage lines, without what stands in brackets (--tolerance
# belongs to --compare there).
window=$("$program" --help | sed -n '1,/^$/p' | sed 's/\[[^]]*\]//g' | options_in)
# The render mode's option table.
render=$(sed -n '/^Options/,/^$/p' <<<"$render_help" | grep -- '^  --' | options_in)
# The course commands' usage lines, each with its continuation.
usage_of() { awk -v command="  tintrax $1 " 'index($0, command) == 1 { on = 1; print; next }
    on && /^          \[/ { print; next } { on = 0 }' <<<"$render_help" | options_in; }
compare=$(without --compare "$(usage_of --compare)")
write_scene=$(without --write-scene "$(usage_of --write-scene)")
draw=$(without --draw "$(usage_of --draw)")

[ "$(offered tintrax --)" = "$window" ] || fail "tintrax --<Tab> offers \"$(offered tintrax --)\", --help lists \"$window\""
[ "$(offered tintrax --render --)" = "$render" ] \
    || fail "tintrax --render --<Tab> offers \"$(offered tintrax --render --)\", --render --help lists \"$render\""
# --help stands in every mode, and the course commands' usage leaves it out.
[ "$(without --help "$(offered tintrax --compare marks --)")" = "$compare" ] \
    || fail "tintrax --compare DIR --<Tab> offers \"$(offered tintrax --compare marks --)\", its usage lists \"$compare\""
[ "$(without --help "$(offered tintrax --write-scene x.scene --)")" = "$write_scene" ] \
    || fail "tintrax --write-scene FILE --<Tab> offers \"$(offered tintrax --write-scene x.scene --)\", its usage lists \"$write_scene\""
[ "$(without --help "$(offered tintrax --draw alice --)")" = "$draw" ] \
    || fail "tintrax --draw DIR --<Tab> offers \"$(offered tintrax --draw alice --)\", its usage lists \"$draw\""

cd "$scratch"
mkdir lessons
touch exercise1.scene notes.txt picture.png grades.csv grades.json class.html
# words before the Tab | what it offers
cases=(
    "tintrax --ren|--render"
    "tintrax --render --o|--outline-png --output-dir"
    "tintrax --compare lessons --t|--tolerance"
    "tintrax --scene |exercise1.scene lessons"
    "tintrax --render --scene=|exercise1.scene lessons"
    "tintrax --write-scene |exercise1.scene lessons"
    "tintrax --render --output-dir |lessons"
    "tintrax --compare |lessons"
    "tintrax --render --png |lessons picture.png"
    "tintrax --render --size |"
    "tintrax |class.html exercise1.scene grades.csv grades.json lessons notes.txt picture.png"
    "tintrax --draw |lessons"
    "tintrax --compare lessons --csv |grades.csv lessons"
    "tintrax --compare lessons --json |grades.json lessons"
    "tintrax --compare lessons --report |class.html lessons"
    "tintrax --compare lessons --diff-png |lessons picture.png"
    "tintrax --compare lessons --diff-outline-png |lessons picture.png"
    "tintrax --compare lessons --max |"
    "tintrax --compare lessons --i|--ignore-format"
    "tintrax --des|--desktop"
)
for case in "${cases[@]}"; do
    line=${case%%|*} expected=${case#*|}
    read -r -a words <<<"$line"
    [[ $line == *" " ]] && words+=("")
    # bash splits "--scene=" into "--scene" "=" and what follows.
    if [[ ${words[-1]} == *= ]]; then
        words[-1]=${words[-1]%=}
        words+=("=" "")
    fi
    got=$(LINE=$line offered "${words[@]}")
    [ "$got" = "$expected" ] || fail "\"$line<Tab>\" offers \"$got\", not \"$expected\""
done
exit "$failed"
