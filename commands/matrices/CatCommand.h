#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// cat dim A B ...: the matrices stacked (dim 1) or placed side by side (dim 2).
class CatCommand : public MatrixTransformCommand
{
public:
    CatCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    // The matrices joined along dim 1 or 2; throws the size mismatch.
    static NVRMatrixDouble concatenate(int dim, const QList<NVRMatrixDouble>& matrices);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
