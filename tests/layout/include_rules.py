#!/usr/bin/env python3
"""Checks every #include under src/ and tools/ against the README of its folder.

Each module's README.md has two lines the check reads:
  Includes: platform, gfx        the folders (below src/) it may include besides its own
  Libraries: SDL, flite          the libraries of KNOWN_LIBRARIES it may use
A file follows the nearest README above it. Prints one line per broken rule
and exits 1 when there is any.
"""
import pathlib
import re
import sys

# The outside headers that mark a backend's knowledge: only a module that
# names the library may include them.
KNOWN_LIBRARIES = {
    "SDL": re.compile(r"^SDL[A-Za-z0-9_]*\.h$"),
    "X11": re.compile(r"^X11/"),
    "flite": re.compile(r"^flite/"),
    "emscripten": re.compile(r"^emscripten(\.h|/)"),
    "libpng": re.compile(r"^png\.h$"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".h", ".cpp", ".inc")


def read_rules(readme):
    includes, libraries = None, None
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("Includes:"):
            includes = [w.strip() for w in line[len("Includes:"):].split(",") if w.strip()]
        elif line.startswith("Libraries:"):
            libraries = [w.strip() for w in line[len("Libraries:"):].split(",") if w.strip()]
    if includes is None or libraries is None:
        return None
    includes = [] if includes == ["none"] else includes
    libraries = [] if libraries == ["none"] else libraries
    return includes, libraries


def module_of(file, root):
    folder = file.parent
    while folder != root.parent:
        if (folder / "README.md").exists():
            return folder
        folder = folder.parent
    return None


def check(root):
    root = root.resolve()
    src = root / "src"
    problems = []
    rules = {}
    for top in ("src", "tools"):
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCES or not file.is_file():
                continue
            module = module_of(file, root)
            where = file.relative_to(root)
            if module is None:
                problems.append(f"{where}: no README.md with its include rules above it")
                continue
            if module not in rules:
                rules[module] = read_rules(module / "README.md")
            if rules[module] is None:
                problems.append(f"{module.relative_to(root)}/README.md: no Includes: or Libraries: line")
                rules[module] = ([], [])
            includes, libraries = rules[module]
            own = module.relative_to(src).as_posix() if module.is_relative_to(src) else None
            allowed = set(includes) | ({own} if own else set())
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                if kind == "<":
                    for library, pattern in KNOWN_LIBRARIES.items():
                        if pattern.search(name) and library not in libraries:
                            problems.append(f"{where}:{number}: includes <{name}>, but this module may not use {library}")
                    continue
                if "/" not in name:
                    continue  # beside the file, or a generated file of its own module
                target = (src / name).parent
                if not target.exists():
                    continue  # not below src/: a generated or test header
                folder = target.relative_to(src).as_posix()
                if not any(folder == a or folder.startswith(a + "/") for a in allowed):
                    problems.append(f"{where}:{number}: includes \"{name}\", but may include only "
                                    + ", ".join(sorted(allowed)))
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    problems = check(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
