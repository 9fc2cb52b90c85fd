# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need the program's window on a real X server.
# open_on_x PROGRAM [SCALE] starts an Xvfb of its own, runs the program on it
# at the given whole-number scale factor and waits for its window; it sets
# DISPLAY, `window` (the window's id) and `work` (a scratch folder). Both
# processes and the folder go when the test ends.

close_on_x() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

open_on_x() {
    local program=$1 scale=${2:-1}
    work=$(mktemp -d)
    trap close_on_x EXIT
    # Xvfb picks a free display number itself and writes it to descriptor 3.
    Xvfb -displayfd 3 -screen 0 "$((1024 * scale))x$((768 * scale))x24" -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"

    QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$program" -platform xcb 2>"$work/program.log" &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velorim$' | head -n1) \
        || { echo "FAIL: no window titled Velorim appeared: $(cat "$work/program.log")" >&2; exit 1; }
}
