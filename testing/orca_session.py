# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop for a blind learner, for the tests that listen to the drill: an X
server of the test's own with a window manager, its own session bus and
accessibility bus, the screen reader Orca with Slovak speech going to ALSA's
null device, what Orca said read from its debug log, real key presses through
xdotool, and the exercise read from the operand boxes as assistive technology
reads them, with what the learner must hear worked out by the reference beside
this file. Runs with Debian's own Python, which has the AT-SPI bindings.
"""
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from hearing import hearing
from reference import OWN_LANGUAGE, Exercise, box_name, instruction, new_exercise_opening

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


# Orca's levels of punctuation, as its settings number them.
ORCA_PUNCTUATION_STYLES = {"most": 1, "some": 2, "none": 3}


class Failure(Exception):
    pass


def require_tools(more_tools=None):
    tools = dict(TOOLS, **(more_tools or {}))
    missing = [package for tool, package in tools.items() if not shutil.which(tool)]
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        raise Failure("missing tools; install the Debian packages: " + " ".join(missing))


class Session:
    """Every process that the test starts, stopped again in reverse order."""

    def __init__(self, language, punctuation):
        self.language, self.punctuation = language, punctuation
        self.work = tempfile.mkdtemp(prefix="velorim-orca-")
        self.debug_log = os.path.join(self.work, "orca-debug.log")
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
                        # Orca's own words in the drill's language, whatever locales the machine has.
                        LANG="C.UTF-8", LANGUAGE=language)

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
            end(process)
        shutil.rmtree(self.work, ignore_errors=True)

    def stop_one(self, name):
        for entry in [entry for entry in self.processes if entry[0] == name]:
            end(entry[1])
            self.processes.remove(entry)


def end(process):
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


def start_window_manager(session):
    """An X server of the test's own with the window manager on it. Once, in a
    CI run right after the tests that install the package, the window manager
    found no X server on the display that the server had just reported; each
    is then started anew, twice at most, and the failure shows every log."""
    logs = []
    for _ in range(3):
        session.env["DISPLAY"] = ":" + session.start_reporting(
            ["Xvfb", "-displayfd", "FD", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], "xvfb", "display")
        openbox = session.start(["openbox", "--sm-disable"], "openbox")
        # A window mapped before the window manager runs is never activated, and Orca would not present it.
        if comes_true(lambda: openbox.poll() is not None
                      or subprocess.run(["xdotool", "get_desktop"], env=session.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL).returncode == 0, timeout=30) \
                and openbox.poll() is None:
            return
        logs.append("display %s: the window manager said: %s; the X server said: %s"
                    % (session.env["DISPLAY"], session.log_of("openbox").strip() or "nothing",
                       session.log_of("xvfb").strip() or "nothing"))
        session.stop_one("openbox")
        session.stop_one("xvfb")
    raise Failure("the window manager did not start; " + " / ".join(logs))


def start_desktop(session):
    start_window_manager(session)
    session.env["DBUS_SESSION_BUS_ADDRESS"] = session.start_reporting(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=FD"], "dbus", "address")
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1", "--screen-reader=1"],
                  "at-spi")


def require_every_setting(settings):
    """Orca takes its own default for each setting that its settings file leaves
    out, and the defaults and names change between Orca's versions (Orca 48
    names the text attributes that it speaks in textAttributesToSpeak, where
    Orca 43 read enabledSpokenTextAttributes). The file sets each one that the
    installed Orca has; those of another version it leaves alone."""
    from orca import settings as orca_settings

    with open(os.path.join(settings, "user-settings.conf")) as text:
        written = json.load(text)["general"]
    missing = [name for name in orca_settings.userCustomizableSettings if name not in written]
    if missing:
        raise Failure("Orca's settings for the test leave out what this Orca has, whose defaults would apply: "
                      + ", ".join(missing))


def start_screen_reader(session, settings, debug_log):
    require_every_setting(settings)
    config = os.path.join(session.work, "speech-dispatcher")
    shutil.copytree(os.path.join(settings, "speech-dispatcher"), config)
    # espeak-ng's voice of the drill's language.
    conf = os.path.join(config, "speechd.conf")
    with open(conf) as text:
        speechd = text.read()
    with open(conf, "w") as text:
        text.write(re.sub(r'^DefaultLanguage ".*"$', 'DefaultLanguage "%s"' % session.language, speechd,
                          flags=re.MULTILINE))
    session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                   "--log-dir", session.work], "speech-dispatcher")
    wait_for(lambda: os.path.exists(os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                                 "speechd.sock")),
             "speech-dispatcher did not open its socket", session, "speech-dispatcher")
    # Orca may write into its settings folder; it works on a copy, at the
    # session's level of punctuation.
    prefs = os.path.join(session.work, "orca")
    os.makedirs(prefs)
    shutil.copy(os.path.join(settings, "orca-customizations.py"), prefs)
    with open(os.path.join(settings, "user-settings.conf")) as text:
        written = json.load(text)
    written["general"]["verbalizePunctuationStyle"] = ORCA_PUNCTUATION_STYLES[session.punctuation]
    with open(os.path.join(prefs, "user-settings.conf"), "w") as text:
        json.dump(written, text, indent=4)
    # Orca runs once per user: it will not start beside another one of this
    # user, and `orca --replace` elsewhere ends this one.
    wait_for(lambda: not other_orcas(), "another Orca of this user is running (pids %s); Orca runs once per user"
             % " ".join(other_orcas()), timeout=120)
    return session.start(["orca", "--user-prefs", prefs, "--debug", "--debug-file", debug_log], "orca")


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE, text=True)
    return found.stdout.split()


def comes_true(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def wait_for(condition, message, session=None, name=None, timeout=30):
    if not comes_true(condition, timeout):
        raise Failure(message + (": " + session.log_of(name) if session else ""))


class Speech:
    """What Orca said, from the lines of its debug log, and whether Orca has
    done all that it was given."""

    # Reading a whole page aloud (say all) is logged apart from other speech.
    UTTERANCE = re.compile(r"(?:SPEECH OUTPUT|WEB SAY ALL): (?:\[.*?\] )?'(.*?)'(?=[\s{(]|$)")
    # Orca logs each event as it takes it into its queue and as it takes it
    # out, and frames its handling of each event, key and live region message,
    # one at a time, between a line of "vvvvv" and one of "^^^^^". A flood of
    # events is pruned down to the size that it logs, before the event that
    # made the flood is queued. A live region's message is presented a tenth
    # of a second after its event was handled, and then Orca logs how many
    # messages are left.
    QUEUED, DEQUEUED = "EVENT MANAGER: Queueing ", "EVENT MANAGER: Dequeued "
    # A control that gained the focus: Orca 43 logs its event's details as
    # "(1,0,0)", Orca 48 as "(1, 0, 0)".
    FOCUS_GAINED = re.compile(r"Queueing object:state-changed:focused .*\(1, ?\d+, ?\d+\)")
    PRUNED = re.compile(r"EVENT MANAGER: \d+ events pruned\. New size: (\d+)")
    # Orca 48 frames some of its handling with "START" and "FINISHED" too.
    BEGUN, ENDED = re.compile(r"^vvvvv (?:P|START )"), re.compile(r"^\^\^\^\^\^ (?:P|FINISHED )")
    # The last line of Orca's start, after its greeting, from which on it
    # takes in every event: Orca 43 (Debian 12) starts its registry, Orca 48
    # (Debian 13) its AT-SPI main loop.
    STARTED = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")
    LIVE_HELD, LIVE_DONE = "WEB: Event to be handled as live region", "LIVE REGIONS: messages in queue: 0"
    # The window and the page tell all that a key changes while they handle
    # it, so its events reach Orca within a few hundredths of a second (22 ms
    # at most between two events of one key in these tests' logs); but an
    # event on its way is not in the log yet. So a step is over once Orca has
    # been idle, its log unchanged, for this long: an event that comes shows in
    # the log at once, long before anything is said for it.
    QUIET = 0.3
    # Orca 43 now and then logs an event as queued and never takes it out (it
    # is lost between the two, under load); one it holds is taken out within
    # milliseconds of the last line it logged. So once the log has been
    # unchanged this long with nothing in hand, the queue is taken as empty.
    LOST = 1.0

    def __init__(self, debug_log):
        self.debug_log = debug_log
        self.heard = 0
        # What the lines read so far gave; a last line still being written is read again.
        self.read, self.rest = 0, b""
        self.utterances, self.queued, self.handling, self.live = [], 0, False, False
        self.focus_gained = 0

    def logged(self, *texts):
        """Whether the log holds any of the texts."""
        if not os.path.exists(self.debug_log):
            return False
        with open(self.debug_log, errors="replace") as log:
            whole = log.read()
        return any(text in whole for text in texts)

    def said(self):
        return self.state()[0]

    def state(self):
        """All said so far, whether Orca has an event, key or live region
        message in hand, how many events it counts as queued, and how much it
        has logged."""
        if os.path.exists(self.debug_log):
            with open(self.debug_log, "rb") as log:
                log.seek(self.read)
                more = log.read()
            self.read += len(more)
            *lines, self.rest = (self.rest + more).split(b"\n")
            for line in lines:
                self.take(line.decode(errors="replace"))
        # Orca writes out the line that begins its handling of an event before
        # that line's end.
        begun = bool(self.BEGUN.match(self.rest.decode(errors="replace")))
        in_hand = self.handling or begun or self.live
        return list(self.utterances), in_hand, self.queued, self.read

    def take(self, line):
        match = self.UTTERANCE.search(line)
        if match:
            self.utterances.append(match.group(1))
        elif self.QUEUED in line:
            self.queued += 1
            self.focus_gained += bool(self.FOCUS_GAINED.search(line))
        elif self.DEQUEUED in line:
            self.queued -= 1
        elif self.BEGUN.match(line):
            self.handling = True
        elif self.ENDED.match(line):
            self.handling = False
        elif self.LIVE_HELD in line:
            self.live = True
        elif self.LIVE_DONE in line:
            self.live = False
        else:
            pruned = self.PRUNED.search(line)
            if pruned:
                self.queued = int(pruned.group(1)) + 1

    def after(self, action, expected, quiet=QUIET, timeout=20, focus_moves=False):
        """Runs `action` and returns all that was said after it, once every
        expected text was said (and, with `focus_moves`, Orca was told of a
        control that gained the focus) and Orca has then been idle, its log
        unchanged, for `quiet` seconds."""
        self.state()
        focus_gained = self.focus_gained
        action()
        deadline = time.monotonic() + timeout
        length, changed, quiet_since = -1, time.monotonic(), time.monotonic()
        while True:
            said, in_hand, queued, grown = self.state()
            new = said[self.heard:]
            now = time.monotonic()
            if grown != length:
                length, changed = grown, now
            if queued > 0 and not in_hand and now - changed >= self.LOST:
                self.queued = queued = 0
            if changed == now or in_hand or queued > 0:
                quiet_since = now
            heard_all = all(any(text in utterance for utterance in new) for text in expected) \
                and (not focus_moves or self.focus_gained > focus_gained)
            if heard_all and time.monotonic() - quiet_since >= quiet:
                break
            if time.monotonic() >= deadline:
                if heard_all:
                    raise Failure("Orca was still busy %d s after all was said: %s" % (timeout, new))
                break
            time.sleep(0.05)
        self.heard += len(new)
        return new


def read_exercise(boxes, base, language=OWN_LANGUAGE):
    """The exercise in `base` whose numbers the eight operand boxes show, as a reader hears them."""
    texts = [box.queryText().getText(0, -1) for box in boxes]
    return Exercise(base, " ".join(t for t in texts[0:4] if t), " ".join(t for t in texts[4:8] if t), language)


def answer_box_name(order, language=OWN_LANGUAGE):
    return box_name(2, order, language)


def entering(order, language=OWN_LANGUAGE):
    """What the learner hears on entering the answer box of `order`, in the window and on the page alike:
    the box's name, then its column's instruction."""
    return [answer_box_name(order, language), instruction(order, language)]


def operand_box_names(language=OWN_LANGUAGE):
    """The names of the eight operand boxes in the order of their numbers."""
    return [box_name(row, order, language) for row in (0, 1) for order in range(3, -1, -1)]


class Drill:
    """The program under Orca, driven with real keys."""

    def __init__(self, session, speech, orca):
        self.session, self.speech, self.orca = session, speech, orca
        self.problems = []

    def key(self, name):
        return lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.session.env,
                                      check=True)

    def ask_title(self, expected):
        """Orca's command that says the title of the active window, Orca+KP_Enter
        in the desktop layout of the test's settings (Orca+T is the time), as a
        learner who missed the name would ask for it. Returns what Orca said."""
        return self.speech.after(self.key("Insert+KP_Enter"), expected, timeout=10)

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

    def whole_exercise(self, exercise, read_next):
        """Works `exercise` in the units box, which has the focus: a letter, then in
        each column a wrong digit and the right one, with Return into the next
        box, where Orca says what entering it says. Returns the next exercise."""
        self.step("a letter", "a", [exercise.heard_rejected()])
        for order in range(4):
            right = exercise.digits[order]
            wrong = (right + 1) % exercise.base
            said = self.step("a wrong digit in order %d" % order, str(wrong), [exercise.heard_wrong(order)],
                             [exercise.range_hint()])
            self.expect_heard_as_mathematics("a wrong digit in order %d" % order, said, exercise.heard_wrong(order),
                                             1 if order == 0 else 2)
            if order < 3:
                self.step("the right digit in order %d" % order, str(right), [exercise.heard_right(order)])
                self.step("Return", "Return", entering(order + 1, exercise.language))
        said = self.step("the right digit in order 3", str(exercise.digits[3]),
                         [new_exercise_opening(exercise.language)])
        following = read_next()
        self.expect_new_exercise("the right thousands digit", said, following)
        return following

    def expect_heard_as_mathematics(self, what, said, sentence, subtractions):
        """The utterance that carries `sentence`, as the voice speaks it at the
        session's punctuation level: the language's word for minus once for
        every subtraction, and in the language's own voice."""
        for utterance in (u for u in said if sentence in u):
            minus, switches, spoken = hearing(utterance, self.session.language, self.session.punctuation)
            print("    heard at punctuation %s: %s" % (self.session.punctuation, spoken))
            if minus != subtractions:
                self.problems.append("%s: the voice says minus %d times for %d subtractions: %s"
                                     % (what, minus, subtractions, spoken))
            if switches and self.session.punctuation != "most":
                self.problems.append("%s: the voice switches to %s: %s" % (what, switches, spoken))

    def expect_new_exercise(self, what, said, exercise):
        if sum(exercise.heard_new_exercise() in utterance for utterance in said) != 1:
            self.problems.append("%s: not said once: %s" % (what, exercise.heard_new_exercise()))

    def verdict(self, done):
        if self.problems:
            raise Failure("Orca did not say what the learner needs to hear:\n  " + "\n  ".join(self.problems))
        print(done)


