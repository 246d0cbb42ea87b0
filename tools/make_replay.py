#!/usr/bin/env python3
"""Turns a readable list of mouse commands into a gloambeast replay file.

Each line of the list is one command; '#' starts a comment, which is carried
onto the first replay line the command writes:

    Operate Hotspot2          # a verb and its object (two objects for Use)
    Use KeyItem Hotspot3
    click X Y [BUTTONS]       # press at X,Y, release after the hold
    press X Y [BUTTONS]       # press and keep holding
    release [X Y]             # let go of every button
    wait MS                   # let MS milliseconds of game time pass
    gap MS                    # time from one click to the next (default 5000)
    hold MS                   # how long a click holds its button (default 100)
    include FILE              # the commands of another list (path relative to this one)

Times are on the game clock. The game polls the mouse but does not look at
it during its animations, so the gap is longer than the longest animation a
single command plays (the throw of the clock, under five seconds). A press
and its release that both fall inside one animation would never be seen.

Usage: make_replay.py LIST [OUTPUT]   (OUTPUT defaults to standard output)
"""
import os
import sys

VERBS = {"Operate": (285, 105), "Take": (285, 135), "Use": (285, 165)}
OBJECTS = {
    "Hotspot1": (165, 10), "Hotspot2": (165, 30), "Hotspot3": (165, 50), "Hotspot4": (165, 70),
    "ClockItem": (255, 10), "KeyItem": (255, 30), "RopeItem": (255, 50), "CoinItem": (255, 70),
}


class ReplayWriter:
    def __init__(self):
        self.time = 0
        self.gap = 5000
        self.hold = 100
        self.x, self.y, self.buttons = 0, 0, 0
        self.lines = []
        self.comment = None

    def event(self, x, y, buttons):
        if not (0 <= x <= 319 and 0 <= y <= 199 and 0 <= buttons <= 7):
            raise ValueError(f"mouse state out of range: {x} {y} {buttons}")
        self.x, self.y, self.buttons = x, y, buttons
        line = f"{self.time} {x} {y} {buttons}"
        if self.comment:
            line += f"  # {self.comment}"
            self.comment = None
        self.lines.append(line)

    def click(self, x, y, buttons=1):
        self.event(x, y, buttons)
        self.time += self.hold
        self.event(x, y, 0)
        self.time += self.gap - self.hold

    def command(self, words):
        name, args = words[0], words[1:]
        if name in VERBS:
            expected = 2 if name == "Use" else 1
            if len(args) != expected or any(a not in OBJECTS for a in args):
                raise ValueError(f"{name} takes {expected} object(s) of {', '.join(OBJECTS)}")
            self.click(*VERBS[name])
            for obj in args:
                self.click(*OBJECTS[obj])
        elif name == "click":
            self.click(*map(int, args))
        elif name == "press":
            x, y, *rest = map(int, args)
            self.event(x, y, rest[0] if rest else 1)
            self.time += self.hold
        elif name == "release":
            x, y = map(int, args) if args else (self.x, self.y)
            self.event(x, y, 0)
            self.time += self.hold
        elif name == "wait":
            (ms,) = map(int, args)
            self.time += ms
        elif name == "gap":
            (self.gap,) = map(int, args)
        elif name == "hold":
            (self.hold,) = map(int, args)
        else:
            raise ValueError(f"unknown command {name!r}")
        if self.comment:  # a command that wrote no event keeps its comment as a line
            self.lines.append(f"# {self.comment}")
            self.comment = None


def add_list(writer, path, depth=0):
    if depth > 8:
        raise SystemExit(f"{path}: includes nest too deep")
    with open(path) as f:
        text = f.read()
    source = os.path.basename(path)
    for number, raw in enumerate(text.splitlines(), 1):
        body, _, comment = raw.partition("#")
        words = body.split()
        if not words:
            if comment.strip() and not body.strip() and raw.lstrip().startswith("#"):
                writer.lines.append("#" + comment)
            continue
        if words[0] == "include" and len(words) == 2:
            writer.lines.append(f"# {comment.strip() or 'from ' + words[1]}")
            add_list(writer, os.path.join(os.path.dirname(path), words[1]), depth + 1)
            continue
        writer.comment = comment.strip() or " ".join(words)
        try:
            writer.command(words)
        except (ValueError, TypeError) as error:
            raise SystemExit(f"{source}:{number}: {error}")


def convert(path):
    writer = ReplayWriter()
    writer.lines.append(f"# made from {os.path.basename(path)} by tools/make_replay.py")
    add_list(writer, path)
    return "\n".join(writer.lines) + "\n"


def main(argv):
    if len(argv) not in (2, 3):
        raise SystemExit(__doc__.strip().splitlines()[-1])
    replay = convert(argv[1])
    if len(argv) == 3:
        with open(argv[2], "w") as f:
            f.write(replay)
    else:
        sys.stdout.write(replay)


if __name__ == "__main__":
    main(sys.argv)
