# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill's outcomes and texts, worked out apart from the program, for the
tests that watch it from outside: the Orca tests (Python) and the web page's
tests (JavaScript). Given the base and the two numbers as the operand boxes
show them, it gives the right digits, the borrows, the lines of the guidance
panel and the sentence that a screen reader hears after each outcome.

It computes by value, not column by column as the program does: a column's
digit is read off the difference of the two numbers, and a column borrows
when the minuend's digits up to it make a smaller number than the
subtrahend's.

    python3 testing/reference.py --json [--language en] BASE "MINUEND DIGITS" "SUBTRAHEND DIGITS"

prints it all as JSON; the digits are those the boxes show, highest first,
separated by blanks ("4 3 0 3", "1 2"). Needs the standard library alone.
"""
import argparse
import json
import sys

ORDERS = 4
BASES = range(2, 11)

# The texts in each language of the drill, written out here apart from the
# program's catalogs.
TEXTS = {
    "sk": {
        "order_words": ["rádu jednotiek", "1. rádu", "2. rádu", "3. rádu"],
        "instruction": "Odčítaj číslice {order}",
        "second_half": ["a napíš poslednú cifru výsledku.", "a napíš zodpovedajúcu cifru výsledku."],
        "borrow_in": "Z nižšieho rádu sa prenáša {borrow}.",
        "range_hint": "Výsledkom je číslica od 0 do {highest}.",
        "worked_step": "V {base}-ovej sústave {computation}.",
        "new_exercise": "Nový príklad: {minuend} mínus {subtrahend}. {instruction}",
        "base_names": ["dvojková", "trojková", "štvorková", "päťková", "šestková", "sedmičková", "osmičková",
                       "deviatková", "desiatková"],
        "rows": ["Menšenec", "Menšiteľ", "Rozdiel"],
        "box_name": "{row}, číslica {order}",
    },
    "en": {
        "instructions": ["Subtract the units digits", "Subtract the digits of order 1",
                         "Subtract the digits of order 2", "Subtract the digits of order 3"],
        "second_half": ["and write the last digit of the result.", "and write the matching digit of the result."],
        "borrow_in": "Carried from the lower order: {borrow}.",
        "range_hint": "The result is a digit from 0 to {highest}.",
        "worked_step": "In base {base}: {computation}.",
        "new_exercise": "New exercise: {minuend} minus {subtrahend}. {instruction}",
        "base_names": ["base %d" % base for base in BASES],
        "rows": ["Minuend", "Subtrahend", "Difference"],
        "box_names": ["{row}, units digit", "{row}, digit of order 1", "{row}, digit of order 2",
                      "{row}, digit of order 3"],
    },
}


class NotAnExercise(ValueError):
    """The numbers are not an exercise that the drill can give."""


def instruction_lines(order, language="sk"):
    """Lines 1 and 2 of the guidance panel while `order` takes the learner's digit."""
    texts = TEXTS[language]
    first = (texts["instructions"][order] if "instructions" in texts
             else texts["instruction"].format(order=texts["order_words"][order]))
    return [first, texts["second_half"][0 if order == 0 else 1]]


def instruction(order, language="sk"):
    """The instruction of `order` as one sentence, as a screen reader hears it."""
    return " ".join(instruction_lines(order, language))


def box_name(row, order, language="sk"):
    """The name of the box of `order` in `row` (0 the minuend, 1 the subtrahend, 2 the difference)."""
    texts = TEXTS[language]
    pattern = texts["box_names"][order] if "box_names" in texts else texts["box_name"]
    return pattern.format(row=texts["rows"][row], order=texts["order_words"][order] if "order_words" in texts else "")


def base_name(base, language="sk"):
    return TEXTS[language]["base_names"][base - BASES[0]]


def new_exercise_opening(language="sk"):
    """How the sentence of every new exercise begins."""
    return TEXTS[language]["new_exercise"].split("{")[0]


def range_hint(base, language="sk"):
    return TEXTS[language]["range_hint"].format(highest=base - 1)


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
        self.texts = TEXTS[language]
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

    def borrow_in(self, order):
        """Line 3 after a digit in `order` passes the filter; order 0 leaves it empty."""
        return self.texts["borrow_in"].format(borrow=self.borrows[order - 1]) if order > 0 else ""

    def worked_step(self, order):
        """Line 4 after a wrong digit in `order`."""
        lent = "%d+" % self.base if self.borrows[order] else ""
        incoming = "-%d" % self.borrows[order - 1] if order > 0 else ""
        computation = "%s%d-%d%s=%d" % (lent, self.a[order], self.b[order], incoming, self.digits[order])
        return self.texts["worked_step"].format(base=self.base, computation=computation)

    def range_hint(self):
        """Line 4 after a rejected text."""
        return range_hint(self.base, self.language)

    # What a screen reader hears after each outcome.

    def heard_new_exercise(self):
        """At start-up, after a base change, and after the right thousands digit of the exercise before."""
        return self.texts["new_exercise"].format(minuend=self.minuend, subtrahend=self.subtrahend,
                                                 instruction=instruction(0, self.language))

    def heard_rejected(self):
        return self.range_hint()

    def heard_wrong(self, order):
        return " ".join(line for line in (self.borrow_in(order), self.worked_step(order)) if line)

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
            "heard": {
                "newExercise": self.heard_new_exercise(),
                "rejected": self.heard_rejected(),
                "wrong": [self.heard_wrong(order) for order in orders],
                "right": [self.heard_right(order) for order in orders],
            },
        }


def main(arguments):
    parser = argparse.ArgumentParser(description="The drill's outcomes and texts for one exercise.")
    parser.add_argument("--json", action="store_true", required=True, help="print them as JSON")
    parser.add_argument("base", type=int)
    parser.add_argument("minuend", help='its digits as the boxes show them, e.g. "4 3 0 3"')
    parser.add_argument("subtrahend", help='its digits as the boxes show them, e.g. "1 2"')
    parser.add_argument("--language", choices=sorted(TEXTS), default="sk")
    options = parser.parse_args(arguments)
    try:
        exercise = Exercise(options.base, options.minuend, options.subtrahend, options.language)
    except NotAnExercise as problem:
        parser.exit(2, "%s\n" % problem)
    json.dump(exercise.as_json(), sys.stdout, ensure_ascii=False)
    print()


if __name__ == "__main__":
    main(sys.argv[1:])
