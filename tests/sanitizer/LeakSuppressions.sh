#!/usr/bin/env bash
# Shows that the sanitizer run's leak suppressions hold whichever way the
# machine names glibc's frames: llvm-symbolizer gives the internal name
# (__argz_add_sep), while the sanitizer's own symbolizer, without glibc's
# debug symbols, gives the exported alias (argz_add_sep). The leak must be
# reported without the suppressions, and silenced with them, both with
# llvm-symbolizer on PATH and without it.
#
#   LeakSuppressions.sh LEAKING_PROGRAM SUPPRESSIONS
set -uo pipefail
program=$1 suppressions=$2
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# Readable reports need llvm-symbolizer; the test command installs it.
command -v llvm-symbolizer >/dev/null || fail "llvm-symbolizer is not on PATH (package llvm)"

report=$(LSAN_OPTIONS= "$program" 2>&1)
status=$?
if [ "$status" -eq 0 ] || [[ "$report" != *argz_add_sep* ]]; then
    echo "$report" >&2
    fail "without suppressions the leak in argz_add_sep is not reported (status $status)"
fi

for symbolizer in llvm-symbolizer none; do
    if [ "$symbolizer" = none ]; then
        # No program is found on this PATH, so no external symbolizer is either.
        report=$(LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" PATH=/nonexistent "$program" 2>&1)
    else
        report=$(LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" "$program" 2>&1)
    fi
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$report" >&2
        fail "with the suppressions and symbolizer $symbolizer the leak is still reported (status $status)"
    fi
done

exit "$failed"
