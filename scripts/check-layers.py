#!/usr/bin/env python3
"""Keeps the folders under src/ in layers: a folder includes, and links,
only itself and the folders on the rows below its own.

    python3 scripts/check-layers.py [TREE]

TREE is the project's top folder (the one that holds src/); by default the
one this script lives in. Prints one line per include or link that reaches
up or sideways and exits 1; prints nothing and exits 0 when every one
follows the order. docs/architecture.md draws the same rows.
"""

import pathlib
import re
import sys

# Bottom row first. Folders on one row are peers: neither may use the other.
LAYERS = [
    ["platform/winenv"],
    ["platform/db", "platform/forms", "platform/sheet"],
    ["platform/report", "platform/script"],
    ["foundation"],
    ["controls"],
    ["diskfiles"],
    ["annual", "builders", "exports", "payments"],
    ["returns"],
    ["catalogue"],
    ["launcher"],
    ["app"],
]

ROW = {folder: row for row, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINKS = re.compile(r"target_link_libraries\s*\(\s*(\S+)([^)]*)\)", re.S)
LIBRARY = re.compile(r"add_(?:library|executable)\s*\(\s*(\S+)")


def folder_of(path):
    """The layer folder of a path relative to src/, or None."""
    parts = pathlib.PurePosixPath(path).parts
    for length in (2, 1):
        folder = "/".join(parts[:length])
        if folder in ROW:
            return folder
    return None


def may_use(user, used):
    return user == used or ROW[used] < ROW[user]


def why(user, used):
    if ROW[used] == ROW[user]:
        return f"{user} and {used} are peers"
    return f"{used} is above {user}"


def include_faults(src):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        user = folder_of(path.relative_to(src).as_posix())
        if user is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = folder_of(match.group(1))
            if used is not None and not may_use(user, used):
                faults.append(f"{path.relative_to(src.parent).as_posix()}:{number}: {line.strip()}"
                              f"  ({why(user, used)})")
    return faults


def link_faults(src):
    lists = sorted(src.rglob("CMakeLists.txt"))
    target_folder = {}
    for path in lists:
        folder = folder_of(path.parent.relative_to(src).as_posix() + "/x")
        for target in LIBRARY.findall(path.read_text(encoding="utf-8")):
            if folder is not None:
                target_folder[target] = folder
    faults = []
    for path in lists:
        text = path.read_text(encoding="utf-8")
        for match in LINKS.finditer(text):
            user = target_folder.get(match.group(1))
            if user is None:
                continue
            for word in match.group(2).split():
                used = target_folder.get(word)
                if used is not None and not may_use(user, used):
                    number = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{path.relative_to(src.parent).as_posix()}:{number}: {match.group(1)} links {word}"
                                  f"  ({why(user, used)})")
    return faults


def main(argv):
    tree = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    src = tree / "src"
    if not src.is_dir():
        print(f"check-layers: {src} is not a folder", file=sys.stderr)
        return 2
    faults = include_faults(src) + link_faults(src)
    for fault in faults:
        print(f"layer order broken: {fault}")
    if faults:
        print("A folder under src/ may use only itself and the folders below it "
              "(bottom first, peers in brackets: "
              + " < ".join(row[0] if len(row) == 1 else "[" + " ".join(row) + "]" for row in LAYERS) + ").")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
