#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>

// linspace, logspace, dot, cross, normalize, sort, unique: vectors in, a
// vector out, printed on one line as ans = [v1 v2 ...] and kept as "ans".
class VectorCommand : public MatrixFamilyCommand
{
public:
    VectorCommand(const QString& name, const QString& description);
    ~VectorCommand() override;

protected:
    // A vector argument (literal, number, variable or expression); throws
    // "Cannot parse vector input: <text>".
    NVRMatrixDouble parseVector(const QString& text, ConsoleOutput* console) const;

    // Stores the vector as "ans" and prints its one-line form.
    void printResult(const NVRMatrixDouble& values, ConsoleOutput* console) const;

    using Compute = std::function<bool(const QStringList& args)>;
    // The family flow: a refused count is "<name>: Invalid arguments"; an
    // exception is reported as `failure` around its message.
    bool runVector(const QString& line, ConsoleOutput* console, const QString& failure,
                   const Compute& compute);

    // The built-in of the command's name on the operands.
    static NVRMatrixDouble builtin(const QString& name, const QVariantList& operands);
};
