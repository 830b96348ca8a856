#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// union A B: the distinct elements of both, ascending with NaN last; a row
// when both are rows.
class UnionCommand : public DataManipulationCommand
{
public:
    UnionCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static NVRMatrixDouble unite(const NVRMatrixDouble& a, const NVRMatrixDouble& b);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
