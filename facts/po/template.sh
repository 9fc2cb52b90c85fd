# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced. write_template FILE writes the catalogs' template: every text that
# facts/Texts.cpp passes through Tr(), with its numbered places checked as Qt's.
write_template() {
    xgettext --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=Tr --flag=Tr:1:qt-format \
        --add-comments=TRANSLATORS: --package-name=Velorim --msgid-bugs-address= --no-location --sort-output \
        -o "$1" "$(dirname "${BASH_SOURCE[0]}")/../Texts.cpp" 2>/dev/null
}
