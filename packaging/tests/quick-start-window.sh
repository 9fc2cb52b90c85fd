#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's first command, typed as written in a fresh clone of the
# project: it must build the program and open its window. The window is
# looked for on an X server of its own, and it must belong to the program that
# this clone built; then the program is ended.
# Usage: quick-start-window.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
for tool in git Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "$tool is missing" >&2; exit 1; }
done

source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/../../testing/x_session.sh"
start_xvfb 1024x768
clone="$work/velorim"
git clone --quiet "$source_dir" "$clone"
# A compiler cache that the test command shares hashes the clone's paths
# relative to the clone, so that its build finds what the project's compiled.
export CCACHE_BASEDIR="$clone"

# The Quick start's first command, without its comment.
command=$(readme_commands "$clone/README.md" "Quick start" | sed -n '1{s/[[:space:]]*#.*//;p}')
[ "$command" = ./scripts/run.sh ] \
    || { echo "The README's Quick start begins with '$command', not ./scripts/run.sh" >&2; exit 1; }
echo "+ $command"

(cd "$clone" && exec env -u VELORIM_RUN_BUILD_DIR bash -c "$command") > "$work/run.log" 2>&1 < /dev/null &
program_pid=$!
# A whole build comes first; the command's end before any window is a failure.
window=
while [ -z "$window" ] && kill -0 "$program_pid" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --name '^Velorim$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 2
done
if [ -z "$window" ]; then
    echo "FAIL: the command ended without opening a window titled Velorim:" >&2
    tail -n 40 "$work/run.log" >&2
    exit 1
fi

shown_by=$(readlink "/proc/$(xdotool getwindowpid "$window")/exe")
[[ $shown_by == "$clone"/* ]] \
    || { echo "FAIL: the window belongs to $shown_by, not to a program built in the clone" >&2; exit 1; }
echo "The window \"$(xdotool getwindowname "$window")\" is open," \
    "shown by $shown_by; $(xdotool getwindowgeometry "$window" | tail -n 1 | xargs)"
