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

work=$(mktemp -d)
xvfb_pid= program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

QT_QPA_PLATFORM=xcb "$program" 2>"$work/program.log" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velorim$' | head -n1) \
    || { echo "No window titled Velorim appeared: $(cat "$work/program.log")" >&2; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<< "$wm_class")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$window_class" ] || { echo "The window has no class" >&2; exit 1; }
[ "$startup_class" = "$window_class" ] \
    || { echo "StartupWMClass=$startup_class, but the window's class is $window_class" >&2; exit 1; }
