#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the line classifier made of one typed line. An invalid record carries
// only its kind (8), valid == false and the reason.
struct ParseResult {
    enum Kind {
        Assignment = 0,
        MultiAssignment = 1,
        FunctionCall = 2,
        CommandSyntax = 3,
        MatrixLiteral = 4,
        Expression = 5,
        Transpose = 6,
        Identifier = 7,
        Invalid = 8
    };

    Kind kind = Invalid;
    QString text;
    QStringList outputs;
    QString expression;
    QString functionName;
    QStringList arguments;
    QList<QStringList> elementRows;
    QString errorMessage;
    bool valid = false;

    static ParseResult invalid(const QString& message)
    {
        ParseResult r;
        r.errorMessage = message;
        return r;
    }
};
