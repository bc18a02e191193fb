#!/usr/bin/env bash
# Builds the libFuzzer targets into build/fuzz and runs them for a minute
# between them (the shading core 40 s, the comparison of a student's file
# 20 s), each over a copy of its seed corpus, inside a temporary working
# directory where the stage files land. Exits non-zero on any crash,
# time-out, memory exhaustion, sanitizer report or broken promise; the input
# that caused it is kept in build/fuzz/artifacts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
tintrax_install test

build="$TINTRAX_ROOT/build/fuzz"
cmake -S "$TINTRAX_ROOT/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The fuzzer adds what it finds to the corpus it is given; the checked-in
# seeds stay as they are.
cp -r "$TINTRAX_ROOT/fuzz/corpus" "$scratch/corpus"
mkdir "$scratch/session"
artifacts="$build/artifacts"
mkdir -p "$artifacts"

# The largest scene the work bounds accept needs about 1.2 GB and a few
# seconds here; the limits leave room for it and catch anything beyond.
# Slow inputs get less of the fuzzer's attention than quick ones.
status=0
(cd "$scratch/session" && "$build/core_fuzzer" -max_total_time=40 -timeout=10 -rss_limit_mb=4096 -max_len=256 \
    -entropic_scale_per_exec_time=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$scratch/corpus") >"$scratch/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
    tail -n 80 "$scratch/fuzz.log"
    echo "The fuzzer found a fault (exit status $status); the input is in $artifacts." >&2
    exit 1
fi
grep -E '(INITED|DONE) ' "$scratch/fuzz.log" || true
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$scratch/fuzz.log" || true

# The comparison of a student's file with the reference, for the rest of
# the minute, over its own seeds.
cp -r "$TINTRAX_ROOT/fuzz/corpus-comparison" "$scratch/corpus-comparison"
mkdir "$scratch/comparison"
(cd "$scratch/comparison" && "$build/comparison_fuzzer" -max_total_time=20 -timeout=10 -rss_limit_mb=4096 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" "$scratch/corpus-comparison") \
    >"$scratch/comparison.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 80 "$scratch/comparison.log"
    echo "The comparison fuzzer found a fault (exit status $status); the input is in $artifacts." >&2
    exit 1
fi
grep -E '(INITED|DONE) ' "$scratch/comparison.log" || true
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$scratch/comparison.log" || true
