#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// shiftdim A: leading singleton dimensions removed (a row becomes a column),
// followed by nshifts; shiftdim A n: the dimensions shifted n places.
class ShiftdimCommand : public ArrayManipulationCommand
{
public:
    ShiftdimCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
