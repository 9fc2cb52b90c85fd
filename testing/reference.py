# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill's outcomes and texts, worked out apart from the program, for the
tests that watch it from outside: the Orca tests (Python) and the web page's
tests (JavaScript). Given the base and the two numbers as the operand boxes
show them, it gives the right digits, the borrows, the lines of the guidance
panel and the sentence that a screen reader hears after each outcome.

It computes by value, not column by column as the program does: a column's
digit is read off the difference of the two numbers, and a column borrows
when the minuend's digits up to it make a smaller number than the
subtrahend's. Its texts are read from the catalogs themselves (facts/po/),
by their contexts, with one reader for every language, not from the
program's compiled copy.

    python3 testing/reference.py --json [--language en] BASE "MINUEND DIGITS" "SUBTRAHEND DIGITS"

prints it all as JSON; the digits are those the boxes show, highest first,
separated by blanks ("4 3 0 3", "1 2").

    python3 testing/reference.py --link-note "base=5&minuend=2013&subtrahend=1042" [--language en]

prints the note that the page shows for a teacher's link with that query, or
nothing when the link sets its exercise; a link to a set
("base=5&set=2013-1042,40-0") likewise, and

    python3 testing/reference.py --set "base=5&set=2013-1042,75-1" [--language en]

prints as JSON the exercises that such a link sets, in their order, each
number's digits as the boxes show them, and its note.

    python3 testing/reference.py --text CONTEXT [--language en]

prints the catalog's text of that context.

    python3 testing/reference.py --serve

answers such questions one after another, for a test that asks many: each
line read is a JSON array of the arguments above, and each line written is a
JSON object with what that run would print ("out"), what it would print as
an error ("error") and its exit status ("status"). Needs the standard
library alone.
"""
import argparse
import contextlib
import io
import json
import os
import re
import sys
import traceback
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts", "po"))
import po_file  # noqa: E402

ORDERS = 4
BASES = range(2, 11)
# A teacher's set holds 1 to 20 exercises; the borrows each must need, in the
# order of the set maker's choices.
MOST_IN_SET = 20
BORROW_KINDS = ["any", "at least one", "every column below the highest", "across a zero"]
CATALOGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts", "po")
OWN_LANGUAGE = "sk"


def _languages():
    with open(os.path.join(CATALOGS, "LINGUAS")) as linguas:
        return [OWN_LANGUAGE] + [line.strip() for line in linguas if line.strip() and not line.startswith("#")]


LANGUAGES = _languages()


class Texts:
    """The texts of one language, by their context in the catalogs, read from
    the catalogs themselves: the Slovak ones from the template, the others from
    the language's catalog, where an entry that is not finished stays Slovak,
    as the program shows it."""

    _cache = {}

    def __init__(self, language):
        template = po_file.read(os.path.join(CATALOGS, "velorim.pot"))
        self.slovak = {entry.context: entry.source for entry in template if entry.source}
        self.translated = {}
        if language != OWN_LANGUAGE:
            finished = po_file.finished_translations(os.path.join(CATALOGS, language + ".po"))
            self.translated = {context: finished.get((context, source), source)
                               for context, source in self.slovak.items()}

    @classmethod
    def of(cls, language):
        if language not in cls._cache:
            cls._cache[language] = cls(language)
        return cls._cache[language]

    def __call__(self, context, *arguments):
        """The text of `context` with %1, %2, ... replaced by the arguments, all in one pass."""
        pattern = self.translated.get(context, self.slovak[context])
        return re.sub(r"%([1-9])", lambda place: str(arguments[int(place.group(1)) - 1])
                      if int(place.group(1)) <= len(arguments) else place.group(0), pattern)


ROWS = ["minuend", "subtrahend", "difference"]


class NotAnExercise(ValueError):
    """The numbers are not an exercise that the drill can give."""


def instruction_lines(order, language="sk"):
    """Lines 1 and 2 of the guidance panel while `order` takes the learner's digit."""
    texts = Texts.of(language)
    return [texts("instruction, order %d" % order),
            texts("instruction's second half, order 0" if order == 0 else "instruction's second half, orders 1 to 3")]


