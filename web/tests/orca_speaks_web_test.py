# SPDX-License-Identifier: GPL-3.0-or-later

"""The web edition as a blind learner uses it: the page in Chromium on the
desktop of ui/tests/orca_session.py (an X server, buses, a window manager and
the screen reader Orca of the test's own), served from 127.0.0.1, driven with
real key presses, and what Orca said, read from its debug log.

The learner tabs from the selected base item through the operand boxes into the
units answer box, types a letter, a wrong digit and the right one, presses
Return to get into the next box, and so on through the whole exercise; then
tabs to the base selector and picks the next base with an arrow key. Every
outcome that the page puts in its live region must be said exactly once.

Usage: orca_speaks_web_test.py SITE_DIR SETTINGS_DIR [LOG_COPY]
SITE_DIR holds the built page; SETTINGS_DIR Orca's and speech-dispatcher's
settings; LOG_COPY receives Orca's debug log.
"""
import json
import os
import shutil
import signal
import socket
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "tests"))
from orca_session import (ORDER_WORDS, Drill, Exercise, Failure, Session, Speech, answer_box_name,  # noqa: E402
                          base_name, instruction, require_tools, start_desktop, start_screen_reader, wait_for)

site, settings = sys.argv[1], sys.argv[2]
log_copy = sys.argv[3] if len(sys.argv) > 3 else None


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def serve(session):
    port = free_port()
    session.start(["python3", "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", site], "server")

    def answers():
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return True
        except OSError:
            return False

    wait_for(answers, "the page's server did not answer", session, "server")
    return "http://127.0.0.1:%d/" % port


def open_page(session, url):
    profile = os.path.join(session.work, "chromium")
    # Without Chromium's Slovak translation installed, its own language is
    # English, and it would offer to translate the Slovak page in a bubble.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"translate": {"enabled": False}}, preferences)
    # Chromium refuses to run as root inside its sandbox; CI runs the tests as root.
    sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
    session.start(["chromium", *sandbox, "--user-data-dir=" + profile, "--no-first-run",
                   "--no-default-browser-check", "--disable-gpu", "--force-renderer-accessibility",
                   "--window-size=800,600", "--app=" + url], "chromium")


def main():
    require_tools({"chromium": "chromium", "python3": "python3"})
    session = Session()
    try:
        debug_log = os.path.join(session.work, "orca-debug.log")
        start_desktop(session)
        orca = start_screen_reader(session, settings, debug_log)
        speech = Speech(debug_log)
        wait_for(lambda: len(speech.said()) > 0, "Orca said nothing after its start", session, "orca")
        time.sleep(2)
        speech.heard = len(speech.said())

        os.environ.update(DISPLAY=session.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=session.env["DBUS_SESSION_BUS_ADDRESS"])
        import pyatspi

        url = serve(session)
        page = ["Velorim", base_name(5)]
        # Orca reads a page aloud as it loads; a key pressed meanwhile would stop
        # it and move the focus to where it had got, so the learner listens first.
        opened = speech.after(lambda: open_page(session, url), page + ["Autori: "], settle=3, timeout=90)
        print("page opened:\n    " + "\n    ".join(opened))
        if not all(any(text in utterance for utterance in opened) for text in page):
            raise Failure("Orca did not present the page: %s\n%s" % (opened, session.log_of("chromium")))

        browser = next((a for a in pyatspi.Registry.getDesktop(0) if a and "chromium" in a.name.lower()), None)
        if browser is None:
            raise Failure("Chromium is not on the accessibility bus")
        names = ["Menšenec, číslica " + ORDER_WORDS[order] for order in range(3, -1, -1)] + \
                ["Menšiteľ, číslica " + ORDER_WORDS[order] for order in range(3, -1, -1)]
        boxes = [pyatspi.findDescendant(browser, lambda node, name=name: node.name == name) for name in names]
        if not all(boxes):
            raise Failure("the operand boxes are not all named on the accessibility bus")

        drill = Drill(session, speech, orca)
        exercise = Exercise(boxes, 5)
        # Orca may hold the focus one Tab longer on a box while it changes from
        # browse mode to focus mode, so the learner tabs on until the units box
        # is named, hearing every operand box on the way.
        heard = []
        for _ in range(len(names) + 3):
            heard += speech.after(drill.key("Tab"), [], settle=0.7)
            if any(answer_box_name(0) in utterance for utterance in heard):
                break
        print("Tab to the units box:\n    " + "\n    ".join(heard))
        for name in names + [answer_box_name(0)]:
            if not any(name in utterance for utterance in heard):
                drill.problems.append("Tab: never said: " + name)
        if drill.problems:
            raise Failure("Tab did not lead the learner into the units box:\n  " + "\n  ".join(drill.problems))
        drill.step("a letter", "a", [exercise.range_hint()])
        for order in range(4):
            right = exercise.d[order]
            wrong = (right + 1) % exercise.base
            expected = ([exercise.borrow_in(order)] if order > 0 else []) + [exercise.worked_step(order)]
            drill.step("a wrong digit in order %d" % order, str(wrong), expected, [exercise.range_hint()])
            if order < 3:
                drill.step("the right digit in order %d" % order, str(right), [instruction(order + 1)])
                drill.step("Return", "Return", [answer_box_name(order + 1)])
            else:
                said = drill.step("the right digit in order 3", str(right), ["Nový príklad: "])
                exercise = Exercise(boxes, 5)
                if not any(exercise.new_exercise() in utterance for utterance in said):
                    drill.problems.append("the right thousands digit: not said: " + exercise.new_exercise())
        drill.step("Tab to the base selector", "Tab", [base_name(5)])
        # In browse mode, which Orca takes up on a radio button, the arrow moves
        # Orca to the next item, and Space selects it.
        drill.step("Down arrow to base 6", "Down", [base_name(6)])
        said = drill.step("Space: base 6", "space", ["Nový príklad: "])
        exercise = Exercise(boxes, 6)
        if sum(exercise.new_exercise() in utterance for utterance in said) != 1:
            drill.problems.append("the base change: not said once: " + exercise.new_exercise())
        if drill.problems:
            raise Failure("Orca did not say what the learner needs to hear:\n  " + "\n  ".join(drill.problems))
        print("Orca said every outcome of the drill on the page.")
    finally:
        if log_copy and os.path.exists(os.path.join(session.work, "orca-debug.log")):
            shutil.copy(os.path.join(session.work, "orca-debug.log"), log_copy)
        session.stop()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
