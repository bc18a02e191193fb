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

# Each target with its seed corpus (a folder of fuzz/), the longest input
# worth trying and the seconds one input may take. The comparison target's
# inputs of mebibyte lines are compared three times over under the
# sanitizers, which takes a few seconds of an idle core. To add a target,
# add its line.
targets=(
    "core_fuzzer corpus 256 10"
    "scene_fuzzer scene-corpus 4096 10"
    "comparison_fuzzer corpus-comparison 65536 30"
    "gradebook_fuzzer corpus-gradebook 8192 10"
    "submission_fuzzer corpus-submission 1024 10"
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
    read -r name corpus max_len timeout <<<"$target"
    # The fuzzer adds what it finds to the corpus it is given; the
    # checked-in seeds stay as they are.
    cp -r "$TINTRAX_ROOT/fuzz/$corpus" "$scratch/$name-corpus"
    mkdir "$scratch/$name-session"
    log="$scratch/$name.log"
    status=0
    (cd "$scratch/$name-session" && "$build/$name" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 \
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
    # What the run reached: libFuzzer's count of covered edges at its end.
    grep -oE 'DONE +cov: [0-9]+ ft: [0-9]+' "$log" | sed 's/DONE */coverage: /' || true
done
