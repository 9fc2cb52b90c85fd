#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed AppStream metainfo passes strict validation, launches the
# installed desktop entry and has a release for the version being built.
# Usage: validate-metainfo.sh BUILD_DIR PROGRAM VERSION APP_ID
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
require_built_program "$2"
install_into_temp_root "$1"
version=$3 app_id=$4

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net --strict --explain "$metainfo"

launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
test -f "$root/usr/share/applications/$launchable" \
    || { echo "Launchable $launchable is not an installed desktop entry" >&2; exit 1; }
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest_release" = "$version" ] \
    || { echo "Newest release $newest_release is not the built version $version" >&2; exit 1; }
