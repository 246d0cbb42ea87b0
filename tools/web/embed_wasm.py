#!/usr/bin/env python3
"""Carries the page's program in its one HTML file as text a compressor can
see through, where emcc writes base64, which hides the bytes from gzip and
brotli. The text is a data block of its own (<script type=...
id="program">, which the browser never runs) before the page's script, all
of it ASCII: the browser reads it at its fastest and hands it to the script
without the copy and the scan a string in the script would cost. The bytes
most common in this program take one character each, the rest two: one of
the two last characters, then one more. gloamProgram (in the page's script)
gives the bytes' count, what each character stands for and the small
decoder (program_decoder.wat) with which program.js turns the text back
into the bytes. The program's memory travels in few data segments
(wasm_data.py).

  embed_wasm.py PAGE.html"""
import base64
from collections import Counter
import os
import re
import subprocess
import sys
import tempfile

from wasm_data import joined_data_segments

# NUL (the HTML parser replaces it), the line ends (CR becomes LF) and '<'
# (no "</script>" inside the data block); the quote and the backslash so
# that the text could stand in a string as it is.
UNSAFE = {0x00, 0x0A, 0x0D, 0x22, 0x3C, 0x5C}
CHARACTERS = [c for c in range(128) if c not in UNSAFE]
FIRST_OF_TWO = CHARACTERS[-2]  # it and the last one begin a pair
URI = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]*)"')


def program_text(wasm):
    """(text, one, two): the bytes as ASCII text; one[c] is the byte the
    single character c stands for, two[(first - FIRST_OF_TWO) * 128 + c]
    the byte of a pair."""
    counts = Counter(wasm)
    by_count = sorted(range(256), key=lambda b: (-counts[b], b))
    singles = CHARACTERS[:-2]
    pairs = [(first, c) for first in CHARACTERS[-2:] for c in CHARACTERS]
    one, two, text_of = [0] * 128, [0] * 256, {}
    for b, c in zip(by_count, singles):
        one[c] = b
        text_of[b] = chr(c)
    for b, (first, c) in zip(by_count[len(singles):], pairs):
        two[(first - FIRST_OF_TWO) * 128 + c] = b
        text_of[b] = chr(first) + chr(c)
    return ''.join(text_of[b] for b in wasm), one, two


def checked(wasm):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'page.wasm')
        with open(path, 'wb') as file:
            file.write(wasm)
        result = subprocess.run(['wasm-validate', path], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f'embed_wasm.py: the program with its data segments joined does not validate: '
                     f'{result.stderr.strip()}')
    return wasm


def decoder():
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'program_decoder.wat')
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'decoder.wasm')
        result = subprocess.run(['wat2wasm', source, '-o', path], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f'embed_wasm.py: {source} does not assemble: {result.stderr.strip()}')
        with open(path, 'rb') as file:
            return file.read()


def main(page):
    with open(page, encoding='utf-8') as file:
        html = file.read()
    found = URI.search(html)
    if found is None:
        sys.exit(f'embed_wasm.py: no base64 wasm in {page} (already embedded?)')
    wasm = checked(joined_data_segments(base64.b64decode(found.group(1))))
    text, one, two = program_text(wasm)
    html = html[:found.start()] + 'wasmBinaryFile=""' + html[found.end():]
    script = html.index('<script>')
    table = (f'var gloamProgram={{bytes:{len(wasm)},firstOfTwo:{FIRST_OF_TWO},'
             f'one:[{",".join(map(str, one))}],two:[{",".join(map(str, two))}],'
             f'decoder:[{",".join(map(str, decoder()))}]}};')
    html = (html[:script] + '<script type="application/x-gloambeast-program" id="program">' +
            text + '</script><script>' + table + html[script + len('<script>'):])
    with open(page, 'w', encoding='utf-8') as file:
        file.write(html)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
