#!/usr/bin/env python3
"""The functions of the page's program that can really sleep: those that can
reach, through direct calls, indirect calls or the invokes of exception
handling, one of the imports that suspend the program. Only these need
asyncify's instrumentation; an indirect call or an invoke is followed to
every function of the table with its signature. Only our own code makes
such calls into code that sleeps: the C and C++ libraries' indirect calls
(a stream's write, a type's catch test) never reach the game, except through
std::function.

  asyncify_only.py WASM OUT SLEEPING_IMPORT...

WASM is a link of the program without asyncify, with function names
(--profiling-funcs). OUT gets a JSON list of the names, for
-sASYNCIFY_ONLY=@OUT."""
import json
import re
import subprocess
import sys

OURS = re.compile(r'(^|[^:\w])(game|platform|gfx|pictures)::|^main$|^RunGameOnce|'
                  r'^std::__2::__function::')


def objdump(flags, wasm):
    return subprocess.run(['wasm-objdump', *flags, wasm], check=True, text=True,
                          capture_output=True).stdout.splitlines()


def main(wasm, out, sleeping):
    types, sig_of, name_of, imports, table = {}, {}, {}, set(), []
    section = None
    for line in objdump(['-x'], wasm):
        if not line.startswith(' '):
            section = line.split('[')[0]
            continue
        m = re.match(r' - type\[(\d+)\] \((.*)\) -> (.*)', line)
        if m and section == 'Type':
            params = [p.strip() for p in m.group(2).split(',') if p.strip()]
            types[int(m.group(1))] = (tuple(params), m.group(3))
            continue
        m = re.match(r' - func\[(\d+)\] sig=(\d+)(?: <(.*?)>)?( <- .*)?$', line)
        if m and section in ('Import', 'Function'):
            index = int(m.group(1))
            sig_of[index] = int(m.group(2))
            name_of[index] = m.group(3) or f'func{index}'
            if section == 'Import':
                imports.add(index)
            continue
        m = re.match(r'  - elem\[\d+\] = func\[(\d+)\]', line)
        if m and section == 'Elem':
            table.append(int(m.group(1)))

    by_type = {}
    for f in table:
        by_type.setdefault(types[sig_of[f]], set()).add(f)

    def invoke_targets(f):
        # invoke_SIG(function, args...) calls the table's function with args.
        name = name_of[f]
        if 'invoke_' not in name:
            return set()
        params, result = types[sig_of[f]]
        if name.startswith('legalimport$'):
            return set(table)  # its 64-bit arguments come split in two
        return by_type.get((params[1:], result), set())

    calls = {}
    current = None
    for line in objdump(['-d'], wasm):
        m = re.match(r'^[0-9a-f]+ func\[(\d+)\]', line)
        if m:
            current = int(m.group(1))
            calls[current] = set()
            continue
        if current is None:
            continue
        ours = OURS.search(name_of[current]) is not None
        m = re.search(r'\| +call (\d+)', line)
        if m:
            callee = int(m.group(1))
            calls[current].add(callee)
            if ours:
                calls[current] |= invoke_targets(callee)
            continue
        m = re.search(r'\| +call_indirect \d+ \(type (\d+)\)', line)
        if m and ours:
            calls[current] |= by_type.get(types[int(m.group(1))], set())

    callers = {}
    for f, callees in calls.items():
        for c in callees:
            callers.setdefault(c, set()).add(f)
    roots = {f for f in imports if name_of[f] in sleeping}
    missing = set(sleeping) - {name_of[f] for f in roots}
    if missing:
        sys.exit(f'asyncify_only.py: no import {", ".join(sorted(missing))} in {wasm}')
    reach, todo = set(roots), list(roots)
    while todo:
        for caller in callers.get(todo.pop(), ()):
            if caller not in reach:
                reach.add(caller)
                todo.append(caller)
    # emcc reads a '.' in a listed name as a space; '*' matches it.
    names = sorted(name_of[f].replace('.', '*') for f in reach - imports)
    with open(out, 'w') as file:
        json.dump(names, file, indent=0)
    print(f'{len(names)} of {len(calls)} functions can sleep')


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], set(sys.argv[3:]))
