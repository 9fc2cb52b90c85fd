#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs every test: the main suite first, which ends
# the run at its first failure, then the checks beside it. With --quick, the
# main suite alone.
# Usage: scripts/test.sh [--quick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

quick=false
case "${1:-}" in
--quick) quick=true ;;
"") ;;
*)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

if $quick; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
else
    # Everything the checks below need as well, so that one install line serves.
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" \
        "${FORMAT_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"
fi

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"
cmake --preset default
cmake --build --preset default --parallel "$jobs"
ctest --preset default --parallel "$jobs"
$quick && exit 0

# The web edition, built with emscripten and tested in headless Chromium.
"$root/web/tests/run.sh"

# Beside the suite: the sources' style, every test again under
# AddressSanitizer and UndefinedBehaviorSanitizer, a whole exercise in the
# window under valgrind's memcheck, the logic's fuzzer for a minute, and the
# coverage report of exercise/.
"$root/scripts/check-format.sh"
"$root/scripts/asan-tests.sh"
"$root/scripts/memcheck.sh"
"$root/fuzz/run.sh" 60
"$root/scripts/coverage.sh"
