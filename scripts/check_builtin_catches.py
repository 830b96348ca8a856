#!/usr/bin/python3
"""Fails when a built-in family catches an exception only to word it.

The dispatcher (NVRExpressionEvaluator::evaluateFunction) is the one place
the exceptions of the built-ins are caught: a family registers the wording
of each name with its function. A catch in builtins/ that does nothing but
return the exception's text inside a translated message duplicates that
boundary. Lists every such catch as file:line.

A catch that does real work (a fallback, a partial result, a specific
exception turned into a specific message) is not matched. The few kept on
purpose are listed in ALLOWED with the reason.
"""
import os
import re
import sys

# (file, enclosing function): why the catch stays.
ALLOWED = {
    ("builtins/matrices/StructuredMatrixBuiltins.cpp", "guarded"):
        "gallery words a failure by the type of matrix asked for",
}

CATCH = re.compile(r"catch\s*\(\s*const\s+std::(\w+)\s*&\s*(\w+)\s*\)\s*\{")
WORDING = re.compile(r"\btr\(|translate\(|QT_TRANSLATE_NOOP|\bcaught\(|ExceptionText::failure\(")
FUNCTION = re.compile(r"^[A-Za-z][\w:<>,&*\s]*?\b(\w+)\s*\([^;]*$")
HELPER = re.compile(r"^\s*(?:static\s+)?(?:Result|EvaluationResult)\s+(?:\w+::)?caught\s*\(")


def block_after(text, start):
    """The text of the braces opened just before `start`."""
    depth = 1
    i = start
    while i < len(text) and depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return text[start:i - 1]


def enclosing_function(lines, index):
    for k in range(index, -1, -1):
        m = FUNCTION.match(lines[k])
        if m and not lines[k].startswith(" "):
            return m.group(1)
    return ""


def offences(root, relative):
    with open(os.path.join(root, relative), encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    found = []
    for m in CATCH.finditer(text):
        body = block_after(text, m.end()).strip()
        variable = m.group(2)
        statements = [s for s in body.split(";") if s.strip()]
        only_words = (len(statements) == 1 and statements[0].strip().startswith("return")
                      and re.search(r"\b%s\b" % re.escape(variable), body) and WORDING.search(body))
        if not only_words:
            continue
        line = text.count("\n", 0, m.start())
        if (relative, enclosing_function(lines, line)) in ALLOWED:
            continue
        found.append("%s:%d: a catch that only words the exception" % (relative, line + 1))
    for number, line in enumerate(lines, 1):
        if HELPER.match(line):
            found.append("%s:%d: a helper that words caught exceptions" % (relative, number))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    found = []
    for directory, _, files in os.walk(os.path.join(root, "builtins")):
        for name in sorted(files):
            if name.endswith(".cpp"):
                relative = os.path.relpath(os.path.join(directory, name), root)
                found.extend(offences(root, relative))
    for line in sorted(found):
        print(line)
    if found:
        print("%d catch(es) to leave to the built-ins' boundary (register the wording with the name)" % len(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
