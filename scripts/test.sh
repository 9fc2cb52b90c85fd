#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with its tests and runs them; installs only the packages
# that the chosen run uses, and says how long it took. The tests live in two
# builds: the desktop program's (the `default` preset, in build/) and the web
# edition's (the `web` preset, in build-web/), which needs no Qt; a run builds
# only those whose tests it chose.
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

# The labels that the tests of each build carry, which choose the builds a run
# needs before any is configured (configuring the web build alone needs
# emscripten). Each build's labels are read from CTest once it is built and
# must be these: see check_labels.
declare -A BUILD_LABELS=([default]="logic widgets x11 orca packaging" [web]="web orca")

# Whether the run takes tests of a build that carries these labels.
chooses() {
    [ -z "$labels" ] && return 0
    local label
    for label in "$@"; do
        if [[ $label =~ $labels ]] && { [ -z "$excluded" ] || ! [[ $label =~ $excluded ]]; }; then
            return 0
        fi
    done
    return 1
}

# Fails when a test of the build carries no label, as it would be left out of
# every tier, or when the build's labels as CTest reads them are not the ones
# that chose it above.
check_labels() {
    local preset=$1 unlabelled carried
    unlabelled=$(ctest --preset "$preset" -N --label-exclude . | grep 'Test *#' || true)
    if [ -n "$unlabelled" ]; then
        echo "These tests carry no label:" >&2
        echo "$unlabelled" >&2
        exit 1
    fi
    carried=$(ctest --preset "$preset" -N -V | sed -n 's/^ *Labels: //p' | tr ' ' '\n' | sort -u | xargs)
    if [ "$carried" != "$(tr ' ' '\n' <<<"${BUILD_LABELS[$preset]}" | sort -u | xargs)" ]; then
        echo "The tests of the $preset build carry the labels: $carried" >&2
        echo "scripts/test.sh chooses that build for: ${BUILD_LABELS[$preset]}" >&2
        exit 1
    fi
}

# Runs the chosen tests of a build, with the packages they use.
run_tests() {
    local preset=$1 selection=()
    check_labels "$preset"
    if [ -n "$labels" ]; then
        selection=(--label-regex "$labels" ${excluded:+--label-exclude "$excluded"})
        ensure_packages_of_tests --preset "$preset" "${selection[@]}"
    fi
    ctest --preset "$preset" --parallel "$jobs" --no-tests=error "${selection[@]}"
}

if [ -z "$labels" ]; then
    # Everything the checks below use as well, so that one install line serves.
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" ${LABEL_PACKAGES[@]} \
        "${FORMAT_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"
    "$root/scripts/check-format.sh"
fi

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"
if chooses ${BUILD_LABELS[default]}; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
    cmake --preset default
    cmake --build --preset default --parallel "$jobs"
    run_tests default
fi
if chooses ${BUILD_LABELS[web]}; then
    # The site, and puppeteer-core and the others at the versions of the lock file.
    "$root/scripts/web.sh" --build
    ensure_packages ${LABEL_PACKAGES[web]}
    (cd "$root/web/tests" && npm ci --no-audit --no-fund --loglevel=error)
    run_tests web
fi
[ -z "$labels" ] || exit 0

# Beside the suite: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a whole exercise in the window under valgrind's
# memcheck, the logic's fuzzer for a minute, and the coverage report of
# exercise/.
"$root/scripts/asan-tests.sh"
"$root/scripts/memcheck.sh"
"$root/fuzz/run.sh" 60
"$root/scripts/coverage.sh"
