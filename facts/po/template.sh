# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced. write_template FILE writes the catalogs' template: every text that
# facts/Texts.cpp and facts/SetTexts.cpp pass through Tr(context, text), in
# the order of the code, with its place in the code, its context and the
# comment for translators above it, and its numbered places checked as Qt's.
write_template() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    (cd "$root" && xgettext --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=Tr:1c,2 --flag=Tr:2:qt-format \
        --add-comments=TRANSLATORS: --package-name=Velorim --msgid-bugs-address=velorim@example.org \
        --copyright-holder="Velorim maintainers" -o - facts/Texts.cpp facts/SetTexts.cpp) \
        | sed -e '1,4c\
# The texts of Velorim, a drill of written subtraction in bases 2 to 10, for\
# translators: see facts/po/README.md. Report a text that is\
# wrong or unclear to velorim@example.org.\
# This file is distributed under the same license as Velorim (GPL-3.0-or-later).' \
              -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' >"$1"
}
