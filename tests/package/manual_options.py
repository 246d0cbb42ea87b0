#!/usr/bin/env python3
"""The manual page and --help name the same options.

Reads the options from the tags of the manual's OPTIONS section and from the
option lines of the program's --help, both as they are now.
Usage: manual_options.py MANUAL PROGRAM
"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")


def manual_options(path):
    text = open(path, encoding="utf-8").read()
    section = re.search(r"^\.SH OPTIONS\n(.*?)(?=^\.SH )", text, re.S | re.M)
    if not section:
        sys.exit(f"{path}: no OPTIONS section")
    lines = section.group(1).split("\n")
    found = set()
    for before, tag in zip(lines, lines[1:]):
        if before.startswith(".TP"):
            plain = re.sub(r"\\f[BIRP]", "", tag).replace("\\-", "-")
            found.update(OPTION.findall(plain))
    return found


def help_options(program):
    out = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in out.splitlines():
        if line.lstrip().startswith("-"):
            # The option names come before the two spaces that start the text.
            names = re.split(r"\s{2,}", line.strip())[0]
            found.update(OPTION.findall(names))
    return found


def main():
    manual, program = sys.argv[1:3]
    in_manual, in_help = manual_options(manual), help_options(program)
    if not in_help:
        sys.exit("--help lists no options")
    if in_manual != in_help:
        sys.exit(f"only in the manual: {sorted(in_manual - in_help)}; "
                 f"only in --help: {sorted(in_help - in_manual)}")
    print(f"{len(in_help)} options in both: {' '.join(sorted(in_help))}")


main()
