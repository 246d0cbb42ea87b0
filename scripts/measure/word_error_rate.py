#!/usr/bin/env python3
"""The word error rate of what was heard (DIR/NNN.heard) against the words
meant (DIR/NNN.txt), over every pair in DIR, as "E% (ERRORS of WORDS words)".
Case, and in the words meant everything but letters and apostrophes, are
left aside.
    word_error_rate.py DIR"""
import glob, re, sys


def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower()).split()


def distance(a, b):
    d = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, d[0] = d[0], i
        for j, y in enumerate(b, 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (x != y))
    return d[len(b)]


errors = total = 0
for ref in sorted(glob.glob(sys.argv[1] + "/*.txt")):
    meant = words(open(ref).read())
    heard = open(ref[:-4] + ".heard").read().lower().split()
    errors += distance(meant, heard)
    total += len(meant)
print(f"{100 * errors / max(total, 1):.1f}% ({errors} of {total} words)")
