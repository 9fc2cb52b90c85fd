# SPDX-License-Identifier: GPL-3.0-or-later

"""The translators' check of one or more catalogs, run by facts/po/check.sh:
whether msgfmt takes each catalog, whether every text of the program is
translated and checked, and whether every translation fits its place (with
the fit_texts program). It names each problem in plain words and exits with
1 if there is any.

    python3 check.py FIT_TEXTS TEMPLATE CATALOG.po...
"""
import os
import subprocess
import sys
import tempfile

import po_file

AFTER_FALLBACK = "until then the program shows the Slovak text"


def entry_problems(language, template, catalog):
    """What keeps entries of the catalog from being shown, one sentence each."""
    wanted = {(entry.context, entry.source): entry for entry in template if entry.source}
    present = {(entry.context, entry.source): entry for entry in catalog if entry.source and not entry.obsolete}
    problems = []
    for key, entry in wanted.items():
        if key not in present:
            problems.append("%s: %s is missing from the catalog: run facts/po/update.sh, then translate it."
                            % (language, entry.describe()))
    for key, entry in present.items():
        where = "%s.po, line %d" % (language, entry.line)
        if key not in wanted:
            problems.append("%s: %s is not a text of the program any more: run facts/po/update.sh."
                            % (where, entry.describe()))
        elif "fuzzy" in entry.flags:
            changed = (' (it was "%s")' % entry.previous_source) if entry.previous_source is not None else ""
            problems.append("%s: %s is marked fuzzy: its Slovak text changed%s or the translation is a guess. "
                            "Check the translation, then remove the fuzzy mark; %s." %
                            (where, entry.describe(), changed, AFTER_FALLBACK))
        elif entry.translation == "":
            problems.append("%s: %s is not translated yet; %s." % (where, entry.describe(), AFTER_FALLBACK))
    for entry in catalog:
        if entry.obsolete and entry.source:
            problems.append("%s.po, line %d: %s is an old text that the program no longer has: delete it."
                            % (language, entry.line, entry.describe()))
    return problems


def format_problems(language, path):
    """What msgfmt finds wrong: numbered places (%1, %2, ...) that differ from the Slovak text's, and the like."""
    run = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True)
    if run.returncode == 0:
        return []
    lines = [line for line in run.stderr.splitlines() if line.strip() and "fatal error" not in line]
    return ["%s: msgfmt --check: %s (such a text is shown in Slovak)" % (language, line.replace(path, language + ".po"))
            for line in lines]


def check(fit_texts, template_path, path):
    language = os.path.basename(path)[:-len(".po")]
    try:
        catalog = po_file.read(path)
    except (ValueError, SyntaxError) as problem:
        return ["%s: the catalog cannot be read (%s); the program is built without %s." % (language, problem, language)]
    problems = format_problems(language, path)
    problems += entry_problems(language, po_file.read(template_path), catalog)
    with tempfile.TemporaryDirectory() as work:
        compiled = os.path.join(work, language + ".mo")
        subprocess.run(["msgfmt", "--endianness=little", "-o", compiled, path], check=True)
        fit = subprocess.run([fit_texts, language, compiled], capture_output=True, text=True)
        if fit.returncode not in (0, 1):
            raise SystemExit(fit.stderr)
        problems += fit.stdout.splitlines()
    if not problems:
        texts = sum(1 for entry in catalog if entry.source and not entry.obsolete)
        print("%s: all %d texts are translated and checked, and each fits its place." % (language, texts))
    return problems


def template_problems(template_path):
    """Texts of the program that tell translators nothing of themselves."""
    return ["%s: %s has no comment for translators: add one that begins with TRANSLATORS above "
            "its Tr()." % (entry.places[0].split(":")[0], entry.describe())
            for entry in po_file.read(template_path) if entry.source and not entry.comments]


def main(fit_texts, template, *catalogs):
    problems = template_problems(template)
    for path in catalogs:
        problems += check(fit_texts, template, path)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
