#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the widget test that types whole exercises key by key (the `memcheck`
# preset: Debug, in build-memcheck) and runs it under valgrind's memcheck.
# Fails on any memory error and on any definite leak.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" "${MEMCHECK_PACKAGES[@]}"

cd "$root"
cmake --preset memcheck
cmake --build --preset memcheck --parallel "${VELORIM_JOBS:-$(nproc)}" --target DigitEntryTest

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 \
    --leak-check=full --errors-for-leak-kinds=definite --track-origins=yes \
    --num-callers=40 --suppressions="$root/checks/valgrind.supp" \
    "$root/build-memcheck/ui/tests/DigitEntryTest"
