#pragma once

#include <QStringView>

#include <vector>

// Cuts a text (a line, a list, a block or a whole script) into the tokens the
// syntax reader parses. Comments (`%` to the line's end, lines between `%{`
// and `%}` standing alone) and continuations (`...` to the line's end, the
// line break included) are dropped; each token says whether a blank stood
// before it, which decides matrix elements and command syntax.
//
// A single quote right after an operand (a name, number, closing bracket,
// transpose or double-quoted text, with no blank between) is the transpose;
// anywhere else it opens a text. A text never closed runs to the line's end
// and is marked so.
class SyntaxLexer {
public:
    enum class Kind : unsigned char {
        Name,
        Number,
        Text,
        Operator,   // + - * / \ ^ .* ./ .\ .^ == ~= != < <= > >= & | && || ~ ! = : @ .
        Transpose,  // ' or .'
        Open,       // ( [ {
        Close,      // ) ] }
        Comma,
        Semicolon,
        Newline,
        Other,      // a character no token takes
        End,        // past the last character
    };

    // An operator token's meaning (~= and != are both NotEqual, ~ and ! Not).
    enum class Op : unsigned char {
        None, Plus, Minus, Times, Divide, LeftDivide, Power, ElementTimes, ElementDivide, ElementLeftDivide,
        ElementPower, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, And, Or, AndAnd, OrOr, Not,
        Assign, Colon, At, Dot,
    };
    // A name that is a word of the language (endif ... endtry are End, parfor For).
    enum class Keyword : unsigned char {
        None, If, Elseif, Else, End, For, While, Switch, Case, Otherwise, Try, Catch, Break, Continue, Return,
        Function,
    };

    struct Token {
        Kind kind = Kind::End;
        Op op = Op::None;
        Keyword keyword = Keyword::None;
        bool blankBefore = false;
        bool unclosed = false;  // a text whose quote never closes
        int offset = 0;
        int length = 0;
        int line = 1;
        int column = 1;
    };

    // The tokens of the text, the last one End.
    static std::vector<Token> tokens(QStringView text);
    static bool isNameStart(QChar c);
    static bool isNamePart(QChar c);
    static Keyword keywordOf(QStringView name);
    static Op operatorOf(QStringView op);
};
