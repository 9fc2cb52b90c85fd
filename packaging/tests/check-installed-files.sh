#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install holds exactly the expected files, and each icon fits its folder.
# Usage: check-installed-files.sh BUILD_DIR PROGRAM EXPECTED_LIST APP_ID
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
require_built_program "$2"
install_into_temp_root "$1"
expected=$3 app_id=$4

diff -u <(LC_ALL=C sort "$expected") \
    <(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)

test -x "$root/usr/bin/velorim"
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/$app_id.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file --brief "$icon" | grep -q "^PNG image data, ${size/x/ x }," \
        || { echo "Not a $size PNG: $icon: $(file --brief "$icon")" >&2; exit 1; }
done
file --brief "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q '^SVG' \
    || { echo "The scalable icon is not an SVG picture" >&2; exit 1; }
