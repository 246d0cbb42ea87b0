#!/usr/bin/env python3
"""Records what SDL's disk sound driver plays into a FIFO as a WAV file on
the wall clock: the driver writes in real time while the device is open,
and each stretch after the device opened again is placed at the moment it
arrives, so the gaps while the game's sound device is closed stay in the
recording as silence. Writes the recording's start on the
monotonic clock, in seconds, to OUT.start, and for each piece as it came
its end in samples and its arrival, to OUT.pieces. Stops on SIGTERM.
    capture_sound.py FIFO OUT.wav [RATE]"""
import os, signal, sys, time, wave

fifo, out = sys.argv[1], sys.argv[2]
rate = int(sys.argv[3]) if len(sys.argv) > 3 else 48000
fd = os.open(fifo, os.O_RDWR)  # never sees an end while the game reopens it
start = time.monotonic()
with open(out + ".start", "w") as f:
    f.write(f"{start:.6f}\n")
timeline = bytearray()
pieces = []
kGap = 1.5  # seconds: a reader that fell behind is never that late; a closed device is longer


class Stop(Exception):
    pass


def stop(*_):
    raise Stop()


signal.signal(signal.SIGTERM, stop)
pending = b""
try:
    while True:
        piece = os.read(fd, 65536)
        now = time.monotonic()
        piece = pending + piece
        usable = len(piece) - len(piece) % 2
        piece, pending = piece[:usable], piece[usable:]
        # The piece ends now. The driver writes without a break while the
        # device is open, so a piece that comes a little late (this reader
        # was not scheduled at once) follows the last; only a long gap is
        # the device closed, and stays in as silence.
        begin = (int((now - start) * rate) - len(piece) // 2) * 2
        if begin - len(timeline) > kGap * rate * 2:
            timeline.extend(bytes(begin - len(timeline)))
        timeline.extend(piece)
        pieces.append((len(timeline) // 2, now))
except Stop:
    pass
with open(out + ".pieces", "w") as f:
    f.writelines(f"{end} {at:.6f}\n" for end, at in pieces)
with wave.open(out, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(bytes(timeline))
