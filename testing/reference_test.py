# SPDX-License-Identifier: GPL-3.0-or-later

"""The reference that the Python and JavaScript tests check the drill against,
checked on worked examples, on the column rule for every exercise in small
bases, and on numbers that the drill never shows."""
import json
import os
import subprocess
import sys
import unittest

from reference import BORROW_KINDS, Exercise, NotAnExercise, instruction, set_of

HERE = os.path.dirname(os.path.abspath(__file__))

# base, minuend, subtrahend as the boxes show them; right digits and borrows,
# units first; borrow-in lines and worked steps of orders 0 to 3.
EXAMPLES = [
    (5, "2 0 1 3", "1 0 4 2", [1, 2, 4, 0], [0, 1, 1, 0],
     ["", "Z nižšieho rádu sa prenáša 0.", "Z nižšieho rádu sa prenáša 1.", "Z nižšieho rádu sa prenáša 1."],
     ["V 5-ovej sústave 3-2=1.", "V 5-ovej sústave 5+1-4-0=2.", "V 5-ovej sústave 5+0-0-1=4.",
      "V 5-ovej sústave 2-1-1=0."]),
    # A borrow carried through three columns; the thousands digit of the difference is 0.
    (10, "1 0 0 0", "1", [9, 9, 9, 0], [1, 1, 1, 0],
     ["", "Z nižšieho rádu sa prenáša 1.", "Z nižšieho rádu sa prenáša 1.", "Z nižšieho rádu sa prenáša 1."],
     ["V 10-ovej sústave 10+0-1=9.", "V 10-ovej sústave 10+0-0-1=9.", "V 10-ovej sústave 10+0-0-1=9.",
      "V 10-ovej sústave 1-0-1=0."]),
    # Equal numbers: every column is 0 and nothing borrows.
    (2, "1 0 1", "1 0 1", [0, 0, 0, 0], [0, 0, 0, 0],
     ["", "Z nižšieho rádu sa prenáša 0.", "Z nižšieho rádu sa prenáša 0.", "Z nižšieho rádu sa prenáša 0."],
     ["V 2-ovej sústave 1-1=0.", "V 2-ovej sústave 0-0-0=0.", "V 2-ovej sústave 1-1-0=0.",
      "V 2-ovej sústave 0-0-0=0."]),
    # A column whose digits are equal takes the incoming borrow from below.
    (7, "6 3 2", "5 3 4", [5, 6, 0, 0], [1, 1, 0, 0],
     ["", "Z nižšieho rádu sa prenáša 1.", "Z nižšieho rádu sa prenáša 1.", "Z nižšieho rádu sa prenáša 0."],
     ["V 7-ovej sústave 7+2-4=5.", "V 7-ovej sústave 7+3-3-1=6.", "V 7-ovej sústave 6-5-1=0.",
      "V 7-ovej sústave 0-0-0=0."]),
]


