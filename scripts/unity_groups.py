#!/usr/bin/env python3
"""Packs a target's sources into unity batches (CMake's UNITY_GROUP) so that no
batch holds two files that define the same file-local name.

A unity batch compiles its files as one translation unit, so two files that
each keep a helper of the same name in an anonymous namespace (or a static
one, a file-local type, a file-scope macro) would collide. Files are taken in
the given order; each goes into the first open batch that has room and none of
its names.

Usage: unity_groups.py BATCH_SIZE FILE...   prints "batch<TAB>file" lines.
"""
import re
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
RAW_STRING = re.compile(r'R"(\w*)\((.*?)\)\1"', re.S)
BRACE = re.compile(r"\bnamespace\s*(\w*)\s*\{|\{|\}")
TYPE = re.compile(r"(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:final\s*)?[:{]")
ALIAS = re.compile(r"using\s+(\w+)\s*=")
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


def file_local_names(path):
    """Names a file defines at file scope that another file of its batch may also define."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    names = {"metatype " + m.group(1) for m in METATYPE.finditer(text)}
    stack = []  # one entry per open brace: "ns", "anon" or "block"
    for line in strip(text).split("\n"):
        macro = MACRO.match(line)
        if macro:
            names.add("macro " + macro.group(1))
        at_file_scope = all(kind != "block" for kind in stack)
        anonymous = "anon" in stack
        if at_file_scope and line and not line[0].isspace():
            name = declared_name(line.strip(), anonymous)
            if name:
                names.add(name)
        for brace in BRACE.finditer(line):
            token = brace.group(0)
            if token.startswith("namespace"):
                stack.append("ns" if brace.group(1) else "anon")
            elif token == "{":
                stack.append("block")
            elif stack:
                stack.pop()
    return names


def declared_name(line, anonymous):
    kind = TYPE.match(line)
    if kind:
        return kind.group(1)  # a file's own type clashes even outside a namespace
    if not anonymous and not line.startswith("static "):
        return None
    alias = ALIAS.match(line)
    if alias:
        return alias.group(1)
    if line.startswith(NOT_A_DECLARATION):
        return None
    declared = DECLARED.match(line)
    return declared.group(1) if declared and declared.group(1) != "operator" else None


def batches(paths, size):
    open_batches = []  # (names, files)
    for path in paths:
        names = file_local_names(path)
        for taken, files in open_batches:
            if len(files) < size and not (taken & names):
                taken |= names
                files.append(path)
                break
        else:
            open_batches.append((set(names), [path]))
    return [files for _, files in open_batches]


def main(argv):
    size = int(argv[1])
    for index, files in enumerate(batches(argv[2:], size)):
        for path in files:
            print(f"{index}\t{path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
