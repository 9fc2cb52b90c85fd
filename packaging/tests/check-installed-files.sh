#!/usr/bin/env bash
# An install holds exactly the expected files, and the icon fits its 32x32 folder.
# Usage: check-installed-files.sh BUILD_DIR PROGRAM EXPECTED_LIST
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
require_built_program "$2"
install_into_temp_root "$1"
expected=$3

diff -u <(LC_ALL=C sort "$expected") \
    <(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)

test -x "$root/usr/bin/velorim"
icon="$root/usr/share/icons/hicolor/32x32/apps/org.example.Velorim.png"
file --brief "$icon" | grep -q '^PNG image data, 32 x 32,' \
    || { echo "Not a 32x32 PNG: $(file --brief "$icon")" >&2; exit 1; }
