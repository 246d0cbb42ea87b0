#!/usr/bin/env python3
"""Wall times of a slide and of the winning sequence in a real window, from
the modification times of the screenshots the game writes after each answer.

A replay plays in the window in real time: each mouse query waits until the
game clock's time since the start, so the game is back in step with the wall
clock whenever it waits for the mouse. Of two answers whose commands were
entered at replay times p1 and p2, the first with no animation, the second
comes (p2 - p1) + the second command's animation later in wall time.

Usage: timing.py REPLAY SHOTS_DIR
"""
import os
import sys


def command_presses(replay):
    """The replay time of the last press of each command, by its comment."""
    presses, comment, last_press = {}, None, None
    for line in open(replay):
        body, _, note = line.partition("#")
        words = body.split()
        if len(words) != 4:
            continue
        ms, buttons = int(words[0]), int(words[3])
        if note.strip():
            if comment is not None:
                presses[comment] = last_press
            comment = note.strip()
        if buttons:
            last_press = ms
    presses[comment] = last_press
    return presses


def main(replay, shots_dir):
    shots = sorted(os.listdir(shots_dir))
    mtime = [os.stat(os.path.join(shots_dir, s)).st_mtime_ns / 1e6 for s in shots]
    presses = command_presses(replay)

    def press_of(text):
        return next(ms for note, ms in presses.items() if text in note)

    # Answers are numbered from 1 in the order shown (see moments.list):
    # 4 entering the rope room, 5 the rope taken (the slide), 38 the first
    # line of the winning sequence, 45 its last answer, 46 the end.
    enter, take = press_of("into the rope room"), press_of("the rope slides into the inventory")
    slide = (mtime[4] - mtime[3]) - (take - enter)
    print(f"slide: 91 ticks took {slide:.1f} ms of wall time "
          f"(described 1820 ms, {100 * (slide - 1820) / 1820:+.2f}%)")
    answers = mtime[44] - mtime[37]
    print(f"winning sequence, first to last answer (720 ticks of pauses): {answers:.1f} ms "
          f"(described 14400 ms, {100 * (answers - 14400) / 14400:+.2f}%)")
    whole = mtime[45] - mtime[37]
    print(f"winning sequence, first answer to the end (1420 ticks): {whole:.1f} ms "
          f"(described 28400 ms, {100 * (whole - 28400) / 28400:+.2f}%)")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
