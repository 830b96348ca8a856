#pragma once
#include "commands/plots/FigureCommandBase.h"

// sphere or sphere(n): a unit sphere of n by n faces (1 to 200, default 30)
// drawn in the current figure's 3-D axes.
class SphereCommand : public FigureCommandBase
{
public:
    SphereCommand();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
