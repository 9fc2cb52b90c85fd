# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUTPUT from what WRITER says of PART under NODE, with the file BEFORE
# put before it and the file AFTER after it, each where given.
execute_process(COMMAND "${NODE}" "${WRITER}" "${PART}" OUTPUT_VARIABLE written RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR written STREQUAL "")
    message(FATAL_ERROR "${WRITER} did not write the page's ${PART}: ${status}")
endif()
set(before "")
set(after "")
if(DEFINED BEFORE)
    file(READ "${BEFORE}" before)
endif()
if(DEFINED AFTER)
    file(READ "${AFTER}" after)
endif()
file(WRITE "${OUTPUT}" "${before}${written}${after}")
