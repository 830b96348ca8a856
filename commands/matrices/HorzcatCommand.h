#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// horzcat A B ...: the matrices side by side (equal row counts).
class HorzcatCommand : public ArrayManipulationCommand
{
public:
    HorzcatCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    // The matrices joined; 0 x 0 when the list is empty or the sizes do not fit.
    static NVRMatrixDouble concatenate(const QList<NVRMatrixDouble>& matrices);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
