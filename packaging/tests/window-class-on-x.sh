#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's StartupWMClass is the class that the running window
# carries on a real X server, so that docks and task bars group the window
# under the entry and its icon.
# Usage: window-class-on-x.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1 entry=$2
source "$(dirname "$0")/helpers.sh"
require_built_program "$program"
for tool in Xvfb xdotool xprop; do
    command -v "$tool" > /dev/null \
        || { echo "$tool is missing (Debian packages xvfb, xdotool, x11-utils)" >&2; exit 1; }
done

source "$(dirname "$0")/../../testing/x_session.sh"
open_on_x "$program"

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<< "$wm_class")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$window_class" ] || { echo "The window has no class" >&2; exit 1; }
[ "$startup_class" = "$window_class" ] \
    || { echo "StartupWMClass=$startup_class, but the window's class is $window_class" >&2; exit 1; }
