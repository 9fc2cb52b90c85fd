# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page's script to OUTPUT as the browser gets it: its parts
# (PageParts.cmake) joined in their order into one classic script, each
# without its comments (see StripScript.cmake), with the WebAssembly module
# MODULE in its place, @MODULE@, as base64.
#
# A classic script, deferred, rather than a module: the browser compiles it
# while it arrives and has no module to link, so it starts sooner. The parts'
# names stay in one block, and it keeps a module's strict rules.

cmake_policy(SET CMP0053 NEW)
include("${CMAKE_CURRENT_LIST_DIR}/PageParts.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/StripScript.cmake")
page_parts(parts)
set(script "'use strict';\n{\n")
foreach(part IN LISTS parts)
    file(READ "${part}" text)
    string(APPEND script "${text}\n")
endforeach()
string(APPEND script "}\n")
strip_script(script)

# Three bytes (six hexadecimal digits) at a time become four characters.
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
file(READ "${MODULE}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR padding "(3 - (${digits} / 2) % 3) % 3")
if(padding GREATER 0)
    string(REPEAT "00" ${padding} zeros)
    string(APPEND hex "${zeros}")
    string(LENGTH "${hex}" digits)
endif()
set(encoded "")
set(at 0)
while(at LESS digits)
    string(SUBSTRING "${hex}" ${at} 6 group)
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 character)
        string(APPEND encoded "${character}")
    endforeach()
    math(EXPR at "${at} + 6")
endwhile()
if(padding GREATER 0)
    string(LENGTH "${encoded}" length)
    math(EXPR kept "${length} - ${padding}")
    string(SUBSTRING "${encoded}" 0 ${kept} encoded)
    string(REPEAT "=" ${padding} equals)
    string(APPEND encoded "${equals}")
endif()

string(REPLACE "@MODULE@" "${encoded}" script "${script}")
file(WRITE "${OUTPUT}" "${script}")
