#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (the `asan` preset, in build-asan) and runs every test in that build but the
# packaging and web tiers, whose programs it does not build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"

cd "$root"
jobs="${VELORIM_JOBS:-$(nproc)}"
cmake --preset asan
cmake --build --preset asan --parallel "$jobs"
ensure_packages_of_tests --preset asan
ctest --preset asan --parallel "$jobs"
