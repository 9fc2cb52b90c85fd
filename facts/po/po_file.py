# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads gettext PO files with the standard library alone, for the
translators' check and for the tests' reference: each entry's context, its
Slovak text (msgid), its translation, its flags ("fuzzy", ...), its comments
for translators (#.), where the code has it (#:), the Slovak text it was
translated from where that has changed since (#| msgid), whether it is
obsolete (#~), and the line it starts on.
"""
import ast


class Entry:
    def __init__(self, line):
        self.line = line
        self.context = None
        self.source = ""
        self.translation = ""
        self.flags = set()
        self.previous_source = None
        self.obsolete = False
        self.comments = []  # the comments for translators (#.)
        self.places = []  # where the code has it (#:), as "facts/Texts.cpp:41"

    @property
    def finished(self):
        """Translated, checked and in use: the program shows its translation."""
        return not self.obsolete and "fuzzy" not in self.flags and self.translation != ""

    def describe(self):
        return '"%s" (%s)' % (self.source, self.context) if self.context else '"%s"' % self.source


def _string(text):
    return ast.literal_eval(text) if text.startswith('"') else ""


def read(path):
    """The entries of the PO file at `path`, the header (whose source is empty) first."""
    entries = []
    entry = None
    field = None
    with open(path, encoding="utf-8") as lines:
        for number, raw in enumerate(lines, 1):
            line = raw.strip()
            obsolete = line.startswith("#~")
            if obsolete:
                line = line[2:].strip()
            previous = line.startswith("#|")
            if previous:
                line = line[2:].strip()
            if not line:
                entry = None
                continue
            if entry is None:
                entry = Entry(number)
                entries.append(entry)
            entry.obsolete = entry.obsolete or obsolete
            if line.startswith("#,"):
                entry.flags.update(flag.strip() for flag in line[2:].split(","))
            elif line.startswith("#."):
                entry.comments.append(line[2:].strip())
            elif line.startswith("#:"):
                entry.places += line[2:].split()
            elif line.startswith("#"):
                continue
            elif previous:
                if line.startswith("msgid "):
                    entry.previous_source = _string(line[6:])
                    field = "previous_source"
                elif line.startswith('"'):
                    entry.previous_source += _string(line)
            else:
                keyword, _, rest = line.partition(" ")
                if line.startswith('"'):
                    setattr(entry, field, getattr(entry, field) + _string(line))
                    continue
                field = {"msgctxt": "context", "msgid": "source", "msgstr": "translation"}.get(keyword)
                if field is None:
                    raise ValueError("%s:%d: cannot read %r" % (path, number, line))
                setattr(entry, field, _string(rest))
    return entries


def finished_translations(path):
    """{(context, Slovak text): translation} of the entries that the program shows translated."""
    return {(entry.context, entry.source): entry.translation for entry in read(path) if entry.source and entry.finished}