def instruction(order, language="sk"):
    """The instruction of `order` as one sentence, as a screen reader hears it."""
    return " ".join(instruction_lines(order, language))


def box_name(row, order, language="sk"):
    """The name of the box of `order` in `row` (0 the minuend, 1 the subtrahend, 2 the difference)."""
    texts = Texts.of(language)
    return texts("box name, order %d" % order, texts("row name: " + ROWS[row]))


def base_name(base, language="sk"):
    return Texts.of(language)("base item, base %d" % base)


def new_exercise_opening(language="sk"):
    """How the sentence of every new exercise begins."""
    return Texts.of(language)("new exercise, heard").split("%1")[0]


def range_hint(base, language="sk"):
    return Texts.of(language)("range hint", base - 1)


def value_of(shown, base, what):
    """The value of a number written as its boxes show it, checked as the drill shows numbers."""
    digits = shown.split(" ")
    if not 1 <= len(digits) <= ORDERS or not all(len(d) == 1 and d.isdigit() and int(d) < base for d in digits):
        raise NotAnExercise("the %s %r is not a number of one to %d digits in base %d" % (what, shown, ORDERS, base))
    if len(digits) > 1 and digits[0] == "0":
        raise NotAnExercise("the %s %r shows a leading zero" % (what, shown))
    return int("".join(digits), base)


