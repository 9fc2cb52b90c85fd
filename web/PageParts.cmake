# SPDX-License-Identifier: GPL-3.0-or-later

# page_parts(VARIABLE): the files of the page's script, web/page/script/, in
# the order of its list of parts, parts.txt, as full paths.
function(page_parts variable)
    set(folder "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page/script")
    file(STRINGS "${folder}/parts.txt" lines)
    set(parts "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        if(NOT EXISTS "${folder}/${line}")
            message(FATAL_ERROR "web/page/script/parts.txt names ${line}, which is not in that folder")
        endif()
        list(APPEND parts "${folder}/${line}")
    endforeach()
    set(${variable} "${parts}" PARENT_SCOPE)
endfunction()
