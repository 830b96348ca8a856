#!/usr/bin/env python3
"""Packs a target's sources into unity batches (CMake's UNITY_GROUP) so that no
batch holds two files that define the same file-local name.

A unity batch compiles its files as one translation unit, so two files that
each keep a helper of the same name in an anonymous namespace (or a static
one, a file-local type or alias, a file-scope macro) would collide, and so
would two project headers that define one macro name differently. Files are taken in
the given order; each goes into the first open batch that has room and none of
its names.

A test file whose fixture lives in an anonymous namespace while its TEST_F or
TEST_P stand outside it compiles on its own ("-" for its batch): inside a batch
the file is no longer the main file, and GCC warns that each test class
(global) derives from a type of the anonymous namespace. Keeping the tests
inside the anonymous namespace, as most test files do, keeps a file in a batch.

Usage: unity_groups.py BATCH_SIZE FILE...   prints "batch<TAB>file" lines.
"""
import os
import re
import sys

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
RAW_STRING = re.compile(r'R"(\w*)\((.*?)\)\1"', re.S)
BRACE = re.compile(r"\bnamespace\s*(\w*)\s*\{|\{|\}")
TYPE = re.compile(r"(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:final\s*)?(?::(?!:)|\{)")
ALIAS = re.compile(r"using\s+(\w+)\s*=\s*(.*?)\s*;|using\s+([\w:]+::(\w+))\s*;")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DECLARED = re.compile(
    r"(?:\[\[\w+\]\]\s*)?(?:(?:static|inline|constexpr|const|thread_local|extern)\s+)*"
    r"[\w:<>,\s*&]+?[\s*&](\w+)\s*(?:\(|=|\{|\[|;)")
# "class Name" alone on its line: the brace or the bases follow below.
TYPE_BRACE_BELOW = re.compile(r"(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:final\s*)?$")
FORWARD = re.compile(r"(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+\w+\s*(?::\s*\w+\s*)?;")
USING_NAMESPACE = re.compile(r"\busing\s+namespace\s+([\w:]+)\s*;")
MACRO = re.compile(r"\s*#\s*define\s+(\w+)")
METATYPE = re.compile(r"Q_DECLARE_METATYPE\s*\(\s*([\w:<>, ]+?)\s*\)")
NOT_A_DECLARATION = ("namespace", "using namespace", "}", "#", "return", "public", "private",
                     "protected", "TEST", "INSTANTIATE", "Q_", "template")


def strip(text):
    text = RAW_STRING.sub('""', text)
    text = COMMENT.sub("", text)
    return STRING.sub('""', text)


def project_headers(path, root):
    """The project headers a file includes, directly or through other headers."""
    found = []
    pending = [path]
    while pending:
        current = pending.pop()
        with open(current, encoding="utf-8", errors="replace") as f:
            includes = INCLUDE.findall(f.read())
        for include in includes:
            for base in (os.path.dirname(current), root):
                header = os.path.normpath(os.path.join(base, include))
                if os.path.isfile(header):
                    if header not in found:
                        found.append(header)
                        pending.append(header)
                    break
    return found


_HEADER_NAMES = {}


def header_names(header):
    """Names a header declares at namespace scope, by namespace ("" for the
    global one), each with the header as where it comes from."""
    if header not in _HEADER_NAMES:
        with open(header, encoding="utf-8", errors="replace") as f:
            text = f.read()
        names = {"": {}}
        for line in text.split("\n"):
            macro = MACRO.match(line)
            if macro and not macro.group(1).endswith("_H"):
                names[""]["macro " + macro.group(1)] = header
        for namespace, (declared, aliases) in scope_names(text, header=True).items():
            found = names.setdefault(namespace, {})
            found.update(aliases)
            found.update({name: header for name in declared})
        _HEADER_NAMES[header] = names
    return _HEADER_NAMES[header]


