"""The page's program with its data segments joined across short runs of
zeros: the memory it starts with is the same, every other section is
kept, and what the rewrite does not understand is refused rather than
guessed at."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'tools', 'web'))
from wasm_data import joined_data_segments  # noqa: E402

HEADER = b'\0asm\x01\0\0\0'
MEMORY = bytes([5, 3, 1, 0, 1])  # one memory of at least a page
TYPES = bytes([1, 4, 1, 0x60, 0, 0])  # one type, () -> ()


def section(kind, body):
    assert len(body) < 128
    return bytes([kind, len(body)]) + body


def active(place, chunk):
    assert place < 64 and len(chunk) < 128  # one-byte LEB128s
    return bytes([0, 0x41, place, 0x0B, len(chunk)]) + chunk


def module(*segments, count=True):
    data = bytes([len(segments)]) + b''.join(segments)
    return (HEADER + section(1, TYPES) + section(5, MEMORY) +
            (section(12, bytes([len(segments)])) if count else b'') + section(11, data))


def sections_of(wasm):
    """{id: body} of a module whose sections are under 128 bytes."""
    at, found = 8, {}
    while at < len(wasm):
        found[wasm[at]] = wasm[at + 2:at + 2 + wasm[at + 1]]
        at += 2 + wasm[at + 1]
    return found


def memory_of(wasm):
    """The first 64 bytes of memory a module starts with, read back by hand,
    and its count of data segments."""
    memory = bytearray(64)
    body = sections_of(wasm)[11]
    i = 1
    for _ in range(body[0]):
        place, length = body[i + 2], body[i + 4]
        memory[place:place + length] = body[i + 5:i + 5 + length]
        i += 5 + length
    return bytes(memory), body[0]


class JoinedDataSegments(unittest.TestCase):
    def test_the_memory_is_the_same_in_fewer_segments(self):
        # Joined across at most 8 zeros here.
        cases = {
            'segments with short runs of zeros between': (
                (active(1, b'ab'), active(9, b'c'), active(18, b'de')), 1),
            'out of order': ((active(9, b'de'), active(1, b'ab')), 1),
            'overlapping: the later wins': ((active(2, b'abcd'), active(3, b'XY')), 1),
            'touching': ((active(2, b'ab'), active(4, b'cd')), 1),
            'a longer run of zeros keeps them apart': (
                (active(1, b'ab'), active(12, b'c'), active(20, b'd'), active(40, b'e')), 3),
            'one already': ((active(4, b'abc'),), 1),
        }
        for what, (segments, left) in cases.items():
            for count in (True, False):
                with self.subTest(what, data_count=count):
                    wasm = module(*segments, count=count)
                    merged = joined_data_segments(wasm, join_across=8)
                    self.assertEqual(memory_of(merged), (memory_of(wasm)[0], left))
                    kept, before = sections_of(merged), sections_of(wasm)
                    self.assertEqual(list(kept), list(before), 'the sections in their order')
                    self.assertEqual((kept[1], kept[5]), (before[1], before[5]))
                    if count:
                        self.assertEqual(kept[12], bytes([left]))

    def test_a_module_without_data_is_kept_as_it_is(self):
        wasm = HEADER + section(1, TYPES) + section(5, MEMORY)
        self.assertEqual(joined_data_segments(wasm), wasm)

    def test_what_it_does_not_understand_is_refused(self):
        passive = bytes([1, 2]) + b'ab'
        two_instructions = bytes([0, 0x41, 4, 0x41, 4, 0x0B, 1]) + b'a'
        cases = {
            'not wasm': b'\0elf\x01\0\0\0',
            'a passive segment': module(passive),
            'placed by more than one instruction': module(two_instructions),
            'placed below zero': module(bytes([0, 0x41, 0x7F, 0x0B, 1]) + b'a'),
        }
        for what, wasm in cases.items():
            with self.subTest(what), self.assertRaises(ValueError):
                joined_data_segments(wasm)


if __name__ == '__main__':
    unittest.main()
