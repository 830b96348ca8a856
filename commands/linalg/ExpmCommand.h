/*
 * Supplies the argument count, usage text and work step that the shared linear algebra flow needs
 * for expm.
 */
#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// expm A: the matrix exponential.
class ExpmCommand : public AdvancedLinearAlgebraCommand
{
public:
    ExpmCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
