#pragma once

#include "core/SyntaxCursor.h"
#include "core/SyntaxTree.h"

#include <QString>
#include <QStringList>

// One reading: the tree, or the first syntax error.
struct SyntaxReading {
    SyntaxTree tree;
    SyntaxError error;
    bool ok() const { return !error.failed; }
};

// The one reader of the language as users type it: a typed line, a list, a
// block, a whole script or a handle body, read by one lexer (SyntaxLexer)
// and one recursive-descent parser into one SyntaxTree.
//
// Statements end at ',', ';' (which suppresses the display) and line breaks
// outside brackets. A statement is a block (if, for/parfor, while, switch,
// try, each closed by `end`; a head ends where its expression does, so the
// body may follow it on the line), a loop word, an assignment (to a name, an
// index or field chain, or `[a, ~] = ...`), command syntax
// (SyntaxCommandReader), or an expression (SyntaxExpressionParser). Braces
// make a list of values (a case's values, the labels `legend` takes), which
// the evaluator refuses where no cell array is taken; indexing with them is
// refused.
class SyntaxReader {
public:
    static SyntaxReading readScript(const QString& text);
    // A typed line reads as a script: it may hold lists and whole blocks.
    static SyntaxReading readLine(const QString& text) { return readScript(text); }
    // A list (`a = 1, b = 2; disp(a)`) is a script on one line.
    static SyntaxReading readList(const QString& text) { return readScript(text); }
    // A text that must be one block (`for k = 1:3, s = s + k; end`).
    static SyntaxReading readBlock(const QString& text);
    // A text that must be one call `name(a, b)` whose arguments are kept as
    // typed, read or not (SyntaxCommandReader::readCall): how a command
    // still takes its arguments when one of them is no expression.
    static SyntaxReading readCallWords(const QString& text);
    // A text that must be one literal `[1 2; 3 4]` whose elements are kept
    // as typed, read or not (SyntaxCommandReader::readLiteral).
    static SyntaxReading readLiteralWords(const QString& text);
    // The body of a handle: one expression.
    static SyntaxReading readExpression(const QString& text);
    // The error of a text that ends inside a block: more lines may close it.
    static bool isUnclosedBlock(const SyntaxError& error);

    // The head of a handle text `@(x, y) body`: each parameter as typed
    // between the commas (empty ones dropped), where the body begins, and
    // whether the head holds a parameter at all.
    struct HandleHead {
        QStringList parameters;
        int bodyStart = -1;
        bool declared = false;
    };
    // False when the text opens with no `@(` or its head never closes.
    static bool readHandleHead(const QString& text, HandleHead* head);

private:
    using Word = SyntaxLexer::Keyword;
    using Words = unsigned;

    explicit SyntaxReader(SyntaxReading* reading);
    static Words bit(Word w) { return 1u << static_cast<unsigned>(w); }
    Word keyword(int index) const { return c.tokens[static_cast<size_t>(index)].keyword; }
    int list(Words stops, int opener);
    int endStatement(int statement);
    int statement();
    int simple();
    int expressionStatement(int start);
    bool isTarget(int node) const;
    int assignment(int start, int target, bool targets);
    int block();
    int ifBlock(int start);
    int forBlock(int start);
    int whileBlock(int start);
    int switchBlock(int start);
    int tryBlock(int start);
    int headEnd(int result);
    int body(int parent, Words stops, int opener);
    int finish(int block, int start);

    SyntaxReading* m_reading;
    SyntaxCursor m_cursor;
    SyntaxCursor& c;
};
