#pragma once
#include <QString>
#include <QVariant>

class ConsoleOutput;
struct EvaluationResult;

// Reads a snippet's answer strictly and shows it: information lines first,
// then the value as "ans" through the same printer as an evaluated
// expression, then the further named results (stored under their names).
// The value model has no complex matrix: one complex value stays complex, a
// complex matrix keeps its real part and the warning is always printed.
class SnippetAnswer
{
public:
    // A number, a row list or a list of equal rows, a string, or a
    // {"real", "imag"} pair of these. False with the reason otherwise.
    static bool toResult(const QVariant& value, EvaluationResult* out, QString* error);

    // False (nothing stored) when a value cannot be read.
    static bool show(const QVariantMap& answer, ConsoleOutput* console, QString* error);

};
