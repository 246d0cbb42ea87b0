#!/usr/bin/env python3
"""The include check itself, on a small tree that breaks each kind of rule."""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import include_rules  # noqa: E402

CASES = {
    # file: (text, the broken rules it must report)
    "src/game/ok.cpp": ('#include "platform/platform.h"\n#include "game/rooms/room.h"\n#include <vector>\n', 0),
    "src/game/rooms/room.h": ('#include "backends/sdl/window.h"\n', 1),
    "src/game/loud.cpp": ("#include <SDL.h>\n#include <flite/flite.h>\n", 2),
    "src/backends/sdl/window.h": ("#include <SDL.h>\n#include <png.h>\n", 1),
    "src/platform/platform.h": ('#include "game/ok.h"\n', 1),
}
READMES = {
    "src/game": "Includes: platform\nLibraries: none\n",
    "src/backends/sdl": "Includes: platform\nLibraries: SDL\n",
    "src/platform": "Includes: none\nLibraries: none\n",
}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "tools").mkdir()
        for folder, text in READMES.items():
            (root / folder).mkdir(parents=True, exist_ok=True)
            (root / folder / "README.md").write_text(text)
        for name, (text, _) in CASES.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        (root / "src/loose.cpp").write_text("\n")
        problems = include_rules.check(root)
    failed = 0
    for name, (_, expected) in list(CASES.items()) + [("src/loose.cpp", ("", 1))]:
        found = [p for p in problems if p.startswith(name + ":")]
        if len(found) != expected:
            print(f"FAIL {name}: expected {expected} problems, found {found}")
            failed += 1
    print(f"{len(CASES) + 1 - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
