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
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

program, settings = sys.argv[1], sys.argv[2]
log_copy = sys.argv[3] if len(sys.argv) > 3 else None

TOOLS = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "openbox": "openbox",
    "speech-dispatcher": "speech-dispatcher",
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng": "speech-dispatcher-espeak-ng",
    "orca": "orca",
    "espeak-ng": "espeak-ng",
    "xdotool": "xdotool",
    "pgrep": "procps",
}


class Failure(Exception):
    pass


def require_tools():
    missing = [package for tool, package in TOOLS.items() if not shutil.which(tool)]
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        raise Failure("missing tools; install the Debian packages: " + " ".join(missing))


class Session:
    """Every process that the test starts, stopped again in reverse order."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="velorim-orca-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        runtime = os.path.join(self.work, "run")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(self.work, "home"))
        self.env.update(XDG_RUNTIME_DIR=runtime, HOME=os.path.join(self.work, "home"),
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                        XDG_CACHE_HOME=os.path.join(self.work, "cache"),
                        XDG_DATA_HOME=os.path.join(self.work, "data"),
                        # Orca's own words in Slovak, whatever locales the machine has.
                        LANG="C.UTF-8", LANGUAGE="sk")

    def start(self, args, name, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def start_reporting(self, args, name, what):
        """Starts a process that writes `what` to a descriptor it is given, and returns that text."""
        read_end, write_end = os.pipe()
        self.start([arg.replace("FD", str(write_end)) for arg in args], name, pass_fds=[write_end])
        os.close(write_end)
        text = b""
        deadline = time.monotonic() + 30
        while not text.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 1000)
            if not chunk:
                break
            text += chunk
        os.close(read_end)
        if not text.strip():
            raise Failure("%s did not report its %s: %s" % (name, what, self.log_of(name)))
        return text.decode().strip()

    def log_of(self, name):
        with open(os.path.join(self.work, name + ".log"), errors="replace") as log:
            return log.read()[-2000:]

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                # Each was started in a session of its own; its helpers (the
                # accessibility bus, the speech module) go with it.
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.work, ignore_errors=True)


def start_desktop(session):
    session.env["DISPLAY"] = ":" + session.start_reporting(
        ["Xvfb", "-displayfd", "FD", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], "xvfb", "display")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = session.start_reporting(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=FD"], "dbus", "address")
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1", "--screen-reader=1"],
                  "at-spi")
    session.start(["openbox", "--sm-disable"], "openbox")


def start_screen_reader(session, debug_log):
    config = os.path.join(session.work, "speech-dispatcher")
    shutil.copytree(os.path.join(settings, "speech-dispatcher"), config)
    session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                   "--log-dir", session.work], "speech-dispatcher")
    wait_for(lambda: os.path.exists(os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                                 "speechd.sock")),
             "speech-dispatcher did not open its socket", session, "speech-dispatcher")
    # Orca may write into its settings folder; it works on a copy.
    prefs = os.path.join(session.work, "orca")
    os.makedirs(prefs)
    for name in ("user-settings.conf", "orca-customizations.py"):
        shutil.copy(os.path.join(settings, name), prefs)
    # Orca runs once per user: it will not start beside another one of this
    # user, and `orca --replace` elsewhere ends this one.
    wait_for(lambda: not other_orcas(), "another Orca of this user is running (pids %s); Orca runs once per user"
             % " ".join(other_orcas()), timeout=120)
    return session.start(["orca", "--user-prefs", prefs, "--debug", "--debug-file", debug_log], "orca")


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE, text=True)
    return found.stdout.split()


def wait_for(condition, message, session=None, name=None, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise Failure(message + (": " + session.log_of(name) if session else ""))


class Speech:
    """What Orca said, from the lines of its debug log."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?=[\s{]|$)")

    def __init__(self, debug_log):
        self.debug_log = debug_log
        self.heard = 0

    def said(self):
        if not os.path.exists(self.debug_log):
            return []
        with open(self.debug_log, errors="replace") as log:
            return [match.group(1) for match in map(self.UTTERANCE.search, log) if match]

    def after(self, action, expected, settle=1.0, timeout=20):
        """Runs `action` and returns all that was said after it, once every
        expected text was said and then nothing more for `settle` seconds."""
        action()
        deadline = time.monotonic() + timeout
        new, quiet_since = [], time.monotonic()
        while time.monotonic() < deadline:
            said = self.said()[self.heard:]
            if len(said) != len(new):
                new, quiet_since = said, time.monotonic()
            if all(any(text in utterance for utterance in new) for text in expected) \
                    and time.monotonic() - quiet_since >= settle:
                break
            time.sleep(0.1)
        self.heard += len(new)
        return new


