#pragma once

#include "core/SyntaxCursor.h"

// Command syntax, by the window's rule: a name, a blank and a word that does
// not start with `=`, `(`, or a binary operator followed by a blank or the
// statement's end (`hold on`, `clear x y`, `x -1`; not `x = 1`, `x - 1`,
// `f (1)`). Its words run to the statement's end and are cut at blanks
// outside brackets, quotes kept. `\ A b`, `/ A b` and a statement opening a
// quote that never closes (`' A`) are command syntax too.
class SyntaxCommandReader {
public:
    // Whether the statement at the cursor is command syntax.
    static bool startsCommand(const SyntaxCursor& c);
    // Reads it into a CommandSyntax node with its Word children.
    static int read(SyntaxCursor& c);
    // A whole statement `name(a, b)` whose arguments need not read as
    // expressions (`integral(@(,) x, 0, 1)`): a CommandSyntax node with a
    // Word for each argument, cut at commas outside inner brackets, quotes
    // kept and empty ones left out. Fails unless the text is such a call.
    static int readCall(SyntaxCursor& c);
    // A whole literal `[1 2; 3 4]` whose elements need not read as
    // expressions (`[1 2x]`): a Matrix node of Row nodes of Words, cut at
    // blanks and commas outside inner brackets, rows at ';' and line breaks.
    static int readLiteral(SyntaxCursor& c);

private:
    static int readWords(SyntaxCursor& c);
    static int readQuoteCommand(SyntaxCursor& c);
    static bool bracketWords(SyntaxCursor& c, int parent, char close, bool literal);
    static int finishWhole(SyntaxCursor& c, int n, int start);
};
