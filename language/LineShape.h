#pragma once

#include <QString>
#include <QStringList>

class SyntaxTree;

// The shape of one statement, as the syntax reader reads it, which decides
// its route:
// - Word: a lone name (`clc`, `x`, `pi`);
// - Command: a name, a blank and blank-separated words and nothing else
//   (`format long`, `eye 3`, `hold on`, `clear x y`) -- command syntax;
// - Call: a name followed, directly or after a blank, by one parenthesised
//   argument list that ends the statement (`diag(v, 1)`, `sqrt (4)`);
// - Expression: everything else, among it a name followed by `=` or by an
//   operator standing between blanks (`pi * 2`).
// Whether a Command or Word runs a command is the caller's choice: the name
// must be a registered command and not a variable.
class LineShape {
public:
    enum class Kind { Empty, Word, Command, Call, Expression };

    struct Reading {
        Kind kind = Kind::Empty;
        QString name;       // the leading name of a Word, Command or Call
        QStringList words;  // the words after a Command's name, quotes kept
    };

    static Reading read(const QString& statement);
    // The same reading of statement `node` of a tree the reader made
    // already: a statement of a block is routed without being read again.
    static Reading of(const SyntaxTree& tree, int node);

    // A word that is one numeric value as it stands: a number, real or
    // complex, or a bracketed list of numbers (`3`, `-1.5e3`, `1+2i`,
    // `[1 2; 3 4]`, `[1+2i 3-1i]`). Quoted words stay with
    // the command, whose texts are file names, formulas or function text.
    static bool isValueWord(const QString& word);

    // The call a Command of value words means: one value word is the one
    // argument (`eye 3`), words holding a bracketed list are the arguments in
    // order (`diag [1 2] 1` is `diag([1 2], 1)`). Empty when a word is no
    // value or the words are several plain numbers, which the command reads.
    static QString valueCall(const Reading& reading);

    // The call of a Command whose words are all values, each an argument in
    // order (`round 3.14 2` is `round(3.14, 2)`); empty when a word is no value.
    // For several plain numbers the caller decides: they are this call only
    // where the command refuses them.
    static QString argumentCall(const Reading& reading);

    // Whether the statement holds a brace outside its texts and comments:
    // cell-array syntax, which no route of the program reads.
    static bool hasBraces(const QString& statement);

private:
    static Reading readTokens(const QString& statement);
    // The kind and name a whole statement's node gives; `named`: the
    // statement starts with a name.
    static void classify(const SyntaxTree& tree, int statement, bool named, Reading* r);
};
