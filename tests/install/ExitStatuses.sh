#!/usr/bin/env bash
# The exit statuses are told in four places: the two help texts, made from
# the program's one table of them, the manual page and the README. Each
# status must mean the same in all four, word for word once the layout
# (line breaks, markup, a capital letter, the final full stop) is set
# aside, and no place may leave a status out.
#
#   ExitStatuses.sh PROGRAM MANUAL_PAGE README
set -euo pipefail
program=$1 manual=$2 readme=$3
failed=0

# One line per status, "N meaning", from "N text" records on standard
# input (a record starts at a line the first pattern matches).
normalised() {
    awk -v start="$1" '
        $0 ~ start { if (record != "") print record; record = $0; next }
        { record = record " " $0 }
        END { if (record != "") print record }' |
        tr '\t' ' ' | tr -s ' ' | sed -e 's/^ //' -e 's/ $//' -e 's/\.$//' -e 's/^\([0-9]\) \(.\)/\1 \l\2/'
}

help_statuses() { sed -n '/^Exit status:$/,/^$/p' | sed -e '1d' -e '/^$/d' | normalised '^  [0-9]  '; }
window=$("$program" --help | help_statuses)
modes=$("$program" --render --help | help_statuses)
manual_page=$(mandoc -T ascii "$manual" | sed 's/.\x08//g' | sed -n '/^EXIT STATUS$/,/^[A-Z]/p' | sed -e '1d' -e '$d' -e '/^$/d' |
    normalised '^ +[0-9] ')
readme_table=$(sed -n '/^## Exit statuses$/,/^## /p' "$readme" | grep -E '^\| [0-9] \|' |
    sed -e 's/`//g' -e 's/^| \([0-9]\) | \(.*\) |$/\1 \2/' | normalised '^[0-9] ')

compare() {
    if [ "$2" != "$window" ]; then
        echo "FAILED: the exit statuses in $1 differ from --help's:" >&2
        diff <(echo "$window") <(echo "$2") >&2 || true
        failed=1
    fi
}
[ "$(wc -l <<<"$window")" -ge 5 ] || { echo "FAILED: --help lists $(wc -l <<<"$window") exit statuses" >&2; failed=1; }
compare "tintrax --render --help" "$modes"
compare "the manual page" "$manual_page"
compare "the README" "$readme_table"
exit "$failed"
