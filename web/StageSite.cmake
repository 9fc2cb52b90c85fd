# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the web edition's files in SITE_DIR: a page and a manifest for each
# language and the style sheets, as WRITER writes them under NODE from the
# templates in PAGE_DIR; the static files from PAGE_DIR and RESOURCES_DIR
# beside the script that carries the compiled logic; a service worker that
# keeps the files the page needs without a network under a name made from
# their contents; and FACTS, what the tests check the pages against.

cmake_policy(SET CMP0057 NEW)

# Runs WRITER with `arguments` and writes what it says to `output`.
function(write output)
    execute_process(COMMAND "${NODE}" "${WRITER}" ${ARGN} OUTPUT_VARIABLE written RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR written STREQUAL "")
        message(FATAL_ERROR "${WRITER} ${ARGN} failed: ${status}")
    endif()
    file(WRITE "${output}" "${written}")
endfunction()

# What WRITER says for `part`, one item a line, as a list in `variable`.
function(ask_writer variable part)
    execute_process(COMMAND "${NODE}" "${WRITER}" ${part} OUTPUT_VARIABLE said RESULT_VARIABLE status
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR said STREQUAL "")
        message(FATAL_ERROR "${WRITER} ${part} failed: ${status}")
    endif()
    string(REPLACE "\n" ";" said "${said}")
    set(${variable} "${said}" PARENT_SCOPE)
endfunction()

# Each language with the files of its page and manifest, as the writer names
# them; the program's own language first, its page the site's index.
ask_writer(languages languages)

set(pages "")
set(own_files "")
foreach(line IN LISTS languages)
    string(REPLACE " " ";" line "${line}")
    list(GET line 0 language)
    list(GET line 1 page)
    list(GET line 2 manifest)
    if(own_files STREQUAL "")
        set(own_files ${page} ${manifest})
    endif()
    write("${SITE_DIR}/${page}" page ${language} "${PAGE_DIR}/index.html")
    write("${SITE_DIR}/${manifest}" manifest ${language})
    list(APPEND pages ${page} ${manifest})
endforeach()
list(GET own_files 0 OWN_PAGE)
write("${SITE_DIR}/velorim.css" style "${PAGE_DIR}/velorim.css")
write("${SITE_DIR}/sheet.css" sheet-style "${PAGE_DIR}/sheet.css")
write("${FACTS}" facts)

# The manifest's icons and pictures are fetched by the browser when it offers
# to install the page or installs it, so the service worker does not fetch them
# on a first visit; it keeps each the first time the browser fetches it, so
# that the page asks nothing of a network it no longer has.
ask_writer(install_files install-files)
foreach(file IN LISTS install_files)
    configure_file("${PAGE_DIR}/${file}" "${SITE_DIR}/${file}" COPYONLY)
endforeach()
ask_writer(page_icon page-icon)
configure_file("${RESOURCES_DIR}/${page_icon}" "${SITE_DIR}/${page_icon}" COPYONLY)
# The teacher's module (TEACHER_MODULE), under the name that the page asks for.
ask_writer(teacher_module teacher-module)
configure_file("${TEACHER_MODULE}" "${SITE_DIR}/${teacher_module}" COPYONLY)

# The drill's compiled logic is inside velorim.js; a module file left by an older build goes.
file(REMOVE "${SITE_DIR}/velorim.wasm")

# What the Slovak page needs to run and look right without a network, its
# icon and a worksheet's style included; each other language's page and
# manifest are kept once chosen, and the teacher's module once a teacher has
# opened the set maker or a worksheet, so that a learner's first visit
# fetches none of it.
set(site_files ${own_files} velorim.css sheet.css ${page_icon} velorim.js)
set(contents "")
foreach(file IN LISTS pages site_files install_files teacher_module)
    file(SHA256 "${SITE_DIR}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
# The page is fetched once, by its folder's address; the service worker keeps
# it under its file's name too.
set(SITE_FILES "'./'")
foreach(file IN LISTS site_files)
    if(NOT file STREQUAL OWN_PAGE)
        string(APPEND SITE_FILES ", '${file}'")
    endif()
endforeach()
# The files kept the first time they are fetched: the other languages' pages
# and manifests, the manifest's pictures and the teacher's module.
set(KEPT_ON_USE "")
foreach(file IN LISTS pages install_files teacher_module)
    if(NOT file IN_LIST own_files)
        string(APPEND KEPT_ON_USE "${KEPT_ON_USE_SEPARATOR}'${file}'")
        set(KEPT_ON_USE_SEPARATOR ", ")
    endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/StripScript.cmake")
file(READ "${PAGE_DIR}/sw.js.in" worker)
strip_script(worker)
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE "${SITE_DIR}/sw.js" "${worker}")
