#!/usr/bin/env bash
# Builds the Release tree and runs tintrax_bench pinned to two cores, the
# machine kind the performance targets are set for, with repetitions. Prints
# the median of every benchmark as a table, checks the targets against the
# medians, times the whole "tintrax --render" process on the full-HD scene
# against one with nothing to do, and measures the peak memory of the
# full-HD render beside the same window with nothing to shade, the full-HD
# --compare beside "diff -r" of the same files (at most 0.8x), a class of
# 42 on a larger scene beside 42 single runs (CPU at most half, wall time at
# most a quarter), a class of 100 folders beside one, and the class report
# beside the comparison without it, with the page's size for a class of 42
# and for 2,000 folders. Exits non-zero when a target is missed.
#
#   bash scripts/bench.sh [tintrax_bench options, e.g. --benchmark_filter=BM_Order]
#
# TINTRAX_BENCH_CPUS (default 0,1), TINTRAX_BENCH_REPETITIONS (default 10)
# and TINTRAX_BENCH_PROCESS_RUNS (default 15) change the pinning and the
# repetitions; TMPDIR decides where the stage files are written.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
tintrax_install test

build="$TINTRAX_ROOT/build/release"
tintrax_build "$build" -DCMAKE_BUILD_TYPE=Release -DTINTRAX_BENCH=ON
cpus=${TINTRAX_BENCH_CPUS:-0,1}
repetitions=${TINTRAX_BENCH_REPETITIONS:-10}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results="$work/results.json"
# Qt wants a private runtime directory and says so on every start otherwise.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== tintrax_bench on cores $cpus, $repetitions repetitions"
taskset -c "$cpus" "$build/bench/tintrax_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$results" --benchmark_out_format=json "$@" >/dev/null

# The library writes one key per line; the medians become "name value" lines
# in nanoseconds.
medians="$work/medians.txt"
awk '
    function text(line) { sub(/^[^:]*: *"/, "", line); sub(/",?$/, "", line); return line }
    function number(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); return line + 0 }
    /"run_name":/ { name = text($0) }
    /"aggregate_name":/ { aggregate = text($0) }
    /"real_time":/ { time = number($0) }
    /"time_unit":/ {
        unit = text($0)
        scale = unit == "ms" ? 1e6 : unit == "us" ? 1e3 : unit == "s" ? 1e9 : 1
        if (aggregate == "median")
            printf "%s %.6f\n", name, time * scale
        aggregate = ""
    }' "$results" >"$medians"
file_system=$(sed -n 's/.*"stage_file_system": *"\([^"]*\)".*/\1/p' "$results")
echo "Stage files written to a temporary directory on $file_system."

echo
echo "| benchmark | median |"
echo "|---|---:|"
awk '{
    v = $2
    if (v >= 1e6) printf "| %s | %.2f ms |\n", $1, v / 1e6
    else if (v >= 1e3) printf "| %s | %.1f us |\n", $1, v / 1e3
    else printf "| %s | %.1f ns |\n", $1, v
}' "$medians"

