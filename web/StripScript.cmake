# SPDX-License-Identifier: GPL-3.0-or-later

# strip_script(VARIABLE): the script in VARIABLE without its comment lines,
# indentation and empty lines, which the browser would only download and skip;
# the comments are for the script's readers, in the source.
function(strip_script variable)
    set(script "${${variable}}")
    string(REGEX REPLACE "^[ ]*//[^\n]*" "" script "${script}")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" script "${script}")
    string(REGEX REPLACE "\n[ ]+" "\n" script "${script}")
    string(REGEX REPLACE "\n\n+" "\n" script "${script}")
    string(REGEX REPLACE "^\n" "" script "${script}")
    set(${variable} "${script}" PARENT_SCOPE)
endfunction()
