#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry draws no complaint, not even a hint, from the
# validator, and names the installed program and icon.
# Usage: validate-desktop-entry.sh BUILD_DIR PROGRAM APP_ID
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
require_built_program "$2"
install_into_temp_root "$1"
app_id=$3

entry="$root/usr/share/applications/$app_id.desktop"
if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi

key() { sed -n "s/^$1=//p" "$entry"; }
exec_name=$(key Exec)
icon_name=$(key Icon)
test -x "$root/usr/bin/$exec_name" \
    || { echo "Exec=$exec_name is not an installed program" >&2; exit 1; }
test -f "$root/usr/share/icons/hicolor/32x32/apps/$icon_name.png" \
    || { echo "Icon=$icon_name is not an installed icon" >&2; exit 1; }
