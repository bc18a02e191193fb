#!/usr/bin/env bash
# Builds Tintrax twice (Release, and with the address and undefined-behaviour
# sanitizers) and runs every test in both, then the extra suites of
# scripts/test.d. Ends with the skipped tests and why, what ran and how
# long it took, and one verdict line, "N passed, N failed, N skipped".
# Exits non-zero on any failure. JOBS=N limits how many compilers and
# tests run at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tintrax_install test
jobs=$(tintrax_jobs)
started=$SECONDS

# A locale whose decimal separator is a comma, built privately, so the tests
# can show that no file or reading depends on the user's locale.
locale_dir="$TINTRAX_ROOT/build/locale"
if [ ! -d "$locale_dir/sl_SI.UTF-8" ]; then
    mkdir -p "$locale_dir"
    localedef -i sl_SI -f UTF-8 "$locale_dir/sl_SI.UTF-8" 2>/dev/null || true
fi
export LOCPATH="$locale_dir"

status=0
passed=0 failed=0 skipped=0
ran=()
skip_lines=()

# Reads ctest's log of the last run of a build tree: counts its passed,
# failed and skipped tests and keeps each skipped one's reason, the line
# GoogleTest prints under "Skipped", Qt Test's "SKIP   : name() why" or a
# script's "SKIPPED: why".
count_ctest_run() {
    local name=$1 log=$2/Testing/Temporary/LastTest.log counts line
    [ -f "$log" ] || return 0
    counts=$(awk '
        function finish() {
            if (test == "") return
            if (skip) { s++; print "skip\t" test "\t" (reason == "" ? "(no reason given)" : reason) }
            else if (pass) p++
            else f++
            test = ""
        }
        /^[0-9]+\/[0-9]+ Testing: / { finish(); test = $3; reason = ""; skip = 0; pass = 0; next }
        /: Skipped$/               { getline; if ($0 !~ /^\[  SKIPPED/) reason = $0; next }
        /^SKIPPED: /               { reason = substr($0, 10); next }
        /^SKIP   : /               { reason = $0; sub(/^SKIP   : [^ ]+ /, "", reason); next }
        /^Skip regular expression found in output/ { skip = 1; next }
        /^Test Passed\./           { pass = 1; next }
        / end time: /              { finish(); next }
        END { finish(); print "count\t" p + 0 "\t" f + 0 "\t" s + 0 }' "$log")
    while IFS=$'\t' read -r kind first second third; do
        if [ "$kind" = skip ]; then
            skip_lines+=("  $name: $first: $second")
        else
            passed=$((passed + first)) failed=$((failed + second)) skipped=$((skipped + third))
            ran+=("$name build $((first + second + third)) tests")
        fi
    done <<<"$counts"
}

run_suite() {
    local name=$1 dir=$2
    shift 2
    echo "== $name build"
    tintrax_build "$dir" "$@"
    echo "== $name tests"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=1
    count_ctest_run "$name" "$dir"
}

run_suite Release "$TINTRAX_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTINTRAX_BENCH=ON \
    -DTINTRAX_WERROR=ON
export LSAN_OPTIONS="suppressions=$TINTRAX_ROOT/tests/lsan.supp"
run_suite Sanitizer "$TINTRAX_ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTRAX_SANITIZE=ON -DBUILD_TESTING=ON -DTINTRAX_BENCH=OFF -DTINTRAX_WERROR=ON

# Each extra suite counts as one test.
for extra in "$TINTRAX_ROOT"/scripts/test.d/*.sh; do
    [ -e "$extra" ] || continue
    name=$(basename "$extra" .sh)
    echo "== $name"
    ran+=("$name")
    if bash "$extra"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        status=1
    fi
done

elapsed=$((SECONDS - started))
echo "== Verdict"
if [ "${#skip_lines[@]}" -gt 0 ]; then
    echo "Skipped, and why:"
    printf '%s\n' "${skip_lines[@]}"
fi
ran_list=$(printf '%s, ' "${ran[@]}")
echo "Ran: ${ran_list%, }; in $((elapsed / 60)) min $((elapsed % 60)) s."
[ "$status" -eq 0 ] || echo "Some tests FAILED: their output is above." >&2
echo "$passed passed, $failed failed, $skipped skipped"
exit "$status"
