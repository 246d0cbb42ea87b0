#!/usr/bin/env python3
"""Shortens the page's one script with terser (its local names, and what
terser's compressor folds without changing behaviour; no property is
renamed, so every field the page and its tests read keeps its name). The
program's base64, which terser need not read, is set aside while it runs.

  minify_script.py PAGE.html TERSER [ARG...]"""
import re
import subprocess
import sys

URI = re.compile(r'data:application/octet-stream;base64,[A-Za-z0-9+/=]+')
HOLDER = 'data:application/octet-stream;base64,GLOAM_PROGRAM'


def main(page, terser):
    with open(page, encoding='utf-8') as file:
        html = file.read()
    start = html.index('<script>') + len('<script>')
    end = html.index('</script>', start)
    script = html[start:end]
    program = URI.findall(script)
    if len(program) != 1:
        sys.exit(f'minify_script.py: {page} holds {len(program)} base64 programs, not one')
    script = script.replace(program[0], HOLDER)
    done = subprocess.run(terser + ['--compress', '--mangle'], input=script, text=True,
                          capture_output=True)
    if done.returncode != 0 or HOLDER not in done.stdout:
        sys.exit(f'minify_script.py: terser failed on {page}:\n{done.stderr}')
    script = done.stdout.strip().replace(HOLDER, program[0])
    with open(page, 'w', encoding='utf-8') as file:
        file.write(html[:start] + script + html[end:])


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
