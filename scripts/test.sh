#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with its tests (the `default` preset, in build/) and runs
# them; installs only the packages that the chosen run uses, and says how long
# it took.
#   scripts/test.sh               the format check, every test, then the checks
#                                 beside them
#   scripts/test.sh --quick       the logic's tests and the offscreen widget tests
#   scripts/test.sh --tier LABEL  the tests of one label: logic, widgets, x11,
#                                 orca, web or packaging (or several: 'x11|web')
#   scripts/test.sh --tier LABEL --except LABEL
#                                 the same without the tests that carry the second
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

usage() {
    echo "usage: $0 [--quick | --tier LABEL [--except LABEL]]" >&2
    exit 2
}

# A ctest label expression, empty for every test, and one of labels left out.
labels="" excluded=""
case "${1:-}" in
--quick) [ $# -eq 1 ] || usage; labels="^(logic|widgets)$" ;;
--tier)
    [ $# -eq 2 ] || { [ $# -eq 4 ] && [ "$3" = --except ]; } || usage
    labels="^($2)$"
    [ $# -eq 2 ] || excluded="^($4)$"
    ;;
"") ;;
*) usage ;;
esac
trap 'echo "scripts/test.sh${*:+ $*}: took $((SECONDS / 60)) min $((SECONDS % 60)) s"' EXIT

if [ -z "$labels" ]; then
    # Everything the checks below use as well, so that one install line serves.
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" ${LABEL_PACKAGES[@]} \
        "${FORMAT_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"
    "$root/scripts/check-format.sh"
else
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
fi

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"
cmake --preset default
cmake --build --preset default --parallel "$jobs"

# A test that carries no label would be left out of every tier.
unlabelled=$(ctest --preset default -N --label-exclude . | grep 'Test *#' || true)
if [ -n "$unlabelled" ]; then
    echo "These tests carry no label:" >&2
    echo "$unlabelled" >&2
    exit 1
fi
selection=()
if [ -n "$labels" ]; then
    selection=(--label-regex "$labels" ${excluded:+--label-exclude "$excluded"})
    ensure_packages_of_tests --preset default "${selection[@]}"
fi
ctest --preset default --parallel "$jobs" --no-tests=error "${selection[@]}"
[ -z "$labels" ] || exit 0

# Beside the suite: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a whole exercise in the window under valgrind's
# memcheck, the logic's fuzzer for a minute, and the coverage report of
# exercise/.
"$root/scripts/asan-tests.sh"
"$root/scripts/memcheck.sh"
"$root/fuzz/run.sh" 60
"$root/scripts/coverage.sh"
