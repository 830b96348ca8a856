#!/usr/bin/python3
"""Fails when a lower layer includes a higher one or a source file probes for a
project header with __has_include. Lists every offending file:line.

Layers, lowest first; a folder may include its own layer and any lower one.
"""
import os
import re
import sys

LAYERS = [
    ("base",),
    ("core",),
    ("builtins",),
    ("language",),
    ("python",),
    ("commands",),
    ("ui", "debug", "projects"),
    ("app",),
]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}

# Known upward edges that are allowed: (including file, included header).
ALLOWED = set()

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
HAS_INCLUDE = re.compile(r'__has_include\s*\(\s*(?:"([^"]+)"|<([^>]+)>)')


def layer_of(path):
    return path.split("/", 1)[0]


def source_files(root):
    for folder in sorted(LEVEL):
        top = os.path.join(root, folder)
        for directory, _, files in os.walk(top):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def check_file(root, rel):
    problems = []
    own = LEVEL[layer_of(rel)]
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            probe = HAS_INCLUDE.search(line)
            if probe:
                header = probe.group(1) or probe.group(2)
                if probe.group(1) or layer_of(header) in LEVEL:
                    if (rel, header) not in ALLOWED:
                        problems.append(f"{rel}:{number}: __has_include of project header {header}")
                continue
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            target = layer_of(header)
            if target in LEVEL and LEVEL[target] > own and (rel, header) not in ALLOWED:
                problems.append(
                    f"{rel}:{number}: {layer_of(rel)} -> {target} (includes {header})")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    problems = []
    for rel in source_files(root):
        problems.extend(check_file(root, rel))
    if problems:
        print("Layer check failed: a lower layer reaches a higher one", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print("Layer check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
