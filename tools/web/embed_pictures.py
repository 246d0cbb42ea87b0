#!/usr/bin/env python3
"""Writes the page's pictures into a C++ source, so the program holds them.

  embed_pictures.py OUT.cpp LANGUAGE:NAME:FILE...

Each FILE becomes the bytes of the picture NAME of LANGUAGE ("" for the
English ones, which are chunky; a language's are patches on them), listed by
EmbeddedPictures() (backends/web/page_picture_data.h).
"""
import pathlib
import sys


def main(out, entries):
    arrays, rows = [], []
    for i, entry in enumerate(entries):
        language, name, file = entry.split(":", 2)
        data = pathlib.Path(file).read_bytes()
        lines = [",".join(str(b) for b in data[at:at + 40]) for at in range(0, len(data), 40)]
        arrays.append(f"constexpr std::uint8_t kPicture{i}[] = {{\n" + ",\n".join(lines) + "};\n")
        rows.append(f'    {{"{language}", "{name}", kPicture{i}}},\n')
    text = ("// Made by tools/web/embed_pictures.py from the page's pictures.\n"
            '#include "backends/web/page_picture_data.h"\n\n'
            "namespace platform::web {\nnamespace {\n\n" + "".join(arrays) +
            "\nconstexpr EmbeddedPicture kPictures[] = {\n" + "".join(rows) + "};\n\n"
            "}  // namespace\n\n"
            "std::span<const EmbeddedPicture> EmbeddedPictures() { return kPictures; }\n\n"
            "}  // namespace platform::web\n")
    out = pathlib.Path(out)
    if not out.exists() or out.read_text() != text:
        out.write_text(text)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: embed_pictures.py OUT.cpp LANGUAGE:NAME:FILE...")
    main(sys.argv[1], sys.argv[2:])
