#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (the `asan` preset, in build-asan) and runs every test in that build but the
# packaging tier, whose fresh clones and packages build without the
# sanitizers, the screen reader's sessions, whose keys reach code that the
# widget tests already run under the sanitizers (docs/HACKING.md), and the
# exhaustive check of the column subtraction, whose every pair takes minutes
# here and seconds in the test build, while the drill's model tests run the
# same code under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"
left_out=(--label-exclude '^(packaging|orca)$' --exclude-regex '^column_subtraction_exhaustive$')
cmake --preset asan
cmake --build --preset asan --parallel "$jobs"
ensure_packages_of_tests --preset asan "${left_out[@]}"
ctest --preset asan --parallel "$jobs" "${left_out[@]}"
