#pragma once
#include <QString>

class ConsoleOutput;
class NVRMatrixDouble;

// Small pieces the file commands share.
class FileCommandSupport
{
public:
    // The text with every single and double quote removed.
    static QString withoutQuotes(const QString& text);

    // A name the evaluator accepts as a variable (no reserved word).
    static bool isVariableName(const QString& name);

    // The matrix of a workspace variable of type matrix. Errors:
    // "Variable not found: %1", "Variable %1 is not a matrix".
    static bool workspaceMatrix(ConsoleOutput* console, const QString& name,
                                NVRMatrixDouble& matrix, QString& error);

    // Fixed notation with two decimals.
    static QString twoDecimals(double value);
};
