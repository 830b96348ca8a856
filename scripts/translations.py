#!/usr/bin/python3
"""Keeps the en and zh_CN catalogues in step with the texts in the code.

  translations.py check  ROOT [LUPDATE]   fails when a text of the code is missing from a
                                          catalogue or a Chinese text has no English wording
  translations.py update ROOT [LUPDATE]   adds the code's texts to both catalogues (existing
                                          wordings stay); Chinese texts keep their own wording
                                          in zh_CN; then lists the texts English still lacks

The texts are collected by Qt's lupdate, so the contexts are the ones tr() and
QCoreApplication::translate() use at run time.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_FOLDERS = ["base", "core", "builtins", "language", "python", "commands",
                  "ui", "debug", "projects", "app"]
CATALOGUES = {"en": "resources/translations/nuvrel_en.ts",
              "zh_CN": "resources/translations/nuvrel_zh_CN.ts"}
CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")


def find_lupdate(given):
    for candidate in [given, shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate"]:
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("lupdate not found")


def run_lupdate(lupdate, root, target):
    folders = [f for f in SOURCE_FOLDERS if os.path.isdir(os.path.join(root, f))]
    # No guesses from similar texts or texts that differ in numbers: they carry
    # marks such as "{1 ?}" into the program.
    subprocess.run([lupdate, "-silent", "-I", ".", "-locations", "none", "-no-obsolete",
                    "-disable-heuristic", "similartext", "-disable-heuristic", "number",
                    *folders, "-ts", target], cwd=root, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def messages(path):
    """(context, source) -> translation element, in file order."""
    tree = ET.parse(path)
    found = {}
    for context in tree.getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return tree, found


def finished(translation):
    return translation is not None and translation.get("type") is None and bool(translation.text)


def code_texts(root, lupdate):
    with tempfile.TemporaryDirectory() as tmp:
        probe = os.path.join(tmp, "probe.ts")
        run_lupdate(lupdate, root, probe)
        return set(messages(probe)[1])


def english_gaps(found):
    return [key for key, t in found.items()
            if CJK.search(key[1] or "") and (not finished(t) or CJK.search(t.text or ""))]


PLACEHOLDER = re.compile(r"%(?:\d+|n)")
# lupdate's guess from a similar text leaves markers such as "{1 ?}".
GUESS_MARK = re.compile(r"\{\d+ ?\?\}")


def wording_faults(found):
    """Wordings that would show wrong: other placeholders than the source's, or a guess mark."""
    faults = []
    for (context, source), t in found.items():
        text = "".join(t.itertext()) if t is not None else ""
        if not text or t.get("numerus") or t.find("numerusform") is not None:
            continue
        if GUESS_MARK.search(text) or set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(source or "")):
            faults.append((context, source))
    return faults


def check(root, lupdate):
    texts = code_texts(root, lupdate)
    problems = []
    for code, relative in CATALOGUES.items():
        _, found = messages(os.path.join(root, relative))
        problems += [f"{code}: no entry for [{c}] {s!r}" for c, s in sorted(texts - set(found))]
        if code == "en":
            problems += [f"en: no English wording for [{c}] {s!r}" for c, s in english_gaps(found)]
        problems += [f"{code}: the wording of [{c}] {s!r} does not keep its placeholders"
                     for c, s in wording_faults(found)]
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} problems; run scripts/translations.py update . and word the new texts")
    return 1 if problems else 0


def write(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write("<?xml version='1.0' encoding='utf-8'?>\n<!DOCTYPE TS>\n")
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")


def update(root, lupdate):
    for code, relative in CATALOGUES.items():
        path = os.path.join(root, relative)
        run_lupdate(lupdate, root, path)
        tree, found = messages(path)
        if code == "zh_CN":
            for (context, source), t in found.items():
                if CJK.search(source or "") and not finished(t):
                    t.text = source
                    t.attrib.pop("type", None)
        write(tree, path)
        if code == "en":
            for context, source in english_gaps(found):
                print(f"[{context}] {source!r}")
    return 0


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("check", "update"):
        sys.exit(__doc__)
    root = os.path.abspath(sys.argv[2])
    lupdate = find_lupdate(sys.argv[3] if len(sys.argv) > 3 else None)
    return check(root, lupdate) if sys.argv[1] == "check" else update(root, lupdate)


if __name__ == "__main__":
    sys.exit(main())