class Exercise:
    """One exercise in `base`, its numbers given as the operand boxes show them."""

    def __init__(self, base, minuend, subtrahend, language="sk"):
        if base not in BASES:
            raise NotAnExercise("there is no base %r" % base)
        self.base, self.minuend, self.subtrahend, self.language = base, minuend, subtrahend, language
        self.texts = Texts.of(language)
        top, bottom = value_of(minuend, base, "minuend"), value_of(subtrahend, base, "subtrahend")
        if top < bottom:
            raise NotAnExercise("the minuend %s is smaller than the subtrahend %s in base %d"
                                % (minuend, subtrahend, base))
        places = [base ** order for order in range(ORDERS)]
        # Units first, as orders are counted.
        self.a = [top // place % base for place in places]
        self.b = [bottom // place % base for place in places]
        self.digits = [(top - bottom) // place % base for place in places]
        self.borrows = [int(top % (place * base) < bottom % (place * base)) for place in places]

    def needs(self, kind):
        """Whether the exercise needs the borrows of `kind`, one of BORROW_KINDS."""
        highest = max([order for order in range(ORDERS) if self.a[order] != 0], default=0)
        return {
            "any": True,
            "at least one": any(self.borrows),
            # A minuend of one digit has no column below its highest.
            "every column below the highest": highest > 0 and all(self.borrows[:highest]),
            "across a zero": any(self.a[order] == 0 and self.borrows[order - 1] for order in range(1, ORDERS)),
        }[kind]

    def sheet(self):
        """The exercise among a worksheet's answers: its result and each column's worked step."""
        return {
            "result": self.texts("sheet, result", self.minuend.replace(" ", ""), self.subtrahend.replace(" ", ""),
                                 self.shown_difference()),
            "steps": [self.texts("sheet, worked step, order %d" % order, self.worked_step(order))
                      for order in range(ORDERS)],
        }

    def shown_difference(self):
        """The result as a number is written, without leading zeros."""
        digits = "".join(str(digit) for digit in reversed(self.digits)).lstrip("0")
        return digits or "0"

    def borrow_in(self, order):
        """Line 3 after a digit in `order` passes the filter; order 0 leaves it empty."""
        return self.texts("borrow-in line", self.borrows[order - 1]) if order > 0 else ""

    def worked_step(self, order):
        """Line 4 after a wrong digit in `order`."""
        lent = "%d+" % self.base if self.borrows[order] else ""
        incoming = "-%d" % self.borrows[order - 1] if order > 0 else ""
        computation = "%s%d-%d%s=%d" % (lent, self.a[order], self.b[order], incoming, self.digits[order])
        return self.texts("worked step, base %d" % self.base, computation)

    def heard_worked_step(self, order):
        """The worked step of `order` as a screen reader is told it: its arithmetic in words."""
        return self.texts("worked step, base %d" % self.base, self.heard_arithmetic(order))

    def heard_arithmetic(self, order):
        """The worked step's arithmetic of `order` in words."""
        terms = [self.a[order], self.b[order]] + ([self.borrows[order - 1]] if order > 0 else [])
        context = "heard arithmetic, " + ("order 0" if order == 0 else "orders 1 to 3")
        if self.borrows[order]:
            terms, context = [self.base] + terms, context + ", borrowing"
        return self.texts(context, *(terms + [self.digits[order]]))

    def place(self, order):
        """What one dot of the column of `order` is worth, in base ten."""
        return self.base ** order

    def picture(self, order, tried=True):
        """The column of `order` as dots: the columns drawn, from the left, each
        with what a dot of it is worth and its dots counted by part; and its
        sentences, which name the right digit only once a digit of the column
        was tried. A column that borrows is drawn with the column on its left,
        showing the one dot that it lends."""
        lent_right = self.borrows[order - 1] if order > 0 else 0
        dots = {"top": self.a[order], "from-left": self.base * self.borrows[order], "lent-right": lent_right,
                "taken": self.b[order], "left": self.digits[order]}
        columns = [{"order": order, "place": self.place(order), "dots": dots}]
        sentences = [self.texts("picture, top, order %d" % order, self.a[order]),
                     self.texts("picture, worth", self.place(order))]
        if self.borrows[order]:
            nothing = dict.fromkeys(dots, 0)
            columns.insert(0, {"order": order + 1, "place": self.place(order + 1), "dots": {**nothing, "lent-right": 1}})
            sentences.append(self.texts("picture, from the left", self.place(order + 1), self.place(order), self.base))
        if lent_right:
            sentences.append(self.texts("picture, lent to the right"))
        sentences.append(self.texts("picture, taken away", self.b[order]))
        if tried:
            sentences.append(self.texts("picture, what remains", self.digits[order], self.heard_arithmetic(order)))
        else:
            sentences.append(self.texts("picture, what remains, before a digit"))
        return {"columns": columns, "words": " ".join(sentences), "numbers": self.numbers_by_place_value(),
                "heardNumbers": self.numbers_by_place_value_heard()}

    def numbers_by_place_value(self):
        """The two numbers as their boxes show them, read by place value in base ten, one a line."""
        subscript = str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉")
        product = self.texts("place value term", "%1", "%2")
        lines = []
        for shown in (self.minuend, self.subtrahend):
            digits = [int(digit) for digit in shown.split(" ")]
            places = [self.place(order) for order in reversed(range(len(digits)))]
            terms = " + ".join(product.replace("%1", str(digit)).replace("%2", str(place))
                               for digit, place in zip(digits, places))
            value = sum(digit * place for digit, place in zip(digits, places))
            lines.append("%s%s = %s = %d" % ("".join(map(str, digits)), str(self.base).translate(subscript), terms, value))
        return lines

    def numbers_by_place_value_heard(self):
        """The same lines as a screen reader says them: each number digit by
        digit, its terms and their sum in words, and its value."""
        lines = []
        for shown in (self.minuend, self.subtrahend):
            digits = [int(digit) for digit in shown.split(" ")]
            places = [self.place(order) for order in reversed(range(len(digits)))]
            terms = [self.texts("place value term, heard", digit, place) for digit, place in zip(digits, places)]
            said = terms[0]
            for term in terms[1:]:
                said = self.texts("place value sum, heard", said, term)
            value = sum(digit * place for digit, place in zip(digits, places))
            lines.append(self.texts("number by place value, heard", shown, said, value))
        return lines

    def range_hint(self):
        """Line 4 after a rejected text."""
        return range_hint(self.base, self.language)

    # What a screen reader hears after each outcome.

    def heard_new_exercise(self):
        """At start-up, after a base change, and after the right thousands digit of the exercise before."""
        return self.texts("new exercise, heard", self.minuend, self.subtrahend, instruction(0, self.language))

    def heard_on_sheet(self, number):
        """An exercise of a worksheet on the screen, the `number`th of its set."""
        return self.texts("sheet, exercise heard", number, self.minuend, self.subtrahend)

    def heard_rejected(self):
        return self.range_hint()

    def heard_wrong(self, order):
        return " ".join(line for line in (self.borrow_in(order), self.heard_worked_step(order)) if line)

    def heard_entering(self, order):
        """On entering the answer box of `order` when it takes input: its column's instruction again."""
        return instruction(order, self.language)

    def heard_right(self, order):
        """After the right digit in orders 0 to 2; the thousands digit brings the next exercise."""
        return instruction(order + 1, self.language) if order + 1 < ORDERS else None

    def as_json(self):
        orders = range(ORDERS)
        return {
            "base": self.base,
            "minuend": self.minuend,
            "subtrahend": self.subtrahend,
            "digits": self.digits,
            "borrows": self.borrows,
            "instructionLines": [instruction_lines(order, self.language) for order in orders],
            "borrowInLines": [self.borrow_in(order) for order in orders],
            "workedSteps": [self.worked_step(order) for order in orders],
            "rangeHint": self.range_hint(),
            "needs": {kind: self.needs(kind) for kind in BORROW_KINDS},
            "sheet": self.sheet(),
            "pictures": [self.picture(order) for order in orders],
            "picturesBeforeADigit": [self.picture(order, tried=False) for order in orders],
            "heard": {
                "newExercise": self.heard_new_exercise(),
                "rejected": self.heard_rejected(),
                "wrong": [self.heard_wrong(order) for order in orders],
                "right": [self.heard_right(order) for order in orders],
                "entering": [self.heard_entering(order) for order in orders],
            },
        }


def _values(query):
    values = urllib.parse.parse_qs(query.lstrip("?"), keep_blank_values=True)
    return {name: value[0] for name, value in values.items()}


def _base_of(text):
    return int(text) if text in [str(b) for b in BASES] else None


def _fault(base, minuend, subtrahend):
    """Why two numbers of a link are no exercise of `base`, with the digit the base has not; None when they are one."""
    if not all(re.fullmatch("[0-9]+", n, re.ASCII) for n in (minuend, subtrahend)):
        return "unreadable", None
    for digit in minuend + subtrahend:
        if int(digit) >= base:
            return "digit not in the base", int(digit)
    if any(len(n.lstrip("0")) > ORDERS for n in (minuend, subtrahend)):
        return "too many digits", None
    if int(minuend, base) < int(subtrahend, base):
        return "minuend smaller", None
    return None


def link_note(query, language=OWN_LANGUAGE):
    """The note of a teacher's link, from its query, or None when the link sets
    its exercise: a base of the selector, two numbers of digits alone, each
    digit below the base, at most four digits once leading zeros are dropped,
    and the first number not below the second. A link to a set: set_of."""
    values = _values(query)
    if "set" in values:
        return set_of(query, language)["note"]
    base = _base_of(values.get("base", ""))
    texts = Texts.of(language)
    fault = _fault(base, values.get("minuend", ""), values.get("subtrahend", "")) if base else ("unreadable", None)
    if fault is None:
        return None
    kind, digit = fault
    reason = {
        "unreadable": lambda: texts("teacher's link, unreadable", BASES[0], BASES[-1]),
        "digit not in the base": lambda: texts("teacher's link, digit not in the base", digit, base - 1),
        "too many digits": lambda: texts("teacher's link, too many digits"),
        "minuend smaller": lambda: texts("teacher's link, minuend smaller"),
    }[kind]()
    return "%s %s" % (reason, texts("teacher's link, instead"))


def _shown(number):
    """A number's digits as its boxes show them: "0040" as "4 0"."""
    return " ".join(number.lstrip("0") or "0")


def set_of(query, language=OWN_LANGUAGE):
    """What a link to a teacher's set sets: the entries that are exercises of
    its base, each two numbers joined by a minus sign, among the first
    MOST_IN_SET entries that commas part, and its note, None when nothing is
    wrong: a sentence for each entry left out, then what the learner gets."""
    values = _values(query)
    texts = Texts.of(language)
    base = _base_of(values.get("base", ""))
    if base is None:
        return {"base": None, "exercises": [], "note": "%s %s" % (
            texts("teacher's set, unreadable", BASES[0], BASES[-1]), texts("teacher's link, instead"))}
    entries = values.get("set", "").split(",")
    sentences = [texts("teacher's set, too long", MOST_IN_SET)] if len(entries) > MOST_IN_SET else []
    exercises, left_out = [], False
    for place, entry in enumerate(entries[:MOST_IN_SET], 1):
        numbers = entry.split("-")
        fault = _fault(base, *numbers) if len(numbers) == 2 else ("unreadable", None)
        if fault is None:
            exercises.append([_shown(numbers[0]), _shown(numbers[1])])
            continue
        left_out = True
        kind, digit = fault
        sentences.append(texts("teacher's set, digit not in the base", place, digit, base - 1)
                         if kind == "digit not in the base" else
                         texts({"unreadable": "teacher's set, exercise unreadable"}.get(kind, "teacher's set, " + kind),
                               place))
    if not exercises:
        sentences.append(texts("teacher's link, instead"))
    elif left_out:
        sentences.append(texts("teacher's set, the rest"))
    return {"base": base, "exercises": exercises, "note": " ".join(sentences) or None}


def main(arguments):
    parser = argparse.ArgumentParser(description="The drill's outcomes and texts for one exercise.")
    parser.add_argument("--json", action="store_true", help="print them as JSON")
    parser.add_argument("--link-note", metavar="QUERY", help="print the note of a teacher's link instead")
    parser.add_argument("--set", metavar="QUERY", help="print what a link to a teacher's set sets instead, as JSON")
    parser.add_argument("--text", metavar="CONTEXT", help="print the catalog's text of this context instead")
    parser.add_argument("base", type=int, nargs="?")
    parser.add_argument("minuend", nargs="?", help='its digits as the boxes show them, e.g. "4 3 0 3"')
    parser.add_argument("subtrahend", nargs="?", help='its digits as the boxes show them, e.g. "1 2"')
    parser.add_argument("--language", choices=LANGUAGES, default=OWN_LANGUAGE)
    options = parser.parse_args(arguments)
    if options.link_note is not None:
        print(link_note(options.link_note, options.language) or "")
        return
    if options.set is not None:
        json.dump(set_of(options.set, options.language), sys.stdout, ensure_ascii=False)
        print()
        return
    if options.text is not None:
        print(Texts.of(options.language)(options.text))
        return
    if not options.json or options.subtrahend is None:
        parser.error("--json with a base and two numbers, --link-note, --set or --text")
    try:
        exercise = Exercise(options.base, options.minuend, options.subtrahend, options.language)
    except NotAnExercise as problem:
        parser.exit(2, "%s\n" % problem)
    json.dump(exercise.as_json(), sys.stdout, ensure_ascii=False)
    print()


def serve(questions, answers):
    """Answers each line of questions, a JSON array of arguments, with a line
    of answers, until the questions end; the catalogs are read once for all."""
    for line in questions:
        out, error, status = io.StringIO(), io.StringIO(), 0
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(error):
            try:
                main(json.loads(line))
            except SystemExit as ending:
                status = ending.code if isinstance(ending.code, int) else 1
            except Exception:  # as the command would end: its traceback, status 1
                traceback.print_exc()
                status = 1
        answers.write(json.dumps({"out": out.getvalue(), "error": error.getvalue(), "status": status},
                                 ensure_ascii=False) + "\n")
        answers.flush()


if __name__ == "__main__":
    if sys.argv[1:] == ["--serve"]:
        serve(sys.stdin, sys.stdout)
    else:
        main(sys.argv[1:])
