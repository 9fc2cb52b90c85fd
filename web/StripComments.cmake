# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the script INPUT to OUTPUT without its comment lines, indentation and
# empty lines, which the browser would only download and skip: the comments
# are for the script's readers, in the source.

file(READ "${INPUT}" script)
string(REGEX REPLACE "^[ ]*//[^\n]*" "" script "${script}")
string(REGEX REPLACE "\n[ ]*//[^\n]*" "" script "${script}")
string(REGEX REPLACE "\n[ ]+" "\n" script "${script}")
string(REGEX REPLACE "\n\n+" "\n" script "${script}")
string(REGEX REPLACE "^\n" "" script "${script}")
file(WRITE "${OUTPUT}" "${script}")
