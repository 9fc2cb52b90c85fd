#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the catalogs' template, velorim.pot, from the texts in facts/Texts.cpp
# and merges it into every catalog of LINGUAS, for translators to complete.
# Usage: facts/po/update.sh
set -euo pipefail
po=$(cd "$(dirname "$0")" && pwd)
source "$po/template.sh"
write_template "$po/velorim.pot"
for language in $(grep -v '^#' "$po/LINGUAS"); do
    msgmerge --quiet --update --backup=none --no-location --sort-output "$po/$language.po" "$po/velorim.pot"
done
