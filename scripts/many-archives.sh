#!/usr/bin/env bash
# Grades one folder that holds the four stage files and a million empty
# archives (or as many as given), as a student's folder might, and prints
# what the notes cost: the wall time and peak memory of the run, and the
# size of the report, the JSON gradebook and the page. Every list that comes
# from a student's folder is capped, so the three stay a few kilobytes
# however many archives there are.
#
#   bash scripts/many-archives.sh [COUNT]     (default 1000000)
#
# Needs build/release built. TMPDIR decides where the folder is made; on
# tmpfs the million files take about 500 MB of memory while they exist.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program="$root/build/release/cmd/tintrax"
count=${1:-1000000}
[ -x "$program" ] || { echo "build/release is not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-archives.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
"$program" --render --output-dir "$work/student" >/dev/null
# Empty files made a thousand at a time, without a process per file.
(cd "$work/student" && seq -f "a%07.0f.zip" 1 "$count" | xargs -n 1000 touch)

cd "$work"
/usr/bin/time -f "%e %M" -o "$work/time" "$program" --compare student --json grades.json --report page.html \
    >report.txt 2>errors.txt || true
read -r seconds peak_kb <"$work/time"
echo "| a folder of $count archives | measured |"
echo "|---|---:|"
echo "| wall time | $seconds s |"
echo "| peak memory | $((peak_kb / 1024)) MB |"
echo "| report | $(wc -l <report.txt) lines, $(wc -c <report.txt) bytes |"
echo "| JSON gradebook | $(wc -c <grades.json) bytes |"
echo "| page | $(wc -c <page.html) bytes |"
grep -m 1 "more" report.txt || true
