# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the web edition's files in SITE_DIR: the page, its manifest and its
# style sheet's places as WRITER writes them under NODE (through WRITE_PART),
# the static files from PAGE_DIR and RESOURCES_DIR beside the script that
# carries the compiled logic, and a service worker that keeps the files the
# page needs without a network under a name made from their contents.

# Writes `output` from the part that WRITER writes, after the file BEFORE if given.
function(write_part part output)
    set(PART ${part})
    set(OUTPUT "${output}")
    if(ARGC GREATER 2)
        set(BEFORE "${ARGV2}")
    endif()
    include("${WRITE_PART}")
endfunction()
write_part(html "${SITE_DIR}/index.html")
write_part(manifest "${SITE_DIR}/manifest.webmanifest")
write_part(css "${SITE_DIR}/velorim.css" "${PAGE_DIR}/velorim.css")

# The manifest's icons and pictures are fetched by the browser when it offers
# to install the page or installs it, and the installed app's icons are kept
# by the browser, so the service worker does not fetch them on a first visit.
set(install_files velorim-192.png velorim-512.png velorim-maskable-512.png screenshot-narrow.png screenshot-wide.png)
foreach(file IN LISTS install_files)
    configure_file("${PAGE_DIR}/${file}" "${SITE_DIR}/${file}" COPYONLY)
endforeach()
configure_file("${RESOURCES_DIR}/velorim.png" "${SITE_DIR}/velorim.png" COPYONLY)

# The compiled logic is inside velorim.js; a module file left by an older build goes.
file(REMOVE "${SITE_DIR}/velorim.wasm")

# What the page needs to run and look right without a network, its icon included.
set(site_files index.html manifest.webmanifest velorim.css velorim.png velorim.js)
list(SORT site_files)
set(contents "")
# The page is fetched once, by its folder's address; the service worker keeps
# it under its file's name too.
set(SITE_FILES "'./'")
foreach(file IN LISTS site_files)
    file(SHA256 "${SITE_DIR}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
    if(NOT file STREQUAL "index.html")
        string(APPEND SITE_FILES ", '${file}'")
    endif()
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
configure_file("${PAGE_DIR}/sw.js.in" "${SITE_DIR}/sw.js" @ONLY)
