#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project is under GPL-3.0-or-later throughout: LICENSE holds the text of
# the GPL version 3, the metainfo names the licence, and every tracked source
# file (C++, CMake, shell, Python, manual pages, the web page's HTML, CSS and
# JavaScript, scripts run by their #! line)
# says so in an SPDX line near its top.
# Usage: check-licence.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
spdx='SPDX-License-Identifier: GPL-3.0-or-later'

cmp "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 \
    || { echo "LICENSE is not the text of /usr/share/common-licenses/GPL-3" >&2; exit 1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$source_dir/packaging/velorim.metainfo.xml.in" \
    || { echo "The metainfo does not name GPL-3.0-or-later as the project's licence" >&2; exit 1; }

command -v git > /dev/null || { echo "git is needed to list the tracked files" >&2; exit 1; }
files=$(git -C "$source_dir" ls-files) \
    || { echo "$source_dir is not a git checkout; the tracked files cannot be listed" >&2; exit 1; }

missing=()
checked=0
while IFS= read -r file; do
    path="$source_dir/$file"
    case "$file" in
        *.cpp | *.h | *.c | *.hpp | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py \
            | *.[1-9] | *.[1-9].in | *.js | *.mjs | *.js.in | *.css | *.html) ;;
        *) head -c 2 "$path" | grep -q '^#!' || continue ;;
    esac
    checked=$((checked + 1))
    head -n 3 "$path" | grep -qF "$spdx" || missing+=("$file")
done <<< "$files"

echo "$checked source files checked"
if [ ${#missing[@]} -gt 0 ]; then
    echo "These source files lack the line '$spdx' near their top:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
