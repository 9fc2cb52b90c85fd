# SPDX-License-Identifier: GPL-3.0-or-later

"""Every sentence with arithmetic that a screen reader is told, in every
language, as the voice behind Orca speaks it: the language's word for minus
once for every subtraction, in that language's own voice, at each of Orca's
punctuation levels. The sentences are the reference's, which the window's and
the page's tests hold the program to."""
import os
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hearing import MINUS, PLUS, PUNCTUATION, TIMES, available, hearing  # noqa: E402
from reference import LANGUAGES, Exercise  # noqa: E402

# Columns in bases 2, 5 and 10 that borrow and do not, with a borrow coming in and not.
EXERCISES = [
    (2, "1 0 0 0", "1"),        # a chain of borrows through every column
    (5, "2 0 1 3", "1 0 4 2"),  # the tens and hundreds borrow, the others not
    (5, "4 4 0 3", "1 2"),      # the units borrow alone
    (10, "9 8 7 6", "1 2 3 4"),  # no borrow anywhere
]


def subtractions(order):
    """The worked step takes the bottom digit away, and from the second column on the borrow that comes in."""
    return 1 if order == 0 else 2


@unittest.skipUnless(available(), "espeak-ng is missing: install the Debian package espeak-ng")
class HeardAsMathematics(unittest.TestCase):
    def test_every_language_has_its_word_for_minus(self):
        self.assertEqual(sorted(MINUS), sorted(LANGUAGES))

    def test_the_worked_step_and_the_picture_say_minus_for_every_subtraction(self):
        told = []
        for language in LANGUAGES:
            for base, minuend, subtrahend in EXERCISES:
                exercise = Exercise(base, minuend, subtrahend, language)
                told += [(language, exercise.heard_wrong(order), subtractions(order)) for order in range(4)]
                # The sentences of the column as dots, heard through its button.
                told += [(language, exercise.picture(order)["words"], subtractions(order)) for order in range(4)]
                # Before a digit is tried, the picture says no arithmetic at all.
                told += [(language, exercise.picture(order, tried=False)["words"], 0) for order in range(4)]
            told.append((language, exercise.heard_new_exercise(), 1))
            # An exercise of a worksheet on the screen.
            told.append((language, exercise.heard_on_sheet(1), 1))
        cases = [(language, sentence, expected, punctuation)
                 for language, sentence, expected in told for punctuation in PUNCTUATION]
        # Each hearing starts espeak-ng anew; several at once keep the test short.
        with ThreadPoolExecutor(4) as pool:
            heard = list(pool.map(lambda case: hearing(case[1], case[0], case[3]), cases))
        for (language, sentence, expected, punctuation), (minus, switches, spoken) in zip(cases, heard):
            with self.subTest(language=language, punctuation=punctuation, sentence=sentence):
                self.assertEqual(minus, expected, spoken)
                # Every sign spoken at the level "most" is named by espeak-ng itself, in
                # English for a language that has no names of its own for them (Ukrainian);
                # at the other levels the voice never leaves the language.
                if punctuation != "most":
                    self.assertEqual(switches, [], spoken)

    def test_the_numbers_by_place_value_say_times_for_every_digit_and_plus_between(self):
        # "2·125 + 0·25" seen; the voice drops the "·" and says "2 125": heard, the signs are words.
        cases = []
        for language in LANGUAGES:
            for base, minuend, subtrahend in EXERCISES:
                exercise = Exercise(base, minuend, subtrahend, language)
                for shown, said in zip((minuend, subtrahend), exercise.picture(0)["heardNumbers"]):
                    digits = len(shown.split(" "))
                    cases += [(language, said, punctuation, words, expected)
                              for punctuation in PUNCTUATION
                              for words, expected in ((TIMES, digits), (PLUS, digits - 1), (MINUS, 0))]
        with ThreadPoolExecutor(4) as pool:
            heard = list(pool.map(lambda case: hearing(case[1], case[0], case[2], case[3]), cases))
        for (language, said, punctuation, words, expected), (count, switches, spoken) in zip(cases, heard):
            with self.subTest(language=language, punctuation=punctuation, sentence=said, word=words[language]):
                self.assertEqual(count, expected, spoken)
                if punctuation != "most":
                    self.assertEqual(switches, [], spoken)

    def test_a_sentence_that_lost_its_minus_is_caught(self):
        # What the voice of Debian 12 made of the panel's signs: the minus
        # dropped, "5 plus 1 4 0 equals 2"; the hearing must notice.
        for language in LANGUAGES:
            heard = Exercise(5, "2 0 1 3", "1 0 4 2", language).heard_worked_step(1)
            dropped = heard.replace(MINUS[language] + " ", "")
            self.assertNotEqual(dropped, heard)
            for punctuation in PUNCTUATION:
                with self.subTest(language=language, punctuation=punctuation):
                    self.assertEqual(hearing(dropped, language, punctuation)[0], 0)


if __name__ == "__main__":
    unittest.main()
