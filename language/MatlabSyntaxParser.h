#pragma once

#include "language/ParseResult.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Sorts one command-window line into a ParseResult by its outward shape; it
// evaluates nothing.
class MatlabSyntaxParser {
public:
    MatlabSyntaxParser();

    ParseResult parse(const QString& line) const;
    QString toCommandLine(const ParseResult& result) const;

    static bool isPlotFunction(const QString& name);
    // A variable name: ASCII letter or "_" first, then letters, digits, "_".
    static bool isValidIdentifier(const QString& text);
    // Splits at commas outside brackets and quotes; empty middle parts stay.
    static QStringList splitArguments(const QString& text);
    // Splits at blanks and commas outside brackets and quotes.
    static QStringList splitMatrixRow(const QString& row);

private:
    ParseResult::Kind classify(const QString& line) const;
    ParseResult parseAssignment(const QString& line) const;
    ParseResult parseMultiAssignment(const QString& line) const;
    ParseResult parseFunctionCall(const QString& line) const;
    ParseResult parseMatrixLiteral(const QString& line) const;

    QRegularExpression m_assignment;
    QRegularExpression m_multiAssignment;
    QRegularExpression m_functionCall;
    QRegularExpression m_commandSyntax;
    QRegularExpression m_matrixLiteral;
};