echo
echo "| target | measured | |"
echo "|---|---:|---|"
awk '
    { t[$1] = $2 }
    function check(text, value, unit, ok) {
        printf "| %s | %.1f%s | %s |\n", text, value, unit, ok ? "met" : "NOT met"
        if (!ok) missed = 1
    }
    function ratio(a, b) { return t[a] / t[b] }
    function present(a, b) { return (a in t) && (b in t) }
    END {
        if (present("BM_CommandsLiteral/default", "BM_Commands/default")) {
            r = ratio("BM_CommandsLiteral/default", "BM_Commands/default")
            check("BM_Commands/default at least 5x faster than BM_CommandsLiteral/default", r, "x", r >= 5)
        }
        if (present("BM_Commands/fullhd", "BM_WriteBytes/fullhd")) {
            r = ratio("BM_Commands/fullhd", "BM_WriteBytes/fullhd")
            check("BM_Commands/fullhd at most 3x BM_WriteBytes/fullhd", r, "x", r <= 3)
        }
        if (present("BM_CommandsLiteral/fullhd", "BM_Commands/fullhd")) {
            r = ratio("BM_CommandsLiteral/fullhd", "BM_Commands/fullhd")
            check("BM_Commands/fullhd at least 10x faster than BM_CommandsLiteral/fullhd", r, "x", r >= 10)
        }
        if ("BM_OrderOutline/100000" in t) {
            v = t["BM_OrderOutline/100000"] / 1e6
            check("BM_OrderOutline/100000 under 50 ms", v, " ms", v < 50)
        }
        if (present("BM_OrderOutline/100000", "BM_OrderOutline/3000")) {
            r = ratio("BM_OrderOutline/100000", "BM_OrderOutline/3000")
            check("BM_OrderOutline/100000 at most 60x BM_OrderOutline/3000", r, "x", r <= 60)
        }
        if (present("BM_OrderOutlineReference/3000", "BM_OrderOutline/3000")) {
            r = ratio("BM_OrderOutlineReference/3000", "BM_OrderOutline/3000")
            check("BM_OrderOutline/3000 at least 50x faster than the reference", r, "x", r >= 50)
        }
        if ("BM_PlotPoint" in t)
            check("BM_PlotPoint at most 15 ns", t["BM_PlotPoint"], " ns", t["BM_PlotPoint"] <= 15)
        if ("BM_SavePicture/fullhd" in t) {
            v = t["BM_SavePicture/fullhd"] / 1e6
            check("BM_SavePicture/fullhd at most 10 ms", v, " ms", v <= 10)
        }
        if (present("BM_CommandsTraced/fullhd", "BM_Commands/fullhd")) {
            r = ratio("BM_CommandsTraced/fullhd", "BM_Commands/fullhd")
            check("BM_CommandsTraced/fullhd (trace into a file) at most 3x BM_Commands/fullhd", r, "x", r <= 3)
        }
        # A step of the stepping at full HD, with its repaint, well within a
        # frame of the screen: under 4 ms, a quarter of 16 ms.
        for (step in t)
            if (step ~ /^BM_Step(Row|Pixel)$/)
                check(step " (full HD) under 4 ms", t[step] / 1e6, " ms", t[step] / 1e6 < 4)
        exit missed
    }' "$medians" || status=$?

