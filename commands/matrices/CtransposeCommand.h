#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// ctranspose A: the conjugate transpose; matrices are real, so the transpose.
class CtransposeCommand : public MatrixOperationCommand
{
public:
    CtransposeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
