#pragma once

#include <QList>
#include <QString>

// Cuts one statement into tokens: names, numbers, quoted texts, brackets,
// operators, transposes, separators, blanks and a trailing comment. Every
// reader of a line's shape works on these tokens, so a quote, a bracket or a
// '%' means the same thing to all of them.
//
// A single quote right after an operand (a name, number, closing bracket or
// another transpose, with no blank between) is the transpose; anywhere else it
// opens a text. Blanks are kept as tokens with their bracket depth, so a
// reader can tell a blank that separates matrix elements from one between
// words of a command.
class LineLexer {
public:
    enum class Kind {
        Name,
        Number,
        Text,       // a quoted literal, its quotes included
        Open,       // ( [ {
        Close,      // ) ] }
        Operator,   // + - * / \ ^ .* ./ .\ .^ == ~= != < <= > >= & | && || ~ ! = : @ .
        Transpose,  // ' or .'
        Comma,
        Semicolon,
        Blank,
        Comment,    // from % (or ...) to the end of the line
        Other,      // a character no token takes
    };

    struct Token {
        Kind kind;
        int pos;
        int length;
        int depth;  // brackets open before the token
        QString text;
        bool is(Kind k, const char* t) const { return kind == k && text == QLatin1String(t); }
    };

    static QList<Token> tokens(const QString& line);
    // An operator that joins two operands (not ~, !, @ or =).
    static bool isBinaryOperator(const Token& token);
};
