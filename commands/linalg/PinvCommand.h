/*
 * Declares a one-matrix command whose run override does the work behind the shared
 * LinearAlgebraCommand interface.
 */
#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// pinv A: the Moore-Penrose pseudo-inverse.
class PinvCommand : public LinearAlgebraCommand
{
public:
    PinvCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
