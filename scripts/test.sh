#!/usr/bin/env bash
# Builds the program and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
# Everything the checks below need as well, so that one install line serves.
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" \
    "${MEMCHECK_PACKAGES[@]}" "${COVERAGE_PACKAGES[@]}"

# Beside the tests: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a whole exercise in the window under valgrind's
# memcheck, the logic's fuzzer for a minute, and the coverage report of exercise/.
"$root/scripts/asan-tests.sh"
"$root/scripts/memcheck.sh"
"$root/fuzz/run.sh" 60
"$root/scripts/coverage.sh"

build="${VELORIM_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# The web edition, built with emscripten and tested in headless Chromium.
"$root/web/tests/run.sh"
