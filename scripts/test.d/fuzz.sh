#!/usr/bin/env bash
# Builds the libFuzzer targets into build/fuzz and runs them one after the
# other for a minute in all, each for its share, over a copy of its seed
# corpus, inside a temporary working directory where the stage files land.
# Exits non-zero on any crash, time-out, memory exhaustion, sanitizer report
# or broken promise; the input that caused it is kept in
# build/fuzz/artifacts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
tintrax_install test

build="$TINTRAX_ROOT/build/fuzz"
cmake -S "$TINTRAX_ROOT/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(tintrax_jobs)"

# Each target with its seed corpus (a folder of fuzz/) and the longest
# input worth trying. To add a target, add its line.
targets=(
    "core_fuzzer corpus 256"
    "scene_fuzzer scene-corpus 4096"
    "comparison_fuzzer corpus-comparison 65536"
)
total_seconds=60
seconds=$((total_seconds / ${#targets[@]}))

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

# Runs one target for SECONDS over a copy of its seeds (the fuzzer adds what
# it finds to the corpus it is given; the checked-in seeds stay as they
# are), in a working directory of its own: NAME CORPUS SECONDS MAX_LEN.
# The largest scene the work bounds accept needs about 1.2 GB and a few
# seconds here; the limits leave room for it and catch anything beyond.
# Slow inputs get less of the fuzzer's attention than quick ones.
for target in "${targets[@]}"; do
    read -r name corpus max_len <<<"$target"
    # The fuzzer adds what it finds to the corpus it is given; the
    # checked-in seeds stay as they are.
    cp -r "$TINTRAX_ROOT/fuzz/$corpus" "$scratch/$name-corpus"
    mkdir "$scratch/$name-session"
    log="$scratch/$name.log"
    status=0
    (cd "$scratch/$name-session" && "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len="$max_len" -entropic_scale_per_exec_time=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$scratch/$name-corpus") >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$log"
        echo "$name found a fault (exit status $status); the input is in $artifacts." >&2
        exit 1
    fi
    echo "$name, $seconds s:"
    grep -E '(INITED|DONE) ' "$log" || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
done
