# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the packaged program with the hardening flags that Debian's
# dpkg-buildflags gives (fortified functions, stack protector, read-only
# relocations bound at start-up); the build type keeps choosing optimisation
# and debug information. Debug builds stay as they are: fortified functions
# need an optimised build.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found (Debian package dpkg-dev): building without hardening flags")
    return()
endif()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|f[a-z-]*prefix-map=.*)$")
    set(hardening_${kind} ${flags})
endforeach()

set(optimised "$<NOT:$<CONFIG:Debug>>")
foreach(target exercise velorim_ui velorim)
    target_compile_options(${target} PRIVATE
        "$<${optimised}:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
endforeach()
target_link_options(velorim PRIVATE "$<${optimised}:${hardening_LDFLAGS}>")
