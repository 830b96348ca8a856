#!/usr/bin/python3
"""Lists the classes that scan statement text outside the syntax reader, and
fails when one is not in scripts/text_scanners.txt or a listed one no longer
scans. The list is what is left to move onto the reader: it may only shrink.

A .cpp file of the product scans statement text when its code (comments and
string literals aside) does one of:
  quotes    tracks quotes by hand or through QuoteTracker / quoteOpensString
  brackets  counts bracket depth over characters ('(' or '[' beside a depth counter)
  scan      calls the shared scanners (EvaluatorScan's cut points, LineLexer's tokens) or
            the statement-text readers built on them (EvaluatorText, StatementSplitter,
            LoopCompilerTokens)
  operators cuts a text at an operator character (indexOf, split, ... on = ( ) [ ] ; : ' @ ^ ~ & |)
  regex     matches a regular expression for statement syntax (a name beside =, ( or @)
The reader's own files (core/Syntax*) are the one place allowed to.

Usage: check_text_scanners.py [ROOT]
"""
import os
import re
import sys

LAYERS = ["base", "core", "builtins", "language", "python", "commands", "ui", "debug", "projects", "app"]
READER = re.compile(r"^core/Syntax\w*\.cpp$")
LIST = "scripts/text_scanners.txt"
# Files whose matches read texts that are no statements: file -> what they read.
NOT_STATEMENTS = {
    "python/ChildTimeLimit.cpp": "the child's /proc stat line",
    "python/PythonSession.cpp": "the child's /proc stat line",
    "ui/FilterExtension.cpp": "a file dialog's name filter",
    "ui/PythonLineEdit.cpp": "Python statements typed into the Python console",
}

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CHAR = r"(?:u'{c}'|QLatin1Char\('{c}'\)|QChar\('{c}'\)|(?<![\w'])'{c}')"


def compared(char):
    """A character compared with, or a case label of, a char literal."""
    lit = CHAR.format(c=char)
    return re.compile(r"(?:==|!=)\s*" + lit + "|" + lit + r"\s*(?:==|!=)|\bcase\s+" + lit)


QUOTE_CHAR = compared(r"(?:\\'|\")")
OPEN_CHAR = compared(r"[(\[]")
DEPTH = re.compile(r"(?:\+\+|--)\s*(?:m_)?(?:depth|paren\w*|bracket\w*|nest\w*|level)\b"
                   r"|\b(?:depth|paren\w*|bracket\w*|nest\w*)\s*(?:\+\+|--|[+-]=)")
# A quote state turned on and off while walking the characters.
QUOTE_STATE = re.compile(r"\b(?:m_)?in(?:Quote|String|Text|Single|Double)\w*\s*=\s*(?:!|true\b)")
SCAN = re.compile(r"\bQuoteTracker\b|\bquoteOpensString\b|\bLineLexer::tokens\b|EvaluatorScan::(?:"
                  r"findBinarySplit|splitsAtLevel|topLevelColons|splitTopLevel|hasTopLevelWord|topLevelAssignPos|"
                  r"endsWithTranspose|hasTopLevelChar|hasCharOutsideQuotes|splitMatrixRows|stripComments|"
                  r"matchingClose|isBalanced|isWrapped|isUnaryAt|stringEnd)\b"
                  # The statement-text readers built on them.
                  r"|EvaluatorText::(?!isValidVariableName|knownFunctionNames)\w+"
                  # (TypedBlockParser and LineShape read the reader's tree: their callers scan nothing.)
                  r"|StatementSplitter::\w+"
                  r"|LoopCompilerTokens::\w+")
OPERATOR_CUT = re.compile(r"\.(?:indexOf|lastIndexOf|split|section)\(\s*" + CHAR.format(c=r"[=()\[\];:@^~&|\\']")
                          + "|" + r"\.(?:indexOf|lastIndexOf|split)\(\s*QStringLiteral\(\"(?:==|~=|\.\.\.|\.\*|\.\^|&&|\|\|)\"")
REGEX = re.compile(r"QRegularExpression(?:\s+\w+)?\s*[({]\s*(?:QStringLiteral\()?\s*(?:R\")?\"([^\"\n]*)")
REGEX_SYNTAX = re.compile(r"(?:\\\\w|A-Za-z|a-zA-Z).*(?:=|\\\\\(|@)|(?:=|\\\\\(|@).*(?:\\\\w|A-Za-z|a-zA-Z)")


def code_of(text):
    """The text without comments; string literals kept (regex patterns live there)."""
    return COMMENT.sub(" ", text)


def reasons(code):
    found = []
    quote_chars = QUOTE_CHAR.search(code) is not None
    if SCAN.search(code):
        found.append("scan")
    if quote_chars and (DEPTH.search(code) or QUOTE_STATE.search(code)):
        found.append("quotes")
    if OPEN_CHAR.search(code) and DEPTH.search(code):
        found.append("brackets")
    if OPERATOR_CUT.search(code):
        found.append("operators")
    if any(REGEX_SYNTAX.search(m.group(1)) for m in REGEX.finditer(code)):
        found.append("regex")
    return found


def scanners(root):
    out = {}
    for layer in LAYERS:
        for directory, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if not name.endswith(".cpp"):
                    continue
                rel = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                if READER.match(rel) or rel in NOT_STATEMENTS:
                    continue
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    found = reasons(code_of(f.read()))
                if found:
                    out[rel] = found
    return out


def listed(root):
    path = os.path.join(root, LIST)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.split("#")[0].strip() for line in f if line.split("#")[0].strip()}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = scanners(root)
    known = listed(root)
    print(f"{len(found)} classes scan statement text outside the syntax reader:")
    for rel in sorted(found):
        print(f"  {rel}: {', '.join(found[rel])}")
    new = sorted(set(found) - known)
    gone = sorted(known - set(found))
    for rel in new:
        print(f"NEW SCANNER (move it onto core/SyntaxReader, not onto the list): {rel}")
    for rel in gone:
        print(f"NO LONGER SCANS (take it off {LIST}): {rel}")
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main())
