#pragma once
#include "commands/GuardedCommand.h"

#include <QList>
#include <QVariant>

class NVRMatrixDouble;
class NVRExpressionEvaluator;
class WorkspaceStore;

// Base of almost every command: name and description, the argument
// splitter, number lists, error and result output ("ans" stored in the
// workspace, printed unless the statement ended in ";") and the resolvers that
// turn an argument text into a matrix or a scalar.
//
// Subclasses implement run() (see GuardedCommand) and validateArgs.
class AbstractCommand : public GuardedCommand
{
public:
    AbstractCommand(const QString& name, const QString& description);
    ~AbstractCommand() override;

    QString getUsage() const override;

    // Text of a scalar result line after "ans = ": whole numbers plainly,
    // otherwise 4 digits after the point, exponent form for large or tiny
    // magnitudes.
    static QString scalarResultText(double value);

protected:
    QStringList parseArguments(const QString& line) const;
    static bool parseNumberList(const QStringList& args, QList<double>& out);

    // When the first argument carries the syntax-error marker, reports the
    // rest of it and answers true.
    bool reportSyntaxError(const QStringList& args, ConsoleOutput* console) const;

    void reportError(const QString& message, ConsoleOutput* console) const;
    void outputText(const QString& text, ConsoleOutput* console) const;
    void outputValue(const QVariant& value, int typeCode, ConsoleOutput* console) const;
    void outputMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console) const;
    void outputScalar(double value, ConsoleOutput* console) const;

    // Both throw std::invalid_argument with an English message on failure.
    // Neither assigns a variable as a side effect of evaluating the text.
    NVRMatrixDouble resolveMatrixVariable(const QString& text, ConsoleOutput* console) const;
    double resolveScalarVariable(const QString& text, ConsoleOutput* console) const;

private:
    void printScalarLine(const QVariant& value, int typeCode, ConsoleOutput* console) const;
};
