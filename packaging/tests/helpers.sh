# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the packaging tests.

require_built_program() {
    if [ ! -x "$1" ]; then
        echo "The program $1 is not built; build the project first." >&2
        exit 1
    fi
}

# Installs the built project under /usr into a fresh temporary root, $root,
# which is removed when the calling script exits.
install_into_temp_root() {
    local build=$1
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
}

# The non-empty lines of the sh blocks in one section ("## SECTION") of a
# README, the commands as a reader copies them.
readme_commands() {
    local readme=$1 section=$2
    awk -v heading="## $section" '/^## /{ in_section = ($0 == heading) }
                                  in_section && /^```/{ inside = !inside; next }
                                  in_section && inside && NF' "$readme"
}
