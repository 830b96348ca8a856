#pragma once

#include "core/SyntaxLexer.h"
#include "core/SyntaxTree.h"

#include <QString>

// A syntax error as a value: where (offset, 1-based line and column) and what,
// in the language's terms.
struct SyntaxError {
    bool failed = false;
    int offset = 0;
    int line = 1;
    int column = 1;
    QString message;
    // The message before its argument went in, and the argument: the
    // window words them in its language.
    const char* wording = nullptr;
    QString argument;
    // "Parse error at line 2, column 7: ..."
    QString describe() const;
    // The same in the window's language.
    QString worded() const;
    // The text ended, or a statement did, before the expression was whole.
    bool isIncomplete() const;
    // A bracket that does not pair.
    bool isUnbalanced() const;
    // A character outside quotes that no token takes (é); `argument` holds it.
    bool isBadCharacter() const;
    // Brackets, signs or blocks nested past kMaxDepth.
    bool isTooDeep() const;
};

// The tokens of one reading, the place reached and the first error met.
struct SyntaxCursor {
    QStringView text;
    std::vector<SyntaxLexer::Token> tokens;
    SyntaxTree* tree = nullptr;
    int at = 0;
    SyntaxError error;
    int depth = 0;  // brackets, signs and blocks open

    // Nesting deeper than this is refused before the reader's recursion
    // could exhaust the stack; the text evaluator has the same limit.
    static constexpr int kMaxDepth = 160;
    // One level of nesting for as long as it lives.
    class Level {
    public:
        explicit Level(SyntaxCursor& cursor) : m_cursor(cursor) { ++m_cursor.depth; }
        ~Level() { --m_cursor.depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        // Past the limit: the error is set.
        bool tooDeep();

    private:
        SyntaxCursor& m_cursor;
    };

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
    // Each sets the error (the first one stays) and answers -1.
    int fail(int index, const char* wording, const QString& argument = QString());
    // In the terms of the token met: an incomplete expression, an unbalanced
    // bracket, a brace, a text not closed, or an unexpected token.
    int failUnexpected(int index);
    int failUnbalanced(int index);
    int failBraces(int index);
};
