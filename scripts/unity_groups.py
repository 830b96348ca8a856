#!/usr/bin/env python3
"""Packs a target's sources into unity batches (CMake's UNITY_GROUP) so that no
batch holds two files that define the same file-local name.

A unity batch compiles its files as one translation unit, so two files that
each keep a helper of the same name in an anonymous namespace (or a static
one, a file-local type or alias, a file-scope macro) would collide, and so
would two project headers that define one macro name differently. Files are taken in
the given order; each goes into the first open batch that has room and none of
its names.

Usage: unity_groups.py BATCH_SIZE FILE...   prints "batch<TAB>file" lines.
"""
import os
import re
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
RAW_STRING = re.compile(r'R"(\w*)\((.*?)\)\1"', re.S)
BRACE = re.compile(r"\bnamespace\s*(\w*)\s*\{|\{|\}")
TYPE = re.compile(r"(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:final\s*)?[:{]")
ALIAS = re.compile(r"using\s+(\w+)\s*=\s*(.*?)\s*;|using\s+([\w:]+::(\w+))\s*;")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DECLARED = re.compile(
    r"(?:\[\[\w+\]\]\s*)?(?:(?:static|inline|constexpr|const|thread_local|extern)\s+)*"
    r"[\w:<>,\s*&]+?[\s*&](\w+)\s*(?:\(|=|\{|\[|;)")
MACRO = re.compile(r"\s*#\s*define\s+(\w+)")
METATYPE = re.compile(r"Q_DECLARE_METATYPE\s*\(\s*([\w:<>, ]+?)\s*\)")
NOT_A_DECLARATION = ("namespace", "using namespace", "}", "#", "return", "public", "private",
                     "protected", "TEST", "INSTANTIATE", "Q_", "template")


def strip(text):
    text = RAW_STRING.sub('""', text)
    text = COMMENT.sub("", text)
    return STRING.sub('""', text)


def header_macros(path, root):
    """Macros of the project headers a file includes, each with the header defining it."""
    found = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        includes = INCLUDE.findall(f.read())
    for include in includes:
        for base in (os.path.dirname(path), root):
            header = os.path.normpath(os.path.join(base, include))
            if os.path.isfile(header):
                with open(header, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        macro = MACRO.match(line)
                        if macro and not macro.group(1).endswith("_H"):
                            found["macro " + macro.group(1)] = header
                break
    return found


def file_local_names(path, root):
    """Names a file brings to file scope, each with where it is defined: two
    files of a batch may share a name only when it comes from one header."""
    names = header_macros(path, root)
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    own = {"metatype " + m.group(1) for m in METATYPE.finditer(text)}
    # A macro a file defines again the same way is harmless; another body
    # would take over the rest of the batch.
    for line in text.split("\n"):
        macro = MACRO.match(line)
        if macro:
            names["macro " + macro.group(1)] = line.strip()
    stack = []  # one entry per open brace: "ns", "anon" or "block"
    for line in strip(text).split("\n"):
        at_file_scope = all(kind != "block" for kind in stack)
        anonymous = "anon" in stack
        if at_file_scope and line and not line[0].isspace():
            alias = ALIAS.match(line.strip())
            if alias:
                # The same alias or using-declaration again is harmless (an
                # alias outside a namespace names the program's one type).
                if alias.group(4) or anonymous:
                    names[alias.group(1) or alias.group(4)] = alias.group(2) or alias.group(3)
                continue
            name = declared_name(line.strip(), anonymous)
            if name:
                own.add(name)
        for brace in BRACE.finditer(line):
            token = brace.group(0)
            if token.startswith("namespace"):
                stack.append("ns" if brace.group(1) else "anon")
            elif token == "{":
                stack.append("block")
            elif stack:
                stack.pop()
    names.update({name: path for name in own})
    return names


def declared_name(line, anonymous):
    kind = TYPE.match(line)
    if kind:
        return kind.group(1)  # a file's own type clashes even outside a namespace
    if not anonymous and not line.startswith("static "):
        return None
    if line.startswith(NOT_A_DECLARATION):
        return None
    declared = DECLARED.match(line)
    if not declared or declared.group(1) == "operator":
        return None
    if declared.group(1) == "PrintTo":
        # GoogleTest's printer is overloaded on each case type.
        return re.sub(r"\s+", " ", line.split("{")[0])
    return declared.group(1)


def clash(taken, names):
    return any(taken.get(name, origin) != origin for name, origin in names.items())


def batches(paths, size, root):
    open_batches = []  # (names with their origins, files)
    for path in paths:
        names = file_local_names(path, root)
        for taken, files in open_batches:
            if len(files) < size and not clash(taken, names):
                taken.update(names)
                files.append(path)
                break
        else:
            open_batches.append((dict(names), [path]))
    return [files for _, files in open_batches]


def main(argv):
    size = int(argv[1])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for index, files in enumerate(batches(argv[2:], size, root)):
        for path in files:
            print(f"{index}\t{path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
