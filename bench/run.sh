#!/usr/bin/env bash
# Builds the benchmarks (the `bench` preset: Release, in build-bench) and runs them. Measurements
# only: nothing here decides whether the tests pass.
# Usage: bench/run.sh [SECTION...]   (all sections when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

cd "$root"
cmake --preset bench
cmake --build --preset bench --parallel "${VELORIM_JOBS:-$(nproc)}"
build="$root/build-bench"
bench="$build/bench"

# One whole exercise on a view that does nothing, in nanoseconds: the median
# of ten repetitions.
logic_time() {
    "$bench/logic_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
}

# Instructions that callgrind counts for the given command, the start of the
# process included.
instructions_of() {
    local profile
    profile=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$@" >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$profile"
    rm -f "$profile"
}

# The same loop in instructions. The seed is fixed, so the count is exact and
# one run of each length suffices; the difference of two lengths leaves out
# the start of the process.
logic_instructions() {
    local short=1000 long=11000
    local short_count long_count
    short_count=$(instructions_of "$bench/logic_driver" "$short")
    long_count=$(instructions_of "$bench/logic_driver" "$long")
    echo "instructions per whole exercise: $(( (long_count - short_count) / (long - short) ))" \
        "($short exercises: $short_count, $long exercises: $long_count)"
}

# Rounds of the side-by-side comparisons; each round runs the program and its
# baseline once.
rounds=15

# The median of the numbers on standard input.
median() {
    sort -g | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# Prints one row of a comparison: what, program's median, baseline's median, ratio.
compare_row() {
    awk -v what="$1" -v program="$2" -v baseline="$3" \
        'BEGIN { printf "%-28s %12s %12s %8.3f\n", what, program, baseline, program / baseline }'
}

# From launch to the window mapped on a virtual X server, and the peak memory:
# Velorim against a window of the same size with one label, alternately, after
# one warm-up round that is not counted. map_watch (bench/MapWatch.cpp) starts
# each program itself and lets it run 500 ms past the mapping to draw.
startup() {
    local display_file results server display round
    display_file=$(mktemp)
    results=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    server=$!
    until [ -s "$display_file" ]; do
        kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    display=":$(head -n 1 "$display_file")"
    for round in $(seq 0 "$rounds"); do
        for program in app/velorim bench/label_window; do
            local measured
            measured=$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench/map_watch" 500 "$build/$program" 2>/dev/null)
            [ "$round" -eq 0 ] || echo "$program $measured" >>"$results"
        done
    done
    kill "$server"
    echo "medians of $rounds rounds       Velorim   label window    ratio"
    compare_row "launch to mapped (ms)" \
        "$(awk '$1 == "app/velorim" { print $2 }' "$results" | median)" \
        "$(awk '$1 == "bench/label_window" { print $2 }' "$results" | median)"
    compare_row "peak resident memory (kB)" \
        "$(awk '$1 == "app/velorim" { print $3 }' "$results" | median)" \
        "$(awk '$1 == "bench/label_window" { print $3 }' "$results" | median)"
    rm -f "$display_file" "$results"
}

# One handled digit on the offscreen platform: Velorim's window (a wrong digit,
# and right digits through whole exercises) against a QLineEdit that empties
# itself. Google Benchmark runs one repetition of each in a random order per
# round.
keystroke() {
    local results
    results=$(mktemp)
    QT_QPA_PLATFORM=offscreen "$bench/keystroke_benchmark" --benchmark_repetitions="$rounds" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_out="$results" --benchmark_out_format=csv 2>/dev/null
    local baseline wrong right
    baseline=$(awk -F, '$1 == "\"DigitInClearingLineEdit_median\"" { print $3 }' "$results")
    wrong=$(awk -F, '$1 == "\"WrongDigitInVelorim_median\"" { print $3 }' "$results")
    right=$(awk -F, '$1 == "\"RightDigitInVelorim_median\"" { print $3 }' "$results")
    echo "medians of $rounds rounds (us)    Velorim  QLineEdit    ratio"
    compare_row "wrong digit" "$wrong" "$baseline"
    compare_row "right digit" "$right" "$baseline"
    rm -f "$results"
}

# The same keystrokes in instructions: 100 and 1,100 digits of each workload,
# the difference divided by 1,000, which leaves out the start and the opening
# of the window. Only the right digits' exercises vary from run to run.
keystroke_instructions() {
    local workload short long per_key baseline=""
    echo "instructions per digit        Velorim  QLineEdit    ratio"
    for workload in lineedit wrong right; do
        short=$(QT_QPA_PLATFORM=offscreen instructions_of "$bench/keystroke_driver" "$workload" 100)
        long=$(QT_QPA_PLATFORM=offscreen instructions_of "$bench/keystroke_driver" "$workload" 1100)
        per_key=$(( (long - short) / 1000 ))
        case "$workload" in
        lineedit) baseline=$per_key ;;
        wrong) compare_row "wrong digit" "$per_key" "$baseline" ;;
        right) compare_row "right digit" "$per_key" "$baseline" ;;
        esac
    done
}

all_sections=(logic-time logic-instructions startup keystroke keystroke-instructions)
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=("${all_sections[@]}")

for section in "${sections[@]}"; do
    echo "== $section"
    case "$section" in
    logic-time) logic_time ;;
    logic-instructions) logic_instructions ;;
    startup) startup ;;
    keystroke) keystroke ;;
    keystroke-instructions) keystroke_instructions ;;
    *)
        echo "unknown section '$section'; sections: ${all_sections[*]}" >&2
        exit 2
        ;;
    esac
done
