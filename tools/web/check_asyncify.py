#!/usr/bin/env python3
"""Runs the page's link (its command line after --) with asyncify's advice
on, and checks that every function of the list was instrumented: a name
that no longer matches would leave a sleeping function uninstrumented.
The advice is shown only when the check fails.

  check_asyncify.py LIST.json -- LINK COMMAND..."""
import json
import subprocess
import sys


def main(argv):
    if len(argv) < 4 or argv[2] != '--':
        sys.exit(__doc__)
    with open(argv[1]) as file:
        listed = len(json.load(file))
    run = subprocess.run([*argv[3:], '-sASYNCIFY_ADVISE'], text=True, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT)
    lines = run.stdout.splitlines()
    # wasm-opt's threads write the advice, at times into each other's lines.
    def is_advice(line):
        return '[asyncify]' in line or 'can change the state' in line

    advice = [line for line in lines if is_advice(line)]
    others = [line for line in lines if not is_advice(line)]
    instrumented = sum(1 for line in advice if line.endswith('only-list to 1'))
    unknown = [line for line in others if 'non-existing function name' in line]
    if others:
        print('\n'.join(others), file=sys.stderr)
    if run.returncode != 0:
        return run.returncode
    if unknown or instrumented != listed:
        print('\n'.join(advice), file=sys.stderr)
        print(f'check_asyncify.py: {instrumented} of the {listed} functions that can sleep '
              'were instrumented', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
