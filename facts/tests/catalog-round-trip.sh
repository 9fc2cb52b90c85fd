#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A translator's round trip, in a copy of the project's texts and catalogs: a
# Slovak text changes in the code, facts/po/update.sh merges it, and then the
# build's own step compiles the catalogs and a program built from them shows
# that text in Slovak in place of the outdated English one, and the
# translators' check names the entry.
# Usage: catalog-round-trip.sh PROJECT_DIR
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp -r "$root/facts" "$work/"
cp "$root/scripts/packages.sh" "$work/scripts/"
# The check builds its measuring program from the project's CMake files.
cp "$root/CMakeLists.txt" "$root/CMakePresets.json" "$work/"

sed -i 's/"Výsledkom je číslica od 0 do %1."/"Výsledok je číslica od 0 do %1."/' "$work/facts/Texts.cpp"
grep -q '"Výsledok je číslica od 0 do %1."' "$work/facts/Texts.cpp" || { echo "the text to change is gone" >&2; exit 1; }
"$work/facts/po/update.sh"

cmake "-DPO_DIR=$work/facts/po" "-DOUTPUT=$work/Catalogs.cpp" -P "$work/facts/po/WriteCatalogs.cmake"
g++ -std=c++20 -I"$work/facts" "$work"/facts/{Catalog,Languages,Texts}.cpp "$work/Catalogs.cpp" \
    "$root/facts/tests/ShowTexts.cpp" -o "$work/show_texts"
shown=$("$work/show_texts" en)
expected=$'Výsledok je číslica od 0 do 4.\nThe column on the right borrowed 1 from this one.'
[ "$shown" = "$expected" ] || { printf 'The program shows:\n%s\nnot:\n%s\n' "$shown" "$expected" >&2; exit 1; }

if report=$("$work/facts/po/check.sh" en); then
    echo "The check found nothing wrong:" >&2
    echo "$report" >&2
    exit 1
fi
grep -F 'en.po, line' <<< "$report" | grep -F '"Výsledok je číslica od 0 do %1." (range hint) is marked fuzzy' \
    | grep -qF '(it was "Výsledkom je číslica od 0 do %1.")' \
    || { echo "The check did not name the changed entry:" >&2; echo "$report" >&2; exit 1; }
echo "$report"
echo "The changed text shows in Slovak, the build succeeded and the check named the entry."