def base_name(base):
    return ["dvojková", "trojková", "štvorková", "päťková", "šestková", "sedmičková", "osmičková",
            "deviatková", "desiatková"][base - 2]


class Exercise:
    """The exercise as the operand boxes show it to assistive technology, and
    what the guidance says about it, worked out here on its own."""

    def __init__(self, boxes, base):
        texts = [box.queryText().getText(0, -1) for box in boxes]
        self.shown = [" ".join(t for t in texts[0:4] if t), " ".join(t for t in texts[4:8] if t)]
        digits = [int(t) if t else 0 for t in texts]
        self.base = base
        self.a = digits[3::-1]  # units first
        self.b = digits[7:3:-1]
        self.d, self.borrow = [], []
        incoming = 0
        for order in range(4):
            value = self.a[order] - self.b[order] - incoming
            incoming = 1 if value < 0 else 0
            self.d.append(value + incoming * base)
            self.borrow.append(incoming)

    def worked_step(self, order):
        base, a, b, d = self.base, self.a[order], self.b[order], self.d[order]
        lent = "%d+" % base if self.borrow[order] else ""
        incoming = "-%d" % self.borrow[order - 1] if order > 0 else ""
        return "V %d-ovej sústave %s%d-%d%s=%d." % (base, lent, a, b, incoming, d)

    def borrow_in(self, order):
        return "Z nižšieho rádu sa prenáša %d." % self.borrow[order - 1]

    def range_hint(self):
        return "Výsledkom je číslica od 0 do %d." % (self.base - 1)

    def new_exercise(self):
        return "Nový príklad: %s mínus %s. %s" % (self.shown[0], self.shown[1], instruction(0))


ORDER_WORDS = ["rádu jednotiek", "1. rádu", "2. rádu", "3. rádu"]


def instruction(order):
    second = "a napíš poslednú cifru výsledku." if order == 0 else "a napíš zodpovedajúcu cifru výsledku."
    return "Odčítaj číslice %s %s" % (ORDER_WORDS[order], second)


def answer_box_name(order):
    return "Rozdiel, číslica " + ORDER_WORDS[order]


class Drill:
    """The program under Orca, driven with real keys."""

    def __init__(self, session, speech, orca):
        self.session, self.speech, self.orca = session, speech, orca
        self.problems = []

    def key(self, name):
        return lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.session.env,
                                      check=True)

    def step(self, what, key, expected, unexpected=()):
        """Presses `key`; Orca must say each expected text exactly once, in this
        order, and none of the unexpected ones."""
        said = self.speech.after(self.key(key), expected)
        if self.orca.poll() is not None:
            raise Failure("Orca ended during the test: %s" % self.session.log_of("orca"))
        print("%s [%s]:\n    %s" % (what, key, "\n    ".join(said) or "(nothing)"))
        found = []
        for text in expected:
            saying = [index for index, utterance in enumerate(said) if text in utterance]
            if len(saying) != 1:
                self.problems.append("%s: said %d times instead of once: %s" % (what, len(saying), text))
            found += saying[:1]
        if found != sorted(found):
            self.problems.append("%s: not said in the order %s" % (what, expected))
        for text in unexpected:
            if any(text in utterance for utterance in said):
                self.problems.append("%s: said what it must not: %s" % (what, text))
        return said


def main():
    require_tools()
    session = Session()
    try:
        debug_log = os.path.join(session.work, "orca-debug.log")
        start_desktop(session)
        orca = start_screen_reader(session, debug_log)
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
