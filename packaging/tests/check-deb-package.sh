#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package holds exactly the expected files and depends on the Qt 6
# libraries that the program links and on the window's face.
# Usage: check-deb-package.sh BUILD_DIR PROGRAM EXPECTED_LIST VERSION
set -euo pipefail
build=$1 program=$2 expected=$3 version=$4
source "$(dirname "$0")/helpers.sh"
require_built_program "$program"

deb="$build/velorim_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
cmake --build "$build" --target package > /dev/null
test -f "$deb" || { echo "No package $deb was built" >&2; exit 1; }

diff -u <(LC_ALL=C sort "$expected") \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./||' | LC_ALL=C sort)

package_version=$(dpkg-deb --field "$deb" Version)
[ "$package_version" = "$version" ] \
    || { echo "Package version $package_version is not the built version $version" >&2; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# Debian 13 renamed Qt's core library libqt6core6t64 when time_t became 64 bits wide.
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core; do
    grep -Eq "(^|, )$package(t64)?( |,|$)" <<< "$depends" \
        || { echo "Depends does not name $package" >&2; exit 1; }
done
