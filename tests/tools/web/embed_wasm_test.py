"""The page's program as text: only characters the HTML parser hands on
unchanged, and the page's own decoder (program_decoder.wat, run in node)
gives back every byte."""
import json
import os
import random
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'tools', 'web'))
from embed_wasm import FIRST_OF_TWO, UNSAFE, decoder, program_text  # noqa: E402

# The decoder with the page's memory layout (program.js).
DECODE = r'''
const {one, two, text, bytes, decoder, firstOfTwo} = JSON.parse(require('fs').readFileSync(0));
const {memory, decode} = new WebAssembly.Instance(new WebAssembly.Module(Uint8Array.from(decoder))).exports;
const kText = 384, at = kText + text.length, end = at + bytes;
if (end > memory.buffer.byteLength) memory.grow(Math.ceil((end - memory.buffer.byteLength) / 65536));
const heap = new Uint8Array(memory.buffer);
heap.set(one, 0);
heap.set(two, 128);
new TextEncoder().encodeInto(text, heap.subarray(kText, at));
decode(kText, at, end, firstOfTwo);
process.stdout.write(JSON.stringify(Array.from(heap.subarray(at, end))));
'''


def decoded(text, one, two, count):
    given = json.dumps({'one': one, 'two': two, 'text': text, 'bytes': count,
                        'decoder': list(decoder()), 'firstOfTwo': FIRST_OF_TWO})
    out = subprocess.run(['node', '-e', DECODE], input=given, capture_output=True, text=True,
                         check=True).stdout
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
