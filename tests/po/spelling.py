#!/usr/bin/env python3
"""Every word of every translation passes Debian's hunspell dictionary for its
language, but for the game's own words listed below.

  spelling.py PO_DIR
Checks each of DICTIONARIES' languages that PO_DIR has a file for. Prints one line "po/CODE.po:LINE: WORD" per word the dictionary does not
know and exits 1 when there is any.
"""
import pathlib
import re
import subprocess
import sys

DICTIONARIES = {"es": "es_ES", "fr": "fr_FR", "de": "de_DE", "it": "it_IT", "pt_BR": "pt_BR"}

# The game's own words: its name, and where the translation plays with
# words as the English does (the drawn-out words, the misspellings, the
# bang). Each is a joke on purpose.
OWN_WORDS = {
    # The game's name, as the screen and the menu write it; the page's
    # missing-feature line names what the browser lacks; key names, as the
    # keys are labelled.
    "*": {"GLOAMBEAST", "Gloambeast", "WebAssembly", "F", "Esc"},
    "es": {
        "SÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ",  # the long yes
        "PIEEEEEE",  # my foot
        "ESCURRRES",  # squease: "escurres"
        "DULSE",  # sweat old clock: "dulce"
        "BOTOM",  # botton: "botón"
        "PUUUM",  # the bang
        "Intro",  # the Enter key, as Spanish keyboards label it
    },
    "fr": {
        "OUIIIIIIIIIIIIIIIII",  # the long yes
        "PIEEEEEED",  # my foot
        "FAUFFILES",  # squease: "faufiles"
        "BOUTTON",  # botton: "bouton"
        "BAAANG",  # the bang
        "Échap",  # the Escape key, as French keyboards label it
    },
    "de": {
        "JAAAAAAAAAAAAAAAAAA",  # the long yes
        "FUUUUUSS",  # my foot
        "QUEDSCHT",  # squease: "quetschst"
        "SÜHSE",  # sweat old clock: "süße"
        "MAUSTASDE",  # botton: "Maustaste"
        "RUUUMS",  # the bang
    },
    "it": {
        "SIIIIIIIIIIIIIIIIII",  # the long yes
        "PIEEEEEDE",  # my foot
        "INFFILI",  # squease: "infili"
        "DOLCIE",  # sweat old clock: "dolce"
        "PULZANTE",  # botton: "pulsante"
        "BAAANG",  # the bang
    },
    "pt_BR": {
        "SIIIIIIIIIIIIIIIIIM",  # the long yes
        "PÉÉÉÉÉÉ",  # my foot
        "ESPREMME",  # squease: "espreme"
        "DOSSE",  # sweat old clock: "doce"
        "BOTÂO",  # botton: "botão"
        "BUUUM",  # the bang
    },
}

STRING = re.compile(r'^\s*(?:msgstr\s+)?"((?:[^"\\]|\\.)*)"\s*$')
WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*(?:-[^\W\d_]+)*")


def translated_lines(po):
    """(line number, text) of every msgstr string but the header's."""
    in_msgstr, header = False, True
    for number, line in enumerate(po.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("msgstr"):
            in_msgstr = True
        elif not line.startswith('"'):
            if in_msgstr:
                header = False
            in_msgstr = False
        match = STRING.match(line) if in_msgstr else None
        if match and not header:
            yield number, match.group(1).replace("\\n", " ")


def unknown_words(dictionary, words):
    """The words hunspell -a does not accept, one asked per line: it answers
    each line with a line per part it checks, then an empty line."""
    run = subprocess.run(["hunspell", "-d", dictionary, "-a"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True)
    groups = run.stdout.split("\n", 1)[1].split("\n\n")
    groups = [g for g in groups if g.strip()]
    if len(groups) != len(words):
        raise SystemExit(f"hunspell gave {len(groups)} answers for {len(words)} words")
    return {word for word, group in zip(words, groups)
            if any(line[:1] in "&#" for line in group.splitlines())}


def main():
    po_dir = pathlib.Path(sys.argv[1])
    wrong = 0
    for code, dictionary in DICTIONARIES.items():
        po = po_dir / f"{code}.po"
        if not po.exists():
            continue
        found = [(n, w) for n, text in translated_lines(po) for w in WORD.findall(text)]
        own = OWN_WORDS["*"] | OWN_WORDS[code]
        asked = sorted({w for _, w in found if w not in own})
        unknown = unknown_words(dictionary, asked)
        for number, word in found:
            if word in unknown:
                print(f"{po_dir.name}/{po.name}:{number}: {word}")
                wrong += 1
        unused = OWN_WORDS[code] - {w for _, w in found}
        for word in sorted(unused):
            print(f"{po_dir.name}/{po.name}: {word} is listed as the game's own word but not used")
            wrong += 1
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
