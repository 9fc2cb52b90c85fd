#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (the `bench` preset: Release, in build-bench) and runs them. Measurements
# only: nothing here decides whether the tests pass.
# Usage: bench/run.sh [SECTION...]   (all sections when none is named)
# VELORIM_BENCH_ROUNDS (15) sets the rounds of the comparisons and
# VELORIM_BENCH_DIGITS (300) the digits typed by key-to-repaint; fewer make a
# quick check that a section works. The web sections build the web edition
# instead (scripts/web.sh --build) and use the web tests' packages;
# VELORIM_BENCH_LIGHTHOUSE (3) sets the Lighthouse runs of the web section.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/testing/x_session.sh"

cd "$root"
build="$root/build-bench"
bench="$build/bench"

# The desktop program's benchmarks, built once, before the first section that runs them.
native_built=""
build_native() {
    [ -z "$native_built" ] || return 0
    ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    cmake --preset bench
    cmake --build --preset bench --parallel "${VELORIM_JOBS:-$(nproc)}"
    native_built=yes
}

# One whole exercise on the logic tests' fake view, in nanoseconds: the median
# of ten repetitions.
logic_time() {
    "$bench/logic_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
}

# Instructions that callgrind counts for the given command, the start of the
# process included, unless callgrind options before the command select less.
instructions_of() {
    local profile
    profile=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$@" >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$profile"
    rm -f "$profile"
}

# The same exercises in instructions: a fixed number of iterations, counted
# only inside the exercises (CompleteOne and all it calls), not in the
# benchmark library around them. The seed is fixed, so the count is exact and
# one run of each length suffices; the difference of two lengths leaves out
# what only the first exercises do.
logic_instructions() {
    local short=1000 long=11000
    local short_count long_count
    local exercises_only=(--collect-atstart=no "--toggle-collect=*::CompleteOne()")
    short_count=$(instructions_of "${exercises_only[@]}" "$bench/logic_benchmark" --iterations="$short")
    long_count=$(instructions_of "${exercises_only[@]}" "$bench/logic_benchmark" --iterations="$long")
    echo "instructions per whole exercise: $(( (long_count - short_count) / (long - short) ))" \
        "($short exercises: $short_count, $long exercises: $long_count)"
}

# Rounds of the side-by-side comparisons; each round runs the program and its
# baseline once.
rounds=${VELORIM_BENCH_ROUNDS:-15}

# Prints one row of a comparison: what, program's median, baseline's median, ratio.
compare_row() {
    awk -v what="$1" -v program="$2" -v baseline="$3" \
        'BEGIN { printf "%-28s %12s %12s %8.3f\n", what, program, baseline, program / baseline }'
}

# The numbers on standard input at the given shares of their sorted order,
# on one line: 0.5 is the median, 1 the largest.
percentiles() {
    sort -g | awk -v shares="$*" '{ value[NR] = $1 }
        END {
            count = split(shares, share, " ")
            for (i = 1; i <= count; i++)
                printf "%s%s", value[int(share[i] * (NR - 1) + 0.5) + 1], i < count ? " " : "\n"
        }'
}

# The lower quartile, median and upper quartile of the numbers on standard input.
quartiles() {
    percentiles 0.25 0.5 0.75
}

# The virtual X server's screen; no window manager runs on it.
screen=1280x1024

# From launch to the window mapped, and the peak memory, of each program named
# NAME=PATH, in turn in every round, after one warm-up round that is not
# counted, on a virtual X server of its own (testing/x_session.sh). map_watch
# (bench/MapWatch.cpp) starts each program itself and lets it run SETTLE_MS
# past the mapping to draw. Every run has a session bus of its own, as in a
# desktop session: without one, every Qt program would start dbus-launch
# itself and wait for it. Ratios are to the program named first. Settings that
# a program writes go to a folder of the comparison, so that every counted run
# starts alike.
# Usage: launch_comparison SETTLE_MS NAME=PATH...
launch_comparison() {
    local settle=$1
    shift
    local round entry name measured reference
    start_xvfb "$screen"
    local results=$work/results home=$work/home
    mkdir "$home"
    : >"$results"
    for round in $(seq 0 "$rounds"); do
        for entry in "$@"; do
            name=${entry%%=*}
            measured=$(QT_QPA_PLATFORM=xcb HOME=$home XDG_CONFIG_HOME=$home/config \
                XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
                dbus-run-session -- "$bench/map_watch" "$settle" "${entry#*=}" 2>/dev/null) \
                || { echo "$name did not open its window" >&2; continue; }
            [ "$round" -eq 0 ] || echo "$name $measured" >>"$results"
        done
    done
    reference=${1%%=*}
    echo "medians of $rounds rounds (lower-upper quartile); ratios to $reference"
    printf '%-16s %28s %8s %32s %8s\n' program "launch to mapped (ms)" ratio "peak resident memory (kB)" ratio
    for entry in "$@"; do
        name=${entry%%=*}
        awk -v name="$name" -v reference="$reference" \
            -v times="$(awk -v n="$name" '$1 == n { print $2 }' "$results" | quartiles)" \
            -v sizes="$(awk -v n="$name" '$1 == n { print $3 }' "$results" | quartiles)" \
            -v reference_times="$(awk -v n="$reference" '$1 == n { print $2 }' "$results" | quartiles)" \
            -v reference_sizes="$(awk -v n="$reference" '$1 == n { print $3 }' "$results" | quartiles)" \
            'BEGIN {
                split(times, t, " "); split(sizes, s, " ")
                split(reference_times, rt, " "); split(reference_sizes, rs, " ")
                printf "%-16s %10.1f (%6.1f-%6.1f) %8.2f %12d (%8d-%8d) %8.2f\n",
                    name, t[2], t[1], t[3], t[2] / rt[2], s[2], s[1], s[3], s[2] / rs[2]
            }'
    done
    close_x_session
}

