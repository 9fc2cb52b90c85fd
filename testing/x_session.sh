# SPDX-License-Identifier: GPL-3.0-or-later
# The one way the tests and the benchmarks start an X server. Sourced.
#   start_xvfb WIDTHxHEIGHT  starts an Xvfb of its own on a free display and
#                            exports DISPLAY; sets xvfb_pid and `work` (a
#                            scratch folder). Both go when the script ends,
#                            or earlier with close_x_session, for a script
#                            that starts one session after another.
#   open_on_x PROGRAM [SCALE] starts an Xvfb as large as the design screen
#                            times SCALE (a whole number), runs the program on
#                            it and waits for its window; sets `window`.

close_x_session() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
    program_pid= xvfb_pid= work=
}

start_xvfb() {
    local screen=$1
    work=$(mktemp -d)
    trap close_x_session EXIT
    # Xvfb picks a free display number itself and writes it to descriptor 3.
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
}

open_on_x() {
    local program=$1 scale=${2:-1}
    start_xvfb "$((1024 * scale))x$((768 * scale))"
    QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$program" -platform xcb 2>"$work/program.log" &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velorim$' | head -n1) \
        || { echo "FAIL: no window titled Velorim appeared: $(cat "$work/program.log")" >&2; exit 1; }
}