def scope_names(text, header):
    """{namespace: (declared names, aliases)} at namespace scope, the
    namespace written as "a::b" ("" for the global and anonymous ones). In a
    source file a function or variable counts only when file-local
    (anonymous namespace or static); in a header every one does."""
    found = {}
    stack = []  # one entry per open brace: a namespace's name, "" (anonymous) or None (a block)
    for line in strip(text).split("\n"):
        at_file_scope = all(kind is not None for kind in stack)
        anonymous = "" in stack
        if at_file_scope and line and not line[0].isspace():
            own, aliases = found.setdefault("::".join(k for k in stack if k), (set(), {}))
            alias = ALIAS.match(line.strip())
            if alias:
                # The same alias or using-declaration again is harmless (an
                # alias outside a namespace names the program's one type).
                if alias.group(4) or anonymous or header:
                    aliases[alias.group(1) or alias.group(4)] = alias.group(2) or alias.group(3)
                continue
            name = declared_name(line.strip(), anonymous or header)
            if name:
                own.add(name)
        for brace in BRACE.finditer(line):
            token = brace.group(0)
            if token.startswith("namespace"):
                stack.append(brace.group(1))
            elif token == "{":
                stack.append(None)
            elif stack:
                stack.pop()
    return found


def file_local_names(path, root):
    """Names a file brings to file scope, each with where it is defined: two
    files of a batch may share a name only when it comes from one header.
    A header's names count where they reach file scope: its global ones, and
    those of a namespace the file opens with a using-directive (inside an
    anonymous namespace that directive holds for the whole batch)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    opened = {""} | set(USING_NAMESPACE.findall(strip(text)))
    names = {}
    for header in project_headers(path, root):
        for namespace, found in header_names(header).items():
            if namespace in opened:
                names.update(found)
    own = {"metatype " + m.group(1) for m in METATYPE.finditer(text)}
    # A macro a file defines again the same way is harmless; another body
    # would take over the rest of the batch.
    for line in text.split("\n"):
        macro = MACRO.match(line)
        if macro:
            names["macro " + macro.group(1)] = line.strip()
    for declared, aliases in scope_names(text, header=False).values():
        names.update(aliases)
        own |= declared
    names.update({name: path for name in own})
    return names


def declared_name(line, anonymous):
    kind = TYPE.match(line) or TYPE_BRACE_BELOW.match(line)
    if kind:
        return kind.group(1)  # a file's own type clashes even outside a namespace
    if FORWARD.match(line):
        return None  # names a type defined elsewhere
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


ANONYMOUS_OR_BRACE = re.compile(r"\bnamespace\s*(\w*)\s*\{|\{|\}")
TEST_WITH_FIXTURE = re.compile(r"\bTEST_[FP]\s*\(\s*(\w+)")
DEFINED_TYPE = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]")


def anonymous_ranges(text):
    ranges, stack = [], []
    for brace in ANONYMOUS_OR_BRACE.finditer(text):
        token = brace.group(0)
        if token == "}":
            if stack:
                anonymous, start = stack.pop()
                if anonymous:
                    ranges.append((start, brace.end()))
        else:
            stack.append((token.startswith("namespace") and not brace.group(1), brace.start()))
    return ranges


def tests_outside_their_fixture(path):
    """True when a TEST_F/TEST_P outside the anonymous namespace names a
    fixture defined inside it."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    ranges = anonymous_ranges(text)
    inside = lambda at: any(start <= at < end for start, end in ranges)
    hidden = {m.group(1) for m in DEFINED_TYPE.finditer(text) if inside(m.start())}
    return any(m.group(1) in hidden and not inside(m.start())
               for m in TEST_WITH_FIXTURE.finditer(text))


def main(argv):
    size = int(argv[1])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    alone = [path for path in argv[2:] if tests_outside_their_fixture(path)]
    for path in alone:
        print(f"-\t{path}")
    batched = [path for path in argv[2:] if path not in alone]
    for index, files in enumerate(batches(batched, size, root)):
        for path in files:
            print(f"{index}\t{path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
