#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// isnan, isinf, isfinite, isscalar, isvector, ismatrix, isreal of one value
// (literal, variable or expression), answered by the built-in of the same
// name and kept as "ans".
class TypeCheckCommand : public MatrixFamilyCommand
{
public:
    explicit TypeCheckCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
