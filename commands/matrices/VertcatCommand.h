#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// vertcat A B ...: the matrices stacked (equal column counts).
class VertcatCommand : public ArrayManipulationCommand
{
public:
    VertcatCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    // The matrices joined; 0 x 0 when the list is empty or the sizes do not fit.
    static NVRMatrixDouble concatenate(const QList<NVRMatrixDouble>& matrices);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
