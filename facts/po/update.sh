#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the catalogs' template, velorim.pot, from the texts in facts/Texts.cpp
# and facts/SetTexts.cpp and merges it into every catalog of LINGUAS, for
# translators to complete. A
# text that changed in Slovak comes back fuzzy, with its earlier Slovak text
# (#| msgid) beside it; until a translator checks it, the program shows it in
# Slovak. facts/po/check.sh then names every such entry.
# Usage: facts/po/update.sh
set -euo pipefail
po=$(cd "$(dirname "$0")" && pwd)
source "$po/template.sh"
write_template "$po/velorim.pot"
for language in $(grep -v '^#' "$po/LINGUAS"); do
    msgmerge --quiet --update --backup=none --previous "$po/$language.po" "$po/velorim.pot"
done