# Whole process: the wall time of "tintrax --render" from start to exit,
# pinned as the benchmarks are, as microseconds. The stage files and the
# picture go to the work directory.
wall_us() {
    local start=$EPOCHREALTIME end
    (cd "$work" && taskset -c "$cpus" "$build/cmd/tintrax" --render "$@" >/dev/null)
    end=$EPOCHREALTIME
    echo $((${end//[!0-9]/} - ${start//[!0-9]/}))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The full-HD scene against start-up and exit with a 1x1 client area and
# nothing to shade, alternated so that both see the same machine; one run
# of each first fills the caches.
process_runs=${TINTRAX_BENCH_PROCESS_RUNS:-15}
fullhd_scene=(--size 1920x1080 --vertices 960,0,0,0,1079,0,1919,1079,0 --light 960,540,400)
empty_scene=(--size 1x1 --vertices 0,0,0,0,0,0,0,0,0)
wall_us "${fullhd_scene[@]}" >/dev/null
wall_us "${empty_scene[@]}" >/dev/null
: >"$work/fullhd.us"
: >"$work/empty.us"
for ((run = 0; run < process_runs; ++run)); do
    wall_us "${fullhd_scene[@]}" >>"$work/fullhd.us"
    wall_us "${empty_scene[@]}" >>"$work/empty.us"
done
fullhd_ms=$(median <"$work/fullhd.us" | awk '{ printf "%.1f", $1 / 1000 }')
empty_ms=$(median <"$work/empty.us" | awk '{ printf "%.1f", $1 / 1000 }')
echo
echo "| tintrax --render, whole process, median of $process_runs runs each | wall time |"
echo "|---|---:|"
echo "| full-HD scene, 1920x1080 | $fullhd_ms ms |"
echo "| 1x1 client area, nothing to shade (start-up and exit) | $empty_ms ms |"
echo
echo "| target | measured | |"
echo "|---|---:|---|"
awk -v full="$fullhd_ms" -v empty="$empty_ms" 'BEGIN {
    r = full / empty
    printf "| full-HD render at most 3x the 1x1 render | %.1fx | %s |\n", r, r <= 3 ? "met" : "NOT met"
    exit r > 3
}' || status=$?

# Peak memory: the full-HD scene, and the same client area with all three
# vertices at the origin (three outline points, no span), which is what Qt,
# the window and its picture take by themselves.
peak_kib() {
    (cd "$work" && /usr/bin/time -f '%M' -o "$work/peak" "$build/cmd/tintrax" --render "$@" >/dev/null)
    cat "$work/peak"
}
fullhd=$(peak_kib --size 1920x1080 --vertices 960,0,0,0,1079,0,1919,1079,0 --light 960,540,400)
empty=$(peak_kib --size 1920x1080 --vertices 0,0,0,0,0,0,0,0,0)
echo
echo "| tintrax --render, 1920x1080 client area | peak resident memory |"
echo "|---|---:|"
echo "| full-HD scene (1,035,419 span pixels) | $fullhd KiB |"
echo "| nothing to shade (the baseline) | $empty KiB |"
echo "| difference | $((fullhd - empty)) KiB |"

# --compare against --render on the full-HD scene, each as a whole process
# on the same cores, one run of each in turn so that both see the same
# machine: the comparison must take no longer and no more memory than the
# render that made the files (it writes nothing and encodes no picture).
peak_kib_of() {
    (cd "$work" && /usr/bin/time -f '%M' -o "$work/peak" "$build/cmd/tintrax" "$@" >/dev/null) || true
    cat "$work/peak"
}
compare_scene=(--vertices 960,0,0,0,1079,0,1919,1079,0 --light 960,540,400)
compare_runs=${TINTRAX_BENCH_COMPARE_RUNS:-9}
elapsed_ms() {
    local start end
    start=$(date +%s%N)
    (cd "$work" && taskset -c "$cpus" "$build/cmd/tintrax" "$@" >/dev/null) || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$work/render_ms"
: >"$work/compare_ms"
for ((run = 0; run < compare_runs; ++run)); do
    elapsed_ms --render "${compare_scene[@]}" --size 1920x1080 --output-dir "$work/student" >>"$work/render_ms"
    elapsed_ms --compare "$work/student" "${compare_scene[@]}" >>"$work/compare_ms"
done
render_ms=$(median <"$work/render_ms")
compare_ms=$(median <"$work/compare_ms")
render_peak=$(peak_kib --size 1920x1080 "${compare_scene[@]}" --output-dir "$work/student")
compare_peak=$(peak_kib_of --compare "$work/student" "${compare_scene[@]}")
echo
echo "| full-HD scene, whole process, median of $compare_runs | time | peak resident memory |"
echo "|---|---:|---:|"
echo "| tintrax --render --size 1920x1080 --output-dir DIR | $render_ms ms | $render_peak KiB |"
echo "| tintrax --compare DIR (39 MB of stage files) | $compare_ms ms | $compare_peak KiB |"
# Prints a target's line, TEXT MEASURED LIMIT UNIT, and fails the run when
# the measured value is above the limit.
target_at_most() {
    local met=met
    [ "$2" -le "$3" ] || { met="NOT met"; status=1; }
    echo "| $1 | $2 $4 vs $3 $4 | $met |"
}
target_header() {
    echo
    echo "| target | measured | |"
    echo "|---|---:|---|"
}
target_header
target_at_most "--compare no slower than --render" "$compare_ms" "$render_ms" ms
target_at_most "--compare no more memory than --render" "$compare_peak" "$render_peak" KiB

# --compare of one full-HD folder against diff -r of the same files in two
# folders, as whole processes taking turns on the same cores: the check must
# take no longer and no more memory than the plain comparison of bytes.
cp -r "$work/student" "$work/reference"
# The wall time of any command, in milliseconds.
command_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
: >"$work/diff_ms"
: >"$work/compare_ms"
for ((run = 0; run < compare_runs; ++run)); do
    command_ms taskset -c "$cpus" diff -r "$work/reference" "$work/student" >>"$work/diff_ms"
    elapsed_ms --compare "$work/student" "${compare_scene[@]}" >>"$work/compare_ms"
done
diff_ms=$(median <"$work/diff_ms")
compare_ms=$(median <"$work/compare_ms")
/usr/bin/time -f '%M' -o "$work/peak" diff -r "$work/reference" "$work/student" >/dev/null || true
diff_peak=$(cat "$work/peak")
echo
echo "| full-HD stage files, whole process, median of $compare_runs | time | peak resident memory |"
echo "|---|---:|---:|"
echo "| diff -r REFERENCE DIR | $diff_ms ms | $diff_peak KiB |"
echo "| tintrax --compare DIR | $compare_ms ms | $compare_peak KiB |"
target_header
target_at_most "--compare no slower than diff -r" "$compare_ms" "$diff_ms" ms
target_at_most "--compare at most 0.8x diff -r" "$((10 * compare_ms))" "$((8 * diff_ms))" "ms/10"
target_at_most "--compare no more memory than diff -r" "$compare_peak" "$diff_peak" KiB

# A class of 42 on a scene of its own (226,779 span pixels), with the
# accidents a class brings (three folders with "\r\n" line ends, one with a
# wrong pixel): one run against the loop of 42 single runs, each of which
# forms the reference again. CPU time (user and system) and wall time, on
# every core the machine has.
big_scene=(--vertices 10,10,0,10,590,0,790,300,0)
big="$work/big-class"
(cd "$work" && "$build/cmd/tintrax" --render "${big_scene[@]}" --output-dir "$big/s01" >/dev/null)
rm -f "$big/s01/tintrax.png"
for ((i = 2; i <= 42; ++i)); do
    cp -r "$big/s01" "$big/s$(printf %02d "$i")"
done
for i in 01 02 03; do sed -i 's/$/\r/' "$big/s$i/koncni.out"; done
sed -i '5s/.*/ \t 5 \t 1 \t 1 \t 0.1   /' "$big/s10/koncni.out"
# "CPU_MS WALL_MS" of a command, its output discarded.
cpu_wall_ms() {
    /usr/bin/time -f '%U %S %e' -o "$work/times" "$@" >/dev/null 2>&1 || true
    # The last line: time puts "Command exited with non-zero status" before it.
    tail -n 1 "$work/times" | awk '{ printf "%d %d\n", ($1 + $2) * 1000, $3 * 1000 }'
}
single_runs() {
    local folder
    for folder in "$big"/s*; do "$build/cmd/tintrax" --compare "$folder" "${big_scene[@]}" >/dev/null || true; done
}
: >"$work/class_cpu"
: >"$work/class_wall"
: >"$work/loop_cpu"
: >"$work/loop_wall"
for ((run = 0; run < compare_runs; ++run)); do
    read -r cpu wall < <(cpu_wall_ms "$build/cmd/tintrax" --compare "$big"/s* "${big_scene[@]}")
    echo "$cpu" >>"$work/class_cpu"
    echo "$wall" >>"$work/class_wall"
    export -f single_runs
    export big build
    read -r cpu wall < <(cpu_wall_ms bash -c "$(declare -p big_scene); single_runs")
    echo "$cpu" >>"$work/loop_cpu"
    echo "$wall" >>"$work/loop_wall"
done
class_cpu=$(median <"$work/class_cpu")
class_wall=$(median <"$work/class_wall")
loop_cpu=$(median <"$work/loop_cpu")
loop_wall=$(median <"$work/loop_wall")
echo
echo "| 42 folders, 226,779 span pixels each, median of $compare_runs, $(nproc) cores | CPU time | wall time |"
echo "|---|---:|---:|"
echo "| tintrax --compare DIR... (one run) | $class_cpu ms | $class_wall ms |"
echo "| 42 runs of tintrax --compare DIR | $loop_cpu ms | $loop_wall ms |"
target_header
target_at_most "one run's CPU at most half the loop's" "$((2 * class_cpu))" "$loop_cpu" "ms (x2)"
target_at_most "one run's wall time at most a quarter of the loop's" "$((4 * class_wall))" "$loop_wall" "ms (x4)"

# A class: 100 folders of the built-in scene's files in one run against one
# folder, whole processes taking turns, on every core the machine has (the
# folders are spread over them).
(cd "$work" && "$build/cmd/tintrax" --render --output-dir "$work/class/s000" >/dev/null)
for ((folder = 1; folder < 100; ++folder)); do
    cp -r "$work/class/s000" "$work/class/s$(printf %03d "$folder")"
done
: >"$work/one_ms"
: >"$work/hundred_ms"
for ((run = 0; run < compare_runs; ++run)); do
    command_ms "$build/cmd/tintrax" --compare "$work/class/s000" >>"$work/one_ms"
    command_ms "$build/cmd/tintrax" --compare "$work"/class/s* >>"$work/hundred_ms"
done
one_ms=$(median <"$work/one_ms")
hundred_ms=$(median <"$work/hundred_ms")
echo
echo "| tintrax --compare, built-in scene, whole process, median of $compare_runs, $(nproc) cores | time |"
echo "|---|---:|"
echo "| one folder | $one_ms ms |"
echo "| 100 folders in one run | $hundred_ms ms |"
target_header
target_at_most "100 folders at most 3x one folder" "$hundred_ms" $((3 * one_ms)) ms

# The class report: --compare of a class of 42 (scripts/make-class.sh: 30
# that agree, 12 with a mistake each) with --report against the same run
# without it, whole processes on the same cores, alternated; the report may
# take at most 1.5x the time, and the page must stay within 400 KB. Then
# 2,000 agreeing folders (hard links to one folder's files): the page
# within 20 MB, and headless Chromium showing it within 30 s when it is
# installed.
class="$work/report-class"
bash "$TINTRAX_ROOT/scripts/make-class.sh" "$build/cmd/tintrax" "$class"
report_runs=${TINTRAX_BENCH_REPORT_RUNS:-9}
: >"$work/class_ms"
: >"$work/report_ms"
for ((run = 0; run < report_runs; ++run)); do
    elapsed_ms --compare "$class"/* >>"$work/class_ms"
    elapsed_ms --compare "$class"/* --report "$work/class.html" >>"$work/report_ms"
done
class_ms=$(median <"$work/class_ms")
report_ms=$(median <"$work/report_ms")
page_bytes=$(stat -c %s "$work/class.html")

many="$work/many-class"
mkdir -p "$many"
for ((i = 1; i <= 2000; ++i)); do
    cp -rl "$class/Ana" "$many/s$(printf %04d "$i")"
done
many_start=$(date +%s%N)
(cd "$work" && "$build/cmd/tintrax" --compare "$many"/s* --report "$work/many.html" >/dev/null) || true
many_ms=$((($(date +%s%N) - many_start) / 1000000))
many_bytes=$(stat -c %s "$work/many.html")
echo
echo "| class report, whole process, median of $report_runs | time | page |"
echo "|---|---:|---:|"
echo "| tintrax --compare DIR... (42 folders) | $class_ms ms | |"
echo "| tintrax --compare DIR... --report FILE.html (42 folders) | $report_ms ms | $page_bytes bytes |"
echo "| tintrax --compare DIR... --report FILE.html (2,000 agreeing folders, once) | $many_ms ms | $many_bytes bytes |"
chromium_ms=
if command -v chromium >/dev/null; then
    chromium_start=$(date +%s%N)
    timeout 120 chromium --headless --no-sandbox --disable-gpu --window-size=1280,800 \
        --user-data-dir="$work/chromium" --screenshot="$work/many.png" "file://$work/many.html" >/dev/null 2>&1 || true
    chromium_ms=$((($(date +%s%N) - chromium_start) / 1000000))
    echo "| headless Chromium showing the 2,000 folders' page | $chromium_ms ms | |"
else
    echo "(chromium is not installed: the page of 2,000 folders is not opened; scripts/setup.sh installs it for tests)"
fi
target_header
target_at_most "--report at most 1.5x the run without it" "$report_ms" $((3 * class_ms / 2)) ms
target_at_most "the page for 42 folders within 400 KB" "$page_bytes" 409600 bytes
target_at_most "the page for 2,000 agreeing folders within 20 MB" "$many_bytes" 20971520 bytes
[ -z "$chromium_ms" ] || target_at_most "Chromium shows the 2,000 folders' page within 30 s" "$chromium_ms" 30000 ms

exit "${status:-0}"
