#!/usr/bin/python3
"""Fails when DESIGN.md's map of the layers misses a header of the product or
names a class whose header is gone. Lists every gap.

The map is the tables under "## Map of the layers": each row names a folder
(left blank, the row above's folder holds) and, in backquotes, the classes
whose headers (<folder>/<Class>.h) it describes.

Usage: check_map.py [ROOT]
"""
import os
import re
import sys

LAYERS = ["base", "core", "builtins", "language", "python", "commands",
          "ui", "debug", "projects", "app"]
MAP_HEADING = "## Map of the layers"
NAME = re.compile(r"`([A-Za-z_]\w*)`")
FOLDER = re.compile(r"`([\w/]+)/`")


def product_headers(root):
    found = set()
    for layer in LAYERS:
        for directory, _, files in os.walk(os.path.join(root, layer)):
            for name in files:
                if name.endswith(".h"):
                    folder = os.path.relpath(directory, root).replace(os.sep, "/")
                    found.add((folder, name[:-2]))
    return found


def map_rows(design):
    """(folder, class) pairs of the map's tables, with the line of each."""
    rows = {}
    in_map = False
    folder = None
    for number, line in enumerate(design.split("\n"), 1):
        if line.startswith("## "):
            in_map = line.startswith(MAP_HEADING)
            continue
        if not in_map or not line.startswith("|") or line.startswith("|---"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 3 or cells[0] == "Folder":
            continue
        named = FOLDER.fullmatch(cells[0])
        if named:
            folder = named.group(1)
        if folder is None:
            continue
        for name in NAME.findall(cells[1]):
            rows.setdefault((folder, name), number)
    return rows


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                           else os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(root, "DESIGN.md"), encoding="utf-8") as f:
        rows = map_rows(f.read())
    headers = product_headers(root)
    problems = [f"  {folder}/{name}.h: no row in the `{folder}/` table of its layer"
                for folder, name in sorted(headers - set(rows))]
    problems += [f"  DESIGN.md:{rows[key]}: `{key[1]}` has no header {key[0]}/{key[1]}.h"
                 for key in sorted(set(rows) - headers)]
    if problems:
        print("Map check failed: DESIGN.md's map of the layers and the headers differ",
              file=sys.stderr)
        print("\n".join(problems), file=sys.stderr)
        return 1
    print(f"Map check passed ({len(headers)} headers)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
