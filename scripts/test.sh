#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with its tests and runs them; installs only the packages
# that the chosen run uses, and says how long it took. The tests live in two
# builds: the desktop program's (the `default` preset, in build/) and the web
# edition's (the `web` preset, in build-web/), which needs no Qt; a run builds
# only those whose tests it chose.
#   scripts/test.sh               the format check, then every test and the
#                                 checks beside them, side by side
#   scripts/test.sh --quick       the logic's tests and the offscreen widget tests
#   scripts/test.sh --tier LABEL  the tests of one label: logic, widgets, x11,
#                                 orca, web or packaging (or several: 'x11|web')
#   scripts/test.sh --tier LABEL --except LABEL
#                                 the same without the tests that carry the second
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
given="$*"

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
trap 'echo "scripts/test.sh${given:+ $given}: took $(took 0)"' EXIT

# The time since SECONDS read $1, in minutes and seconds.
took() {
    local seconds=$((SECONDS - $1))
    echo "$((seconds / 60)) min $((seconds % 60)) s"
}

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
# that chose it above; the labels are those of the build named second, when
# the preset is another build of its sources.
check_labels() {
    local preset=$1 build=${2:-$1} unlabelled carried
    unlabelled=$(ctest --preset "$preset" -N --label-exclude . | grep 'Test *#' || true)
    if [ -n "$unlabelled" ]; then
        echo "These tests carry no label:" >&2
        echo "$unlabelled" >&2
        exit 1
    fi
    carried=$(ctest --preset "$preset" -N -V | sed -n 's/^ *Labels: //p' | tr ' ' '\n' | sort -u | xargs)
    if [ "$carried" != "$(tr ' ' '\n' <<<"${BUILD_LABELS[$build]}" | sort -u | xargs)" ]; then
        echo "The tests of the $preset build carry the labels: $carried" >&2
        echo "scripts/test.sh chooses that build for: ${BUILD_LABELS[$build]}" >&2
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

# Every build goes through ccache when it is there (the whole run installs
# it): the fresh clones of the packaging tests build the same sources again,
# and a later run finds what an earlier one compiled. Paths inside the
# project are hashed relative to it, so that a clone elsewhere hits too.
use_compiler_cache() {
    command -v ccache >/dev/null || return 0
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
}
use_compiler_cache

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"

desktop_tests() {
    cmake --preset default
    cmake --build --preset default --parallel "$jobs"
    run_tests default
}

web_tests() {
    # The site, and puppeteer-core and the others at the versions of the lock file.
    "$root/scripts/web.sh" --build
    ensure_packages ${LABEL_PACKAGES[web]}
    (cd "$root/web/tests" && npm ci --no-audit --no-fund --loglevel=error)
    run_tests web
}

# In the whole run the sanitizers' build runs the logic, widget and X tests
# (scripts/asan-tests.sh), so the test build builds and runs only what that
# build leaves out: the screen reader's sessions and the packaging tests, with
# the program as it ships, the exhaustive check of the column subtraction
# (seconds here, minutes under the sanitizers) and memcheck's run of a widget
# test, which valgrind cannot run in the sanitizers' build.
system_tests_and_memcheck() {
    cmake --preset default
    behind cmake --build --preset default --parallel "$jobs" \
        --target velorim velorim_documents column_subtraction_exhaustive
    ctest --preset default --no-tests=error --tests-regex '^column_subtraction_exhaustive$'
    ctest --preset default --parallel "$jobs" --no-tests=error --label-regex '^(orca|packaging)$'
    behind "$root/scripts/memcheck.sh"
}

# The page's tests are the whole run's longest stage, and half of their time
# they wait on a browser; the compilers, the sanitizers' tests, the fuzzers
# and memcheck run behind them at a lower priority, taking what processor
# time the page's tests leave. The screen reader's sessions keep theirs, as
# their steps wait on what Orca says within a time.
behind() {
    nice -n 10 "$@"
}

if [ -n "$labels" ]; then
    if chooses ${BUILD_LABELS[default]}; then
        ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
        desktop_tests
    fi
    if chooses ${BUILD_LABELS[web]}; then
        web_tests
    fi
    exit 0
fi

# Everything that the stages below use, so that one install line serves and no
# two stages run apt at once.
ensure_packages ccache "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" ${LABEL_PACKAGES[@]} \
    "${WEB_PACKAGES[@]}" "${FORMAT_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}" \
    "${COVERAGE_PACKAGES[@]}"
use_compiler_cache
"$root/scripts/check-format.sh"

# The stages share no build folder, so they run side by side, each into a log
# of its own that is shown when it ends: the desktop build's tests, split
# between the test build and the one under AddressSanitizer and
# UndefinedBehaviorSanitizer (see system_tests_and_memcheck), the page's, the
# fuzzers for a minute, and the coverage report of exercise/.
logs="$root/build-logs"
rm -rf "$logs"
mkdir -p "$logs"
declare -A stage_of_pid=() started_at=()
beside() {
    local stage=$1
    shift
    started_at[$stage]=$SECONDS
    {
        local status=0
        "$@" || status=$?
        # The processor time of the stage's own shell, then of its commands,
        # each user and system.
        times > "$logs/$stage.processor"
        exit "$status"
    } > "$logs/$stage.log" 2>&1 &
    stage_of_pid[$!]=$stage
    echo "scripts/test.sh: stage $stage started, its log in ${logs#"$root/"}/$stage.log"
}

# The processor time of a stage's commands, from what `times` wrote, in seconds.
processor_time() {
    awk 'NR == 2 { for (i = 1; i <= NF; ++i) { split($i, part, /[ms]/); total += part[1] * 60 + part[2] }
                   printf "%d s", total }' "$logs/$1.processor" 2>/dev/null || echo "not known"
}

beside desktop system_tests_and_memcheck
beside web web_tests
beside asan behind "$root/scripts/asan-tests.sh"
beside fuzz behind "$root/fuzz/run.sh" 60
beside coverage behind "$root/scripts/coverage.sh"

failed=()
while [ ${#stage_of_pid[@]} -gt 0 ]; do
    status=0
    wait -n -p pid "${!stage_of_pid[@]}" || status=$?
    stage=${stage_of_pid[$pid]}
    unset "stage_of_pid[$pid]"
    cat "$logs/$stage.log"
    if [ "$status" -eq 0 ]; then
        echo "scripts/test.sh: stage $stage passed in $(took "${started_at[$stage]}")," \
            "processor time $(processor_time "$stage")"
    else
        echo "scripts/test.sh: stage $stage FAILED (exit $status) after $(took "${started_at[$stage]}")"
        failed+=("$stage")
    fi
done
# The desktop build's labels, read where all of its tests were built.
if ! [[ " ${failed[*]} " =~ " asan " ]]; then
    check_labels asan default
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "scripts/test.sh: failed stages: ${failed[*]}; their logs are in $logs" >&2
    exit 1
fi
