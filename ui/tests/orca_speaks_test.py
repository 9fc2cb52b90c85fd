# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill as a blind learner does it: the program on an X server of the
test's own with a window manager, its own session bus and accessibility bus,
the screen reader Orca with Slovak speech going to ALSA's null device, real key
presses through xdotool, and what Orca said, read from its debug log.

The learner tabs to the units answer box, types a letter, a wrong digit and the
right one, presses Return to get back into the next box, and so on through the
whole exercise; then tabs to the base selector and picks the next base with an
arrow key. The exercise is read from the operand boxes through AT-SPI, what
must be said is worked out by testing/reference.py, and every outcome must be
said exactly once.

Usage: orca_speaks_test.py PROGRAM SETTINGS_DIR [LOG_COPY [PUNCTUATION]]
SETTINGS_DIR holds Orca's and speech-dispatcher's settings; LOG_COPY receives
Orca's debug log; PUNCTUATION is the level at which Orca speaks punctuation:
none, some or most (the default, Orca's own). Runs with Debian's own Python, which has the AT-SPI bindings.
The desktop and the checks are those of testing/orca_session.py.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testing"))
from orca_session import (Failure, application, entering, operand_box_names, operand_boxes,  # noqa: E402
                          read_exercise, require_tools, run, start_listening)
from reference import base_name  # noqa: E402

program, settings = sys.argv[1], sys.argv[2]


def active_window(session):
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=session.env,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return found.stdout.strip() or "none"


def bring_forward(session, title):
    find_and_activate = ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % title, "windowactivate"]
    return lambda: subprocess.run(find_and_activate, env=session.env, timeout=20, check=True)


def drill_in_window(session):
    require_tools()
    drill = start_listening(session, settings)
    session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    window = ["Velorim", "Číselná sústava", base_name(5)]
    opened = drill.speech.after(lambda: session.start([program, "-platform", "xcb"], "velorim"), window)
    print("window opened:\n    " + "\n    ".join(opened))
    if not opened:
        # Now and then the desktop maps the new window without activating it,
        # and Orca rightly says nothing; the learner then brings it forward.
        print("nothing said at the opening; the window that had the focus: %s" % active_window(session))
        opened = drill.speech.after(bring_forward(session, window[0]), window)
        print("window brought forward:\n    " + "\n    ".join(opened))
    if not all(any(text in utterance for utterance in opened) for text in window):
        raise Failure("Orca did not present the window: %s\n%s" % (opened, session.log_of("velorim")))

    boxes = operand_boxes(application("velorim", "the program"))
    for name in operand_box_names():
        drill.step("Tab", "Tab", [name])
    drill.step("Tab into the units box", "Tab", entering(0))
    drill.whole_exercise(read_exercise(boxes, 5), lambda: read_exercise(boxes, 5))
    drill.step("Tab to the base selector", "Tab", [base_name(5)])
    said = drill.step("Down arrow: base 6", "Down", [base_name(6)])
    drill.expect_new_exercise("the base change", said, read_exercise(boxes, 6))
    drill.verdict("Orca said every outcome of the drill.")


if __name__ == "__main__":
    run(drill_in_window, sys.argv[3] if len(sys.argv) > 3 else None,
        punctuation=sys.argv[4] if len(sys.argv) > 4 else "most")
