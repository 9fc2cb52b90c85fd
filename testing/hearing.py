# SPDX-License-Identifier: GPL-3.0-or-later

"""What the voice behind Orca makes of a sentence: espeak-ng, the synthesizer
that speech-dispatcher drives for Orca on Debian, prints the phonemes it
speaks (-x). A sentence with arithmetic is heard as mathematics only when the
voice says the language's own word for minus once for every subtraction, in
that language's voice, at each of Orca's punctuation levels.
"""
import functools
import re
import shutil
import subprocess

# Each language's word for minus as its pupils hear it, written here apart from
# the catalogs, so that a translation that lost its minus is caught.
MINUS = {"sk": "mínus", "en": "minus", "cs": "minus", "hu": "mínusz", "uk": "мінус", "de": "minus", "pl": "minus"}
# And its words for times and plus, for a number read by place value.
TIMES = {"sk": "krát", "en": "times", "cs": "krát", "hu": "szorzata", "uk": "помножити", "de": "mal", "pl": "razy"}
PLUS = {"sk": "plus", "en": "plus", "cs": "plus", "hu": "plusz", "uk": "плюс", "de": "plus", "pl": "plus"}

# Orca's punctuation levels as speech-dispatcher's espeak-ng module hands them
# on: none, the module's short list of signs for "some"
# (EspeakPunctuationList), and every sign for "most".
PUNCTUATION = {"none": [], "some": ["--punct=@+_"], "most": ["--punct"]}

# A consonant at a word's end may be voiced or unvoiced before the next word
# (Polish "minus zero" is heard "m'inuz z'ERO:").
_PAIRS = {a: "[%s%s]" % (a, b) for a, b in ("sz", "zs", "fv", "vf", "kg", "gk", "td", "dt", "pb", "bp", "SZ", "ZS")}
# espeak-ng marks a word that it hands to another language's voice as (en) ... (uk).
_SWITCH = re.compile(r"\(([a-z-]+)\)")


def available():
    return shutil.which("espeak-ng") is not None


def phonemes(text, language, punctuation="none"):
    """The phonemes espeak-ng speaks for `text` in `language`'s voice, on one line."""
    spoken = subprocess.run(["espeak-ng", "-q", "-x", "-v", language] + PUNCTUATION[punctuation] + [text],
                            stdout=subprocess.PIPE, check=True, text=True).stdout
    return " ".join(spoken.split())


def _bare(spoken):
    """Phonemes without stress marks and pauses, which change with a word's place in a sentence."""
    return re.sub(r"[',_!|#]", "", spoken)


@functools.lru_cache(maxsize=None)
def _word_pattern(word, language):
    bare = _bare(phonemes(word, language))
    return re.compile(re.escape(bare[:-1]) + _PAIRS.get(bare[-1], re.escape(bare[-1])))


def _own_voice(spoken, language):
    """The parts of `spoken` said in `language`'s own voice; split() alternates
    a stretch of phonemes with the voice that the next stretch is said in."""
    pieces = _SWITCH.split(spoken)
    own = [pieces[0]]
    for voice, stretch in zip(pieces[1::2], pieces[2::2]):
        own.append(stretch if voice == language else " ")
    return " ".join(own)


def hearing(text, language, punctuation="none", words=MINUS):
    """How often `language`'s own voice says its word of `words` (for minus,
    unless told) in `text`, and the other voices that espeak-ng switches to
    while it says it."""
    spoken = phonemes(text, language, punctuation)
    word = _word_pattern(words[language], language)
    switches = sorted(set(_SWITCH.findall(spoken)) - {language})
    return len(word.findall(_bare(_own_voice(spoken, language)))), switches, spoken
