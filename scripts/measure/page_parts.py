#!/usr/bin/env python3
"""Where the page's bytes are: the one HTML file split into its program (the
wasm carried as text, tools/web/embed_wasm.py), its script (the rest of the
<script>s) and the HTML and CSS around them, each raw, gzip -9n and
brotli -q 11 compressed alone, beside the whole file.

  scripts/measure/page_parts.py PAGE.html [PAGE.html...]"""
import re
import subprocess
import sys

# The program as a data block with its table, or (in older pages) as one
# string in the script.
PROGRAM = re.compile(r'<script type="application/x-gloambeast-program" id="program">[^<]*</script>|'
                     r'var gloamProgram=\{[^}]*\};|'
                     r'var gloamWasm="[^"]*",gloamWasmOrder=\[[0-9,]*\];')
SCRIPT = re.compile(r'(<script[^>]*>)(.*?)(</script>)', re.S)


def sizes(data):
    gz = subprocess.run(['gzip', '-9n'], input=data, capture_output=True, check=True).stdout
    br = subprocess.run(['brotli', '-q', '11', '-c'], input=data, capture_output=True,
                        check=True).stdout
    return len(data), len(gz), len(br)


def parts(html):
    program = ''.join(PROGRAM.findall(html))
    rest = PROGRAM.sub('', html)
    script = ''.join(m.group(2) for m in SCRIPT.finditer(rest))
    page = SCRIPT.sub(lambda m: m.group(1) + m.group(3), rest)
    return {'whole': html, 'program': program, 'script': script, 'html and css': page}


def main(pages):
    print(f"{'page':40} {'part':13} {'raw':>9} {'gzip -9n':>9} {'brotli':>9}")
    for name in pages:
        with open(name, encoding='utf-8') as file:
            html = file.read()
        for part, text in parts(html).items():
            raw, gz, br = sizes(text.encode('utf-8'))
            print(f'{name:40} {part:13} {raw:9,} {gz:9,} {br:9,}')


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
