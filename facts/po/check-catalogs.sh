#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the translation catalogs: the template holds every text of the code,
# every catalog of LINGUAS translates each of them with the same numbered
# places (msgfmt --check) and nothing else, and the program holds each catalog
# exactly as its PO file says.
# Usage: check-catalogs.sh PRINT_CATALOG
set -euo pipefail
print_catalog=$1
po=$(cd "$(dirname "$0")" && pwd)
source "$po/template.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The messages alone, one entry a line, in one order.
messages() {
    msgcat --no-wrap --sort-output --no-location "$1" | grep -E '^(msgid|msgstr) ' | paste -d' ' - - | sed 1d
}

write_template "$work/fresh.pot"
diff <(messages "$po/velorim.pot") <(messages "$work/fresh.pot") >/dev/null \
    || fail "velorim.pot is not the texts of facts/Texts.cpp: run facts/po/update.sh"

for language in $(grep -v '^#' "$po/LINGUAS"); do
    catalog="$po/$language.po"
    msgfmt --check -o /dev/null "$catalog" || fail "$language.po: msgfmt --check"
    # Every text translated, none fuzzy, none that the code does not have.
    msgcmp "$catalog" "$work/fresh.pot" || fail "$language.po misses texts of the code"
    [ -z "$(msgattrib --untranslated --only-fuzzy "$catalog" | grep '^msgid ')" ] \
        && [ -z "$(msgattrib --untranslated "$catalog" | grep '^msgid "..*"')" ] \
        || fail "$language.po has texts without a finished translation"
    extra=$(msgcomm --unique --no-location "$catalog" "$work/fresh.pot" | grep -c '^msgid "..*"' || true)
    [ "$extra" -eq 0 ] || fail "$language.po and the code differ in $extra texts"
    "$print_catalog" "$language" >"$work/$language.compiled.po"
    diff <(messages "$catalog") <(messages "$work/$language.compiled.po") \
        || fail "the program's $language catalog is not $language.po"
done
[ "$failed" -eq 0 ] && echo "The catalogs are complete, consistent and compiled as written."
exit "$failed"
