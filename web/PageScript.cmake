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

# The module in base64, by the page writer (WRITER, run under NODE), which
# encodes each page's catalog too.
execute_process(COMMAND "${NODE}" "${WRITER}" base64 "${MODULE}" OUTPUT_VARIABLE encoded RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR encoded STREQUAL "")
    message(FATAL_ERROR "${WRITER} base64 ${MODULE} failed: ${status}")
endif()
string(REPLACE "@MODULE@" "${encoded}" script "${script}")
file(WRITE "${OUTPUT}" "${script}")
