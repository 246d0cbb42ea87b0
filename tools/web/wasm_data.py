"""The program's initial memory in few data segments. The linker splits it
around every run of zeros, and the offsets and lengths of those segments
(1,500 of them, mostly inside the pictures) cost gzip and brotli more than
the zeros they leave out: segments joined across runs of up to 512 zeros
(six are left) are about 4 KB smaller compressed, and larger raw only by
the zeros they take in."""

# The longest run of zeros a segment takes in rather than ending there.
JOIN_ACROSS = 512


def _leb(data, at, signed=False):
    """The LEB128 number at data[at] and the place after it."""
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return (value - (1 << shift) if signed and byte & 0x40 else value), at


def _put_uleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def _put_sleb(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        done = (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40)
        out.append(byte | (0 if done else 0x80))
        if done:
            return bytes(out)


def _segments(body):
    """The (place, bytes) of each segment of a data section's body; only
    active segments of memory 0 placed by one i32.const are understood."""
    count, at = _leb(body, 0)
    found = []
    for _ in range(count):
        flags, at = _leb(body, at)
        if flags != 0 or body[at] != 0x41:
            raise ValueError('a data segment not placed by i32.const')
        place, at = _leb(body, at + 1, signed=True)
        if place < 0 or body[at] != 0x0B:
            raise ValueError('a data segment not placed by one i32.const')
        length, at = _leb(body, at + 1)
        found.append((place, body[at:at + length]))
        at += length
    if at != len(body):
        raise ValueError('bytes past the last data segment')
    return found


def _sections(wasm):
    """(id, start of its body, end) of each section."""
    at = 8
    while at < len(wasm):
        size, start = _leb(wasm, at + 1)
        yield wasm[at], at, start, start + size
        at = start + size


def joined_data_segments(wasm, join_across=JOIN_ACROSS):
    """wasm with the segments of its data section joined where at most
    join_across bytes lie between them, holding the same memory (segments
    placed later win where they overlap, as when they are loaded); wasm
    itself where it has no data."""
    if wasm[:8] != b'\0asm\x01\0\0\0':
        raise ValueError('not a wasm module')
    segments = [s for section, _, start, end in _sections(wasm) if section == 11
                for s in _segments(wasm[start:end])]
    if not segments:
        return wasm
    low = min(place for place, _ in segments)
    image = bytearray(max(place + len(chunk) for place, chunk in segments) - low)
    spans = []
    for place, chunk in segments:
        image[place - low:place - low + len(chunk)] = chunk
        spans.append((place - low, place - low + len(chunk)))
    joined = []
    for begin, end in sorted(spans):
        if joined and begin - joined[-1][1] <= join_across:
            joined[-1][1] = max(joined[-1][1], end)
        else:
            joined.append([begin, end])
    data = _put_uleb(len(joined)) + b''.join(
        _put_uleb(0) + b'\x41' + _put_sleb(low + begin) + b'\x0b' + _put_uleb(end - begin) +
        bytes(image[begin:end]) for begin, end in joined)
    count = _put_uleb(len(joined))
    out = bytearray(wasm[:8])
    for section, at, start, end in _sections(wasm):
        if section == 11:
            out += bytes([11]) + _put_uleb(len(data)) + data
        elif section == 12:  # the count of data segments
            out += bytes([12]) + _put_uleb(len(count)) + count
        else:
            out += wasm[at:end]
    return bytes(out)