class ReferenceTest(unittest.TestCase):
    def test_worked_examples(self):
        for base, minuend, subtrahend, digits, borrows, borrow_in, worked in EXAMPLES:
            with self.subTest(base=base, minuend=minuend, subtrahend=subtrahend):
                exercise = Exercise(base, minuend, subtrahend)
                self.assertEqual(exercise.digits, digits)
                self.assertEqual(exercise.borrows, borrows)
                self.assertEqual([exercise.borrow_in(order) for order in range(4)], borrow_in)
                self.assertEqual([exercise.worked_step(order) for order in range(4)], worked)
                self.assertEqual(exercise.range_hint(), "Výsledkom je číslica od 0 do %d." % (base - 1))

    def test_what_a_screen_reader_hears_in_english(self):
        exercise = Exercise(5, "2 0 1 3", "1 0 4 2", "en")
        self.assertEqual(exercise.heard_new_exercise(), "New exercise: 2 0 1 3 minus 1 0 4 2. Subtract the digits "
                         "in the units column and write the last digit of the answer.")
        self.assertEqual(exercise.heard_rejected(), "The answer is a digit from 0 to 4.")
        self.assertEqual(exercise.heard_wrong(1), "The column on the right borrowed 0 from this one. "
                         "In base 5: 5 plus 1 minus 4 minus 0 equals 2.")
        self.assertEqual(exercise.heard_right(0),
                         "Subtract the digits in the second column and write the next digit of the answer.")
        self.assertEqual(exercise.heard_entering(2),
                         "Subtract the digits in the third column and write the next digit of the answer.")

    def test_what_a_screen_reader_hears(self):
        exercise = Exercise(5, "2 0 1 3", "1 0 4 2")
        self.assertEqual(exercise.heard_new_exercise(), "Nový príklad: 2 0 1 3 mínus 1 0 4 2. Odčítaj číslice "
                         "rádu jednotiek a napíš poslednú cifru výsledku.")
        self.assertEqual(exercise.heard_rejected(), "Výsledkom je číslica od 0 do 4.")
        self.assertEqual([exercise.heard_wrong(order) for order in range(4)], [
            "V 5-ovej sústave 3 mínus 2 rovná sa 1.",
            "Z nižšieho rádu sa prenáša 0. V 5-ovej sústave 5 plus 1 mínus 4 mínus 0 rovná sa 2.",
            "Z nižšieho rádu sa prenáša 1. V 5-ovej sústave 5 plus 0 mínus 0 mínus 1 rovná sa 4.",
            "Z nižšieho rádu sa prenáša 1. V 5-ovej sústave 2 mínus 1 mínus 1 rovná sa 0.",
        ])
        self.assertEqual([exercise.heard_right(order) for order in range(4)], [
            "Odčítaj číslice 1. rádu a napíš zodpovedajúcu cifru výsledku.",
            "Odčítaj číslice 2. rádu a napíš zodpovedajúcu cifru výsledku.",
            "Odčítaj číslice 3. rádu a napíš zodpovedajúcu cifru výsledku.",
            None,
        ])
        self.assertEqual(instruction(0), "Odčítaj číslice rádu jednotiek a napíš poslednú cifru výsledku.")

    def test_every_column_follows_the_rule_of_written_subtraction(self):
        # a(k) - b(k) - B(k-1) + base * B(k) = d(k), with digits of the base, for every exercise in bases 2 and 3.
        for base in (2, 3):
            numbers = [" ".join(str(n // base ** p % base) for p in range(3, -1, -1)).lstrip("0 ") or "0"
                       for n in range(base ** 4)]
            for top, minuend in enumerate(numbers):
                for subtrahend in numbers[:top + 1]:
                    exercise = Exercise(base, minuend, subtrahend)
                    incoming = 0
                    for order in range(4):
                        column = exercise.a[order] - exercise.b[order] - incoming + base * exercise.borrows[order]
                        self.assertEqual(column, exercise.digits[order], (base, minuend, subtrahend, order))
                        self.assertIn(exercise.digits[order], range(base))
                        incoming = exercise.borrows[order]
                    self.assertEqual(exercise.borrows[3], 0, "the thousands column never borrows")

    def test_the_picture_draws_the_column_it_borrows_from_and_reads_the_numbers_by_place_value(self):
        exercise = Exercise(5, "2 0 1 3", "1 0 4 2")
        hundreds = exercise.picture(2)
        self.assertEqual([(column["order"], column["place"]) for column in hundreds["columns"]], [(3, 125), (2, 25)])
        self.assertEqual(hundreds["columns"][0]["dots"], {"top": 0, "from-left": 0, "lent-right": 1, "taken": 0, "left": 0})
        self.assertEqual(hundreds["columns"][1]["dots"], {"top": 0, "from-left": 5, "lent-right": 1, "taken": 0, "left": 4})
        # The units neither borrow nor lend: one column.
        self.assertEqual([column["order"] for column in exercise.picture(0)["columns"]], [0])
        self.assertEqual(hundreds["numbers"], ["2013₅ = 2·125 + 0·25 + 1·5 + 3·1 = 258",
                                               "1042₅ = 1·125 + 0·25 + 4·5 + 2·1 = 147"])
        self.assertEqual(Exercise(10, "1 9 0", "9 9").picture(0)["numbers"],
                         ["190₁₀ = 1·100 + 9·10 + 0·1 = 190", "99₁₀ = 9·10 + 9·1 = 99"])

    def test_the_picture_before_a_digit_is_tried_gives_no_digit_and_no_arithmetic(self):
        for language in ("sk", "en", "uk"):
            exercise = Exercise(5, "2 0 1 3", "1 0 4 2", language)
            for order in range(4):
                before, after = exercise.picture(order, tried=False), exercise.picture(order)
                self.assertEqual(before["columns"], after["columns"])
                self.assertNotIn(exercise.heard_arithmetic(order), before["words"])
                self.assertIn(exercise.heard_arithmetic(order), after["words"])

    def test_numbers_the_drill_never_shows_are_refused(self):
        for base, minuend, subtrahend in [(5, "5", "1"), (5, "0 1", "0"), (10, "1 2 3 4 5", "1"), (4, "1", "2"),
                                          (10, "1a", "1"), (10, "", "0"), (10, "1  2", "1"), (11, "1", "0")]:
            with self.subTest(base=base, minuend=minuend, subtrahend=subtrahend):
                with self.assertRaises(NotAnExercise):
                    Exercise(base, minuend, subtrahend)

    def test_which_borrows_an_exercise_needs(self):
        # In the order of BORROW_KINDS: any, at least one, every column below the
        # minuend's highest digit, across a zero.
        for base, minuend, subtrahend, needs in [
                (10, "9 8 7 6", "1 2 3 4", [True, False, False, False]),
                (10, "4 0 0 3", "1 2 3 4", [True, True, True, True]),
                (10, "5 2 3 1", "2 8 9 4", [True, True, True, False]),
                (10, "7", "3", [True, False, False, False]),
                (10, "4 3 0", "5", [True, True, False, False]),
                (5, "2 0 1 3", "1 0 4 2", [True, True, False, True]),
                (2, "1 0 0 0", "1", [True, True, True, True])]:
            with self.subTest(base=base, minuend=minuend, subtrahend=subtrahend):
                exercise = Exercise(base, minuend, subtrahend)
                self.assertEqual([exercise.needs(kind) for kind in BORROW_KINDS], needs)

    def test_a_set_link_sets_its_good_entries_and_names_the_others(self):
        self.assertEqual(set_of("?base=5&set=2013-1042,0040-0"),
                         {"base": 5, "exercises": [["2 0 1 3", "1 0 4 2"], ["4 0", "0"]], "note": None})
        self.assertEqual(set_of("base=5&set=75-1,1-2,1-1")["note"],
                         "Príklad 1 zo sady sa nedá vypočítať: číslica 7 v tejto sústave nie je, sú v nej len číslice "
                         "od 0 do 4. Príklad 2 zo sady sa nedá vypočítať: prvé číslo je menšie ako druhé. Ostatné "
                         "príklady sady sú tu.")
        too_long = set_of("base=2&set=" + ",".join(["1-1"] * 21), "en")
        self.assertEqual(len(too_long["exercises"]), 20)
        self.assertEqual(too_long["note"], "A set may have at most 20 exercises; the others are left out.")
        self.assertEqual(set_of("base=12&set=1-1")["exercises"], [])

    def test_the_answers_of_a_worksheet(self):
        self.assertEqual(Exercise(5, "2 0 1 3", "1 0 4 2", "en").sheet(), {
            "result": "2013 − 1042 = 421",
            "steps": ["Units column: In base 5: 3-2=1.", "Second column: In base 5: 5+1-4-0=2.",
                      "Third column: In base 5: 5+0-0-1=4.", "Fourth column: In base 5: 2-1-1=0."]})

    def test_command_line_gives_the_same_as_json(self):
        run = subprocess.run([sys.executable, os.path.join(HERE, "reference.py"), "--json", "5", "2 0 1 3",
                              "1 0 4 2"], capture_output=True, text=True, check=True)
        self.assertEqual(json.loads(run.stdout), Exercise(5, "2 0 1 3", "1 0 4 2").as_json())
        refused = subprocess.run([sys.executable, os.path.join(HERE, "reference.py"), "--json", "5", "1", "2"],
                                 capture_output=True, text=True)
        self.assertEqual(refused.returncode, 2)
        self.assertIn("smaller", refused.stderr)

    def test_serving_answers_each_question_as_the_command_line_would(self):
        questions = [["--json", "5", "2 0 1 3", "1 0 4 2"], ["--json", "5", "1", "2"], ["--json"],
                     ["--text", "teacher's link, instead", "--language", "en"], ["--json", "7", "6 3 2", "5 3 4"]]
        served = subprocess.run([sys.executable, os.path.join(HERE, "reference.py"), "--serve"], check=True,
                                input="".join(json.dumps(question) + "\n" for question in questions),
                                capture_output=True, text=True)
        answers = [json.loads(line) for line in served.stdout.splitlines()]
        self.assertEqual(len(answers), len(questions))
        for question, answer in zip(questions, answers):
            run = subprocess.run([sys.executable, os.path.join(HERE, "reference.py"), *question],
                                 capture_output=True, text=True)
            self.assertEqual(answer, {"out": run.stdout, "error": run.stderr, "status": run.returncode}, question)
        # A refused question is answered as refused, and the next is answered all the same.
        self.assertEqual(answers[1]["status"], 2)
        self.assertIn("smaller", answers[1]["error"])
        self.assertEqual(json.loads(answers[4]["out"])["digits"], [5, 6, 0, 0])


if __name__ == "__main__":
    unittest.main()
