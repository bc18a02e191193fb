#!/usr/bin/env bash
# What scripts/setup.sh tells a normal user who lacks a package: both
# lines it prints, pasted into a shell, run every apt-get command as root.
# The user, sudo, su and apt-get are stand-ins on PATH that record what
# ran and whether it ran as root; nothing is installed.
#
#   InstallLine.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-install-line.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

stubs="$scratch/bin"
mkdir "$stubs"
# A normal user, for whom no package is installed.
printf '#!/bin/sh\necho 1000\n' >"$stubs/id"
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
# sudo and su run their command as root; apt-get notes whether it was.
printf '#!/bin/sh\nAS_ROOT=yes exec "$@"\n' >"$stubs/sudo"
printf '#!/bin/sh\n[ "$1" = -c ] || exit 2\nAS_ROOT=yes exec sh -c "$2"\n' >"$stubs/su"
printf '#!/bin/sh\necho "apt-get $1 root=${AS_ROOT:-no}" >>"%s/ran"\n' "$scratch" >"$stubs/apt-get"
chmod +x "$stubs"/*

if PATH="$stubs:$PATH" bash -c 'source "$1/scripts/setup.sh"; tintrax_install' sh "$source_dir" \
    2>"$scratch/told"; then
    fail "setup.sh went on without the packages"
fi
mapfile -t lines < <(sed -n 's/^  //p' "$scratch/told")
[ "${#lines[@]}" -eq 2 ] || { cat "$scratch/told" >&2; fail "setup.sh printed ${#lines[@]} command lines, not 2"; }
for line in "${lines[@]}"; do
    rm -f "$scratch/ran"
    PATH="$stubs:$PATH" sh -c "$line" || fail "the line failed: $line"
    ran=$(cat "$scratch/ran" 2>/dev/null | tr '\n' ';')
    [ "$ran" = "apt-get update root=yes;apt-get install root=yes;" ] \
        || fail "pasted, \"$line\" ran: ${ran:-nothing}"
done
exit "$failed"
