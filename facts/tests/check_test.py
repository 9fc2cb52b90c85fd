# SPDX-License-Identifier: GPL-3.0-or-later

"""The translators' check names each entry that keeps a catalog from being
shown whole, in plain words: which text, which language, what is wrong."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "po"))
import check  # noqa: E402
import po_file  # noqa: E402

TEMPLATE = '''msgid ""
msgstr ""

#: facts/Texts.cpp:86
msgctxt "range hint"
msgid "Výsledkom je číslica od 0 do %1."
msgstr ""

#: facts/Texts.cpp:301
msgctxt "rule name"
msgid "Čiara pod menšiteľom"
msgstr ""

#: facts/Texts.cpp:474
msgctxt "language name"
msgid "Slovenčina"
msgstr ""

#: facts/SetTexts.cpp:226
msgctxt "credits"
msgid "Autori"
msgstr ""
'''

CATALOG = '''msgid ""
msgstr ""
"Language: de\\n"

#, fuzzy, qt-format
#| msgctxt "range hint"
#| msgid "Výsledok je číslica "
#| "od 0 do %1."
msgctxt "range hint"
msgid "Výsledkom je číslica od 0 do %1."
msgstr "Das Ergebnis ist eine Ziffer von 0 bis %1."

msgctxt "rule name"
msgid "Čiara pod menšiteľom"
msgstr ""

msgctxt "language name"
msgid "Slovenčina"
msgstr "Deutsch"

msgctxt "row name"
msgid "Rozdiel"
msgstr "Differenz"

#~ msgctxt "guidance panel name"
#~ msgid "Pokyny"
#~ msgstr "Hinweise"
'''


def written(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    return path


class TemplateProblems(unittest.TestCase):
    def test_a_text_without_a_comment_for_translators_is_named(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__("shutil").rmtree(folder))
        template = written(folder, "velorim.pot", TEMPLATE.replace(
            'msgctxt "rule name"', '#. TRANSLATORS: heard only.\nmsgctxt "rule name"'))
        problems = check.template_problems(template)
        self.assertEqual([problem.split(" has no")[0] for problem in problems],
                         ['facts/Texts.cpp: "Výsledkom je číslica od 0 do %1." (range hint)',
                          'facts/Texts.cpp: "Slovenčina" (language name)', 'facts/SetTexts.cpp: "Autori" (credits)'])


class EntryProblems(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__("shutil").rmtree(folder))
        self.template = po_file.read(written(folder, "velorim.pot", TEMPLATE))
        self.catalog = po_file.read(written(folder, "de.po", CATALOG))

    def test_each_unfinished_entry_is_named_once_in_plain_words(self):
        problems = check.entry_problems("de", self.template, self.catalog)
        expected = [
            'de: "Autori" (credits) is missing from the catalog',
            'de.po, line 5: "Výsledkom je číslica od 0 do %1." (range hint) is marked fuzzy: its Slovak text '
            'changed (it was "Výsledok je číslica od 0 do %1.")',
            'de.po, line 13: "Čiara pod menšiteľom" (rule name) is not translated yet; until then the program '
            'shows the Slovak text.',
            'de.po, line 21: "Rozdiel" (row name) is not a text of the program any more',
            'de.po, line 25: "Pokyny" (guidance panel name) is an old text that the program no longer has: '
            'delete it.',
        ]
        self.assertEqual(len(problems), len(expected), problems)
        for start in expected:
            self.assertEqual(sum(problem.startswith(start) for problem in problems), 1, (start, problems))

    def test_a_finished_catalog_has_no_problem(self):
        finished = [entry for entry in self.template if entry.source]
        for entry in finished:
            entry.translation = "übersetzt"
        self.assertEqual(check.entry_problems("de", self.template, self.template), [])

    def test_the_reader_keeps_flags_previous_texts_and_lines(self):
        fuzzy = next(entry for entry in self.catalog if entry.context == "range hint")
        self.assertEqual((fuzzy.line, fuzzy.flags, fuzzy.previous_source, fuzzy.finished),
                         (5, {"fuzzy", "qt-format"}, "Výsledok je číslica od 0 do %1.", False))
        obsolete = next(entry for entry in self.catalog if entry.context == "guidance panel name")
        self.assertTrue(obsolete.obsolete)
        self.assertFalse(obsolete.finished)


if __name__ == "__main__":
    unittest.main()