# Orca runs once per user, so the tests that start it take turns through a
# lock in the machine's /tmp, which a Debian 13 run in a chroot beside this
# one shares (scripts/check-debian13.sh).
TURN_LOCK = "/tmp/velorim-orca.lock"


def wait_for_turn(session, timeout=480):
    """Holds the screen reader's turn until the test's process ends."""
    turn = open(TURN_LOCK, "a")

    def taken():
        try:
            fcntl.flock(turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    if not taken():
        print("waiting for the screen reader's turn: another test holds %s" % TURN_LOCK, flush=True)
        if not comes_true(taken, timeout):
            raise Failure("another test held the screen reader's turn for %d s" % timeout)
    session.turn = turn


def start_listening(session, settings):
    """Starts the desktop and Orca, lets Orca finish its greeting, and returns
    the drill that listens to it."""
    wait_for_turn(session)
    start_desktop(session)
    orca = start_screen_reader(session, settings, session.debug_log)
    speech = Speech(session.debug_log)
    wait_for(lambda: speech.logged(*Speech.STARTED), "Orca did not finish its start", session, "orca")
    speech.heard = len(speech.said())
    if not speech.heard:
        raise Failure("Orca said nothing after its start: " + session.log_of("orca"))
    # The AT-SPI bindings find the buses through the environment they start in.
    os.environ.update(DISPLAY=session.env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=session.env["DBUS_SESSION_BUS_ADDRESS"])
    return Drill(session, speech, orca)


def operand_boxes(app, language=OWN_LANGUAGE):
    """The eight operand boxes of `app`, found on the accessibility bus by their names."""
    import pyatspi

    boxes = [pyatspi.findDescendant(app, lambda node, name=name: node.name == name)
             for name in operand_box_names(language)]
    if not all(boxes):
        raise Failure("the operand boxes are not all named on the accessibility bus")
    return boxes


def application(name_part, what):
    """The application on the accessibility bus whose name holds `name_part`."""
    import pyatspi

    found = next((a for a in pyatspi.Registry.getDesktop(0) if a and name_part in a.name.lower()), None)
    if found is None:
        raise Failure("%s is not on the accessibility bus" % what)
    return found


def run(test, log_copy=None, language=OWN_LANGUAGE, punctuation="most"):
    """Runs test(session) with speech in `language`, Orca speaking punctuation
    at the level `punctuation` (none, some or most), and exits with its verdict,
    having stopped all it started and kept Orca's debug log in `log_copy`."""
    # Stopped from outside (a time limit), the test still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    session = Session(language, punctuation)
    status = 0
    try:
        test(session)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        status = 1
    finally:
        if log_copy and os.path.exists(session.debug_log):
            shutil.copy(session.debug_log, log_copy)
        session.stop()
    sys.exit(status)
