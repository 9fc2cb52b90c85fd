# SPDX-License-Identifier: GPL-3.0-or-later

"""The web edition as a blind learner uses it: the page in Chromium on the
desktop of testing/orca_session.py (an X server, buses, a window manager and
the screen reader Orca of the test's own), served from 127.0.0.1, driven with
real key presses, and what Orca said, read from its debug log.

The learner tabs from the selected base item through the operand boxes into the
units answer box, types a letter, a wrong digit and the right one, presses
Return to get into the next box, and so on through the whole exercise; then
tabs to the base selector and picks the next base with an arrow key; last it
goes back to the button of the column as dots and presses it. Every outcome
that the page puts in its live region must be said exactly once, and the
column as dots in its sentences.

Usage: orca_speaks_web_test.py SITE_DIR SETTINGS_DIR [LOG_COPY [LANGUAGE]]
SITE_DIR holds the built page; SETTINGS_DIR Orca's and speech-dispatcher's
settings; LOG_COPY receives Orca's debug log; LANGUAGE is the page's and the
speech's, one of the catalogs' (sk, the default, en, uk, ...).
"""
import json
import os
import socket
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testing"))
from orca_session import (Failure, answer_box_name, application, entering, operand_box_names,  # noqa: E402
                          operand_boxes, read_exercise, require_tools, run, start_listening, wait_for)
from reference import OWN_LANGUAGE, Texts, base_name, new_exercise_opening  # noqa: E402

site, settings = sys.argv[1], sys.argv[2]
log_copy = sys.argv[3] if len(sys.argv) > 3 else None
language = sys.argv[4] if len(sys.argv) > 4 else OWN_LANGUAGE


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


def drill_on_page(session):
    require_tools({"chromium": "chromium", "python3": "python3"})
    drill = start_listening(session, settings)
    url = serve(session) + "?lang=" + language
    # Orca's settings here leave out its reading of the whole page on opening:
    # now and then, on a busy machine, that reading never ended, and Orca then
    # stayed in browse mode in the answer box, whatever the page.
    name, base = "Velorim", base_name(5, language)
    opened = drill.speech.after(lambda: open_page(session, url), [base], timeout=90)
    print("page opened:\n    " + "\n    ".join(opened))
    if not any(base in utterance for utterance in opened):
        raise Failure("Orca did not present the page: %s\n%s" % (opened, session.log_of("chromium")))
    if any(name in utterance for utterance in opened):
        print("The page's name was said at the opening.")
    else:
        # Orca 48 drops an event of the same type from the same program within
        # a tenth of a second, and Chromium reports the page busy and done
        # within a millisecond: Orca says "Loading. Please wait." and never
        # "Finished loading Velorim ...", and the window, which Chromium shows
        # before the page has its title, is named as an untitled frame. The
        # learner then asks Orca for the window's title, and that must name
        # the page.
        asked = drill.ask_title([name])
        print("The page's name was not said at the opening; asked for the window's title (Orca+KP_Enter):\n    "
              + "\n    ".join(asked))
        if not any(name in utterance for utterance in asked):
            raise Failure("Orca did not say the page's name, neither at the opening nor as the window's title: "
                          "%s then %s" % (opened, asked))

    boxes = operand_boxes(application("chromium", "Chromium"), language)
    # Orca may hold the focus one Tab longer on a box while it changes from
    # browse mode to focus mode, so the learner tabs on until the units box
    # is named, hearing every operand box on the way. Which box Orca names is
    # not known beforehand, but the page moves the focus at every Tab.
    heard = []
    for _ in range(len(operand_box_names()) + 3):
        heard += drill.speech.after(drill.key("Tab"), [], focus_moves=True)
        if any(answer_box_name(0, language) in utterance for utterance in heard):
            break
    # The page tells of entering the box after the box's own name, as the window does.
    missing = [text for text in entering(0, language) if not any(text in utterance for utterance in heard)]
    heard += drill.speech.after(lambda: None, missing)
    print("Tab to the units box:\n    " + "\n    ".join(heard))
    for text in operand_box_names(language) + entering(0, language):
        if not any(text in utterance for utterance in heard):
            drill.problems.append("Tab: never said: " + text)
    drill.verdict("Tab led into the units box, and the page said what to do there.")

    drill.whole_exercise(read_exercise(boxes, 5, language), lambda: read_exercise(boxes, 5, language))
    drill.step("Tab to the base selector", "Tab", [base_name(5, language)])
    # In browse mode, which Orca takes up on a radio button, the arrow moves
    # Orca to the next item, and Space selects it.
    drill.step("Down arrow to base 6", "Down", [base_name(6, language)])
    said = drill.step("Space: base 6", "space", [new_exercise_opening(language)])
    exercise = read_exercise(boxes, 6, language)
    drill.expect_new_exercise("the base change", said, exercise)
    # The column as dots: its button stands before the teacher's set maker and link, at the end of the Tab
    # round; pressed before a digit is tried, the picture's sentences are heard, and they say no arithmetic,
    # which would give the right digit away.
    texts = Texts.of(language)
    drill.step("Shift+Tab to the teacher's link", "shift+Tab", [texts("copy link button")])
    drill.step("Shift+Tab to the teacher's set maker", "shift+Tab", [texts("set maker")])
    drill.step("Shift+Tab to the button of the column as dots", "shift+Tab", [texts("show picture button")])
    words = exercise.picture(0, tried=False)["words"]
    said = drill.step("Space: the column as dots", "space", [words])
    drill.expect_heard_as_mathematics("the column as dots", said, words, 0)
    # Read on in browse mode, the numbers by place value are said in words, each digit by digit: not
    # "2·125" as "2 125".
    picture = exercise.picture(0, tried=False)
    drill.step("Orca+A: browse mode", "Insert+a", [])
    drill.step("Down arrow: the upper number by place value", "Down", [picture["heardNumbers"][0]],
               unexpected=[picture["numbers"][0].split(" = ")[1]])
    drill.verdict("Orca said every outcome of the drill on the page, and the column as dots.")


if __name__ == "__main__":
    run(drill_on_page, log_copy, language)
