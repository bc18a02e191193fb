#!/usr/bin/env bash
# JOBS=N limits how many compilers the scripts' builds run at once: the
# build that scripts/setup.sh's tintrax_build starts is given -j N (one per
# processor without JOBS), and a JOBS that is not a positive whole number
# is refused before anything is built. cmake is a stand-in on PATH that
# records its arguments; nothing is built.
#
#   JobsLimit.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-jobs.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$*" >>"%s/ran"\n' "$scratch" >"$scratch/bin/cmake"
chmod +x "$scratch/bin/cmake"

# build_with JOBS_VALUE: runs tintrax_build with JOBS set to the value
# ("unset" for none) and prints the -j of the build command it ran.
build_with() {
    rm -f "$scratch/ran"
    local environment=(env)
    [ "$1" = unset ] && environment+=(-u JOBS) || environment+=("JOBS=$1")
    "${environment[@]}" PATH="$scratch/bin:$PATH" bash -c 'source "$1/scripts/setup.sh"; tintrax_build "$2/build"' \
        sh "$source_dir" "$scratch" 2>"$scratch/told" || return 1
    sed -n 's/^--build .* -j \([^ ]*\).*$/\1/p' "$scratch/ran"
}

cases=("3:3" "1:1" "unset:$(nproc)")
for each in "${cases[@]}"; do
    given=${each%%:*} expected=${each#*:}
    jobs=$(build_with "$given") || fail "JOBS=$given stopped the build: $(cat "$scratch/told")"
    [ "$jobs" = "$expected" ] || fail "with JOBS=$given the build ran with -j \"$jobs\", not -j $expected"
done

for wrong in 0 abc -2 "2 3"; do
    if build_with "$wrong" >/dev/null; then
        fail "JOBS=\"$wrong\" was taken"
    elif [ -e "$scratch/ran" ]; then
        fail "JOBS=\"$wrong\" was refused only after cmake ran"
    elif ! grep -q "JOBS must be a positive whole number" "$scratch/told"; then
        fail "JOBS=\"$wrong\" was refused without saying why: $(cat "$scratch/told")"
    fi
done

exit "$failed"
