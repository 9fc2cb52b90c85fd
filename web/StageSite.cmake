# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the web edition's files in SITE_DIR: the static files from PAGE_DIR and
# RESOURCES_DIR beside the compiled module, the style sheet with the places that
# PLACES_CSS writes under NODE appended, and a service worker that lists them all
# under a name made from their contents.
set(static_files index.html manifest.webmanifest velorim-192.png velorim-512.png)
foreach(file IN LISTS static_files)
    configure_file("${PAGE_DIR}/${file}" "${SITE_DIR}/${file}" COPYONLY)
endforeach()

execute_process(COMMAND "${NODE}" "${PLACES_CSS}" OUTPUT_VARIABLE places RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR places STREQUAL "")
    message(FATAL_ERROR "${PLACES_CSS} did not write the places: ${status}")
endif()
file(READ "${PAGE_DIR}/velorim.css" style)
file(WRITE "${SITE_DIR}/velorim.css" "${style}${places}")
list(APPEND static_files velorim.css)
foreach(file banner.png velorim.png)
    configure_file("${RESOURCES_DIR}/${file}" "${SITE_DIR}/${file}" COPYONLY)
endforeach()

set(site_files ${static_files} banner.png velorim.png velorim.js velorim.wasm)
list(SORT site_files)
set(contents "")
set(SITE_FILES "'./'")
foreach(file IN LISTS site_files)
    file(SHA256 "${SITE_DIR}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND SITE_FILES ", '${file}'")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
configure_file("${PAGE_DIR}/sw.js.in" "${SITE_DIR}/sw.js" @ONLY)
