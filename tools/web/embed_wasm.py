#!/usr/bin/env python3
"""Carries the page's program in its one HTML file as text a compressor can
see through: each byte of the wasm is one character of a string (a few that
a script may not hold as they are moved up by 256), where emcc writes
base64, which hides the bytes from gzip and brotli. The page turns the
string back into the bytes (gloamWasm, in page.js). The bytes most common
in this program take the characters of one UTF-8 byte, the rest those of
two: gloamWasmOrder lists the byte each character stands for. The program's
memory travels in few data segments (wasm_data.py).

  embed_wasm.py PAGE.html"""
import base64
from collections import Counter
import os
import re
import subprocess
import sys
import tempfile

from wasm_data import joined_data_segments

# NUL (the HTML parser replaces it), the line ends, the quote and the
# backslash of a string, and '<' (no "</script>" inside the string).
MOVED = {0x00, 0x0A, 0x0D, 0x22, 0x3C, 0x5C}
URI = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]*)"')


def main(page):
    with open(page, encoding='utf-8') as file:
        html = file.read()
    found = URI.search(html)
    if found is None:
        sys.exit(f'embed_wasm.py: no base64 wasm in {page} (already embedded?)')
    wasm = joined_data_segments(base64.b64decode(found.group(1)))
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'page.wasm')
        with open(path, 'wb') as file:
            file.write(wasm)
        checked = subprocess.run(['wasm-validate', path], capture_output=True, text=True)
        if checked.returncode != 0:
            sys.exit(f'embed_wasm.py: the program with its data segments joined does not validate: '
                     f'{checked.stderr.strip()}')
    counts = Counter(wasm)
    by_count = sorted(range(256), key=lambda b: (-counts[b], b))
    slots = [c for c in range(128) if c not in MOVED] + sorted(MOVED) + list(range(128, 256))
    order = [0] * 256
    char = {}
    for b, slot in zip(by_count, slots):
        order[slot] = b
        char[b] = chr(slot + 256) if slot in MOVED else chr(slot)
    text = ''.join(char[b] for b in wasm)
    html = html[:found.start()] + 'wasmBinaryFile=""' + html[found.end():]
    script = html.index('<script>') + len('<script>')
    html = (html[:script] + 'var gloamWasm="' + text + '",gloamWasmOrder=[' +
            ','.join(map(str, order)) + '];' + html[script:])
    with open(page, 'w', encoding='utf-8') as file:
        file.write(html)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
