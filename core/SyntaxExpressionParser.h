#pragma once

#include "core/SyntaxCursor.h"

#include <QString>
#include <QVarLengthArray>

// Reads expressions by recursive descent, with the language's precedence,
// lowest first: || && | & comparisons : (2 or 3 parts) + - (binary)
// * / \ .* ./ .\ then unary + - ~ !, then ^ .^ and the postfix transpose,
// calls, indexes and fields. ^ is left-associative and binds tighter than a
// unary minus on its left, while one on its right takes the operand only
// (2^-1^2 is (2^-1)^2, -2^2 is -(2^2)). Inside a matrix a blank separates
// elements unless an operator stands between blanks (`[1 -2]` two elements,
// `[1 - 2]` one, `[f (1)]` two).
class SyntaxExpressionParser {
public:
    explicit SyntaxExpressionParser(SyntaxCursor& cursor) : c(cursor) {}
    // The node read, or -1 with the cursor's error set.
    int expression();
    // A matrix whose elements may be '~' (the targets of `[~, i] = max(v)`).
    void allowTildeIn(int openToken) { m_tildeMatrix = openToken; }
    bool tildeSeen() const { return m_tildeSeen; }
    static bool isBinaryOperator(SyntaxLexer::Op op);

private:
    enum class Context : char { Paren, Arguments, Matrix };

    int binary(int minLevel);
    int range(int start, int first);
    int unary();
    int power();
    int signedOperand(bool rightOfPower);
    int takeName(int n);
    int postfix();
    int arguments(int callee, int start);
    int field(int object, int start);
    int primary();
    int matrix(char close = ']');
    int matrixElement(bool tildeAllowed);
    int handle();
    int leaf(SyntaxKind kind);
    int node(SyntaxKind kind, int startToken, int first, int second = -1);
    bool inMatrix() const { return !m_contexts.empty() && m_contexts.back() == Context::Matrix; }
    bool inIndex() const;
    bool startsElement(int index) const;
    int binaryLevel(int index) const;
    int expect(char bracket, int result);

    SyntaxCursor& c;
    QVarLengthArray<Context, 32> m_contexts;
    int m_tildeMatrix = -1;
    bool m_tildeSeen = false;
};
