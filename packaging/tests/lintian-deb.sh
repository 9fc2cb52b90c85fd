#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian finds nothing to say about the Debian package: no error, no warning,
# and no info tag that packaging/lintian-overrides does not explain.
# Usage: lintian-deb.sh BUILD_DIR PROGRAM VERSION
set -euo pipefail
build=$1 program=$2 version=$3
source "$(dirname "$0")/helpers.sh"
require_built_program "$program"
command -v lintian > /dev/null || { echo "lintian is missing (Debian package lintian)" >&2; exit 1; }

deb="$build/velorim_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
cmake --build "$build" --target package > /dev/null
test -f "$deb" || { echo "No package $deb was built" >&2; exit 1; }

# lintian warns on standard error when run as root; only its tags count, but
# its messages are shown if it cannot check the package at all.
report=$(lintian --fail-on none --display-info --tag-display-limit 0 "$deb" 2>"$build/lintian.log") \
    || { cat "$build/lintian.log" >&2; echo "lintian could not check $deb" >&2; exit 1; }
if grep -E '^[EWIX]: ' <<< "$report"; then
    echo "lintian reports the tags above for $deb" >&2
    exit 1
fi
echo "lintian: no errors, warnings or unexplained info tags"
