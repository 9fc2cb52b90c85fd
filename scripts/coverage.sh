#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the `coverage` preset (gcov, in build-coverage), runs the exercise
# logic's tests and writes a line and branch report for exercise/ into
# build-coverage/coverage/: index.html (annotated sources), lines.txt,
# branches.txt, branches-without-throw.txt and coverage.json.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"

cd "$root"
# gcov finds each source by the path that the compiler wrote; a compiler cache
# that made the paths relative would leave the report empty.
unset CCACHE_BASEDIR
build="$root/build-coverage"
report="$build/coverage"
cmake --preset coverage
# Only the logic and its tests: the report covers exercise/ alone.
cmake --build --preset coverage --parallel "${VELORIM_JOBS:-$(nproc)}" \
    --target exercise_tests column_subtraction_exhaustive

# Counts from an earlier run would add up with this one.
find "$build" -name '*.gcda' -delete
ctest --test-dir "$build/exercise" --output-on-failure --parallel "${VELORIM_JOBS:-$(nproc)}"

mkdir -p "$report"
# The compiler's own test programs in CMakeFiles have no sources to show.
sources=(--root "$root" --object-directory "$build" --exclude-directories "$build/CMakeFiles"
         --filter "$root/exercise/" --exclude "$root/exercise/tests/")
# A report that found no line of exercise/ measured nothing: it fails.
gcovr "${sources[@]}" --json "$report/coverage.json" --html-details "$report/index.html" \
    --txt "$report/lines.txt" --print-summary --fail-under-line 1
# gcovr 7 (Debian 13) asks for the metric of the text report by name and warns
# of --branches, which gcovr 5 (Debian 12) alone knows.
if gcovr --help | grep -q -- --txt-metric; then
    branch_report=(--txt-metric branch)
else
    branch_report=(--branches)
fi
gcovr --add-tracefile "$report/coverage.json" "${branch_report[@]}" --txt "$report/branches.txt"
# The same without the edges GCC adds for exceptions that no call here throws
# in practice (see docs/COVERAGE.md).
gcovr "${sources[@]}" --exclude-throw-branches "${branch_report[@]}" --txt "$report/branches-without-throw.txt"
cat "$report/lines.txt" "$report/branches.txt" "$report/branches-without-throw.txt"
