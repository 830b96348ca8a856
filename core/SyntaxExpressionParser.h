#pragma once

#include "core/SyntaxLexer.h"
#include "core/SyntaxTree.h"

#include <QString>
#include <QVarLengthArray>

// A syntax error as a value: where (offset, 1-based line and column) and what,
// in the language's terms.
struct SyntaxError {
    bool failed = false;
    int offset = 0;
    int line = 1;
    int column = 1;
    QString message;
    // "Parse error at line 2, column 7: ..."
    QString describe() const;
};

// The tokens of one reading, the place reached and the first error met.
struct SyntaxCursor {
    QStringView text;
    std::vector<SyntaxLexer::Token> tokens;
    SyntaxTree* tree = nullptr;
    int at = 0;
    SyntaxError error;

    const SyntaxLexer::Token& peek(int ahead = 0) const;
    QStringView tokenText(int index) const;
    bool isOperator(int index, SyntaxLexer::Op op) const { return tokens[static_cast<size_t>(index)].op == op; }
    bool isKeyword(int index) const { return tokens[static_cast<size_t>(index)].keyword != SyntaxLexer::Keyword::None; }
    bool isOpen(int index, char bracket) const;
    bool isClose(int index, char bracket) const;
    // A comma, semicolon, line break or the text's end.
    bool endsStatement(int index) const;
    SourceRange range(int index) const;
    // From the first token through the last one read.
    SourceRange span(int firstToken) const;
    int fail(int index, const QString& message);
    int failUnexpected(int index);
};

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
    int powerOperand();
    int postfix();
    int arguments(int callee, int start);
    int field(int object, int start);
    int primary();
    int matrix();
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
