#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition and runs its tests in headless Chromium, then with Orca.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"

site=$(mktemp -d)
layout=$(mktemp)
trap 'rm -rf "$site" "$layout"' EXIT
"$root/scripts/web.sh" --build "$site"

# The desktop window's places, from its layout table, which the page follows.
print_layout="$root/build/ui/tests/print_layout"
if [ ! -x "$print_layout" ]; then
    ensure_packages "${TEST_PACKAGES[@]}"
    (cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target print_layout >/dev/null)
fi
"$print_layout" --json >"$layout"
export VELORIM_LAYOUT=$layout

cd "$root/web/tests"
# puppeteer-core at the version of the lock file; it drives Debian's Chromium.
npm ci --no-audit --no-fund --loglevel=error
if [ ! -x "${CHROMIUM:-/usr/bin/chromium}" ]; then
    echo "Chromium is missing at ${CHROMIUM:-/usr/bin/chromium}" >&2
    exit 1
fi
# One file at a time: each starts its own server and browser.
failed=0
for tests in ./*.test.mjs; do
    VELORIM_WEB_SITE="$site" node --test "$tests" || failed=1
done

# The page with the screen reader Orca, in Chromium on a desktop of the test's
# own, with the settings of the window's Orca test; Orca's log is kept.
mkdir -p "$root/build-web"
/usr/bin/python3 ./orca_speaks_web_test.py "$site" "$root/testing/orca" "$root/build-web/orca-debug.log" || failed=1
exit "$failed"
