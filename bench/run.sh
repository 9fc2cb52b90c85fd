#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them. Measurements
# only: nothing here decides whether the tests pass.
# Usage: bench/run.sh [SECTION...]   (all sections when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

build="$root/build-bench"
cmake -S "$root/bench" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "${VELORIM_JOBS:-$(nproc)}"

# One whole exercise on a view that does nothing, in nanoseconds: the median
# of ten repetitions.
logic_time() {
    "$build/logic_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
}

# Instructions that callgrind counts for the given number of whole exercises,
# the start of the process included.
instructions_for() {
    local profile
    profile=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$build/logic_driver" "$1" >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$profile"
    rm -f "$profile"
}

# The same loop in instructions. The seed is fixed, so the count is exact and
# one run of each length suffices; the difference of two lengths leaves out
# the start of the process.
logic_instructions() {
    local short=1000 long=11000
    local short_count long_count
    short_count=$(instructions_for "$short")
    long_count=$(instructions_for "$long")
    echo "instructions per whole exercise: $(( (long_count - short_count) / (long - short) ))" \
        "($short exercises: $short_count, $long exercises: $long_count)"
}

all_sections=(logic-time logic-instructions)
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=("${all_sections[@]}")

for section in "${sections[@]}"; do
    echo "== $section"
    case "$section" in
    logic-time) logic_time ;;
    logic-instructions) logic_instructions ;;
    *)
        echo "unknown section '$section'; sections: ${all_sections[*]}" >&2
        exit 2
        ;;
    esac
done
