#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the widget test that types whole exercises key by key, from the test
# build (the `default` preset, in build/, optimised with debug information),
# under valgrind's memcheck; builds it first where that build lacks it.
# Fails on any memory error and on any definite leak.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}"

cd "$root"
[ -f build/CMakeCache.txt ] || cmake --preset default
cmake --build --preset default --parallel "${VELORIM_JOBS:-$(nproc)}" --target DigitEntryTest

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 \
    --leak-check=full --errors-for-leak-kinds=definite --track-origins=yes \
    --num-callers=40 --suppressions="$root/checks/valgrind.supp" \
    "$root/build/ui/tests/DigitEntryTest"
