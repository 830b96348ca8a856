#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// peaks, peaks(n): the sample surface on an n x n grid over [-3, 3]
// (49 x 49 without a size).
class PeaksCommand : public MatrixCreationCommand
{
public:
    PeaksCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static NVRMatrixDouble peaks(int n);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
