# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the translation catalogs of PO_DIR, one for each language that its
# LINGUAS lists, into the C++ source OUTPUT, each as the bytes of the .mo file
# that msgfmt makes of it: finished entries only, so that a fuzzy,
# untranslated or obsolete entry leaves its text in Slovak. A catalog that
# msgfmt cannot read at all is left out with a warning, and the program is
# built without that language; facts/po/check.sh says what is wrong with it.
file(STRINGS "${PO_DIR}/LINGUAS" languages REGEX "^[^#]")
set(arrays "")
set(catalogs "")
set(count 0)
foreach(language IN LISTS languages)
    set(mo "${OUTPUT}.${language}.mo")
    execute_process(COMMAND msgfmt --endianness=little --no-hash -o "${mo}" "${PO_DIR}/${language}.po"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(WARNING "${language}.po cannot be read, so the program is built without ${language}:\n${errors}")
        continue()
    endif()
    file(READ "${mo}" bytes HEX)
    file(REMOVE "${mo}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(MAKE_C_IDENTIFIER "k_${language}" array)
    string(APPEND arrays "const std::uint8_t ${array}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND catalogs "        Catalog(\"${language}\", ${array}),\n")
    math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written from facts/po/ when the program is built.
#include \"Catalogs.h\"

#include <array>

namespace velorim::texts {
namespace {

${arrays}} // namespace

std::span<const Catalog> CompiledCatalogs()
{
    static const std::array<Catalog, ${count}> catalogs{
${catalogs}    };
    return catalogs;
}

} // namespace velorim::texts
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
