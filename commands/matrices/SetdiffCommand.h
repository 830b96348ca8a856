#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// setdiff A B: the distinct values of A that B lacks, ascending with NaN last.
class SetdiffCommand : public DataManipulationCommand
{
public:
    SetdiffCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static NVRMatrixDouble difference(const NVRMatrixDouble& a, const NVRMatrixDouble& b);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
