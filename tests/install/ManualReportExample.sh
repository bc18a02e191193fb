#!/usr/bin/env bash
# The manual page's example of a report is what the program says: a copy
# of the built-in triangle's stage files with the one value the example
# names changed ("line N (...): FIELD differs: EXPECTED expected, FOUND
# found") is compared, and the report must hold the example's lines, its
# summary's beginning and its exit status.
#
#   ManualReportExample.sh MANUAL_PAGE PROGRAM
set -euo pipefail
manual=$1 program=$(realpath "$2")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-manual.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The texts the example quotes: .RB \(lq "TEXT" \(rq lines after "When one point".
quoted=$(sed -n '/^When one point of/,/^\.SH/ s/^\.RB \\(lq "\(.*\)" \\(rq.*$/\1/p' "$manual")
line_example=$(grep -E '^line [0-9]+ \(.*\): [a-z]+ differs: ' <<<"$quoted") \
    || { echo "FAILED: the manual page's report example quotes no differing line" >&2; exit 1; }
status_example=$(sed -n '/^When one point of/,/^\.SH/ s/^and the exit status is \([0-9]*\)\.$/\1/p' "$manual")
[[ $line_example =~ ^line\ ([0-9]+)\ .*:\ ([a-z]+)\ differs:\ ([0-9]+)\ expected,\ ([0-9]+)\ found$ ]] \
    || { echo "FAILED: cannot read the example \"$line_example\"" >&2; exit 1; }
line=${BASH_REMATCH[1]} field=${BASH_REMATCH[2]} expected=${BASH_REMATCH[3]} found=${BASH_REMATCH[4]}

mkdir "$scratch/alice"
(cd "$scratch/alice" && "$program" --render >/dev/null)
sed -i "${line}s/\\b$field = $expected\\b/$field = $found/" "$scratch/alice/test.out"
status=0
(cd "$scratch" && "$program" --compare alice >report.txt) || status=$?

while IFS= read -r text; do
    [[ $text == *"..." ]] && text=${text%...}
    grep -qF -- "$text" "$scratch/report.txt" || fail "the report does not say \"$text\", as the manual page says it does"
done <<<"$quoted"
[ "$status" = "$status_example" ] || fail "the exit status is $status, not $status_example as the manual page says"
[ "$failed" = 0 ] || cat "$scratch/report.txt" >&2
exit "$failed"
