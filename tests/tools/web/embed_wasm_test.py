"""The page's program as text: only characters the HTML parser hands on
unchanged, and the page's own program.js with its decoder
(program_decoder.wat), run in node, gives back every byte."""
import json
import os
import random
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'tools', 'web'))
from embed_wasm import FIRST_OF_TWO, UNSAFE, decoder, program_text  # noqa: E402

PROGRAM_JS = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'src', 'backends', 'web',
                          'program.js')

# The page's own program.js, run in node with the page around it stood in
# for: the data block's text, gloamProgram, and a compile that keeps the
# bytes it is handed.
DECODE = r'''
const fs = require('fs'), vm = require('vm');
const {text, ...program} = JSON.parse(fs.readFileSync(0));
let bytes = null;
const context = {
  document: {getElementById: () => ({text, remove() {}})},
  gloamProgram: program, Module: {}, TextEncoder,
  WebAssembly: {Module: WebAssembly.Module, Instance: WebAssembly.Instance,
                compile(given) { bytes = Array.from(given); return new Promise(() => {}); }},
};
vm.runInNewContext(fs.readFileSync(process.argv[1], 'utf8'), context);
process.stdout.write(JSON.stringify(bytes));
'''


def decoded(text, one, two, count):
    given = json.dumps({'one': one, 'two': two, 'text': text, 'bytes': count,
                        'decoder': list(decoder()), 'firstOfTwo': FIRST_OF_TWO})
    out = subprocess.run(['node', '-e', DECODE, PROGRAM_JS], input=given, capture_output=True,
                         text=True, check=True).stdout
    return bytes(json.loads(out))


class ProgramText(unittest.TestCase):
    def test_every_byte_comes_back(self):
        rng = random.Random(20)
        cases = {
            # Some values far more common than others, as in a program, so
            # that both single characters and pairs are used.
            'every value, skewed': bytes(range(256)) * 3 + bytes(rng.choice(range(40)) for _ in range(5000)),
            'few values: single characters only': bytes(rng.choice(b'\0\n\r"<\\~\x7f') for _ in range(900)),
            'one byte': b'\xff',
            'nothing': b'',
        }
        for what, wasm in cases.items():
            with self.subTest(what):
                text, one, two = program_text(wasm)
                self.assertTrue(all(0 < ord(c) < 128 and ord(c) not in UNSAFE for c in text), what)
                self.assertEqual(decoded(text, one, two, len(wasm)), wasm)

    def test_the_most_common_bytes_take_one_character(self):
        wasm = bytes([7]) * 100 + bytes(range(256))
        text, _, _ = program_text(wasm)
        self.assertEqual(text[:100], text[0] * 100)
        self.assertLess(ord(text[0]), FIRST_OF_TWO)
        self.assertEqual(len(text), 100 + 256 + (256 - (len(range(128)) - len(UNSAFE) - 2)))


if __name__ == '__main__':
    unittest.main()
