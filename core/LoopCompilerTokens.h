#pragma once

#include <QString>

#include <vector>

// The tokens of one statement of a loop body as LoopCompiler reads them,
// made from LineLexer's tokens (numbers valued by LiteralReader, as the
// general way reads them): numbers, names, operators, quoted texts in
// argument places, anonymous functions in argument places (`@(t) body`,
// whole, as one token) and rows of literal numbers (`[0 1]`, read as `[`,
// numbers, `]`). A name with its fields (`p.a`, `p.q.r`) is one Name token.
class LoopCompilerTokens {
public:
    struct Token {
        enum Kind { Number, Name, Operator, Text, Handle, Stop };
        Kind kind = Stop;
        QString text;
        double value = 0.0;
    };

    // The tokens of `text`, ended by a Stop; false for a character or a
    // number the compiled body does not take.
    static bool split(const QString& text, std::vector<Token>* out);
    // Letters, digits and underscores, not starting with a digit.
    static bool isPlainName(const QString& text);
    // A Name token of a struct's field (`p.a`); its variable is the part
    // before the first dot.
    static bool isField(const QString& name);
    static QString variableOf(const QString& name);
};
