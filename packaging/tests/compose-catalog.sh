#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A software catalog composed from an install lists Velorim with its icon:
# appstreamcli compose reads the installed metainfo, desktop entry and icons
# as a distribution's catalog builder does.
# Usage: compose-catalog.sh BUILD_DIR PROGRAM APP_ID
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
require_built_program "$2"
install_into_temp_root "$1"
app_id=$3
[ -x /usr/libexec/appstreamcli-compose ] \
    || { echo "appstreamcli compose needs the Debian package appstream-compose" >&2; exit 1; }

result="$root/catalog"
# The console names each problem by its tag alone; the hints file says which
# file and why.
hints="$root/hints"
show_hints() {
    sed -n '/^- Unit:/,$p' "$hints/velorim.hints.yaml" >&2 2>/dev/null || true
}
appstreamcli compose --no-net --no-color --origin=velorim --result-root="$result" \
    --hints-dir="$hints" --prefix=/usr "$root" > "$root/compose.log" 2>&1 \
    || { cat "$root/compose.log" >&2; show_hints; exit 1; }
if grep -E '^ *(E|W):|error|warning' "$root/compose.log" >&2; then
    show_hints
    echo "appstreamcli compose reported the problems above" >&2
    exit 1
fi

catalog="$result/usr/share/swcatalog/xml/velorim.xml.gz"
[ -f "$catalog" ] || { echo "No catalog at $catalog:" >&2; find "$result" >&2; exit 1; }
component=$(zcat "$catalog")
grep -q "<id>$app_id</id>" <<< "$component" \
    || { echo "The catalog lacks the component:" >&2; echo "$component" >&2; exit 1; }
for size in 64x64 128x128; do
    grep -q "<icon type=\"cached\" width=\"${size%x*}\" height=\"${size#*x}\">" <<< "$component" \
        || { echo "The catalog lacks the cached $size icon:" >&2; echo "$component" >&2; exit 1; }
    icon=$(find "$result/usr/share/swcatalog/icons/velorim/$size" -name '*.png' | head -n1)
    file --brief "$icon" | grep -q "^PNG image data, ${size/x/ x }," \
        || { echo "No $size icon in the catalog's icon folder" >&2; exit 1; }
done
