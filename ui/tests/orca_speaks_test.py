# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill as a blind learner does it: the program on an X server of the
test's own with a window manager, its own session bus and accessibility bus,
the screen reader Orca with Slovak speech going to ALSA's null device, real key
presses through xdotool, and what Orca said, read from its debug log.

The learner tabs to the units answer box, types a letter, a wrong digit and the
right one, presses Return to get back into the next box, and so on through the
whole exercise; then tabs to the base selector and picks the next base with an
arrow key. The digits are worked out here from the operand boxes, read through
AT-SPI, and every outcome must be said exactly once.

Usage: orca_speaks_test.py PROGRAM SETTINGS_DIR [LOG_COPY]
SETTINGS_DIR holds Orca's and speech-dispatcher's settings; LOG_COPY receives
Orca's debug log. Runs with Debian's own Python, which has the AT-SPI bindings.
"""
import os
import shutil
import signal
import sys
import time

from orca_session import (ORDER_WORDS, Drill, Exercise, Failure, Session, Speech, answer_box_name, base_name,
                          instruction, require_tools, start_desktop, start_screen_reader, wait_for)

program, settings = sys.argv[1], sys.argv[2]
log_copy = sys.argv[3] if len(sys.argv) > 3 else None


def main():
    require_tools()
    session = Session()
    try:
        debug_log = os.path.join(session.work, "orca-debug.log")
        start_desktop(session)
        orca = start_screen_reader(session, settings, debug_log)
        speech = Speech(debug_log)
        wait_for(lambda: len(speech.said()) > 0, "Orca said nothing after its start", session, "orca")
        time.sleep(2)
        speech.heard = len(speech.said())

        # The AT-SPI bindings find the buses through the environment they start in.
        os.environ.update(DISPLAY=session.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=session.env["DBUS_SESSION_BUS_ADDRESS"])
        import pyatspi

        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        window = ["Velorim", "Číselná sústava", base_name(5)]
        opened = speech.after(lambda: session.start([program, "-platform", "xcb"], "velorim"), window, settle=1.5)
        print("window opened:\n    " + "\n    ".join(opened))
        if not all(any(text in utterance for utterance in opened) for text in window):
            raise Failure("Orca did not present the window: %s\n%s" % (opened, session.log_of("velorim")))

        app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name.lower() == "velorim"), None)
        if app is None:
            raise Failure("the program is not on the accessibility bus")
        names = ["Menšenec, číslica " + ORDER_WORDS[order] for order in range(3, -1, -1)] + \
                ["Menšiteľ, číslica " + ORDER_WORDS[order] for order in range(3, -1, -1)]
        boxes = [pyatspi.findDescendant(app, lambda node, name=name: node.name == name) for name in names]
        if not all(boxes):
            raise Failure("the operand boxes are not all named on the accessibility bus")

        drill = Drill(session, speech, orca)
        exercise = Exercise(boxes, 5)
        for name in names:
            drill.step("Tab", "Tab", [name])
        drill.step("Tab into the units box", "Tab", [answer_box_name(0), instruction(0)])
        drill.step("a letter", "a", [exercise.range_hint()])
        for order in range(4):
            right = exercise.d[order]
            wrong = (right + 1) % exercise.base
            expected = ([exercise.borrow_in(order)] if order > 0 else []) + [exercise.worked_step(order)]
            drill.step("a wrong digit in order %d" % order, str(wrong), expected, [exercise.range_hint()])
            if order < 3:
                drill.step("the right digit in order %d" % order, str(right), [instruction(order + 1)])
                drill.step("Return", "Return", [answer_box_name(order + 1), instruction(order + 1)])
            else:
                said = drill.step("the right digit in order 3", str(right), ["Nový príklad: "])
                exercise = Exercise(boxes, 5)
                if not any(exercise.new_exercise() in utterance for utterance in said):
                    drill.problems.append("the right thousands digit: not said: " + exercise.new_exercise())
        drill.step("Tab to the base selector", "Tab", [base_name(5)])
        said = drill.step("Down arrow: base 6", "Down", [base_name(6)])
        exercise = Exercise(boxes, 6)
        if sum(exercise.new_exercise() in utterance for utterance in said) != 1:
            drill.problems.append("the base change: not said once: " + exercise.new_exercise())
        if drill.problems:
            raise Failure("Orca did not say what the learner needs to hear:\n  " + "\n  ".join(drill.problems))
        print("Orca said every outcome of the drill.")
    finally:
        if log_copy and os.path.exists(os.path.join(session.work, "orca-debug.log")):
            shutil.copy(os.path.join(session.work, "orca-debug.log"), log_copy)
        session.stop()


if __name__ == "__main__":
    # Stopped from outside (a time limit), the test still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
