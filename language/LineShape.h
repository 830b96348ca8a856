#pragma once

#include <QString>
#include <QStringList>

// The shape of one statement, read on the tokens of LineLexer, which decides
// its route:
// - Word: a lone name (`clc`, `x`, `pi`);
// - Command: a name, a blank and blank-separated words and nothing else
//   (`format long`, `eye 3`, `hold on`, `clear x y`) -- command syntax;
// - Call: a name directly followed by one parenthesised argument list that
//   ends the statement (`diag(v, 1)`);
// - Expression: everything else, among it a name followed by `=`, by `(`
//   after a blank, or by an operator standing between blanks (`pi * 2`).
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
};
