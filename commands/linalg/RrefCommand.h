#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"
#include "core/NVRMatrixDouble.h"

// rref A: the reduced row echelon form, by partial pivoting with a tolerance relative to A.
class RrefCommand : public AdvancedLinearAlgebraCommand
{
public:
    RrefCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static NVRMatrixDouble computeRref(const NVRMatrixDouble& a);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
