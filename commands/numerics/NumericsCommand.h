#pragma once
#include "commands/AbstractCommand.h"

#include <QVariantMap>

class NVRMatrixDouble;
struct TranslatedHandle;

// Base of the integration and optimisation commands: their arguments are
// evaluated here, function handles translated by HandleTranslator, and the
// work is one request to the shared interpreter's numerics exchange, sent
// as data. Warnings from SciPy are printed, never fatal.
class NumericsCommand : public AbstractCommand
{
public:
    NumericsCommand(const QString& name, const QString& description);

protected:
    // Arguments split at top-level commas, so blanks inside a handle never
    // split it; a line without parentheses or commas splits at blanks.
    QStringList handleArguments(const QString& line) const;

    // The handle as {"params", "body"}; false after reporting why.
    bool translateHandle(const QString& argument, const QStringList& defaults, int arity,
                         ConsoleOutput* console, QVariantMap* spec) const;

    // Runs the task; false after printing Python's message. Warnings and
    // notes of the run are printed before the caller's result.
    bool compute(const QString& task, QVariantMap data, ConsoleOutput* console,
                 QVariantMap* result) const;

    // The usage text as a plain line.
    void printUsage(ConsoleOutput* console) const;

    static QVariant matrixValue(const NVRMatrixDouble& m);
    // A JSON number or nested list back to a matrix; rows of lists or a flat
    // list (one column). False when it is not rectangular numbers.
    static bool toMatrix(const QVariant& value, NVRMatrixDouble* out);
    static double number(const QVariant& value);
};
