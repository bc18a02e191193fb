#!/usr/bin/env bash
# Builds Tintrax twice (Release, and with the address and undefined-behaviour
# sanitizers) and runs every test in both. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tintrax_install test

# A locale whose decimal separator is a comma, built privately, so the tests
# can show that no file or reading depends on the user's locale.
locale_dir="$TINTRAX_ROOT/build/locale"
if [ ! -d "$locale_dir/sl_SI.UTF-8" ]; then
    mkdir -p "$locale_dir"
    localedef -i sl_SI -f UTF-8 "$locale_dir/sl_SI.UTF-8" 2>/dev/null || true
fi
export LOCPATH="$locale_dir"

status=0
run_suite() {
    local name=$1 dir=$2
    shift 2
    echo "== $name build"
    tintrax_build "$dir" "$@"
    echo "== $name tests"
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" || status=1
}

run_suite Release "$TINTRAX_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTINTRAX_BENCH=ON \
    -DTINTRAX_WERROR=ON
export LSAN_OPTIONS="suppressions=$TINTRAX_ROOT/tests/lsan.supp"
run_suite Sanitizer "$TINTRAX_ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTRAX_SANITIZE=ON -DBUILD_TESTING=ON -DTINTRAX_BENCH=OFF -DTINTRAX_WERROR=ON

for extra in "$TINTRAX_ROOT"/scripts/test.d/*.sh; do
    [ -e "$extra" ] || continue
    echo "== $(basename "$extra" .sh)"
    bash "$extra" || status=1
done

if [ "$status" -ne 0 ]; then
    echo "Some tests FAILED." >&2
fi
exit "$status"
