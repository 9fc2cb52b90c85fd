# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the translation catalogs of PO_DIR, one for each language that its
# LINGUAS lists, into the C++ source OUTPUT. A catalog whose placeholders do
# not match its source texts stops the build, as msgfmt --check finds it.
file(STRINGS "${PO_DIR}/LINGUAS" languages REGEX "^[^#]")
set(catalogs "")
set(arrays "")
foreach(language IN LISTS languages)
    set(po "${PO_DIR}/${language}.po")
    execute_process(COMMAND msgfmt --check -o /dev/null "${po}" RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${po} does not pass msgfmt --check:\n${errors}")
    endif()
    # One line per text, "source" = "translation"; with C's escapes, as C++ has them.
    execute_process(COMMAND msgcat --stringtable-output --no-location "${po}" OUTPUT_VARIABLE table
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "msgcat could not read ${po}")
    endif()
    # From the first entry on: msgcat starts with a byte order mark.
    string(FIND "${table}" "\"" first)
    string(SUBSTRING "${table}" ${first} -1 table)
    string(REGEX REPLACE "/\\*[^\n]*\\*/\n" "" table "${table}")
    string(REGEX REPLACE "(^|\n)\"\" = [^\n]*" "" table "${table}")
    string(REGEX REPLACE "\";\n" "\"},\n" table "${table}")
    string(REGEX REPLACE "\";$" "\"},\n" table "${table}")
    string(REGEX REPLACE "(^|\n)\"" "\\1    {\"" table "${table}")
    string(REGEX REPLACE "\" = \"" "\", \"" table "${table}")
    string(REGEX REPLACE "\n\n+" "\n" table "${table}")
    string(MAKE_C_IDENTIFIER "k_${language}" array)
    string(APPEND arrays "const Translation ${array}[] = {\n${table}};\n\n")
    string(APPEND catalogs "    {\"${language}\", ${array}},\n")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written from facts/po/ when the program is built.
#include \"Catalogs.h\"

namespace velorim::texts {
namespace {

${arrays}const Catalog kCatalogs[] = {
${catalogs}};

} // namespace

std::span<const Catalog> Catalogs()
{
    return kCatalogs;
}

} // namespace velorim::texts
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