# Velorim against an empty window of the same size and one with a label.
startup() {
    launch_comparison 500 "empty-window=$bench/empty_window" "Velorim=$build/app/velorim" \
        "label-window=$bench/label_window"
}

# Velorim against two drill programs from Debian on other Qt stacks: KBruch
# (fractions, Qt 5 and KDE Frameworks) and GCompris (an activity suite on Qt
# Quick). Installed here, as they are not needed for anything else.
peers() {
    ensure_packages "${PEER_PACKAGES[@]}"
    local games_path="$PATH:/usr/games"
    launch_comparison 500 "Velorim=$build/app/velorim" "kbruch=$(PATH=$games_path command -v kbruch)" \
        "gcompris-qt=$(PATH=$games_path command -v gcompris-qt)"
}

# From the key press to the repaint on the X server: Velorim on a virtual X
# server, with digits typed through XTest as the learner types them, wrong
# ones and right ones, timed by key_to_repaint (bench/KeyToRepaint.cpp) to the
# first damage of the window.
key_to_repaint() {
    start_xvfb "$screen"
    local results=$work/results
    QT_QPA_PLATFORM=xcb dbus-run-session -- "$bench/key_to_repaint" "${VELORIM_BENCH_DIGITS:-300}" \
        "$build/app/velorim" >"$results" || { echo "key_to_repaint failed" >&2; exit 1; }
    local kind
    echo "key press to repaint (ms)     digits   median      p95      max"
    for kind in all wrong right; do
        awk -v kind="$kind" 'kind == "all" || $1 == kind { print $2 }' "$results" >"$work/latencies"
        awk -v what="$kind digits" -v digits="$(wc -l <"$work/latencies")" \
            -v values="$(percentiles 0.5 0.95 1 <"$work/latencies")" \
            'BEGIN { split(values, v, " "); printf "%-28s %6d %8.2f %8.2f %8.2f\n", what, digits, v[1], v[2], v[3] }'
    done
    close_x_session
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

# The same keystrokes in instructions: 100 and 1,100 iterations of each
# workload, the difference divided by 1,000, which leaves out the first
# digits. Only the typing of the digits is counted (TypeDigit, the key and the
# events it posts), not the preparation between them. Only the right digits'
# exercises vary from run to run.
keystroke_instructions() {
    local workload short long per_key baseline=""
    local digit_only=(--collect-atstart=no "--toggle-collect=*::TypeDigit()")
    echo "instructions per digit        Velorim  QLineEdit    ratio"
    for workload in DigitInClearingLineEdit WrongDigitInVelorim RightDigitInVelorim; do
        short=$(QT_QPA_PLATFORM=offscreen instructions_of "${digit_only[@]}" "$bench/keystroke_benchmark" \
            --benchmark_filter="^$workload/" --iterations=100)
        long=$(QT_QPA_PLATFORM=offscreen instructions_of "${digit_only[@]}" "$bench/keystroke_benchmark" \
            --benchmark_filter="^$workload/" --iterations=1100)
        per_key=$(( (long - short) / 1000 ))
        case "$workload" in
        DigitInClearingLineEdit) baseline=$per_key ;;
        WrongDigitInVelorim) compare_row "wrong digit" "$per_key" "$baseline" ;;
        RightDigitInVelorim) compare_row "right digit" "$per_key" "$baseline" ;;
        esac
    done
}

# The web edition, built as scripts/web.sh builds it, and the web tests'
# packages at the versions of their lock file, which the web benchmarks use
# from there; once, before the first web section.
web_built=""
# The built site, and the facts that the web build writes beside it for the tests.
web_build=(VELORIM_WEB_SITE="$root/build-web/site" VELORIM_PAGE_FACTS="$root/build-web/page-facts.json")
web_site() {
    [ -z "$web_built" ] || return 0
    "$root/scripts/web.sh" --build
    ensure_packages ${LABEL_PACKAGES[web]}
    (cd "$root/web/tests" && npm ci --no-audit --no-fund --loglevel=error)
    web_built=yes
}

# The web page beside the same page frozen after its first exercise and a
# page with one text box, in headless Chromium (bench/web/benchmark.mjs):
# first and repeat visits, bytes, Lighthouse and one right digit.
web() {
    web_site
    env "${web_build[@]}" node "$root/bench/web/benchmark.mjs" "$rounds" "${VELORIM_BENCH_LIGHTHOUSE:-3}"
}

# Where the three pages' time goes until their first exercise is shown, from
# the browser's trace (bench/web/trace.mjs).
web_trace() {
    web_site
    env "${web_build[@]}" node "$root/bench/web/trace.mjs" "$rounds"
}

all_sections=(logic-time logic-instructions startup keystroke keystroke-instructions key-to-repaint peers web web-trace)
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=("${all_sections[@]}")

for section in "${sections[@]}"; do
    echo "== $section"
    case "$section" in
    logic-time) build_native; logic_time ;;
    logic-instructions) build_native; logic_instructions ;;
    startup) build_native; startup ;;
    keystroke) build_native; keystroke ;;
    keystroke-instructions) build_native; keystroke_instructions ;;
    key-to-repaint) build_native; key_to_repaint ;;
    peers) build_native; peers ;;
    web) web ;;
    web-trace) web_trace ;;
    *)
        echo "unknown section '$section'; sections: ${all_sections[*]}" >&2
        exit 2
        ;;
    esac
done
